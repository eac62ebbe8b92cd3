// Appointments, release and transfer of the selected item.

#include "board/CItemCommands.h"

#include "board/CChangeSequence.h"
#include "board/CPlandoraView.h"
#include "board/IBoardFrame.h"
#include "doc/CPlandoraDoc.h"
#include "erp/CRecordTakeOver.h"
#include "model/CServiceActivity.h"
#include "model/CServiceActivityList.h"
#include "model/CServiceEmployee.h"
#include "model/CServiceOrder.h"
#include "model/ValueConversions.h"
#include "model/ViewMode.h"
#include "platform/ui/CBusyGuard.h"
#include "platform/ui/CWaitCursor.h"

#include <algorithm>

namespace {

constexpr int kOrderNumberColumn = 2;
constexpr int kActivityLineColumn = 3;
constexpr int kPriorityColours = 1;

CServiceOrder OrderOf(const CString &orno)
{
    CServiceOrder order;
    order.orno = orno;
    return order;
}

} // namespace

// --- Shared ----------------------------------------------------------------------------

bool CItemCommands::IsFailedCall(const CString &answer)
{
    CString text = answer;
    text.Trim();
    return text == "-20" || text == "-10";
}

CPlandoraView *CItemCommands::View() const
{
    return m_frame.GetBoardView();
}

CPlandoraDoc *CItemCommands::Doc() const
{
    CPlandoraView *view = View();
    return view ? view->GetPlandoraDoc() : nullptr;
}

CItemCommands::Source CItemCommands::ActiveSource() const
{
    const CView *active = m_frame.GetActiveView();
    if (!active)
        return Source::None;
    if (active == static_cast<const CView *>(View()))
        return Source::Chart;
    if (active == m_frame.GetQueuePane())
        return Source::Queue;
    return Source::None;
}

int CItemCommands::SelectedBar() const
{
    const CPlandoraView *view = View();
    if (!view || view->m_selectedBar < 0 || view->m_selectedBar >= view->m_chart.GetBlockCount())
        return -1;
    return view->m_selectedBar;
}

int CItemCommands::CountQueueRows() const
{
    return m_queue ? m_queue->GetItemCount() : 0;
}

bool CItemCommands::RecolorsByPriority() const
{
    const CPlandoraDoc *doc = Doc();
    return doc && doc->m_settings.crla == kPriorityColours;
}

std::optional<CServiceOrder> CItemCommands::StoreOrder(const CString &text, const CServiceOrder &asked)
{
    std::optional<CServiceOrder> order = CRecordTakeOver::Order(text, asked);
    if (order) {
        const CRefusedWriteNotice notice(Doc()->m_writes);
        Doc()->m_writes.WriteOrder(*order);
    }
    return order;
}

std::optional<CServiceActivity> CItemCommands::StoreActivity(const CString &text, const CServiceActivity &asked)
{
    std::optional<CServiceActivity> activity = CRecordTakeOver::Activity(text, asked);
    if (activity) {
        const CRefusedWriteNotice notice(Doc()->m_writes);
        Doc()->m_writes.WriteActivity(*activity);
    }
    return activity;
}

std::optional<CServiceOrder> CItemCommands::StoreOrderFromErp(const CServiceOrder &asked)
{
    CString text;
    if (IsFailedCall(Doc()->m_erpSession.GetFullOrderDetails(asked, &text)))
        return std::nullopt;
    return StoreOrder(text, asked);
}

std::optional<CServiceActivity> CItemCommands::StoreActivityFromErp(const CServiceActivity &asked)
{
    CString text;
    if (IsFailedCall(Doc()->m_erpSession.GetFullActivityDetails(asked, &text)))
        return std::nullopt;
    return StoreActivity(text, asked);
}

// --- Appointments ----------------------------------------------------------------------

void CItemCommands::OnMakeAppointment()
{
    ChangeAppointment(1);
}

void CItemCommands::OnRemoveAppointment()
{
    ChangeAppointment(0);
}

void CItemCommands::ChangeAppointment(int flag)
{
    CBusyGuard busy(m_frame.GetBusyCount());
    if (!Doc())
        return;
    const ViewMode mode = m_frame.GetViewMode();
    const bool fromChart = ActiveSource() == Source::Chart;
    if (ShowsOrders(mode)) {
        if (fromChart)
            OrderAppointmentFromChart(flag);
        else
            OrderAppointmentFromQueue(flag);
    } else if (ShowsActivities(mode)) {
        if (fromChart)
            ActivityAppointmentFromChart(flag);
        else
            ActivityAppointmentFromQueue(flag);
    }
}

std::optional<CServiceOrder> CItemCommands::AppointOrder(const CServiceOrder &order, int flag)
{
    if (IsFailedCall(Doc()->m_erpSession.SetAppointment(order, 0, order.osta, flag)))
        return std::nullopt;
    return StoreOrderFromErp(order);
}

std::optional<CServiceActivity> CItemCommands::AppointActivity(const CServiceActivity &activity, int flag)
{
    if (IsFailedCall(Doc()->m_erpSession.SetAppointment(OrderOf(activity.orno), activity.acln, activity.asta, flag)))
        return std::nullopt;
    return StoreActivityFromErp(activity);
}

void CItemCommands::OrderAppointmentFromChart(int flag)
{
    const int bar = SelectedBar();
    if (bar < 0)
        return;
    CGanttChart &chart = View()->m_chart;
    CServiceOrder order;
    chart.GetOrderFromBar(bar, order);
    const std::optional<CServiceOrder> appointed = AppointOrder(order, flag);
    if (!appointed)
        return;
    Doc()->m_chartOrders.UpdateOrder(*appointed, *appointed);
    chart.UpdateOrderBar(bar, *appointed);
}

void CItemCommands::OrderAppointmentFromQueue(int flag)
{
    const int row = m_queue ? m_queue->GetFirstSelectedRow() : -1;
    if (row < 0)
        return;
    CPlandoraDoc &doc = *Doc();
    CServiceOrder order = OrderOf(m_queue->GetItemText(row, kOrderNumberColumn));
    doc.m_queueOrders.FindOrder(order);
    const std::optional<CServiceOrder> appointed = AppointOrder(order, flag);
    if (!appointed)
        return;
    doc.m_queueOrders.UpdateOrder(*appointed, *appointed);
    m_queue->UpdateOrderRow(row, *appointed);
    m_queue->RedrawRow(row);
}

void CItemCommands::ActivityAppointmentFromChart(int flag)
{
    const int bar = SelectedBar();
    if (bar < 0)
        return;
    CGanttChart &chart = View()->m_chart;
    CServiceActivity activity;
    chart.GetActivityFromBar(bar, activity);
    const std::optional<CServiceActivity> appointed = AppointActivity(activity, flag);
    if (!appointed)
        return;
    Doc()->m_chartActivities.ReplaceActivity(activity, *appointed);
    // Also every other bar of the same assignment.
    chart.UpdateActivityBar(bar, *appointed);
}

void CItemCommands::ActivityAppointmentFromQueue(int flag)
{
    const int row = m_queue ? m_queue->GetFirstSelectedRow() : -1;
    if (row < 0)
        return;
    CPlandoraDoc &doc = *Doc();
    CServiceActivity activity;
    activity.orno = m_queue->GetItemText(row, kOrderNumberColumn);
    activity.acln = StringToInt(m_queue->GetItemText(row, kActivityLineColumn));
    doc.m_queueActivities.FindActivity(activity);
    std::optional<CServiceActivity> appointed = AppointActivity(activity, flag);
    if (!appointed)
        return;
    // The re-read restores the joined order, configuration, object and address fields.
    doc.m_dataAccess.LoadActivity(&*appointed);
    doc.m_queueActivities.ReplaceActivity(activity, *appointed);
    m_queue->DeleteRow(row);
    m_queue->InsertActivityRow(row, *appointed);
    m_queue->RedrawRow(row);
    m_queue->SelectRow(row);
    if (flag == 1 && RecolorsByPriority())
        m_queue->RecolorRows(m_frame.GetViewMode());
}

// --- Release and transfer --------------------------------------------------------------

void CItemCommands::OnRelease()
{
    CBusyGuard busy(m_frame.GetBusyCount());
    CWaitCursor wait;
    if (!Doc())
        return;
    const ViewMode mode = m_frame.GetViewMode();
    const Source source = ActiveSource();
    if (ShowsOrders(mode)) {
        if (source == Source::Chart)
            ReleaseOrderFromChart(mode);
        else if (source == Source::Queue && mode == ViewMode::OrdersByEngineer)
            ReleaseOrderFromQueue();
    } else if (ShowsActivities(mode)) {
        ReleaseActivity(mode);
    }
}

void CItemCommands::ReleaseOrderFromChart(ViewMode mode)
{
    const int bar = SelectedBar();
    if (bar < 0)
        return;
    CPlandoraDoc &doc = *Doc();
    CGanttChart &chart = View()->m_chart;
    CServiceOrder order;
    chart.GetOrderFromBar(bar, order);
    CServiceEmployee engineer;
    if (mode == ViewMode::OrdersByEngineer)
        chart.GetEngineerFromRow(chart.GetBlockRow(bar), engineer);
    else
        engineer.emno = order.emno;
    CString orderText;
    CString reason;
    const CString answer = doc.m_erpSession.ReleaseOrder(order, engineer, OleDateTimeToTime(order.pstm),
                                                         OleDateTimeToTime(order.pftm), &orderText, &reason);
    if (IsFailedCall(answer))
        return;
    const std::optional<CServiceOrder> released = StoreOrder(orderText, order);
    if (!released)
        return;
    doc.m_chartOrders.UpdateOrder(*released, *released);
    chart.UpdateOrderBar(bar, *released);
    doc.SyncOrderActivitiesFromErp(*released);
    doc.SyncOrderAssignmentsFromErp(*released);
    doc.SyncEngineerDetailsFromErp(*released);
    chart.StopFlashing(bar);
}

void CItemCommands::ReleaseOrderFromQueue()
{
    const int row = m_queue ? m_queue->GetFirstSelectedRow() : -1;
    if (row < 0)
        return;
    CPlandoraDoc &doc = *Doc();
    CServiceOrder order = OrderOf(m_queue->GetItemText(row, kOrderNumberColumn));
    doc.m_queueOrders.FindOrder(order);
    CString orderText;
    CString reason;
    const CString answer = doc.m_erpSession.ReleaseOrder(order, CServiceEmployee(), OleDateTimeToTime(order.pstm),
                                                         OleDateTimeToTime(order.pftm), &orderText, &reason);
    if (IsFailedCall(answer))
        return;
    const std::optional<CServiceOrder> released = StoreOrder(orderText, order);
    if (!released)
        return;
    doc.m_queueOrders.UpdateOrder(*released, *released);
    doc.SyncOrderActivitiesFromErp(*released);
    doc.SyncOrderAssignmentsFromErp(*released);
    doc.SyncEngineerDetailsFromErp(*released);
    m_queue->DeleteRow(row);
    m_queue->InsertOrderRow(row, *released);
    m_queue->RedrawRow(row);
    m_queue->SelectRow(row);
    if (RecolorsByPriority())
        m_queue->RecolorRows(m_frame.GetViewMode());
}

void CItemCommands::ReleaseActivity(ViewMode mode)
{
    const int bar = SelectedBar();
    if (bar < 0)
        return;
    CPlandoraDoc &doc = *Doc();
    CGanttChart &chart = View()->m_chart;
    CServiceActivity activity;
    chart.GetActivityFromBar(bar, activity);
    CServiceEmployee engineer;
    int row = -1;
    if (mode != ViewMode::ActivitiesByObject) {
        row = chart.GetBlockRow(bar);
        chart.GetEngineerFromRow(row, engineer);
    }
    CString activityText;
    CString reason;
    const CString answer = doc.m_erpSession.ReleaseActivity(activity, engineer, OleDateTimeToTime(activity.activityPstm),
                                                            OleDateTimeToTime(activity.activityPftm), &activityText,
                                                            &reason);
    const int code = StringToInt(answer);
    const CServiceOrder order = OrderOf(activity.orno);
    if (code == 0 && !IsFailedCall(answer)) {
        const std::optional<CServiceActivity> released = StoreActivity(activityText, activity);
        if (!released)
            return;
        doc.m_chartActivities.ReplaceActivity(activity, *released);
        chart.UpdateActivityBar(bar, *released);
        doc.RefreshOrderFromErp(order);
        doc.SyncEngineerDetailsFromErp(order);
        chart.FindActivityTwins(bar, *released);
        std::vector<int> bars{bar};
        bars.insert(bars.end(), chart.m_twinBars.begin(), chart.m_twinBars.end());
        for (int each : bars) {
            chart.StopFlashing(each);
            chart.UpdateActivityBar(each, *released);
        }
        return;
    }
    if (code != 10 && code != 20)
        return;
    doc.RefreshOrderFromErp(order);
    doc.SyncOrderAssignmentsFromErp(order);
    doc.RefreshReleasedActivitiesFromErp(order, mode == ViewMode::ActivitiesByObject ? 0 : 10);
    if (mode != ViewMode::ActivitiesByObject)
        RefreshReleasedOrderBars(bar, row, activity, engineer);
}

void CItemCommands::RefreshReleasedOrderBars(int bar, int row, const CServiceActivity &activity,
                                             const CServiceEmployee &engineer)
{
    CPlandoraDoc &doc = *Doc();
    CGanttChart &chart = View()->m_chart;
    CServiceActivityList lines;
    doc.LoadEngineerAssignments(engineer, &lines);
    CServiceActivityList released;
    lines.CollectOrderActivities(activity, released);
    int found = 0;
    for (POSITION pos = released.GetHeadPosition(); pos;) {
        CServiceActivity line = released.GetNext(pos);
        const int lineBar = chart.FindActivityBarOnRow(row, line);
        if (lineBar < 0)
            continue;
        ++found;
        doc.m_chartActivities.FindActivity(line);
        chart.UpdateActivityBar(lineBar, line);
        chart.StopFlashing(lineBar);
    }
    if (found == 0)
        return;
    // The other bars of the order, each from its own record.
    chart.FindOrderTwins(bar, OrderOf(activity.orno));
    const std::vector<int> twins = chart.m_twinBars;
    for (int twin : twins) {
        if (twin < 0)
            continue;
        CServiceActivity record;
        record.orno = chart.GetBlockUser1(twin);
        record.acln = StringToInt(chart.GetBlockUser2(twin));
        record.asln = StringToInt(chart.GetBlockUser4(twin));
        if (!doc.m_chartActivities.FindActivity(record))
            continue;
        chart.UpdateActivityBar(twin, record);
        chart.StopFlashing(twin);
    }
}

void CItemCommands::OnTransfer()
{
    CBusyGuard busy(m_frame.GetBusyCount());
    if (CPlandoraDoc *doc = Doc())
        doc->m_erpSession.TransferPlansToServiceOrder();
}
