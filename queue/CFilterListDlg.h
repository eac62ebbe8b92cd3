#pragma once

#include "platform/grid/CMSFlexGrid.h"
#include "platform/ui/CDialog.h"

class CPlandoraDoc;

// The pick list of the saved filters of the document's list (one grid row per filter, in
// list order), labelled by its mode: Edit (2) and Apply (4) close with the chosen index;
// Remove (3) deletes the chosen filter and stays open for the next one. The applied filter
// cannot be deleted, and the document's active index follows every deletion.
class CFilterListDlg : public CDialog
{
public:
    static constexpr int ModeEdit = 2;
    static constexpr int ModeRemove = 3;
    static constexpr int ModeApply = 4;

    // filterView: the view whose filters the document's list holds (1 orders, 2 activities).
    CFilterListDlg(CWnd *parent, CPlandoraDoc *document, int filterView);

    int m_mode = ModeApply;
    // The chosen filter index, -1 when nothing was chosen.
    int m_chosen = -1;
    // 1 once a filter was deleted (the caller reloads its list).
    int m_deleted = 0;

    CMSFlexGrid m_grid;

protected:
    void DoDataExchange(CDataExchange *pDX) override;
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnDestroy() override;

private:
    void LayoutGrid();
    void FillGrid(int currentRow);
    void DeleteChosen();
    int ModeTextId() const;

    CPlandoraDoc *m_document;
    int m_filterView;
};
