// Unassign: the selected order or activity leaves its engineer for the unassigned queue,
// with the two routines that carry the ERP and database work of one item.

#include "board/CItemCommands.h"

#include "board/CChangeSequence.h"
#include "board/CPlandoraView.h"
#include "board/IBoardFrame.h"
#include "doc/CPlandoraDoc.h"
#include "model/CServiceActivity.h"
#include "model/CServiceEmployee.h"
#include "model/CServiceOrder.h"
#include "model/CodeLookup.h"
#include "model/ValueConversions.h"
#include "model/ViewMode.h"
#include "platform/ui/CBusyGuard.h"
#include "platform/ui/CWaitCursor.h"
#include "res/Resource.h"
#include "ui/ShowMessage.h"

#include <algorithm>

namespace {

bool MayLeaveEngineer(int status)
{
    return status == 5 || status == 10 || status == 15;
}

bool IsSameLine(const CServiceActivity &a, const CServiceActivity &b)
{
    return a.orno == b.orno && a.acln == b.acln && a.asln == b.asln;
}

CServiceOrder OrderOf(const CString &orno)
{
    CServiceOrder order;
    order.orno = orno;
    return order;
}

} // namespace

// --- The two routines --------------------------------------------------------------------

bool CItemCommands::RunUnassignOrder(CServiceOrder &order, int bar, const Unassigned &onDone)
{
    // Only the exact answer "0" tells that a released order's header engineer left.
    const bool released = order.osta == 15;
    CChangeSequence sequence = NewSequence();
    CChangeEntry entry = CommandEntry(ChangeItemKind::Order,
                                      released ? ChangeErpFunction::RemoveOnlyHeaderEngineer
                                               : ChangeErpFunction::RemoveAllEngineers,
                                      released ? ChangeDoneRule::ZeroText : ChangeDoneRule::Values);
    entry.doneValues = {0};
    entry.notSavedId = IDS_ORDER_NOT_UNASSIGNED;
    CChangeHooks hooks;
    hooks.readItem = [&](CChangeContext &context) {
        context.order = order;
        context.bar = bar;
        return true;
    };
    hooks.afterDone = [&](CChangeContext &context) {
        StoreUnassignedOrder(context.order, released);
        order = context.order;
        if (onDone)
            onDone(sequence, entry, context);
    };
    CChangeContext context;
    return sequence.Run(entry, hooks, context).done;
}

void CItemCommands::StoreUnassignedOrder(CServiceOrder &order, bool released)
{
    CPlandoraDoc &doc = *Doc();
    if (released) {
        doc.m_writes.DeleteEngineerLines(order.orno, 0, order.emno);
        order.emno = "";
        doc.m_writes.WriteOrder(order);
        return;
    }
    doc.m_chartOrders.FindOrder(order);
    // The engineers are gone in the ERP whatever its record answer; without a whole record
    // the stored one stays until the next read brings it, since the board's copy still
    // names the engineers just removed.
    if (const std::optional<CServiceOrder> unassigned = StoreOrderFromErp(order, BlankRecord::WritesNothing))
        order = *unassigned;
    CString lines;
    doc.m_erpSession.GetAllAssignmentsDetails(order, &lines);
    doc.m_writes.DeleteAssignmentLines(order.orno, 0);
    if (!lines.IsEmpty())
        doc.SyncOrderAssignmentsFromErp(order);
}

int CItemCommands::UnassignOrder(CServiceOrder *order, CServiceEmployee * /*engineer*/)
{
    if (!order || !Doc())
        return 0;
    return RunUnassignOrder(*order, -1, nullptr) ? 1 : 0;
}

int CItemCommands::RunUnassignActivity(CServiceActivity &activity, const CServiceEmployee &engineer, int bar,
                                       int failureMessage, const Unassigned &onDone)
{
    CPlandoraDoc &doc = *Doc();
    CChangeSequence sequence = NewSequence();
    CChangeEntry entry =
        CommandEntry(ChangeItemKind::Activity, ChangeErpFunction::RemoveEngineerForActivity, ChangeDoneRule::Values);
    entry.doneValues = {0, 10, 20};
    entry.notSavedId = failureMessage;
    CChangeHooks hooks;
    hooks.readItem = [&](CChangeContext &context) {
        context.activity = activity;
        context.from = engineer;
        context.bar = bar;
        return true;
    };
    hooks.afterDone = [&](CChangeContext &context) {
        const int code = static_cast<int>(StringToLong(context.erpReturn));
        if (code == 0) {
            doc.m_writes.DeleteAssignmentLine(context.activity);
            const CServiceOrder order = OrderOf(context.activity.orno);
            doc.SyncEngineerDetailsFromErp(order);
            doc.RefreshSavedOrderFromErp(order);
        }
        if (onDone)
            onDone(sequence, entry, context);
    };
    CChangeContext context;
    sequence.Run(entry, hooks, context);
    if (context.erpReturn.IsEmpty() && context.stop != ChangeStop::None)
        return -1;
    return static_cast<int>(StringToLong(context.erpReturn));
}

int CItemCommands::UnassignActivity(CServiceActivity *activity, CServiceEmployee *engineer)
{
    if (!activity || !Doc())
        return -1;
    return RunUnassignActivity(*activity, engineer ? *engineer : CServiceEmployee(), -1, 0, nullptr);
}

// --- The command ---------------------------------------------------------------------------

void CItemCommands::OnUnassign()
{
    CBusyGuard busy(m_frame.GetBusyCount());
    CWaitCursor wait;
    if (!Doc())
        return;
    const ViewMode mode = m_frame.GetViewMode();
    if (mode == ViewMode::OrdersByEngineer)
        UnassignSelectedOrder();
    else if (ShowsEngineerActivities(mode))
        UnassignSelectedActivity(mode);
}

void CItemCommands::UnassignSelectedOrder()
{
    const int selected = SelectedBar();
    if (selected < 0)
        return;
    CServiceOrder order;
    View()->m_chart.GetOrderFromBar(selected, order);
    const int status = order.osta;
    if (!MayLeaveEngineer(status))
        return;
    RunUnassignOrder(order, selected, [&](CChangeSequence &sequence, const CChangeEntry &entry,
                                          CChangeContext &context) {
        // A free or planned order has no engineer left at all: none of its bars stays. A
        // released one lost its header engineer only: its selected bar goes.
        if (status != 15)
            RemoveBars(BarsOfOrder(context.order.orno));
        sequence.Show(entry, ChangeShown::MovedToQueue, context);
    });
}

void CItemCommands::UnassignSelectedActivity(ViewMode /*mode*/)
{
    const int selected = SelectedBar();
    if (selected < 0)
        return;
    CGanttChart &chart = View()->m_chart;
    CServiceActivity activity;
    chart.GetActivityFromBar(selected, activity);
    if (!MayLeaveEngineer(activity.asta))
        return;
    CServiceEmployee engineer;
    chart.GetEngineerFromRow(chart.GetBlockRow(selected), engineer);
    RunUnassignActivity(activity, engineer, selected, IDS_ACTIVITY_NOT_SAVED,
                        [&](CChangeSequence &sequence, const CChangeEntry &entry, CChangeContext &context) {
                            ApplyActivityUnassign(sequence, entry, context, engineer);
                        });
}

// --- What both make of an activity's result ----------------------------------------------------

void CItemCommands::ApplyActivityUnassign(CChangeSequence &sequence, const CChangeEntry &entry,
                                          CChangeContext &context, const CServiceEmployee &engineer)
{
    CPlandoraDoc &doc = *Doc();
    CGanttChart &chart = View()->m_chart;
    const int code = static_cast<int>(StringToLong(context.erpReturn));
    if (code == 0) {
        sequence.Show(entry, ChangeShown::MovedToQueue, context);
        return;
    }
    const CServiceActivity activity = context.activity;
    const CServiceOrder order = OrderOf(activity.orno);
    if (code == 20) {
        // The activity keeps its other engineers and stays off the queue.
        sequence.Show(entry, ChangeShown::LeftChart, context);
        doc.m_writes.DeleteAssignmentLine(activity);
        doc.RefreshSavedOrderFromErp(order);
        return;
    }
    if (code != 10)
        return;
    const int bar = sequence.FindItemBar(entry, context);
    // The engineer left the whole order: each of the engineer's bars of the order goes,
    // its own line deleted by its own keys (unless another planner gave that line to
    // someone else meanwhile); an activity without engineers left joins the queue.
    const int row = bar >= 0 ? chart.GetBlockRow(bar) : FindEngineerRow(engineer.emno);
    std::vector<CServiceActivity> lines;
    std::vector<int> bars = row >= 0 ? BarsOfOrderOnRow(activity.orno, row) : std::vector<int>{};
    for (int each : bars) {
        CServiceActivity line;
        line.orno = chart.GetBlockUser1(each);
        line.acln = StringToInt(chart.GetBlockUser2(each));
        line.asln = StringToInt(chart.GetBlockUser4(each));
        lines.push_back(line);
    }
    if (std::none_of(lines.begin(), lines.end(), [&](const CServiceActivity &l) { return IsSameLine(l, activity); }))
        lines.push_back(activity);
    for (const CServiceActivity &line : lines) {
        RemoveChartActivityLine(line);
        if (!HeldByAnother(line, engineer.emno))
            doc.m_writes.DeleteAssignmentLine(line);
    }
    RemoveBars(bars);
    for (const CServiceActivity &line : lines) {
        CServiceActivity probe = line;
        probe.asln = 0;
        if (chart.FindBarByOrderLine(probe) > 0)
            continue;
        CServiceActivity queued = line;
        queued.asln = 0;
        CString preferred;
        if (doc.m_dataAccess.GetPreferredEngineerForActivity(queued, &preferred))
            queued.preferredEngineer = preferred;
        QueueActivity(queued);
    }
    doc.RefreshSavedOrderFromErp(order);
}

bool CItemCommands::HeldByAnother(const CServiceActivity &line, const CString &engineer)
{
    CServiceActivity stored = line;
    stored.emno = engineer;
    Doc()->m_dataAccess.GetRemainingActyFields(&stored, 1);
    return WithoutTrailingBlanks(stored.emno) != WithoutTrailingBlanks(engineer);
}

void CItemCommands::QueueActivity(const CServiceActivity &activity)
{
    CPlandoraDoc &doc = *Doc();
    CServiceActivity listed;
    listed.orno = activity.orno;
    listed.acln = activity.acln;
    if (doc.m_queueActivities.FindActivity(listed))
        return;
    CServiceActivity queued = activity;
    queued.asln = 0;
    doc.m_dataAccess.LoadActivity(&queued);
    doc.m_queueActivities.AddActivity(queued);
    if (m_queue && m_queue->FindActivityRow(0, queued) < 0) {
        const int row = m_queue->PlaceActivityRow(queued);
        m_queue->RedrawRow(row);
    }
}

void CItemCommands::RemoveChartActivityLine(const CServiceActivity &activity)
{
    CServiceActivityList &list = Doc()->m_chartActivities;
    // The element of this very assignment line; another engineer's line stays.
    const POSITION pos =
        list.FindPositionIf([&](const CServiceActivity &element) { return IsSameLine(element, activity); });
    if (pos)
        list.RemoveAt(pos);
}

void CItemCommands::RemoveBars(std::vector<int> bars)
{
    bars.erase(std::remove(bars.begin(), bars.end(), -1), bars.end());
    std::sort(bars.begin(), bars.end());
    bars.erase(std::unique(bars.begin(), bars.end()), bars.end());
    if (bars.empty())
        return;
    CGanttChart &chart = View()->m_chart;
    chart.SetAutoRedraw(false);
    chart.RemoveBars(bars);
    chart.SetAutoRedraw(true);
}

std::vector<int> CItemCommands::BarsOfOrder(const CString &orno) const
{
    CGanttChart &chart = View()->m_chart;
    CServiceOrder order;
    order.orno = orno;
    chart.FindBarByOrder(order);
    return chart.m_twinBars;
}

std::vector<int> CItemCommands::BarsOfOrderOnRow(const CString &orno, int row) const
{
    const CGanttChart &chart = View()->m_chart;
    std::vector<int> bars;
    for (int bar : BarsOfOrder(orno)) {
        if (chart.GetBlockRow(bar) == row)
            bars.push_back(bar);
    }
    return bars;
}
