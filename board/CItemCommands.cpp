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
#include "res/Resource.h"
#include "ui/ShowMessage.h"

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

CChangeEntry CItemCommands::CommandEntry(ChangeItemKind kind, ChangeErpFunction function, ChangeDoneRule rule)
{
    CChangeEntry entry;
    entry.kind = kind;
    entry.ruleChecks = false;
    entry.erpFunction = function;
    entry.doneRule = rule;
    entry.rebuild = false;
    entry.chartPolicy = ChangeChartPolicy::None;
    entry.doneSteps = {};
    // A command the ERP did not carry out by the entry's done rule (a call that did not run,
    // and for most commands a refusal) changes nothing, and the planner is told so.
    entry.notSavedId = kind == ChangeItemKind::Activity ? IDS_ACTIVITY_NOT_SAVED : IDS_ORDER_NOT_SAVED;
    return entry;
}

// The ERP answered the command with a text that holds no record of the item (another
// item's, or one cut short): the board cannot tell what the ERP did and takes nothing over,
// so the command counts as not carried out.
void CItemCommands::TellNotTakenOver(const CChangeEntry &entry)
{
    if (entry.notSavedId != 0)
        ShowMessageId(entry.notSavedId, MessageKindWarning, MB_OK);
}

CChangeSequence CItemCommands::NewSequence()
{
    return CChangeSequence(View()->m_chart, *Doc(), &m_frame.GetBusyCount(), &m_queueRows);
}

void CItemCommands::QueueRows::RemoveOrderRow(const CString &orderNumber)
{
    const int row = m_commands.FindQueueRow(-1, orderNumber);
    if (row >= 0)
        m_commands.m_queue->DeleteRow(row);
}

void CItemCommands::QueueRows::RemoveActivityRow(const CServiceActivity &activity)
{
    const int row = m_commands.m_queue ? m_commands.m_queue->FindActivityRow(0, activity) : -1;
    if (row >= 0)
        m_commands.m_queue->DeleteRow(row);
}

void CItemCommands::QueueRows::PlaceOrderRow(const CServiceOrder &order)
{
    IQueue *queue = m_commands.m_queue;
    if (!queue)
        return;
    const int row = queue->PlaceOrderRow(order);
    queue->RedrawRow(row);
}

void CItemCommands::QueueRows::PlaceActivityRow(const CServiceActivity &activity)
{
    IQueue *queue = m_commands.m_queue;
    if (!queue || queue->FindActivityRow(0, activity) >= 0)
        return;
    const int row = queue->PlaceActivityRow(activity);
    queue->RedrawRow(row);
}

void CItemCommands::QueueRows::ReplaceOrderRow(const CServiceOrder &order)
{
    IQueue *queue = m_commands.m_queue;
    const int row = queue ? m_commands.FindQueueRow(queue->GetFirstSelectedRow(), order.orno) : -1;
    if (row < 0)
        return;
    queue->UpdateOrderRow(row, order);
    queue->RedrawRow(row);
}

void CItemCommands::QueueRows::ReplaceActivityRow(const CServiceActivity &activity)
{
    IQueue *queue = m_commands.m_queue;
    const int row = queue ? m_commands.FindQueueRow(queue->GetFirstSelectedRow(), activity.orno, activity.acln) : -1;
    if (row < 0)
        return;
    queue->DeleteRow(row);
    const int placed = queue->PlaceActivityRow(activity);
    queue->RedrawRow(placed);
    queue->SelectRow(placed);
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

int CItemCommands::FindQueueRow(int hint, const CString &orno, int acln) const
{
    if (!m_queue)
        return -1;
    auto shows = [&](int row) {
        return m_queue->GetItemText(row, kOrderNumberColumn) == orno
            && (acln == 0 || StringToInt(m_queue->GetItemText(row, kActivityLineColumn)) == acln);
    };
    if (hint >= 0 && hint < m_queue->GetItemCount() && shows(hint))
        return hint;
    for (int row = 0; row < m_queue->GetItemCount(); ++row) {
        if (shows(row))
            return row;
    }
    return -1;
}

bool CItemCommands::RecolorsByPriority() const
{
    const CPlandoraDoc *doc = Doc();
    return doc && doc->m_settings.crla == kPriorityColours;
}

std::optional<CServiceOrder> CItemCommands::StoreOrder(const CString &text, const CServiceOrder &asked,
                                                       BlankRecord blank)
{
    const bool keep = blank == BlankRecord::WrittenBack && CRecordTakeOver::CountFields(text, false) == 0;
    std::optional<CServiceOrder> order = keep ? asked : CRecordTakeOver::Order(text, asked);
    if (order)
        Doc()->m_writes.WriteOrder(*order);
    return order;
}

std::optional<CServiceActivity> CItemCommands::StoreActivity(const CString &text, const CServiceActivity &asked)
{
    std::optional<CServiceActivity> activity =
        CRecordTakeOver::CountFields(text, true) == 0 ? asked : CRecordTakeOver::Activity(text, asked);
    if (activity)
        Doc()->m_writes.WriteActivity(*activity);
    return activity;
}

std::optional<CServiceOrder> CItemCommands::StoreOrderFromErp(const CServiceOrder &asked, BlankRecord blank)
{
    CString text;
    if (IsFailedCall(Doc()->m_erpSession.GetFullOrderDetails(asked, &text)))
        return std::nullopt;
    return StoreOrder(text, asked, blank);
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
        OrderAppointment(flag, fromChart);
    } else if (ShowsActivities(mode)) {
        if (fromChart)
            ActivityAppointmentFromChart(flag);
        else
            ActivityAppointmentFromQueue(flag);
    }
}

// Whatever setappointment answers (unless the call did not run), the record is the one the
// ERP holds afterwards, read again from it; it replaces the bar or the queue row it came from.
// A blank read leaves the record as the board holds it, written back and shown all the same.
void CItemCommands::OrderAppointment(int flag, bool fromChart)
{
    const int selected = fromChart ? SelectedBar() : m_queue ? m_queue->GetFirstSelectedRow() : -1;
    if (selected < 0)
        return;
    CPlandoraDoc &doc = *Doc();
    CChangeSequence sequence = NewSequence();
    const CChangeEntry entry =
        CommandEntry(ChangeItemKind::Order, ChangeErpFunction::SetAppointment, ChangeDoneRule::CallRan);
    CChangeHooks hooks;
    hooks.readItem = [&](CChangeContext &context) {
        if (fromChart) {
            View()->m_chart.GetOrderFromBar(selected, context.order);
            context.bar = selected;
        } else {
            context.order = OrderOf(m_queue->GetItemText(selected, kOrderNumberColumn));
            doc.m_queueOrders.FindOrder(context.order);
        }
        context.itemFlag = flag;
        return true;
    };
    hooks.afterDone = [&](CChangeContext &context) {
        const std::optional<CServiceOrder> appointed = StoreOrderFromErp(context.order);
        if (!appointed)
            return;
        context.order = *appointed;
        sequence.Show(entry, fromChart ? ChangeShown::BarReplaced : ChangeShown::QueueRowReplaced, context);
    };
    CChangeContext context;
    sequence.Run(entry, hooks, context);
}

void CItemCommands::ActivityAppointmentFromChart(int flag)
{
    const int selected = SelectedBar();
    if (selected < 0)
        return;
    CGanttChart &chart = View()->m_chart;
    CChangeSequence sequence = NewSequence();
    const CChangeEntry entry =
        CommandEntry(ChangeItemKind::Activity, ChangeErpFunction::SetAppointment, ChangeDoneRule::CallRan);
    CChangeHooks hooks;
    hooks.readItem = [&](CChangeContext &context) {
        chart.GetActivityFromBar(selected, context.activity);
        context.bar = selected;
        context.itemFlag = flag;
        return true;
    };
    hooks.afterDone = [&](CChangeContext &context) {
        const std::optional<CServiceActivity> appointed = StoreActivityFromErp(context.activity);
        if (!appointed)
            return;
        // The bar's update reaches every other bar of the same assignment too.
        context.activity = *appointed;
        sequence.Show(entry, ChangeShown::BarReplaced, context);
    };
    CChangeContext context;
    sequence.Run(entry, hooks, context);
}

void CItemCommands::ActivityAppointmentFromQueue(int flag)
{
    const int selected = m_queue ? m_queue->GetFirstSelectedRow() : -1;
    if (selected < 0)
        return;
    CPlandoraDoc &doc = *Doc();
    CChangeSequence sequence = NewSequence();
    const CChangeEntry entry =
        CommandEntry(ChangeItemKind::Activity, ChangeErpFunction::SetAppointment, ChangeDoneRule::CallRan);
    CChangeHooks hooks;
    hooks.readItem = [&](CChangeContext &context) {
        context.activity.orno = m_queue->GetItemText(selected, kOrderNumberColumn);
        context.activity.acln = StringToInt(m_queue->GetItemText(selected, kActivityLineColumn));
        doc.m_queueActivities.FindActivity(context.activity);
        context.itemFlag = flag;
        return true;
    };
    hooks.afterDone = [&](CChangeContext &context) {
        std::optional<CServiceActivity> appointed = StoreActivityFromErp(context.activity);
        if (!appointed)
            return;
        // The re-read restores the joined order, configuration, object and address fields.
        doc.m_dataAccess.LoadActivity(&*appointed);
        context.activity = *appointed;
        sequence.Show(entry, ChangeShown::QueueRowReplaced, context);
        if (flag == 1 && RecolorsByPriority() && FindQueueRow(selected, appointed->orno, appointed->acln) >= 0)
            m_queue->RecolorRows(m_frame.GetViewMode());
    };
    CChangeContext context;
    sequence.Run(entry, hooks, context);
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

// The answer of releaseorder is not examined (unless the call did not run): the record is
// the one it hands back.
void CItemCommands::ReleaseOrderFromChart(ViewMode mode)
{
    const int selected = SelectedBar();
    if (selected < 0)
        return;
    CPlandoraDoc &doc = *Doc();
    CGanttChart &chart = View()->m_chart;
    CChangeSequence sequence = NewSequence();
    const CChangeEntry entry =
        CommandEntry(ChangeItemKind::Order, ChangeErpFunction::ReleaseOrder, ChangeDoneRule::CallRan);
    CChangeHooks hooks;
    hooks.readItem = [&](CChangeContext &context) {
        chart.GetOrderFromBar(selected, context.order);
        if (mode == ViewMode::OrdersByEngineer)
            chart.GetEngineerFromRow(chart.GetBlockRow(selected), context.to);
        else
            context.to.emno = context.order.emno;
        context.bar = selected;
        context.start = context.order.pstm;
        context.finish = context.order.pftm;
        return true;
    };
    hooks.afterDone = [&](CChangeContext &context) {
        const std::optional<CServiceOrder> released = StoreOrder(context.outputText, context.order);
        if (!released) {
            TellNotTakenOver(entry);
            return;
        }
        context.order = *released;
        sequence.Show(entry, ChangeShown::BarReplaced, context);
        doc.SyncOrderActivitiesFromErp(*released);
        doc.SyncOrderAssignmentsFromErp(*released);
        doc.SyncEngineerDetailsFromErp(*released);
        const int bar = sequence.FindItemBar(entry, context);
        if (bar >= 0)
            chart.StopFlashing(bar);
    };
    CChangeContext context;
    sequence.Run(entry, hooks, context);
}

void CItemCommands::ReleaseOrderFromQueue()
{
    const int selected = m_queue ? m_queue->GetFirstSelectedRow() : -1;
    if (selected < 0)
        return;
    CPlandoraDoc &doc = *Doc();
    CChangeSequence sequence = NewSequence();
    const CChangeEntry entry =
        CommandEntry(ChangeItemKind::Order, ChangeErpFunction::ReleaseOrder, ChangeDoneRule::CallRan);
    CChangeHooks hooks;
    hooks.readItem = [&](CChangeContext &context) {
        context.order = OrderOf(m_queue->GetItemText(selected, kOrderNumberColumn));
        doc.m_queueOrders.FindOrder(context.order);
        context.start = context.order.pstm;
        context.finish = context.order.pftm;
        return true;
    };
    hooks.afterDone = [&](CChangeContext &context) {
        const std::optional<CServiceOrder> released = StoreOrder(context.outputText, context.order);
        if (!released) {
            TellNotTakenOver(entry);
            return;
        }
        doc.m_queueOrders.UpdateOrder(*released, *released);
        doc.SyncOrderActivitiesFromErp(*released);
        doc.SyncOrderAssignmentsFromErp(*released);
        doc.SyncEngineerDetailsFromErp(*released);
        const int row = FindQueueRow(selected, released->orno);
        if (row < 0)
            return;
        m_queue->DeleteRow(row);
        const int placed = m_queue->PlaceOrderRow(*released);
        m_queue->RedrawRow(placed);
        m_queue->SelectRow(placed);
        if (RecolorsByPriority())
            m_queue->RecolorRows(m_frame.GetViewMode());
    };
    CChangeContext context;
    sequence.Run(entry, hooks, context);
}

void CItemCommands::ReleaseActivity(ViewMode mode)
{
    const int selected = SelectedBar();
    if (selected < 0)
        return;
    CPlandoraDoc &doc = *Doc();
    CGanttChart &chart = View()->m_chart;
    CChangeSequence sequence = NewSequence();
    CChangeEntry entry =
        CommandEntry(ChangeItemKind::Activity, ChangeErpFunction::ReleaseActivity, ChangeDoneRule::Values);
    entry.doneValues = {0, 10, 20};
    CChangeHooks hooks;
    hooks.readItem = [&](CChangeContext &context) {
        chart.GetActivityFromBar(selected, context.activity);
        context.bar = selected;
        // Activities by object have no engineer rows: no engineer and no row.
        if (mode != ViewMode::ActivitiesByObject) {
            context.oldRow = chart.GetBlockRow(selected);
            chart.GetEngineerFromRow(context.oldRow, context.to);
        }
        context.start = context.activity.activityPstm;
        context.finish = context.activity.activityPftm;
        return true;
    };
    hooks.afterDone = [&](CChangeContext &context) {
        const CServiceOrder order = OrderOf(context.activity.orno);
        if (StringToInt(context.erpReturn) == 0) {
            const std::optional<CServiceActivity> released = StoreActivity(context.outputText, context.activity);
            if (!released) {
                TellNotTakenOver(entry);
                return;
            }
            context.activity = *released;
            sequence.Show(entry, ChangeShown::BarReplaced, context);
            doc.RefreshOrderFromErp(order);
            doc.SyncEngineerDetailsFromErp(order);
            ShowReleasedActivity(*released, sequence.FindItemBar(entry, context));
            return;
        }
        doc.RefreshOrderFromErp(order);
        doc.SyncOrderAssignmentsFromErp(order);
        doc.RefreshReleasedActivitiesFromErp(order, mode == ViewMode::ActivitiesByObject ? 0 : 10);
        const int bar = sequence.FindItemBar(entry, context);
        if (bar < 0)
            return;
        // Activities by object have no engineer whose lines tell the released activities:
        // every bar of the order shows its record as the refresh left it.
        if (mode == ViewMode::ActivitiesByObject)
            ShowOrderBarsAsListed(bar, context.activity.orno, true);
        else
            RefreshReleasedOrderBars(bar, context.oldRow, context.activity, context.to);
    };
    CChangeContext context;
    sequence.Run(entry, hooks, context);
}

void CItemCommands::ShowReleasedActivity(const CServiceActivity &released, int bar)
{
    if (bar < 0)
        return;
    CGanttChart &chart = View()->m_chart;
    chart.FindActivityTwins(bar, released);
    std::vector<int> bars{bar};
    bars.insert(bars.end(), chart.m_twinBars.begin(), chart.m_twinBars.end());
    for (int each : bars) {
        chart.StopFlashing(each);
        chart.UpdateActivityBar(each, released);
    }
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
    ShowOrderBarsAsListed(bar, activity.orno, false);
}

void CItemCommands::ShowOrderBarsAsListed(int bar, const CString &orderNumber, bool withBar)
{
    CGanttChart &chart = View()->m_chart;
    chart.FindOrderTwins(bar, OrderOf(orderNumber));
    std::vector<int> bars = chart.m_twinBars;
    if (withBar)
        bars.push_back(bar);
    // Each bar from its own record in the chart's list; a bar without one stays as it is.
    for (int each : bars) {
        if (each < 0)
            continue;
        CServiceActivity record;
        record.orno = chart.GetBlockUser1(each);
        record.acln = StringToInt(chart.GetBlockUser2(each));
        record.asln = StringToInt(chart.GetBlockUser4(each));
        if (!Doc()->m_chartActivities.FindActivity(record))
            continue;
        chart.UpdateActivityBar(each, record);
        chart.StopFlashing(each);
    }
}

void CItemCommands::OnTransfer()
{
    CBusyGuard busy(m_frame.GetBusyCount());
    if (!Doc())
        return;
    // No item and nothing refreshed: the answer is not examined.
    CChangeSequence sequence = NewSequence();
    CChangeEntry entry = CommandEntry(ChangeItemKind::Order, ChangeErpFunction::TransferPlans, ChangeDoneRule::CallRan);
    entry.notSavedId = 0;
    CChangeContext context;
    sequence.Run(entry, CChangeHooks{}, context);
}
