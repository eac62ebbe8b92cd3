// Interrupt and Remove Interruption of a released order.

#include "board/CItemCommands.h"

#include "board/CChangeSequence.h"
#include "board/CPlandoraView.h"
#include "board/IBoardFrame.h"
#include "document/CPlandoraDoc.h"
#include "model/CServiceOrder.h"
#include "model/ValueConversions.h"
#include "model/ViewMode.h"
#include "platform/ui/CBusyGuard.h"

// Only the answer 1 interrupts; anything else (a refusal, a call that was not done)
// changes nothing. Only a call that did not run is told.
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
    CChangeEntry entry = CommandEntry(ChangeItemKind::Order, ChangeErpFunction::InterruptOrder, ChangeDoneRule::Values);
    entry.doneValues = {1};
    CChangeContext context;
    RunCommand(
        entry, context,
        [&](CChangeContext &readContext) {
            ReadBar(selected, readContext.order);
            doc.m_chartOrders.FindOrder(readContext.order);
            readContext.bar = selected;
            readContext.itemFlag = 1;
            return true;
        },
        [&](CChangeSequence &sequence, const CChangeEntry &doneEntry, CChangeContext &doneContext) {
            CServiceOrder &order = doneContext.order;
            order.ityn = 1;
            if (mode == ViewMode::OrdersByConfiguration)
                sequence.Show(doneEntry, ChangeShown::ListTakesRecord, doneContext);
            StoreInterrupt(order, 1);
            // Orders by engineer show no interrupted order on the chart.
            if (mode == ViewMode::OrdersByEngineer)
                sequence.Show(doneEntry, ChangeShown::MovedToQueue, doneContext);
        });
}

void CItemCommands::OnRemoveInterruption()
{
    CBusyGuard busy(m_frame.GetBusyCount());
    const ViewMode mode = m_frame.GetViewMode();
    if (!ShowsOrders(mode) || !Doc())
        return;
    const Source source = ActiveSource();
    if (source == Source::Chart)
        RemoveInterruption(true);
    else if (source == Source::Queue && mode == ViewMode::OrdersByEngineer)
        RemoveInterruption(false);
}

// The new interruption state the ERP reports is 0 or 1; anything else (a refusal, a call
// that was not done) is no state at all and changes nothing, told only when the call did
// not run. On the chart the bar stays
// where it is while the record and the flag follow the ERP; from the queue an order no
// longer interrupted goes to its engineer's row.
void CItemCommands::RemoveInterruption(bool fromChart)
{
    const int selected = fromChart ? SelectedBar() : SelectedQueueRow();
    if (selected < 0)
        return;
    CPlandoraDoc &doc = *Doc();
    CChangeEntry entry = CommandEntry(ChangeItemKind::Order, ChangeErpFunction::InterruptOrder, ChangeDoneRule::Values);
    entry.doneValues = {0, 1};
    CChangeContext context;
    RunCommand(
        entry, context,
        [&](CChangeContext &readContext) {
            if (fromChart) {
                ReadBar(selected, readContext.order);
                doc.m_chartOrders.FindOrder(readContext.order);
                readContext.bar = selected;
            } else {
                ReadQueueRow(selected, readContext.order);
            }
            readContext.itemFlag = 0;
            return true;
        },
        [&](CChangeSequence &sequence, const CChangeEntry &doneEntry, CChangeContext &doneContext) {
            CServiceOrder &order = doneContext.order;
            const int state = static_cast<int>(StringToLong(doneContext.erpReturn));
            order.ityn = static_cast<unsigned char>(state);
            StoreInterrupt(order, state);
            if (fromChart) {
                sequence.Show(doneEntry, ChangeShown::ListTakesRecord, doneContext);
                return;
            }
            const int engineerRow = state == 0 ? FindEngineerRow(order.emno) : -1;
            if (engineerRow < 0) {
                // Still interrupted, or no row for its engineer: the order stays in the queue.
                sequence.Show(doneEntry, ChangeShown::StoredAnew, doneContext);
                return;
            }
            sequence.Show(doneEntry, ChangeShown::LeftQueue, doneContext);
            doneContext.newRow = engineerRow;
            sequence.Show(doneEntry, ChangeShown::BarAdded, doneContext);
        });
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
