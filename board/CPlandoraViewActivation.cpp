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
#include "document/CDetailsTakeOver.h"
#include "document/CPlandoraDoc.h"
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
    CServiceOrder order;
    m_chart.GetOrderFromBar(bar, order);

    // Written with its audit row and its lines read back when a record came.
    const CDetailsOutcome<CServiceOrder> outcome = CDetailsTakeOver(*doc).OrderDetails(order);
    if (!outcome.record) {
        if (outcome.WasAnswered())
            ReadBackOrderLines(order);
        return;
    }
    CChangeContext context;
    context.order = *outcome.record;
    context.setAsideOrder = order;
    context.bar = bar;
    // A bar off the row of the order's engineer before the change is one of its further bars.
    context.from.emno = order.emno;
    // A released order that is interrupted leaves the chart, every bar of it.
    if (context.order.osta >= ReleasedStatus && context.order.ityn != 0)
        ShowChange(ChangeItemKind::Order, {ChangeShown::AllBarsMovedToQueue}, context);
    else
        ShowChange(ChangeItemKind::Order, {ChangeShown::StoredAnew, ChangeShown::BarFollowsEngineer}, context);
}

void CPlandoraView::ShowChange(ChangeItemKind kind, std::initializer_list<ChangeShown> changes, CChangeContext &context)
{
    CChangeEntry entry;
    entry.kind = kind;
    ShowChange(entry, changes, context);
}

void CPlandoraView::ShowChange(const CChangeEntry &entry, std::initializer_list<ChangeShown> changes,
                               CChangeContext &context)
{
    IBoardFrame *frame = GetBoardFrame();
    CChangeSequence sequence(m_chart, *GetPlandoraDoc(), nullptr, frame ? frame->GetQueueList() : nullptr);
    for (const ChangeShown change : changes)
        sequence.Show(entry, change, context);
}

void CPlandoraView::ShowStoredInPlace(int bar, const CServiceOrder &stored)
{
    CChangeEntry entry;
    entry.kind = ChangeItemKind::Order;
    entry.barsKeepPlace = true;
    CChangeContext context;
    context.bar = bar;
    context.setAsideOrder = stored;
    context.order = stored;
    ShowChange(entry, {ChangeShown::StoredAnew}, context);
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
    ShowStoredAnew(bar, order, *outcome.record);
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
    ShowStoredAnew(bar, activity, *outcome.record);
}

void CPlandoraView::ActivatePlanned(int bar)
{
    CPlandoraDoc *doc = GetPlandoraDoc();
    CSpcPlan plan;
    m_chart.GetPlannedFromBar(bar, plan);
    const CDetailsOutcome<CSpcPlan> outcome = CDetailsTakeOver(*doc).PlanDetails(plan);
    if (!outcome.record)
        return;
    ShowStoredAnew(bar, plan, *outcome.record);
}
