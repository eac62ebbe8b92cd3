// A double-clicked bar: the ERP details session of its order, activity or planned activity,
// and the record the session hands back taken over into the planning tables, the
// document's lists and the chart. In orders by engineer the board also follows a new
// engineer of the order, and an order the planner released and interrupted there leaves the
// chart for the unassigned queue.
//
// The session and the take-over of its record are the document's details step
// (CDetailsTakeOver): only a whole record of the item is written, and only then do the
// lists and the bars change. When the ERP answered without a record, what hangs on the
// order is still read back, since that is the ERP's own state; a call that never reached
// the ERP reads nothing.
#include "board/CPlandoraView.h"

#include "board/IBoardFrame.h"
#include "doc/CDetailsTakeOver.h"
#include "doc/CPlandoraDoc.h"
#include "model/CServiceEmployee.h"
#include "model/ValueConversions.h"
#include "model/ViewMode.h"

#include <algorithm>
#include <vector>

namespace {

// The status from which an interrupted order belongs in the queue (Released and beyond).
constexpr int ReleasedStatus = 15;

} // namespace

void CPlandoraView::ActivateBar(int bar)
{
    const IBoardFrame *frame = GetBoardFrame();
    if (!frame || !GetPlandoraDoc() || !IsBar(bar))
        return;
    // The take-over's write and every read-back after it count towards one notice.
    const CRefusedWriteNotice notice(GetPlandoraDoc()->m_writes);
    switch (frame->GetViewMode()) {
    case ViewMode::OrdersByEngineer:
        ActivateOrderByEngineer(bar);
        break;
    case ViewMode::OrdersByConfiguration:
        ActivateOrderByConfiguration(bar);
        break;
    case ViewMode::ActivitiesByEngineer:
    case ViewMode::ActivitiesByObject:
    case ViewMode::ActivitiesByOrder:
        ActivateActivity(bar);
        break;
    case ViewMode::PlannedActivitiesByConfiguration:
    case ViewMode::PlannedActivitiesByObject:
        ActivatePlanned(bar);
        break;
    default:
        break;
    }
}

void CPlandoraView::ReadBackOrderLines(const CServiceOrder &order)
{
    CPlandoraDoc *doc = GetPlandoraDoc();
    doc->SyncOrderActivitiesFromErp(order);
    doc->SyncOrderAssignmentsFromErp(order);
    doc->SyncEngineerDetailsFromErp(order);
}

void CPlandoraView::ActivateOrderByEngineer(int bar)
{
    CPlandoraDoc *doc = GetPlandoraDoc();
    CServiceEmployee rowEngineer;
    m_chart.GetEngineerFromRow(m_chart.GetBlockRow(bar), rowEngineer);
    CServiceOrder order;
    m_chart.GetOrderFromBar(bar, order);
    // A bar off the order engineer's own row is one of the order's further bars.
    const CString previousEngineer = order.emno;
    const bool onOwnRow = IsEqualText(rowEngineer.emno, previousEngineer.GetString());

    // Written with its audit row and its lines read back when a record came.
    const CDetailsOutcome<CServiceOrder> outcome = CDetailsTakeOver(*doc).OrderDetails(order);
    if (!outcome.record) {
        if (outcome.WasAnswered())
            ReadBackOrderLines(order);
        return;
    }
    const CServiceOrder &changed = *outcome.record;
    if (changed.osta >= ReleasedStatus && changed.ityn != 0) {
        MoveOrderToQueue(bar, changed);
        return;
    }
    doc->m_chartOrders.UpdateOrder(changed, changed);
    m_chart.UpdateOrderBar(bar, changed);
    FollowOrderEngineer(bar, previousEngineer, onOwnRow, changed);
}

void CPlandoraView::MoveOrderToQueue(int bar, const CServiceOrder &order)
{
    CPlandoraDoc *doc = GetPlandoraDoc();
    // The queue shows the order as its load gives it (descriptions, names, addresses), which
    // the ERP's record lacks.
    CServiceOrder queued = order;
    doc->m_dataAccess.ReadQueueOrder(queued);
    // In the list first: the row takes its colour from the list's record.
    doc->m_queueOrders.AddOrder(queued);
    if (IBoardFrame *frame = GetBoardFrame())
        frame->PlaceOrderInQueue(queued);
    doc->m_chartOrders.RemoveOrder(order);

    // Every bar of the order goes, those on further engineers' rows too, through the chart's
    // one removal door, which takes them off from the highest index down and lowers every
    // index the view keeps.
    std::vector<int> bars{bar};
    const int twins = m_chart.FindOrderTwins(bar, order);
    for (int i = 0; i < twins; ++i) {
        const int twin = m_chart.GetTwinBar(i);
        if (twin >= 0)
            bars.push_back(twin);
    }
    std::sort(bars.begin(), bars.end());
    bars.erase(std::unique(bars.begin(), bars.end()), bars.end());
    m_chart.RemoveBars(bars);
}

void CPlandoraView::FollowOrderEngineer(int bar, const CString &previousEngineer, bool onOwnRow,
                                        const CServiceOrder &order)
{
    // An engineer without a row on the chart leaves every bar where it is.
    const int newRow = m_chart.FindRow(order.emno);
    if (newRow < 0)
        return;
    if (onOwnRow) {
        if (m_chart.GetBlockRow(bar) != newRow)
            m_chart.SetBlockRow(bar, newRow);
        return;
    }
    // The activated bar is a further one and stays; the bar on the previous engineer's own
    // row follows the order to its new engineer.
    if (IsEqualText(order.emno, previousEngineer.GetString()))
        return;
    const int oldRow = m_chart.FindRow(previousEngineer);
    if (oldRow < 0)
        return;
    const int ownBar = m_chart.FindBarOnRow(oldRow, order);
    if (ownBar >= 0 && ownBar != bar)
        m_chart.SetBlockRow(ownBar, newRow);
}

void CPlandoraView::ActivateOrderByConfiguration(int bar)
{
    CPlandoraDoc *doc = GetPlandoraDoc();
    CServiceOrder order;
    m_chart.GetOrderFromBar(bar, order);
    const CDetailsOutcome<CServiceOrder> outcome = CDetailsTakeOver(*doc).OrderDetails(order);
    if (!outcome.record) {
        if (outcome.WasAnswered())
            ReadBackOrderLines(order);
        return;
    }
    // The configuration views keep every order on its row, whatever its status.
    doc->m_chartOrders.UpdateOrder(*outcome.record, *outcome.record);
    m_chart.UpdateOrderBar(bar, *outcome.record);
}

void CPlandoraView::ActivateActivity(int bar)
{
    CPlandoraDoc *doc = GetPlandoraDoc();
    CServiceActivity activity;
    m_chart.GetActivityFromBar(bar, activity);
    // Written, and its order refreshed from the ERP, when a record came.
    const CDetailsOutcome<CServiceActivity> outcome = CDetailsTakeOver(*doc).ActivityDetails(activity);
    if (!outcome.record) {
        // The order is refreshed even when the session left no activity.
        if (outcome.WasAnswered()) {
            CServiceOrder order;
            order.orno = activity.orno;
            doc->RefreshOrderFromErp(order);
        }
        return;
    }
    doc->m_chartActivities.ReplaceActivity(activity, *outcome.record);
    m_chart.UpdateActivityBar(bar, *outcome.record);
    // The write gave every line of the activity its planned times, the order's refresh
    // its other activities theirs.
    m_chart.ShowStoredLines(activity.orno, CServiceActivity());
}

void CPlandoraView::ActivatePlanned(int bar)
{
    CPlandoraDoc *doc = GetPlandoraDoc();
    CSpcPlan plan;
    m_chart.GetPlannedFromBar(bar, plan);
    const CDetailsOutcome<CSpcPlan> outcome = CDetailsTakeOver(*doc).PlanDetails(plan);
    if (!outcome.record)
        return;
    doc->m_plannedActivities.ReplacePlan(plan, *outcome.record);
    m_chart.UpdatePlannedBar(bar, *outcome.record);
}
