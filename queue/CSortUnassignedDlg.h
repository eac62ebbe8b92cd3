#pragma once

#include "model/ViewMode.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CStatic.h"

class CPlandoraDoc;

// "Sort Unassigned Queue": the sort field of the queue of the view mode (dsuo for the
// order queue, dsua for the activity queue) and the direction dspr (None, Ascending,
// Descending) of the document's current settings. OK stores the choices in the current
// settings and in the settings list's entry of the same code; an empty choice keeps the
// setting as it was. The settings reach the database only with Save User Settings.
class CSortUnassignedDlg : public CDialog
{
public:
    CSortUnassignedDlg(CWnd *parent, CPlandoraDoc *document, ViewMode viewMode);

    // The sort fields: the titles of order columns 2 to 37 and of activity columns 2 to
    // 38, durations without unit.
    void FillOrderSortFields();
    void FillActivitySortFields();

    CComboBox m_orderCombo;
    CComboBox m_fieldCombo;
    CStatic m_fieldLabel;
    CStatic m_orderLabel;

protected:
    void DoDataExchange(CDataExchange *pDX) override;
    bool OnInitDialog() override;
    void OnOK() override;

private:
    CPlandoraDoc *m_document;
    ViewMode m_viewMode;
};
