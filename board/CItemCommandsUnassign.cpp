// Unassign: the selected order or activity leaves its engineer for the unassigned queue,
// with the two routines that carry the ERP and database work of one item.

#include "board/CItemCommands.h"

#include "board/CChangeSequence.h"
#include "board/CPlandoraView.h"
#include "board/IBoardFrame.h"
#include "document/CPlandoraDoc.h"
#include "model/CServiceActivity.h"
#include "model/CServiceEmployee.h"
#include "model/CServiceOrder.h"
#include "model/CodeLookup.h"
#include "model/ValueConversions.h"
#include "model/ViewMode.h"
#include "platform/ui/CBusyGuard.h"
#include "platform/ui/CWaitCursor.h"
#include "res/Resource.h"
#include "appui/ShowMessage.h"

#include <algorithm>

namespace {

bool MayLeaveEngineer(int status)
{
    return status == 5 || status == 10 || status == 15;
}

CServiceOrder OrderOf(const CString &orno)
{
    CServiceOrder order;
    order.orno = orno;
    return order;
}

} // namespace

// --- The two routines --------------------------------------------------------------------

bool CItemCommands::RunUnassignOrder(CServiceOrder &order, int bar, const DoneStep &onDone)
{
    // Only the exact answer "0" tells that a released order's header engineer left.
    const bool released = order.osta == 15;
    CChangeEntry entry = CommandEntry(ChangeItemKind::Order,
                                      released ? ChangeErpFunction::RemoveOnlyHeaderEngineer
                                               : ChangeErpFunction::RemoveAllEngineers,
                                      released ? ChangeDoneRule::ZeroText : ChangeDoneRule::Values);
    entry.doneValues = {0};
    // A released order keeps its header engineer with the message; a free or planned order
    // that the ERP keeps assigned stays so without one.
    entry.notSavedId = IDS_ORDER_NOT_UNASSIGNED;
    entry.refusalTold = released;
    CChangeContext context;
    const CChangeResult result = RunCommand(
        entry, context,
        [&](CChangeContext &readContext) {
            readContext.order = order;
            readContext.bar = bar;
            return true;
        },
        [&](CChangeSequence &sequence, const CChangeEntry &doneEntry, CChangeContext &doneContext) {
            StoreUnassignedOrder(doneContext.order, released);
            order = doneContext.order;
            if (onDone)
                onDone(sequence, doneEntry, doneContext);
        });
    return result.done;
}

void CItemCommands::StoreUnassignedOrder(CServiceOrder &order, bool released)
{
    CPlandoraDoc &doc = *Doc();
    if (released) {
        doc.m_writes.DeleteEngineerLines(order.orno, 0, order.emno);
        order.emno = "";
        // The write stores every column of the order, so it starts from the stored row: the
        // board's copy holds what the load gave the bar, and writing it back would undo what
        // the ERP or another board changed since (an appointment booked). An order that
        // cannot be read is not written.
        CServiceOrder stored = OrderOf(order.orno);
        if (doc.m_dataAccess.GetOrder(stored) == 1) {
            stored.orno = order.orno;
            stored.emno = "";
            doc.m_writes.WriteOrder(stored);
        }
        return;
    }
    doc.m_chartOrders.FindOrder(order);
    // The engineers are gone in the ERP whatever its record answer; without a whole record
    // the stored one stays until the next read brings it, since the board's copy still
    // names the engineers just removed.
    if (const std::optional<CServiceOrder> unassigned = StoreFromErp(order, BlankRecord::WritesNothing))
        order = *unassigned;
    CString lines;
    doc.m_erpSession.GetAllAssignmentsDetails(order, &lines);
    doc.m_writes.DeleteAssignmentLines(order.orno, 0);
    if (!lines.IsEmpty())
        doc.SyncOrderAssignmentsFromErp(order);
    // The ERP took the engineers off every activity as well, and freed the planned ones it
    // left without a line. Their status is read back with an audit row each, so that the
    // activity views (this board's next load, another board's Get Latest Data) show them
    // free in the queue rather than planned with nobody on them.
    doc.SyncOrderActivitiesFromErp(order);
}

int CItemCommands::UnassignOrder(CServiceOrder *order, CServiceEmployee * /*engineer*/)
{
    if (!order || !Doc())
        return 0;
    return RunUnassignOrder(*order, -1, nullptr) ? 1 : 0;
}

int CItemCommands::RunUnassignActivity(CServiceActivity &activity, const CServiceEmployee &engineer, int bar,
                                       int failureMessage, const DoneStep &onDone)
{
    CPlandoraDoc &doc = *Doc();
    CChangeEntry entry =
        CommandEntry(ChangeItemKind::Activity, ChangeErpFunction::RemoveEngineerForActivity, ChangeDoneRule::Values);
    entry.doneValues = {0, 10, 20};
    entry.notSavedId = failureMessage;
    entry.refusalTold = true;
    CChangeContext context;
    RunCommand(
        entry, context,
        [&](CChangeContext &readContext) {
            readContext.activity = activity;
            readContext.from = engineer;
            readContext.bar = bar;
            return true;
        },
        [&](CChangeSequence &sequence, const CChangeEntry &doneEntry, CChangeContext &doneContext) {
            const int code = static_cast<int>(StringToLong(doneContext.erpReturn));
            if (code == 0) {
                doc.m_writes.DeleteAssignmentLine(doneContext.activity);
                const CServiceOrder order = OrderOf(doneContext.activity.orno);
                doc.SyncEngineerDetailsFromErp(order);
                doc.RefreshSavedOrderFromErp(order);
            }
            if (onDone)
                onDone(sequence, doneEntry, doneContext);
        });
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
        sequence.Show(entry, status != 15 ? ChangeShown::AllBarsMovedToQueue : ChangeShown::MovedToQueue, context);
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
                            ApplyActivityUnassign(sequence, entry, context);
                        });
}

// --- What both make of an activity's result ----------------------------------------------------

void CItemCommands::ApplyActivityUnassign(CChangeSequence &sequence, const CChangeEntry &entry,
                                          CChangeContext &context)
{
    CPlandoraDoc &doc = *Doc();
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
    // The engineer left the whole order: each of the engineer's lines of the order is
    // deleted by its own keys (unless another planner gave that line to someone else
    // meanwhile), and the screen follows.
    for (const CServiceActivity &line : sequence.FindEngineerLines(entry, context).lines) {
        if (!HeldByAnother(line, context.from.emno))
            doc.m_writes.DeleteAssignmentLine(line);
    }
    sequence.Show(entry, ChangeShown::EngineerLeftOrder, context);
    doc.RefreshSavedOrderFromErp(order);
}

bool CItemCommands::HeldByAnother(const CServiceActivity &line, const CString &engineer)
{
    CServiceActivity stored = line;
    stored.emno = engineer;
    Doc()->m_dataAccess.GetRemainingActyFields(&stored, 1);
    return WithoutTrailingBlanks(stored.emno) != WithoutTrailingBlanks(engineer);
}

