#include "dialogs/CCapacityCalculatorDlg.h"

#include "dialogs/CCapacityDetailsDlg.h"
#include "dialogs/CWeeklyAnalysisDlg.h"
#include "document/CPlandoraDoc.h"
#include "model/ValueConversions.h"
#include "platform/ui/CEdit.h"
#include "platform/ui/CResources.h"
#include "platform/ui/CWaitCursor.h"
#include "res/Resource.h"

namespace {

constexpr int FigureIds[] = {IDC_CAPACITY_AVAILABLE,   IDC_CAPACITY_ORDER_WORK,  IDC_CAPACITY_ORDER_TRAVEL,
                             IDC_CAPACITY_ORDER_TOTAL, IDC_CAPACITY_PLAN_WORK,   IDC_CAPACITY_PLAN_TRAVEL,
                             IDC_CAPACITY_PLAN_TOTAL,  IDC_CAPACITY_REQUIRED_TOTAL};

COleDateTime AtTime(const COleDateTime &day, int hour, int minute, int second)
{
    COleDateTime time;
    time.SetDateTime(day.GetYear(), day.GetMonth(), day.GetDay(), hour, minute, second);
    return time;
}

} // namespace

CCapacityCalculatorDlg::CCapacityCalculatorDlg(CWnd *parent)
    : CDialog(IDD_CAPACITY_CALCULATOR, parent), m_lastPicker(IDC_CAPACITY_END)
{
    MapCommand(IDC_CAPACITY_CALCULATE, &CCapacityCalculatorDlg::OnCalculate);
    MapCommand(IDC_CAPACITY_CALCULATE_WEEKLY, &CCapacityCalculatorDlg::OnCalculateWeekly);
    MapCommand(IDC_CAPACITY_DETAILS, &CCapacityCalculatorDlg::OnDetails);
    MapCommand(IDC_CAPACITY_WEEKLY_VIEW, &CCapacityCalculatorDlg::OnWeeklyView);
    MapNotify(IDC_CAPACITY_START, DTN_DATETIMECHANGE, &CCapacityCalculatorDlg::OnStartChange);
    MapNotify(IDC_CAPACITY_END, DTN_DATETIMECHANGE, &CCapacityCalculatorDlg::OnEndChange);
    // The check list reports the planner's ticks when it closes.
    MapNotify(IDC_CAPACITY_TYPES, CBN_CLOSEUP, &CCapacityCalculatorDlg::OnTypeSelectionChange);
}

CCapacityCalculatorDlg::~CCapacityCalculatorDlg() = default;

void CCapacityCalculatorDlg::DoDataExchange(CDataExchange *pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_CAPACITY_START, m_startPicker);
    DDX_Control(pDX, IDC_CAPACITY_END, m_endPicker);
    DDX_Control(pDX, IDC_CAPACITY_SKILL_MODE, m_skillMode);
    DDX_Control(pDX, IDC_CAPACITY_TYPES, m_types);
}

bool CCapacityCalculatorDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    for (int id : FigureIds) {
        if (auto *field = dynamic_cast<CEdit *>(GetDlgItem(id)))
            field->SetReadOnly(true);
    }
    for (int id : {IDS_SKILL_ANY, IDS_SKILL_FULL_MATCH, IDS_SKILL_WITHIN_RANGE})
        m_skillMode.AddString(AfxLoadString(id));
    m_skillMode.SetCurSel(CCapacityQuery::AnySkill);

    CString unit;
    if (m_pDoc) {
        m_calculation = std::make_unique<CCapacityCalculation>(m_pDoc->m_erpSession);
        CString parameters;
        // The unit is the parameter record's first field; without an answer the one the
        // document read at start-up stands in.
        if (m_pDoc->m_erpSession.GetParameterData(&parameters) == "0") {
            const int end = parameters.Find('\x01');
            unit = end < 0 ? parameters : parameters.Left(end);
        } else {
            unit = m_pDoc->m_durationUnit;
        }
    }
    SetDlgItemText(IDC_CAPACITY_ORDER_LABEL, AfxLoadString(IDS_CAPACITY_FOR_ORDERS) + " ( " + unit + " )");
    SetDlgItemText(IDC_CAPACITY_PLAN_LABEL, AfxLoadString(IDS_CAPACITY_FOR_PLANS) + " ( " + unit + " )");

    const COleDateTime today = COleDateTime::GetCurrentTime();
    SetWindow(today, m_pDoc ? m_pDoc->m_settings.pbet : today);
    return true;
}

void CCapacityCalculatorDlg::SetWindow(const COleDateTime &start, const COleDateTime &end)
{
    m_start = AtTime(start, 0, 0, 0);
    m_end = AtTime(end, 23, 59, 59);
    if (m_startPicker.IsWindow())
        m_startPicker.SetTime(m_start);
    if (m_endPicker.IsWindow())
        m_endPicker.SetTime(m_end);
}

void CCapacityCalculatorDlg::OnStartChange()
{
    COleDateTime picked;
    if (m_startPicker.GetTime(picked))
        m_start = AtTime(picked, 0, 0, 0);
    m_lastPicker = IDC_CAPACITY_START;
}

void CCapacityCalculatorDlg::OnEndChange()
{
    COleDateTime picked;
    if (m_endPicker.GetTime(picked))
        m_end = AtTime(picked, 23, 59, 59);
    m_lastPicker = IDC_CAPACITY_END;
}

// An inverted window would read as no capacity at all: every ERP figure of it is 0.
bool CCapacityCalculatorDlg::CheckWindow()
{
    if (!(m_end < m_start))
        return true;
    MessageBox(AfxLoadString(IDS_CAPACITY_TO_BEFORE_FROM), CString(), MB_OK | MB_ICONWARNING);
    CDateTimeCtrl &picker = m_lastPicker == IDC_CAPACITY_START ? m_startPicker : m_endPicker;
    if (picker.IsWindow())
        picker.SetFocus();
    return false;
}

CCapacityQuery CCapacityCalculatorDlg::BuildQuery(int skillMode) const
{
    return CCapacityQuery::Build(m_pDoc->m_settings, skillMode, m_pDoc->m_dataAccess);
}

CString CCapacityCalculatorDlg::BuildOrderWhereClause() const
{
    return m_pDoc ? BuildQuery(CCapacityQuery::AnySkill).orderClause : CString();
}

CString CCapacityCalculatorDlg::BuildPlanWhereClause() const
{
    if (!m_pDoc)
        return CString();
    const CDataAccessCore &access = m_pDoc->m_dataAccess;
    return CCapacityQuery::PlanWhereClause(access.MakeQuotedInList(m_pDoc->m_settings.scse),
                                           access.MakeQuotedInList(m_pDoc->m_settings.sase), m_skillCondition);
}

void CCapacityCalculatorDlg::OnCalculate()
{
    if (!m_calculation || !CheckWindow())
        return;
    CWaitCursor wait;
    // Nothing of an earlier run stays on show, whatever this one ends with.
    ClearFigures();
    ClearTypeList();
    const int mode = m_skillMode.GetCurSel() < 0 ? CCapacityQuery::AnySkill : m_skillMode.GetCurSel();
    const CCapacityQuery query = BuildQuery(mode);
    m_calculation->SetWindow(OleDateTimeToTime(m_start), OleDateTimeToTime(m_end));
    const CCapacityCalculation::Result result = m_calculation->Calculate(m_pDoc->m_engineers, query);
    m_skillCondition = result == CCapacityCalculation::Result::Failed ? CString() : query.skillCondition;
    if (result == CCapacityCalculation::Result::QueryTooLong) {
        MessageBox(AfxLoadString(IDS_QUERY_TOO_LONG), CString(), MB_OK);
        return;
    }
    if (result != CCapacityCalculation::Result::Done)
        return;
    ShowFigures();
    FillTypeList();
}

void CCapacityCalculatorDlg::OnCalculateWeekly()
{
    if (!m_calculation || !CheckWindow())
        return;
    CWaitCursor wait;
    CCapacityQuery query = BuildQuery(CCapacityQuery::AnySkill);
    // The weekly run filters by the skills of the last Calculate.
    query.skillCondition = m_skillCondition;
    query.planClause = BuildPlanWhereClause();
    m_calculation->SetWindow(OleDateTimeToTime(m_start), OleDateTimeToTime(m_end));
    const CCapacityCalculation::Result result = m_calculation->CalculateWeekly(GetTypeSelection(), query);
    if (result == CCapacityCalculation::Result::QueryTooLong) {
        MessageBox(AfxLoadString(IDS_QUERY_TOO_LONG), CString(), MB_OK);
        return;
    }
    if (result == CCapacityCalculation::Result::Failed) {
        m_skillCondition.Empty();
        ClearFigures();
        ClearTypeList();
    }
}

void CCapacityCalculatorDlg::OnDetails()
{
    CCapacityDetailsDlg dialog(this);
    dialog.m_pDoc = m_pDoc;
    if (m_calculation)
        dialog.m_lines = m_calculation->GetLines();
    dialog.DoModal();
}

void CCapacityCalculatorDlg::OnWeeklyView()
{
    CWeeklyAnalysisDlg dialog(this);
    if (m_calculation) {
        const CCapacityCalculation &calculation = *m_calculation;
        dialog.m_weekNumbers = calculation.GetWeekNumbers();
        dialog.m_weeklyLines = calculation.GetWeeklyLines();
        dialog.m_orderWork = calculation.GetOrderWorkByWeek();
        dialog.m_orderTravel = calculation.GetOrderTravelByWeek();
        dialog.m_planWork = calculation.GetPlanWorkByWeek();
        dialog.m_planTravel = calculation.GetPlanTravelByWeek();
    }
    dialog.DoModal();
}

CAvailabilityTypeSelection CCapacityCalculatorDlg::GetTypeSelection() const
{
    CAvailabilityTypeSelection selection;
    const int count = m_types.IsWindow() ? m_types.GetCount() : 0;
    // An empty list (no Calculate yet) selects every line, of which there are none.
    if (count == 0 || m_types.GetCheck(0) == 1)
        return selection;
    selection.all = false;
    const CString blank = AfxLoadString(IDS_ANALYSIS_BLANK);
    for (int item = 1; item < count; ++item) {
        if (m_types.GetCheck(item) != 1)
            continue;
        CString text;
        m_types.GetLBText(item, text);
        selection.types.push_back(text == blank ? CString() : text);
    }
    return selection;
}

void CCapacityCalculatorDlg::OnTypeSelectionChange()
{
    if (!m_calculation || m_types.GetCount() == 0)
        return;
    SetField(IDC_CAPACITY_AVAILABLE, m_calculation->AvailableHours(GetTypeSelection()));
}

void CCapacityCalculatorDlg::SetField(int id, double value)
{
    SetDlgItemText(id, DoubleToString(value));
}

void CCapacityCalculatorDlg::ShowFigures()
{
    const CCapacityCalculation &c = *m_calculation;
    SetField(IDC_CAPACITY_AVAILABLE, c.m_available);
    SetField(IDC_CAPACITY_ORDER_WORK, c.m_orderWork);
    SetField(IDC_CAPACITY_ORDER_TRAVEL, c.m_orderTravel);
    SetField(IDC_CAPACITY_ORDER_TOTAL, c.m_orderWork + c.m_orderTravel);
    SetField(IDC_CAPACITY_PLAN_WORK, c.m_planWork);
    SetField(IDC_CAPACITY_PLAN_TRAVEL, c.m_planTravel);
    SetField(IDC_CAPACITY_PLAN_TOTAL, c.m_planWork + c.m_planTravel);
    SetField(IDC_CAPACITY_REQUIRED_TOTAL, c.m_orderWork + c.m_orderTravel + c.m_planWork + c.m_planTravel);
}

void CCapacityCalculatorDlg::ClearFigures()
{
    for (int id : FigureIds)
        SetDlgItemText(id, CString());
}

void CCapacityCalculatorDlg::FillTypeList()
{
    m_types.ResetContent();
    m_types.AddString(AfxLoadString(IDS_ANALYSIS_ALL));
    const CString blank = AfxLoadString(IDS_ANALYSIS_BLANK);
    for (const CString &type : m_calculation->AvailabilityTypes())
        m_types.AddString(type.IsEmpty() ? blank : type);
    m_types.ShowWindow(SW_SHOW);
    m_types.SetCheck(0, true);
}

void CCapacityCalculatorDlg::ClearTypeList()
{
    m_types.ResetContent();
}
