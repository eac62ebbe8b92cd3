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

} // namespace

// --- The two routines --------------------------------------------------------------------

int CItemCommands::UnassignOrder(CServiceOrder *order, CServiceEmployee * /*engineer*/)
{
    CPlandoraDoc *doc = Doc();
    if (!order || !doc)
        return 0;
    if (order->osta == 15) {
        // Only the exact answer "0" tells that the header engineer left.
        if (doc->m_erpSession.RemoveOnlyHeaderEngineer(*order) != "0") {
            ShowMessageId(IDS_ORDER_NOT_UNASSIGNED, MessageKindWarning, MB_OK);
            return 0;
        }
        doc->m_dataAccess.DeleteEngineer(order->orno, 0, order->emno);
        order->emno = "";
        const CRefusedWriteNotice notice(doc->m_writes);
        doc->m_writes.WriteOrder(*order);
        return 1;
    }
    const CString answer = doc->m_erpSession.RemoveAllEngineers(*order);
    if (IsFailedCall(answer) || StringToLong(answer) != 0)
        return 0;
    doc->m_chartOrders.FindOrder(*order);
    // The engineers are gone in the ERP whatever its record answer; without a whole record
    // the stored one stays until the next read brings it.
    if (const std::optional<CServiceOrder> unassigned = StoreOrderFromErp(*order))
        *order = *unassigned;
    CString lines;
    doc->m_erpSession.GetAllAssignmentsDetails(*order, &lines);
    doc->m_dataAccess.DeleteAllAssignments(order->orno, 0);
    if (!lines.IsEmpty())
        doc->SyncOrderAssignmentsFromErp(*order);
    return 1;
}

int CItemCommands::UnassignActivity(CServiceActivity *activity, CServiceEmployee *engineer)
{
    CPlandoraDoc *doc = Doc();
    if (!activity || !doc)
        return -1;
    CString status;
    const CString answer = doc->m_erpSession.RemoveEngineerForActivity(*activity, engineer ? engineer->emno : CString(),
                                                                      &status);
    if (IsFailedCall(answer))
        return StringToLong(answer);
    const long code = StringToLong(answer);
    if (code == 0) {
        doc->m_dataAccess.Delete(*activity);
        CServiceOrder order;
        order.orno = activity->orno;
        doc->SyncEngineerDetailsFromErp(order);
        doc->RefreshSavedOrderFromErp(order);
    }
    return static_cast<int>(code);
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
    const int queueRows = CountQueueRows();
    const int bar = SelectedBar();
    if (bar < 0)
        return;
    CPlandoraDoc &doc = *Doc();
    CServiceOrder order;
    View()->m_chart.GetOrderFromBar(bar, order);
    const int status = order.osta;
    if (!MayLeaveEngineer(status))
        return;
    CServiceEmployee nobody;
    if (!UnassignOrder(&order, &nobody))
        return;
    doc.m_dataAccess.LoadAssignedOrder(order);
    QueueOrder(order, queueRows);
    // A free or planned order has no engineer left at all: none of its bars stays. A
    // released one lost its header engineer only.
    RemoveBars(status == 15 ? std::vector<int>{bar} : BarsOfOrder(order.orno));
}

void CItemCommands::UnassignSelectedActivity(ViewMode /*mode*/)
{
    const int queueRows = CountQueueRows();
    const int bar = SelectedBar();
    if (bar < 0)
        return;
    CGanttChart &chart = View()->m_chart;
    CServiceActivity activity;
    chart.GetActivityFromBar(bar, activity);
    if (!MayLeaveEngineer(activity.asta))
        return;
    CServiceEmployee engineer;
    chart.GetEngineerFromRow(chart.GetBlockRow(bar), engineer);
    const int code = UnassignActivity(&activity, &engineer);
    ApplyActivityUnassign(code, activity, engineer, bar, queueRows, IDS_ACTIVITY_NOT_SAVED);
}

// --- What both make of an activity's result ----------------------------------------------------

void CItemCommands::ApplyActivityUnassign(int code, CServiceActivity activity, const CServiceEmployee &engineer,
                                          int bar, int /*queueRows*/, int failureMessage)
{
    CPlandoraDoc &doc = *Doc();
    CGanttChart &chart = View()->m_chart;
    CServiceOrder order;
    order.orno = activity.orno;
    if (code == 0) {
        RemoveChartActivityLine(activity);
        if (bar >= 0)
            RemoveBars({bar});
        QueueActivity(activity);
        return;
    }
    if (code == 20) {
        // The activity keeps its other engineers and stays off the queue.
        RemoveChartActivityLine(activity);
        doc.m_dataAccess.Delete(activity);
        if (bar >= 0)
            RemoveBars({bar});
        doc.RefreshSavedOrderFromErp(order);
        return;
    }
    if (code != 10) {
        ShowMessageId(failureMessage, MessageKindWarning, MB_OK);
        return;
    }
    // The engineer left the whole order: each of the engineer's bars of the order goes,
    // its own line deleted by its own keys; an activity without engineers left joins the
    // queue.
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
        doc.m_dataAccess.Delete(line);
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
        const int row = m_queue->InsertActivityRow(-1, queued);
        m_queue->RedrawRow(row);
    }
}

void CItemCommands::QueueOrder(const CServiceOrder &order, int queueRows)
{
    CPlandoraDoc &doc = *Doc();
    doc.m_chartOrders.RemoveOrder(order);
    CServiceOrder listed;
    listed.orno = order.orno;
    if (doc.m_queueOrders.FindOrder(listed))
        return;
    doc.m_queueOrders.AddOrder(order);
    if (!m_queue)
        return;
    const int row = m_queue->InsertOrderRow(queueRows, order);
    m_queue->RedrawRow(row);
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
