// Interrupt and Remove Interruption of a released order.

#include "board/CItemCommands.h"

#include "board/CChangeSequence.h"
#include "board/CPlandoraView.h"
#include "board/IBoardFrame.h"
#include "board/IQueueList.h"
#include "document/CPlandoraDoc.h"
#include "model/CServiceOrder.h"
#include "model/ValueConversions.h"
#include "model/ViewMode.h"
#include "platform/ui/CBusyGuard.h"

namespace {

constexpr int kOrderNumberColumn = IQueueList::kOrderNumberColumn;

} // namespace

// Only the answer 1 interrupts; anything else (a refusal, a call that was not done)
// changes nothing.
void CItemCommands::OnInterrupt()
{
    CBusyGuard busy(m_frame.GetBusyCount());
    const ViewMode mode = m_frame.GetViewMode();
    if (!ShowsOrders(mode) || !Doc())
        return;
    const int selected = SelectedBar();
    if (selected < 0)
        return;
    CPlandoraDoc &doc = *Doc();
    CGanttChart &chart = View()->m_chart;
    CChangeSequence sequence = NewSequence();
    CChangeEntry entry = CommandEntry(ChangeItemKind::Order, ChangeErpFunction::InterruptOrder, ChangeDoneRule::Values);
    entry.doneValues = {1};
    CChangeHooks hooks;
    hooks.readItem = [&](CChangeContext &context) {
        chart.GetOrderFromBar(selected, context.order);
        doc.m_chartOrders.FindOrder(context.order);
        context.bar = selected;
        context.itemFlag = 1;
        return true;
    };
    hooks.afterDone = [&](CChangeContext &context) {
        CServiceOrder &order = context.order;
        order.ityn = 1;
        if (mode == ViewMode::OrdersByConfiguration)
            sequence.Show(entry, ChangeShown::ListTakesRecord, context);
        StoreInterrupt(order, 1);
        // Orders by engineer show no interrupted order on the chart.
        if (mode == ViewMode::OrdersByEngineer)
            sequence.Show(entry, ChangeShown::MovedToQueue, context);
    };
    CChangeContext context;
    sequence.Run(entry, hooks, context);
}

void CItemCommands::OnRemoveInterruption()
{
    CBusyGuard busy(m_frame.GetBusyCount());
    const ViewMode mode = m_frame.GetViewMode();
    if (!ShowsOrders(mode) || !Doc())
        return;
    const Source source = ActiveSource();
    if (source == Source::Chart)
        RemoveInterruptionFromChart();
    else if (source == Source::Queue && mode == ViewMode::OrdersByEngineer)
        RemoveInterruptionFromQueue();
}

// The new interruption state the ERP reports is 0 or 1; anything else (a refusal, a call
// that was not done) is no state at all and changes nothing.
void CItemCommands::RemoveInterruptionFromChart()
{
    const int selected = SelectedBar();
    if (selected < 0)
        return;
    CPlandoraDoc &doc = *Doc();
    CChangeSequence sequence = NewSequence();
    CChangeEntry entry = CommandEntry(ChangeItemKind::Order, ChangeErpFunction::InterruptOrder, ChangeDoneRule::Values);
    entry.doneValues = {0, 1};
    CChangeHooks hooks;
    hooks.readItem = [&](CChangeContext &context) {
        View()->m_chart.GetOrderFromBar(selected, context.order);
        doc.m_chartOrders.FindOrder(context.order);
        context.bar = selected;
        context.itemFlag = 0;
        return true;
    };
    hooks.afterDone = [&](CChangeContext &context) {
        // The bar stays where it is; the record and the flag follow the ERP.
        const int state = static_cast<int>(StringToLong(context.erpReturn));
        context.order.ityn = static_cast<unsigned char>(state);
        StoreInterrupt(context.order, state);
        sequence.Show(entry, ChangeShown::ListTakesRecord, context);
    };
    CChangeContext context;
    sequence.Run(entry, hooks, context);
}

void CItemCommands::RemoveInterruptionFromQueue()
{
    const int selected = Queue() ? Queue()->GetFirstSelectedRow() : -1;
    if (selected < 0)
        return;
    CPlandoraDoc &doc = *Doc();
    CChangeSequence sequence = NewSequence();
    CChangeEntry entry = CommandEntry(ChangeItemKind::Order, ChangeErpFunction::InterruptOrder, ChangeDoneRule::Values);
    entry.doneValues = {0, 1};
    CChangeHooks hooks;
    hooks.readItem = [&](CChangeContext &context) {
        context.order.orno = Queue()->GetItemText(selected, kOrderNumberColumn);
        doc.m_queueOrders.FindOrder(context.order);
        context.itemFlag = 0;
        return true;
    };
    hooks.afterDone = [&](CChangeContext &context) {
        CServiceOrder &order = context.order;
        const int state = static_cast<int>(StringToLong(context.erpReturn));
        order.ityn = static_cast<unsigned char>(state);
        StoreInterrupt(order, state);
        const int engineerRow = state == 0 ? FindEngineerRow(order.emno) : -1;
        if (engineerRow < 0) {
            // Still interrupted, or no row for its engineer: the order stays in the queue.
            sequence.Show(entry, ChangeShown::QueueRowReplaced, context);
            return;
        }
        sequence.Show(entry, ChangeShown::LeftQueue, context);
        context.newRow = engineerRow;
        sequence.Show(entry, ChangeShown::BarAdded, context);
    };
    CChangeContext context;
    sequence.Run(entry, hooks, context);
}

void CItemCommands::StoreInterrupt(const CServiceOrder &order, int interrupted)
{
    // The ERP holds the new state already; a refused write leaves the planning tables
    // behind it, which the planner hears of at the end of the command.
    Doc()->m_writes.WriteInterruption(order, interrupted);
}

int CItemCommands::FindEngineerRow(const CString &engineer) const
{
    if (engineer.IsEmpty())
        return -1;
    return View()->m_chart.FindRow(engineer);
}
