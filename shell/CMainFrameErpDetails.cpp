// The order and activity details commands and the global planning run: the ERP session
// of the selected item, the take-over of the record it hands back, and the bar or queue
// row brought up to date.
//
// A session that failed, ran out of time or left no whole record of the keys asked
// writes nothing and leaves lists, bars and rows as they are (an older copy would
// overwrite what the ERP or another planner stored). The order number of an activity bar
// is the bar's own; an empty one opens nothing.

#include "shell/CMainFrame.h"

#include "board/CPlandoraView.h"
#include "document/CDetailsTakeOver.h"
#include "document/CPlandoraDoc.h"
#include "model/ViewMode.h"
#include "platform/ui/CListCtrl.h"
#include "queue/CListCtrlView.h"

namespace {

CString Trimmed(CString text)
{
    text.Trim();
    return text;
}

bool IsSet(const COleDateTime &date)
{
    return date.GetStatus() == COleDateTime::valid && date.GetOleDate() != 0.0;
}

} // namespace

void CMainFrame::OnStartOrderDetails()
{
    RunErpCommand("OnStartOrderDetails", [this] {
        const ErpSelection selection = GetErpSelection();
        if (selection.source == ErpSelection::Chart)
            OrderDetailsFromChart(selection.bar);
        else if (selection.source == ErpSelection::Queue)
            OrderDetailsFromQueue(selection);
    });
    RefreshSelectionStates();
}

void CMainFrame::OnStartActivityDetails()
{
    RunErpCommand("OnStartActivityDetails", [this] {
        const ErpSelection selection = GetErpSelection();
        if (selection.source == ErpSelection::Chart)
            ActivityDetailsFromChart(selection.bar);
        else if (selection.source == ErpSelection::Queue)
            ActivityDetailsFromQueue(selection);
    });
    RefreshSelectionStates();
}

void CMainFrame::OrderDetailsFromChart(int bar)
{
    if (bar < 0)
        return;
    CGanttChart &chart = m_ownedChart->m_chart;
    CDetailsTakeOver takeOver(*m_pDoc);
    if (ShowsOrders(m_viewMode)) {
        CServiceOrder order;
        chart.GetOrderFromBar(bar, order);
        if (Trimmed(order.orno).IsEmpty())
            return;
        std::optional<CServiceOrder> taken = takeOver.OrderDetails(order).record;
        if (!taken)
            return;
        // Kept as the board always did: from the chart the order neither follows an
        // engineer change to another row nor goes to the queue when interrupted.
        m_pDoc->m_dataAccess.LoadAssignedOrder(*taken);
        m_ownedChart->ShowStoredAnew(bar, order, *taken);
        return;
    }
    if (!ShowsActivities(m_viewMode))
        return;
    // An activity bar: the order is the bar's own order.
    CServiceActivity activity;
    chart.GetActivityFromBar(bar, activity);
    if (Trimmed(activity.orno).IsEmpty())
        return;
    CServiceOrder order;
    order.orno = activity.orno;
    if (!takeOver.OrderDetails(order).record)
        return;
    // The bar is drawn again from what it holds.
    CServiceActivity shown;
    chart.GetActivityFromBar(bar, shown);
    m_ownedChart->ShowChange({ChangeShown::BarTakesRecord}, shown, shown, bar);
}

void CMainFrame::OrderDetailsFromQueue(const ErpSelection &selection)
{
    if (selection.row < 0 || Trimmed(selection.orno).IsEmpty())
        return;
    CServiceOrder listed;
    listed.orno = selection.orno;
    // An order missing from the list is asked by its number alone; only a whole record
    // from the ERP is written then.
    m_pDoc->m_queueOrders.FindOrder(listed);
    CDetailsTakeOver takeOver(*m_pDoc);
    std::optional<CServiceOrder> taken = takeOver.OrderDetails(listed).record;
    if (!taken || m_viewMode != ViewMode::OrdersByEngineer)
        return;

    CServiceOrder changed = *taken;
    const bool assigned = !Trimmed(taken->emno).IsEmpty() && taken->ityn == 0 && IsSet(taken->pstm);
    if (assigned) {
        // The ERP screen gave it an engineer and a start: it leaves the queue, and goes on
        // that engineer's row when the chart has one.
        m_ownedChart->ShowChange({ChangeShown::LeftQueue}, listed, changed);
        const int row = m_ownedChart->m_chart.FindRow(taken->emno);
        if (row >= 0) {
            m_pDoc->m_dataAccess.LoadAssignedOrder(changed);
            m_ownedChart->ShowChange({ChangeShown::BarAddedEvenIfCharted}, listed, changed, -1, row);
        }
        return;
    }
    if (m_pDoc->m_dataAccess.GetDialect() == CDataAccessCore::Oracle)
        m_pDoc->m_dataAccess.GetRemainingOrderFields(changed, 1);
    m_ownedChart->ShowChange({ChangeShown::QueueRowPlacedAgain}, listed, changed);
    m_queueList->UpdateFlashingRows(m_viewMode);
}

void CMainFrame::ActivityDetailsFromChart(int bar)
{
    if (bar < 0)
        return;
    CGanttChart &chart = m_ownedChart->m_chart;
    CDetailsTakeOver takeOver(*m_pDoc);
    if (ShowsActivities(m_viewMode)) {
        CServiceActivity activity;
        chart.GetActivityFromBar(bar, activity);
        std::optional<CServiceActivity> taken = takeOver.ActivityDetails(activity).record;
        if (!taken)
            return;
        m_ownedChart->ShowStoredAnew(bar, activity, *taken);
        return;
    }
    if (ShowsPlannedActivities(m_viewMode)) {
        CSpcPlan plan;
        chart.GetPlannedFromBar(bar, plan);
        std::optional<CSpcPlan> taken = takeOver.PlanDetails(plan).record;
        if (!taken)
            return;
        m_ownedChart->ShowStoredAnew(bar, plan, *taken);
    }
}

void CMainFrame::ActivityDetailsFromQueue(const ErpSelection &selection)
{
    if (selection.row < 0 || Trimmed(selection.orno).IsEmpty())
        return;
    CServiceActivity listed;
    listed.orno = selection.orno;
    listed.acln = selection.acln;
    m_pDoc->m_queueActivities.FindActivity(listed);
    // A queue row stands for the activity without an assignment line.
    listed.asln = 0;
    CDetailsTakeOver takeOver(*m_pDoc);
    std::optional<CServiceActivity> taken = takeOver.ActivityDetails(listed).record;
    if (!taken)
        return;
    // The row keeps the descriptions and the preferred engineer the document had.
    taken->configurationDescription = listed.configurationDescription;
    taken->objectDescription = listed.objectDescription;
    taken->preferredEngineer = listed.preferredEngineer;
    CServiceActivity changed = *taken;
    // As a load of the queue gives it on Oracle, the list element and the row alike.
    if (m_pDoc->m_dataAccess.GetDialect() == CDataAccessCore::Oracle)
        m_pDoc->m_dataAccess.GetRemainingActyFields(&changed, 2);
    m_ownedChart->ShowChange({ChangeShown::QueueRowPlacedAgain}, listed, changed);
    m_queueList->UpdateFlashingRows(m_viewMode);
}

void CMainFrame::OnGlobalSrp()
{
    RunErpCommand("OnGlobalSrp", [this] {
        const ErpSelection selection = GetErpSelection();
        const bool barSelected = selection.source == ErpSelection::Chart && selection.bar >= 0;
        CGanttChart &chart = m_ownedChart->m_chart;
        CServiceOrder order;
        bool orderOfBar = false;
        if (ShowsPlannedActivities(m_viewMode)) {
            // The planned-activity views run it for no order.
        } else if (barSelected && ShowsOrders(m_viewMode)) {
            chart.GetOrderFromBar(selection.bar, order);
            orderOfBar = true;
        } else if (barSelected) {
            CServiceActivity activity;
            chart.GetActivityFromBar(selection.bar, activity);
            order.orno = activity.orno;
        } else if (selection.source == ErpSelection::Queue) {
            order.orno = selection.orno;
        }
        // With no order the run is made and nothing is written or read back: Get Latest
        // Data brings what it changed.
        CDetailsTakeOver takeOver(*m_pDoc);
        std::optional<CServiceOrder> taken = takeOver.GlobalSrp(order).record;
        if (taken && orderOfBar)
            m_ownedChart->ShowStoredInPlace(selection.bar, *taken);
    });
    RefreshSelectionStates();
}
