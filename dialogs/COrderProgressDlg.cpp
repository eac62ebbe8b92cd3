#include "dialogs/COrderProgressDlg.h"

#include "document/CPlandoraDoc.h"
#include "model/CServiceActivity.h"
#include "model/CTokenizer.h"
#include "model/ValueConversions.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CEdit.h"
#include "platform/ui/CResources.h"
#include "res/Resource.h"

#include <cmath>

namespace {

// The ERP's placeholder for each figure, sent as the figures' values before the call.
constexpr float kFigurePlaceholder = 0.1f;

// A share of 100, truncated towards zero; 0 for what is not a number or below 0.
int Share(double part, double whole)
{
    const double share = part / whole * 100.0;
    if (!std::isfinite(share) || share <= 0)
        return 0;
    return share >= 100.0 ? 100 : static_cast<int>(share);
}

CString UnitLabel(int stringId, const CString &unit)
{
    return AfxLoadString(stringId) + " ( " + unit + " ) ";
}

} // namespace

COrderProgressDlg::COrderProgressDlg(CWnd *parent) : CDialog(IDD_ORDER_PROGRESS, parent)
{
    MapCommand(IDC_ORDER_PROGRESS_SHOW, &COrderProgressDlg::OnShowProgress);
}

void COrderProgressDlg::SetOrder(CServiceOrder order)
{
    m_order = std::move(order);
}

COrderProgressDlg::BarPositions COrderProgressDlg::ScaleBars(double planned, double actual)
{
    BarPositions positions;
    if (!std::isfinite(planned) || !std::isfinite(actual))
        return positions;
    if (planned < actual) {
        positions.planned = Share(planned, actual);
        positions.actual = 100;
    } else if (planned > actual) {
        positions.planned = 100;
        positions.actual = Share(actual, planned);
    } else if (planned != 0) {
        positions.planned = 100;
        positions.actual = 100;
    }
    return positions;
}

COrderProgressDlg::BarPositions COrderProgressDlg::GetBarPositions() const
{
    return {m_plannedBar.GetPos(), m_actualBar.GetPos()};
}

void COrderProgressDlg::DoDataExchange(CDataExchange *pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_ORDER_PROGRESS_PLANNED_BAR, m_plannedBar);
    DDX_Control(pDX, IDC_ORDER_PROGRESS_ACTUAL_BAR, m_actualBar);
    DDX_Control(pDX, IDC_ORDER_PROGRESS_ACTIVITY, m_activityCombo);
    DDX_Text(pDX, IDC_ORDER_PROGRESS_ACTUAL, m_actualFigure);
    DDX_Text(pDX, IDC_ORDER_PROGRESS_ACTIVITY_LABEL, m_activityLabel);
    DDX_Text(pDX, IDC_ORDER_PROGRESS_ACTUAL_LABEL, m_actualLabel);
    DDX_Text(pDX, IDC_ORDER_PROGRESS_ORDER_LABEL, m_orderLabel);
    DDX_Text(pDX, IDC_ORDER_PROGRESS_PLANNED_LABEL, m_plannedLabel);
    DDX_Text(pDX, IDC_ORDER_PROGRESS_ORDER, m_orderNumber);
    DDX_Text(pDX, IDC_ORDER_PROGRESS_PLANNED, m_plannedFigure);
}

bool COrderProgressDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    for (int id : {IDC_ORDER_PROGRESS_ORDER, IDC_ORDER_PROGRESS_PLANNED, IDC_ORDER_PROGRESS_ACTUAL}) {
        CEdit edit;
        edit.Attach(GetDlgItemWidget(id));
        edit.SetReadOnly(true);
    }

    m_orderLabel = AfxLoadString(IDS_ORDER_PROGRESS_SERVICE_ORDER);
    m_activityLabel = AfxLoadString(IDS_ORDER_PROGRESS_ACTIVITY);
    m_orderNumber = m_order.orno;

    CString parameters;
    if (m_pDoc)
        m_pDoc->m_erpSession.GetParameterData(&parameters);
    const int end = parameters.Find('\x01');
    const CString unit = end < 0 ? parameters : parameters.Left(end);
    m_plannedLabel = UnitLabel(IDS_ORDER_PROGRESS_PLANNED, unit);
    m_actualLabel = UnitLabel(IDS_ORDER_PROGRESS_ACTUAL, unit);

    FillActivityLines();
    UpdateData(false);
    return true;
}

void COrderProgressDlg::FillActivityLines()
{
    m_activityCombo.ResetContent();
    m_activityCombo.AddString("0");
    CString lines;
    if (m_pDoc)
        m_pDoc->m_dataAccess.GetActivitiesForOrder(m_order, &lines);
    CTokenizer tokens;
    tokens.SetSource(lines).SetDelimiters("\x01");
    while (const auto line = tokens.NextToken())
        m_activityCombo.AddString(*line);
    m_activityCombo.SetCurSel(0);
}

void COrderProgressDlg::OnShowProgress()
{
    CServiceActivity activity;
    activity.orno = m_orderNumber;
    CString line = m_activityCombo.GetCurSel() < 0 ? CString() : m_activityCombo.GetLBText(m_activityCombo.GetCurSel());
    activity.acln = StringToInt(line.Trim());

    double planned = kFigurePlaceholder;
    double actual = kFigurePlaceholder;
    const CString result = m_pDoc ? m_pDoc->m_erpSession.GetActivityProgress(activity, &planned, &actual) : CString();
    if (result != "0") {
        // Refused or not answered: the outputs are not this call's figures, so nothing of
        // them (or of an earlier call) is shown.
        m_plannedFigure.Empty();
        m_actualFigure.Empty();
        ShowBars(BarPositions());
        UpdateData(false);
        return;
    }
    m_plannedFigure = FloatToString(static_cast<float>(planned));
    m_actualFigure = FloatToString(static_cast<float>(actual));
    ShowBars(ScaleBars(planned, actual));
    UpdateData(false);
}

void COrderProgressDlg::ShowBars(const BarPositions &positions)
{
    // Each bar from 0 by one step of its position, so it shows it at once.
    const std::pair<CProgressCtrl *, int> bars[] = {{&m_plannedBar, positions.planned},
                                                    {&m_actualBar, positions.actual}};
    for (const auto &[bar, position] : bars) {
        bar->SetPos(0);
        bar->SetStep(position);
        bar->StepIt();
    }
}
