// Appointments, release and transfer of the selected item.

#include "board/CItemCommands.h"

#include "board/CChangeSequence.h"
#include "board/CPlandoraView.h"
#include "board/IBoardFrame.h"
#include "board/IQueueList.h"
#include "document/CPlandoraDoc.h"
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
#include "appui/ShowMessage.h"

#include <algorithm>

namespace {

constexpr int kOrderNumberColumn = IQueueList::kOrderNumberColumn;
constexpr int kActivityLineColumn = IQueueList::kActivityLineColumn;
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
    return CChangeSequence(View()->m_chart, *Doc(), &m_frame.GetBusyCount(), Queue());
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

IQueueList *CItemCommands::Queue() const
{
    return m_frame.GetQueueList();
}

int CItemCommands::FindQueueRow(int hint, const CString &orno, int acln) const
{
    return Queue() ? Queue()->FindRow(hint, orno, acln) : -1;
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
    const int selected = fromChart ? SelectedBar() : Queue() ? Queue()->GetFirstSelectedRow() : -1;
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
            context.order = OrderOf(Queue()->GetItemText(selected, kOrderNumberColumn));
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
    const int selected = Queue() ? Queue()->GetFirstSelectedRow() : -1;
    if (selected < 0)
        return;
    CPlandoraDoc &doc = *Doc();
    CChangeSequence sequence = NewSequence();
    const CChangeEntry entry =
        CommandEntry(ChangeItemKind::Activity, ChangeErpFunction::SetAppointment, ChangeDoneRule::CallRan);
    CChangeHooks hooks;
    hooks.readItem = [&](CChangeContext &context) {
        context.activity.orno = Queue()->GetItemText(selected, kOrderNumberColumn);
        context.activity.acln = StringToInt(Queue()->GetItemText(selected, kActivityLineColumn));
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
            Queue()->RecolorRows(m_frame.GetViewMode());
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
    const int selected = Queue() ? Queue()->GetFirstSelectedRow() : -1;
    if (selected < 0)
        return;
    CPlandoraDoc &doc = *Doc();
    CChangeSequence sequence = NewSequence();
    const CChangeEntry entry =
        CommandEntry(ChangeItemKind::Order, ChangeErpFunction::ReleaseOrder, ChangeDoneRule::CallRan);
    CChangeHooks hooks;
    hooks.readItem = [&](CChangeContext &context) {
        context.order = OrderOf(Queue()->GetItemText(selected, kOrderNumberColumn));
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
        doc.SyncOrderActivitiesFromErp(*released);
        doc.SyncOrderAssignmentsFromErp(*released);
        doc.SyncEngineerDetailsFromErp(*released);
        context.order = *released;
        sequence.Show(entry, ChangeShown::QueueRowPlacedAgain, context);
        if (RecolorsByPriority() && FindQueueRow(selected, released->orno) >= 0)
            Queue()->RecolorRows(m_frame.GetViewMode());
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
            sequence.Show(entry, ChangeShown::LineBarsReleased, context);
            return;
        }
        doc.RefreshOrderFromErp(order);
        doc.SyncOrderAssignmentsFromErp(order);
        doc.RefreshReleasedActivitiesFromErp(order, mode == ViewMode::ActivitiesByObject ? 0 : 10);
        sequence.Show(entry,
                      mode == ViewMode::ActivitiesByObject ? ChangeShown::OrderBarsShowListed
                                                           : ChangeShown::OrderBarsReleased,
                      context);
    };
    CChangeContext context;
    sequence.Run(entry, hooks, context);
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
