#pragma once

#include "dialogs/CCapacityTable.h"
#include "model/CAvailabilityLineList.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CDialogAccelerators.h"
#include "platform/ui/CListCtrl.h"

#include <optional>

class CPlandoraDoc;

// Capacity Details by Engineer and Availability Type: each engineer's available hours
// per availability type for the calculator's window, the total row first. Copy (the
// button or Ctrl+C) puts the table, or with "Copy Totals Only" its title line and total
// row, on the clipboard as tab-separated text. It calls no ERP function and no database.
class CCapacityDetailsDlg : public CDialog
{
public:
    explicit CCapacityDetailsDlg(CWnd *parent = nullptr);

    // Set by the caller before DoModal: a copy of the calculator's capacity lines.
    CAvailabilityLineList m_lines;
    CPlandoraDoc *m_pDoc = nullptr;
    // 1 while "Copy Totals Only" is ticked.
    int m_copyTotalsOnly = 0;

    // Puts the table on the clipboard; with nothing to copy the clipboard is left empty.
    void OnCopy();
    const CCapacityTable &GetTable() const { return *m_table; }

protected:
    bool OnInitDialog() override;

private:
    void OnCopyTotalsOnly();

    std::optional<CCapacityTable> m_table;
    CListCtrl m_list;
    CDialogAccelerators m_accelerators;
};
