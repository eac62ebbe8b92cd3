#include "dialogs/COvertimeInfoDlg.h"

#include "dialogs/COvertimeSpentDlg.h"
#include "document/CPlandoraDoc.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CMessageBoxService.h"
#include "res/Resource.h"

namespace {

constexpr int kFirstYear = 1970;
constexpr int kLastWeek = 53;
constexpr int kMaxDaysPerWeek = 7;
constexpr char kDefaultDays[] = "5";

bool SessionLost(const CString &result)
{
    return result == "-20" || result == "-10";
}

} // namespace

COvertimeInfoDlg::COvertimeInfoDlg(CWnd *parent) : CDialog(IDD_OVERTIME_INFO, parent)
{
    MapCommand(IDC_OVERTIME_CALCULATE, &COvertimeInfoDlg::OnCalculate);
    MapCommand(IDC_OVERTIME_SHOW, &COvertimeInfoDlg::OnShow);
}

bool COvertimeInfoDlg::IsValidInput(long year, long week, long days)
{
    return year >= kFirstYear && week >= 1 && week <= kLastWeek && days >= 1 && days <= kMaxDaysPerWeek;
}

int COvertimeInfoDlg::DefaultWeek(const COleDateTime &date)
{
    return date.GetDayOfYear() / 7;
}

long COvertimeInfoDlg::ReadNumber(const CString &text)
{
    constexpr long kCeiling = 1000000000L;
    long value = 0;
    const CString digits = CNumericEdit::DigitsOf(text);
    for (const char c : digits.Str())
        value = value >= kCeiling ? kCeiling : value * 10 + (c - '0');
    return value;
}

void COvertimeInfoDlg::DoDataExchange(CDataExchange *pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_OVERTIME_DAYS, m_daysEdit);
    DDX_Control(pDX, IDC_OVERTIME_WEEK, m_weekEdit);
    DDX_Control(pDX, IDC_OVERTIME_YEAR, m_yearEdit);
}

bool COvertimeInfoDlg::OnInitDialog()
{
    // Digits only; bound before the exchange, which then finds them bound.
    m_yearEdit.SubclassDlgItem(IDC_OVERTIME_YEAR, this);
    m_weekEdit.SubclassDlgItem(IDC_OVERTIME_WEEK, this);
    m_daysEdit.SubclassDlgItem(IDC_OVERTIME_DAYS, this);
    CDialog::OnInitDialog();
    m_yearEdit.SetLimitText(YearDigits);
    m_weekEdit.SetLimitText(WeekDigits);
    m_daysEdit.SetLimitText(DaysDigits);
    const COleDateTime today = COleDateTime::GetCurrentTime();
    CString year;
    year.Format("%d", today.GetYear());
    CString week;
    week.Format("%d", DefaultWeek(today));
    m_yearEdit.SetWindowText(year);
    m_weekEdit.SetWindowText(week);
    m_daysEdit.SetWindowText(kDefaultDays);
    return true;
}

void COvertimeInfoDlg::OnCalculate()
{
    m_lines.RemoveAll();
    const long year = ReadNumber(m_yearEdit.GetWindowText());
    const long week = ReadNumber(m_weekEdit.GetWindowText());
    const long days = ReadNumber(m_daysEdit.GetWindowText());
    if (!IsValidInput(year, week, days)) {
        AfxMessageBox(IDS_OVERTIME_CHECK_INPUT, MB_OK);
        return;
    }
    if (!m_pDoc)
        return;
    CErpServiceSession &erp = m_pDoc->m_erpSession;
    const CServiceEmployeeList &engineers = m_pDoc->m_engineers;
    for (POSITION pos = engineers.GetHeadPosition(); pos;) {
        const CServiceEmployee &engineer = engineers.GetNext(pos);
        // Every engineer starts from nothing, so no figure of another one can show here.
        double spentNormal = 0;
        double spentOvertime = 0;
        double overtimePerDay = 0;
        const CString result = erp.GetOvertimeActualTime(engineer.emno, static_cast<int>(year), static_cast<int>(week),
                                                         &spentNormal, &spentOvertime, &overtimePerDay);
        if (SessionLost(result)) {
            m_lines.RemoveAll();
            return;
        }
        if (result != "0")
            continue; // this engineer's hours are unknown: no line rather than a wrong one
        COvertimeLine line;
        line.engineerCode = engineer.emno;
        line.engineerName = engineer.dsca;
        line.totalOvertime = static_cast<double>(days) * overtimePerDay;
        line.spentNormal = spentNormal;
        line.spentOvertime = spentOvertime;
        m_lines.AddLine(line);
    }
}

void COvertimeInfoDlg::OnShow()
{
    COvertimeSpentDlg spent;
    spent.m_pDoc = m_pDoc;
    spent.SetLines(m_lines);
    spent.DoModal();
}
