#pragma once

#include "dialogs/CCapacityCalculation.h"
#include "platform/afx/COleDateTime.h"
#include "platform/ui/CCheckComboBox.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/CDateTimeCtrl.h"
#include "platform/ui/CDialog.h"

#include <memory>

class CPlandoraDoc;

// Capacity Calculator: for a date window, the capacity that the engineers of the current
// selection have available against the work that service orders and planned activities
// require of it, all figures from ERP functions. Calculate fills the figures and the
// availability-type list; ticking types shows their available total; Calculate Weekly
// works the figures out per week; Details and Weekly View show them as tables.
//
// The caller sets the document before running it modally. A run that fails (lost
// session, refused duration or week call) clears every figure, the type list and the
// weekly data; the session has told the planner. A window whose To day lies before its
// From day is refused before any ERP call: the planner is told, the figures stay as they
// were and the focus goes to the date he changed last.
class CCapacityCalculatorDlg : public CDialog
{
public:

    explicit CCapacityCalculatorDlg(CWnd *parent = nullptr);
    ~CCapacityCalculatorDlg() override;

    CPlandoraDoc *m_pDoc = nullptr;

    // The window: start at 00:00:00 of its day, end at 23:59:59 of its day; the pickers
    // show the days.
    void SetWindow(const COleDateTime &start, const COleDateTime &end);
    COleDateTime GetStart() const { return m_start; }
    COleDateTime GetEnd() const { return m_end; }

    // The where-clauses of the current settings; the planned-activity clause ends with the
    // skill condition of the last Calculate.
    CString BuildOrderWhereClause() const;
    CString BuildPlanWhereClause() const;

    void OnCalculate();
    void OnCalculateWeekly();
    void OnDetails();
    void OnWeeklyView();
    // The availability-type list changed: field 1143 shows the ticked types' total.
    void OnTypeSelectionChange();

    const CCapacityCalculation &GetCalculation() const { return *m_calculation; }
    // The types ticked in the list ("[  ALL  ]" ticked: all).
    CAvailabilityTypeSelection GetTypeSelection() const;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange *pDX) override;

private:
    void OnStartChange();
    void OnEndChange();
    // False, after the message, for a window that ends before it starts.
    bool CheckWindow();
    void ShowFigures();
    void ClearFigures();
    void FillTypeList();
    void ClearTypeList();
    void SetField(int id, double value);
    CCapacityQuery BuildQuery(int skillMode) const;

    std::unique_ptr<CCapacityCalculation> m_calculation;
    COleDateTime m_start;
    COleDateTime m_end;
    CString m_skillCondition;
    // The picker last changed: IDC_CAPACITY_START or IDC_CAPACITY_END.
    int m_lastPicker;
    CDateTimeCtrl m_startPicker;
    CDateTimeCtrl m_endPicker;
    CComboBox m_skillMode;
    CCheckComboBox m_types;
};
