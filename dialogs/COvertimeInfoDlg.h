#pragma once

#include "dialogs/COvertimeLine.h"
#include "platform/afx/COleDateTime.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CNumericEdit.h"

class CPlandoraDoc;

// Asks the ERP, for every engineer of the document, the hours spent in one week: the
// planner enters year, week and working days per week and presses Calculate; Show opens
// the list of the lines (COvertimeSpentDlg). Reads and writes no database table.
//
// Every engineer's figures start at 0 and count only when the ERP answers "0": a refusal
// for one engineer drops that engineer's line; a lost session ("-20") or a call that ran
// out of time ("-10") stops the run and leaves no line at all (the session has told the
// planner). A later run that succeeds fills the list again.
class COvertimeInfoDlg : public CDialog
{
public:
    // Field limits: year, week and days per week.
    static constexpr int YearDigits = 4;
    static constexpr int WeekDigits = 2;
    static constexpr int DaysDigits = 1;

    explicit COvertimeInfoDlg(CWnd *parent = nullptr);

    CPlandoraDoc *m_pDoc = nullptr;

    // Year from 1970, week 1 to 53, days per week 1 to 7.
    static bool IsValidInput(long year, long week, long days);
    // The week the dialog proposes on a date: its day of the year divided by 7, so the
    // first six days of a year give 0 (refused until the planner changes it).
    static int DefaultWeek(const COleDateTime &date);
    // The value of a field: its digits read as a decimal number, 0 without digits.
    static long ReadNumber(const CString &text);

    // The lines of the last Calculate (empty before it, and after a refused input or a
    // lost session).
    const COvertimeLineList &GetLines() const { return m_lines; }

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange *pDX) override;

private:
    void OnCalculate();
    void OnShow();

    COvertimeLineList m_lines;
    CNumericEdit m_daysEdit;
    CNumericEdit m_weekEdit;
    CNumericEdit m_yearEdit;
};
