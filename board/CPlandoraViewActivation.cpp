// A double-clicked bar: the ERP details session of its order, activity or planned activity,
// and the record the session hands back taken over into the planning tables, the
// document's lists and the chart. In orders by engineer the board also follows a new
// engineer of the order, and an order the planner released and interrupted there leaves the
// chart for the unassigned queue.
//
// Only a whole record of the item is taken over (see RunOrderDetails). Without one nothing
// is written and the bar stays as it is; the read-backs of what hangs on the order still
// run, since they carry the ERP's own state.
#include "board/CPlandoraView.h"

#include "board/IBoardFrame.h"
#include "doc/CPlandoraDoc.h"
#include "model/CServiceEmployee.h"
#include "model/ValueConversions.h"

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
    switch (frame->GetViewMode()) {
    case 0:
        ActivateOrderByEngineer(bar);
        break;
    case 1:
        ActivateOrderByConfiguration(bar);
        break;
    case 2:
    case 3:
    case 6:
        ActivateActivity(bar);
        break;
    case 4:
    case 5:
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

    const std::optional<CServiceOrder> changed = RunOrderDetails(order);
    if (!changed) {
        ReadBackOrderLines(order);
        return;
    }
    if (changed->osta >= ReleasedStatus && changed->ityn != 0) {
        MoveOrderToQueue(bar, *changed);
        return;
    }
    doc->m_dataAccess.Update(*changed);
    ReadBackOrderLines(*changed);
    doc->m_chartOrders.UpdateOrder(*changed, *changed);
    m_chart.UpdateOrderBar(bar, *changed);
    FollowOrderEngineer(bar, previousEngineer, onOwnRow, *changed);
}

void CPlandoraView::MoveOrderToQueue(int bar, const CServiceOrder &order)
{
    CPlandoraDoc *doc = GetPlandoraDoc();
    if (IBoardFrame *frame = GetBoardFrame())
        frame->AppendOrderToQueue(order);
    doc->m_dataAccess.Update(order);
    ReadBackOrderLines(order);
    doc->m_queueOrders.AddOrder(order);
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
    const std::optional<CServiceOrder> changed = RunOrderDetails(order);
    if (!changed) {
        ReadBackOrderLines(order);
        return;
    }
    // The configuration views keep every order on its row, whatever its status.
    doc->m_dataAccess.Update(*changed);
    ReadBackOrderLines(*changed);
    doc->m_chartOrders.UpdateOrder(*changed, *changed);
    m_chart.UpdateOrderBar(bar, *changed);
}

void CPlandoraView::ActivateActivity(int bar)
{
    CPlandoraDoc *doc = GetPlandoraDoc();
    CServiceActivity activity;
    m_chart.GetActivityFromBar(bar, activity);
    const std::optional<CServiceActivity> changed = RunActivityDetails(activity);
    if (changed) {
        doc->m_dataAccess.Update(*changed);
        doc->m_chartActivities.ReplaceActivity(activity, *changed);
    }
    // The order is refreshed from the ERP even when the session left no activity.
    CServiceOrder order;
    order.orno = activity.orno;
    doc->RefreshOrderFromErp(order);
    if (changed)
        m_chart.UpdateActivityBar(bar, *changed);
}

void CPlandoraView::ActivatePlanned(int bar)
{
    CPlandoraDoc *doc = GetPlandoraDoc();
    CSpcPlan plan;
    m_chart.GetPlannedFromBar(bar, plan);
    const std::optional<CSpcPlan> changed = RunPlannedDetails(plan);
    if (!changed)
        return;
    doc->m_dataAccess.Update(*changed);
    doc->m_plannedActivities.ReplacePlan(plan, *changed);
    m_chart.UpdatePlannedBar(bar, *changed);
}
