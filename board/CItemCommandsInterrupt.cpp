// Interrupt and Remove Interruption of a released order.

#include "board/CItemCommands.h"

#include "board/CChangeSequence.h"
#include "board/CPlandoraView.h"
#include "board/IBoardFrame.h"
#include "doc/CPlandoraDoc.h"
#include "model/CServiceOrder.h"
#include "model/ValueConversions.h"
#include "model/ViewMode.h"
#include "platform/ui/CBusyGuard.h"

namespace {

constexpr int kOrderNumberColumn = 2;

// The new interruption state the ERP reports: 0 or 1; anything else (a refusal, a call
// that was not done) is no state at all.
bool IsInterruptState(const CString &answer, long &state)
{
    if (CItemCommands::IsFailedCall(answer))
        return false;
    state = StringToLong(answer);
    return state == 0 || state == 1;
}

} // namespace

void CItemCommands::OnInterrupt()
{
    CBusyGuard busy(m_frame.GetBusyCount());
    const ViewMode mode = m_frame.GetViewMode();
    if (!ShowsOrders(mode) || !Doc())
        return;
    const int queueRows = CountQueueRows();
    const int bar = SelectedBar();
    if (bar < 0)
        return;
    CPlandoraDoc &doc = *Doc();
    CGanttChart &chart = View()->m_chart;
    CServiceOrder order;
    chart.GetOrderFromBar(bar, order);
    doc.m_chartOrders.FindOrder(order);
    long state = -1;
    if (!IsInterruptState(doc.m_erpSession.InterruptOrder(order, order.osta, 1), state) || state != 1)
        return;
    order.ityn = 1;
    if (mode == ViewMode::OrdersByConfiguration)
        doc.m_chartOrders.UpdateOrder(order, order);
    StoreInterrupt(order, 1);
    if (mode != ViewMode::OrdersByEngineer)
        return;
    doc.m_queueOrders.AddOrder(order);
    doc.m_chartOrders.RemoveOrder(order);
    if (m_queue) {
        m_queue->InsertOrderRow(queueRows, order);
        m_queue->RedrawRow(queueRows);
    }
    RemoveBars({bar});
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

void CItemCommands::RemoveInterruptionFromChart()
{
    const int bar = SelectedBar();
    if (bar < 0)
        return;
    CPlandoraDoc &doc = *Doc();
    CServiceOrder order;
    View()->m_chart.GetOrderFromBar(bar, order);
    doc.m_chartOrders.FindOrder(order);
    long state = -1;
    if (!IsInterruptState(doc.m_erpSession.InterruptOrder(order, order.osta, 0), state))
        return;
    // The bar stays where it is; the record and the flag follow the ERP.
    order.ityn = static_cast<unsigned char>(state);
    StoreInterrupt(order, static_cast<int>(state));
    doc.m_chartOrders.UpdateOrder(order, order);
}

void CItemCommands::RemoveInterruptionFromQueue()
{
    const int row = m_queue ? m_queue->GetFirstSelectedRow() : -1;
    if (row < 0)
        return;
    CPlandoraDoc &doc = *Doc();
    CGanttChart &chart = View()->m_chart;
    CServiceOrder order;
    order.orno = m_queue->GetItemText(row, kOrderNumberColumn);
    doc.m_queueOrders.FindOrder(order);
    long state = -1;
    if (!IsInterruptState(doc.m_erpSession.InterruptOrder(order, order.osta, 0), state))
        return;
    order.ityn = static_cast<unsigned char>(state);
    StoreInterrupt(order, static_cast<int>(state));
    const int engineerRow = state == 0 ? FindEngineerRow(order.emno) : -1;
    if (engineerRow < 0) {
        // Still interrupted, or no row for its engineer: the order stays in the queue.
        doc.m_queueOrders.UpdateOrder(order, order);
        m_queue->UpdateOrderRow(row, order);
        m_queue->RedrawRow(row);
        return;
    }
    doc.m_chartOrders.AddOrder(order);
    doc.m_queueOrders.RemoveOrder(order);
    chart.AddOrderBarToRow(engineerRow, order);
    chart.SetAutoRedraw(true);
    m_queue->DeleteRow(row);
}

void CItemCommands::StoreInterrupt(const CServiceOrder &order, int interrupted)
{
    // The ERP holds the new state already; a refused write leaves the planning tables
    // behind it, which the planner must hear of.
    const CRefusedWriteNotice notice(Doc()->m_writes);
    Doc()->m_writes.WriteInterruption(order, interrupted);
}

int CItemCommands::FindEngineerRow(const CString &engineer) const
{
    if (engineer.IsEmpty())
        return -1;
    return View()->m_chart.FindRow(engineer);
}
