#pragma once

#include "model/CCursorStringList.h"
#include "platform/afx/COleDateTime.h"
#include "platform/afx/CString.h"
#include "platform/ui/CCheckComboBox.h"
#include "platform/ui/CDateTimeCtrl.h"
#include "platform/ui/CDialogBar.h"

class CPlandoraDoc;

// The lower dialog bar of the frame. In the engineer views a check combo box of the
// availability types filters the engineers by their availability lines; in every view
// two date pickers, From and To, give the refresh window (the period for which engineers,
// orders and assignment lines are loaded after Reload All Data with types selected and
// while Get Latest Data runs). The frame's CheckRefreshWindow takes the window from here.
//
// The type combo's item i is always the i-th type of the document's list (which is in
// code order): the check marks and the close-up address the list by index.
class CAvailabilityBar : public CDialogBar
{
public:
    CAvailabilityBar();

    void SetDocument(CPlandoraDoc *document) { m_pDoc = document; }
    CPlandoraDoc *GetDocument() const { return m_pDoc; }
    int IsReady() const { return m_ready; }

    // Engineer views: the types, refilled and checked from the settings.
    void ShowAvailabilityTypes();
    // The other views: label without text, combo emptied and hidden.
    void HideAvailabilityTypes();
    void ResetAvailabilityTypes();
    void FillAvailabilityTypes();
    void CheckSelectedTypes();
    void ParseTypeCodes(const CString &text, CCursorStringList *codes) const;

    // From becomes the From picker's day at 00:00:00, To the To picker's day at 23:59:59.
    void GetDateRange(COleDateTime *from, COleDateTime *to) const;
    // Sets the two pickers; answers 1.
    int SetDateRange(COleDateTime from, COleDateTime to);

    // Notification handlers.
    void OnCloseUpAvailabilityTypes();
    void OnFromDateChange();
    void OnToDateChange();
    void OnToDateCloseUp();

    CCheckComboBox &GetTypeCombo() { return m_typeCombo; }
    CDateTimeCtrl &GetFromPicker() { return m_fromPicker; }
    CDateTimeCtrl &GetToPicker() { return m_toPicker; }
    const CString &GetLabelText() const { return m_labelText; }

    // --- Members ----------------------------------------------------------------------
    CPlandoraDoc *m_pDoc = nullptr;
    COleDateTime m_lastTo;
    COleDateTime m_lastFrom;
    COleDateTime m_fromTimeOfDay; // stays at 00:00
    COleDateTime m_toTimeOfDay;   // stays at 00:00
    int m_ready = 0;
    CDateTimeCtrl m_toPicker;
    CDateTimeCtrl m_fromPicker;
    CCheckComboBox m_typeCombo;
    CString m_labelText;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange *pDX) override;
};
