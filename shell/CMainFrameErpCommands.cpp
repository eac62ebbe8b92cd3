// The main frame's ERP session commands: the screens of the ERP client for the item
// selected in the active view, the order and activity details sessions whose record is
// taken over, and the global planning run. Every command runs under the busy count, and
// an exception that reaches it (the chart control refusing an index, a failure of the
// automation layer) ends it with one log line, the busy count lowered and the redraw of
// the chart and the queue on again.

#include "shell/CMainFrame.h"

#include "board/CPlandoraView.h"
#include "board/IQueueList.h"
#include "document/CDetailsTakeOver.h"
#include "document/CPlandoraDoc.h"
#include "erp/CErpSession.h"
#include "model/ValueConversions.h"
#include "model/ViewMode.h"
#include "platform/ui/CCmdUI.h"
#include "queue/CListCtrlView.h"
#include "res/Resource.h"

#include <exception>

namespace {

// The queue's columns of the order number and the activity line, whatever their
// display order.
constexpr int QueueOrderColumn = 2;
constexpr int QueueActivityColumn = 3;
// Statuses from Released on have actual requirement lines.
constexpr int ReleasedStatus = 15;

CServiceOrder OrderWithNumber(const CString &orno)
{
    CServiceOrder order;
    order.orno = orno;
    return order;
}

} // namespace

void CMainFrame::MapErpCommands()
{
    MapCommand(ID_START_CALL_SESSION, &CMainFrame::OnStartCallSession);
    MapCommand(ID_START_PLANNED_ACTIVITIES, &CMainFrame::OnStartPlannedActivities);
    MapCommand(ID_DETAIL_SRP, &CMainFrame::OnDetailSrp);
    MapCommand(ID_SHOW_CALENDARS, &CMainFrame::OnShowCalendars);
    MapCommand(ID_OGA_BROWSER, &CMainFrame::OnOgaBrowser);
    MapCommand(ID_START_SERVICE_ORDERS, &CMainFrame::OnStartServiceOrders);
    MapCommand(ID_START_ORDER_ACTIVITIES, &CMainFrame::OnStartServiceOrderActivities);
    MapCommand(ID_ENGINEERS, &CMainFrame::OnShowOrderEngineers);
    MapCommand(ID_START_MATERIAL_LINES, &CMainFrame::OnStartMaterialLines);
    MapCommand(ID_START_LABOR_LINES, &CMainFrame::OnStartLaborLines);
    MapCommand(ID_START_OTHER_LINES, &CMainFrame::OnStartOtherLines);
    MapCommand(ID_HOURS_ACCOUNTING, &CMainFrame::OnHoursAccountingByOrder);
    MapCommand(ID_START_ORDER_DETAILS, &CMainFrame::OnStartOrderDetails);
    MapCommand(ID_START_ACTIVITY_DETAILS, &CMainFrame::OnStartActivityDetails);
    MapCommand(ID_GLOBAL_SRP, &CMainFrame::OnGlobalSrp);
    MapUpdateCommandUI(ID_START_ORDER_ACTIVITIES, &CMainFrame::OnUpdateStartServiceOrderActivities);
    MapUpdateCommandUI(ID_START_ORDER_DETAILS, &CMainFrame::OnUpdateStartOrderDetails);
    MapUpdateCommandUI(ID_START_ACTIVITY_DETAILS, &CMainFrame::OnUpdateStartActivityDetails);
    MapUpdateCommandUI(ID_ENGINEERS, &CMainFrame::OnUpdateShowOrderEngineers);
    for (int id : {ID_START_MATERIAL_LINES, ID_START_LABOR_LINES, ID_START_OTHER_LINES})
        MapUpdateCommandUI(id, &CMainFrame::OnUpdateStartRequirementLines);
}

// --- The selected item ---------------------------------------------------------------------

CMainFrame::ErpSelection CMainFrame::GetErpSelection() const
{
    ErpSelection selection;
    const CView *active = GetActiveView();
    if (!active)
        return selection;
    if (active == m_ownedChart.get()) {
        selection.source = ErpSelection::Chart;
        selection.bar = m_ownedChart->m_selectedBar;
        return selection;
    }
    if (active != m_ownedQueue.get())
        return selection;
    selection.source = ErpSelection::Queue;
    selection.row = m_queueList->GetFirstSelectedRow();
    if (selection.row < 0)
        return selection;
    selection.orno = m_queueList->GetItemText(selection.row, QueueOrderColumn);
    selection.acln = StringToInt(m_queueList->GetItemText(selection.row, QueueActivityColumn));
    return selection;
}

CString CMainFrame::SelectedOrderNumber(const ErpSelection &selection) const
{
    if (selection.source == ErpSelection::Queue)
        return selection.orno;
    // No bar selected: no order, as a queue without a selected row gives none.
    if (selection.source != ErpSelection::Chart || selection.bar < 0)
        return CString();
    CGanttChart &chart = m_ownedChart->m_chart;
    if (ShowsActivities(m_viewMode)) {
        CServiceActivity activity;
        chart.GetActivityFromBar(selection.bar, activity);
        return activity.orno;
    }
    CServiceOrder order;
    chart.GetOrderFromBar(selection.bar, order);
    return order.orno;
}

void CMainFrame::RunErpCommand(const char *name, const std::function<void()> &command)
{
    CBusyGuard busy(m_busy);
    if (!m_pDoc || !m_ownedChart || !m_ownedQueue)
        return;
    try {
        command();
    } catch (const std::exception &error) {
        CErpSession::Log(CString(name) + " ended early: " + error.what());
        m_ownedChart->m_chart.SetAutoRedraw(true);
        m_ownedQueue->SetRedraw(true);
    }
}

// --- Screens without a selection -----------------------------------------------------------

void CMainFrame::OnStartCallSession()
{
    RunErpCommand("OnStartCallSession", [this] { m_pDoc->m_erpSession.ShowCallSession(); });
}

void CMainFrame::OnStartPlannedActivities()
{
    RunErpCommand("OnStartPlannedActivities", [this] { m_pDoc->m_erpSession.ShowPlannedActivities(); });
}

void CMainFrame::OnDetailSrp()
{
    RunErpCommand("OnDetailSrp", [this] { m_pDoc->m_erpSession.ShowDetailSrp(); });
}

void CMainFrame::OnShowCalendars()
{
    RunErpCommand("OnShowCalendars", [this] { m_pDoc->m_erpSession.StartCalendars(); });
}

void CMainFrame::OnOgaBrowser()
{
    RunErpCommand("OnOgaBrowser", [this] { m_pDoc->m_erpSession.StartOgaBrowser(); });
}

// --- Screens of the selected item ----------------------------------------------------------

void CMainFrame::OnStartServiceOrders()
{
    RunErpCommand("OnStartServiceOrders", [this] {
        CServiceOrder order;
        // The activity and planned-activity views open the list of all orders.
        if (!ShowsOrders(m_viewMode)) {
            m_pDoc->m_erpSession.ShowOrders(order);
            return;
        }
        const ErpSelection selection = GetErpSelection();
        if (selection.source == ErpSelection::None)
            return;
        if (selection.source == ErpSelection::Chart && selection.bar >= 0)
            m_ownedChart->m_chart.GetOrderFromBar(selection.bar, order);
        else if (selection.source == ErpSelection::Queue)
            order.orno = selection.orno;
        m_pDoc->m_erpSession.ShowOrders(order);
    });
}

void CMainFrame::OnStartServiceOrderActivities()
{
    RunErpCommand("OnStartServiceOrderActivities", [this] {
        const ErpSelection selection = GetErpSelection();
        if (selection.source == ErpSelection::None)
            return;
        CServiceActivity activity;
        // The first user text of an order bar and of an activity bar is the order number.
        if (selection.source == ErpSelection::Chart && selection.bar >= 0)
            m_ownedChart->m_chart.GetActivityFromBar(selection.bar, activity);
        else
            activity.orno = selection.orno;
        m_pDoc->m_erpSession.ShowActivities(activity);
    });
}

void CMainFrame::OnShowOrderEngineers()
{
    RunErpCommand("OnShowOrderEngineers", [this] {
        const ErpSelection selection = GetErpSelection();
        if (selection.source == ErpSelection::None)
            return;
        m_pDoc->m_erpSession.ShowOrderEngineers(OrderWithNumber(SelectedOrderNumber(selection)));
    });
}

void CMainFrame::OnHoursAccountingByOrder()
{
    RunErpCommand("OnHoursAccountingByOrder", [this] {
        if (ShowsPlannedActivities(m_viewMode))
            return;
        const ErpSelection selection = GetErpSelection();
        if (selection.source == ErpSelection::None)
            return;
        m_pDoc->m_erpSession.ShowHoursAccounting(OrderWithNumber(SelectedOrderNumber(selection)));
    });
}

void CMainFrame::OnStartMaterialLines()
{
    RunErpCommand("OnStartMaterialLines", [this] { OpenRequirementLines(RequirementLines::Material); });
}

void CMainFrame::OnStartLaborLines()
{
    RunErpCommand("OnStartLaborLines", [this] { OpenRequirementLines(RequirementLines::Labor); });
}

void CMainFrame::OnStartOtherLines()
{
    RunErpCommand("OnStartOtherLines", [this] { OpenRequirementLines(RequirementLines::Other); });
}

void CMainFrame::OpenRequirementLines(RequirementLines kind)
{
    const ErpSelection selection = GetErpSelection();
    if (selection.source == ErpSelection::None)
        return;
    CErpServiceSession &erp = m_pDoc->m_erpSession;
    CGanttChart &chart = m_ownedChart->m_chart;
    const bool chartBar = selection.source == ErpSelection::Chart && selection.bar >= 0;

    if (selection.source == ErpSelection::Chart && ShowsPlannedActivities(m_viewMode)) {
        if (!chartBar)
            return;
        CSpcPlan plan;
        chart.GetPlannedFromBar(selection.bar, plan);
        switch (kind) {
        case RequirementLines::Material:
            erp.ShowPlannedMaterialLines(plan);
            break;
        case RequirementLines::Labor:
            erp.ShowPlannedLaborLines(plan);
            break;
        case RequirementLines::Other:
            erp.ShowPlannedOtherLines(plan);
            break;
        }
        return;
    }

    // The status that decides: the activity's own in the activity views, else the order's,
    // as the document's lists hold them. An item the lists do not hold has no known status
    // and opens the estimated lines.
    CServiceOrder order;
    int status = 0;
    if (ShowsActivities(m_viewMode)) {
        CServiceActivity activity;
        if (chartBar) {
            chart.GetActivityFromBar(selection.bar, activity);
        } else if (selection.source == ErpSelection::Queue) {
            activity.orno = selection.orno;
            activity.acln = selection.acln;
            m_pDoc->m_queueActivities.FindActivity(activity);
        }
        order.orno = activity.orno;
        status = activity.asta;
    } else {
        if (chartBar) {
            chart.GetOrderFromBar(selection.bar, order);
        } else if (selection.source == ErpSelection::Queue) {
            order.orno = selection.orno;
            m_pDoc->m_queueOrders.FindOrder(order);
        }
        status = order.osta;
    }
    const bool actual = status >= ReleasedStatus;
    switch (kind) {
    case RequirementLines::Material:
        actual ? erp.ShowActualMaterialLines(order) : erp.ShowEstimatedMaterialLines(order);
        break;
    case RequirementLines::Labor:
        actual ? erp.ShowActualLaborLines(order) : erp.ShowEstimatedLaborLines(order);
        break;
    case RequirementLines::Other:
        actual ? erp.ShowActualOtherLines(order) : erp.ShowEstimatedOtherLines(order);
        break;
    }
}

// --- Update-UI -------------------------------------------------------------------------

bool CMainFrame::ErpSelectionRule() const
{
    const ErpSelection selection = GetErpSelection();
    if (selection.source == ErpSelection::Chart)
        return selection.bar >= 0;
    if (selection.source == ErpSelection::Queue)
        return selection.row >= 0;
    return true;
}

void CMainFrame::OnUpdateStartServiceOrderActivities(CCmdUI *cmdUI)
{
    CBusyGuard busy(m_busy);
    cmdUI->Enable(!ShowsPlannedActivities(m_viewMode) && ErpSelectionRule());
}

void CMainFrame::OnUpdateStartOrderDetails(CCmdUI *cmdUI)
{
    CBusyGuard busy(m_busy);
    cmdUI->Enable(ShowsOrders(m_viewMode) && ErpSelectionRule());
}

void CMainFrame::OnUpdateStartActivityDetails(CCmdUI *cmdUI)
{
    CBusyGuard busy(m_busy);
    cmdUI->Enable(!ShowsOrders(m_viewMode) && ErpSelectionRule());
}

void CMainFrame::OnUpdateShowOrderEngineers(CCmdUI *cmdUI)
{
    CBusyGuard busy(m_busy);
    cmdUI->Enable(HasQueue(m_viewMode));
}

void CMainFrame::OnUpdateStartRequirementLines(CCmdUI *cmdUI)
{
    CBusyGuard busy(m_busy);
    const ErpSelection selection = GetErpSelection();
    if (selection.source == ErpSelection::Chart)
        m_requirementLinesEnabled = selection.bar >= 0;
    else if (selection.source == ErpSelection::Queue)
        m_requirementLinesEnabled = selection.row >= 0;
    cmdUI->Enable(m_requirementLinesEnabled);
}
