#pragma once

#include "dialogs/CCapacityTable.h"
#include "model/CAvailabilityLineList.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CDialogAccelerators.h"
#include "platform/ui/CListCtrl.h"

#include <optional>

// Weekly Analysis: per week of the calculator's window, each engineer's available hours
// per availability type, the hours required by service orders and planned activities,
// and the gap between them, the totals first. Copy (the button or Ctrl+C) puts the table,
// or with "Copy only Totals" the rows down to the one after the gap, on the clipboard as
// tab-separated text. It calls no ERP function and no database.
class CWeeklyAnalysisDlg : public CDialog
{
public:
    explicit CWeeklyAnalysisDlg(CWnd *parent = nullptr);

    // Set by the caller before DoModal, from the calculator's last Calculate Weekly.
    CString m_weekNumbers;
    CAvailabilityLineList m_weeklyLines;
    CString m_orderWork;
    CString m_orderTravel;
    CString m_planWork;
    CString m_planTravel;
    // 1 while "Copy only Totals" is ticked.
    int m_copyTotalsOnly = 0;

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
