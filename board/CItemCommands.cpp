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

#include <algorithm>
#include <type_traits>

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

// How an order and an activity record are taken over from the ERP's text, read again from
// it and written: the one place the two kinds differ in storing.
template <class Record>
struct StoredKind;

template <>
struct StoredKind<CServiceOrder>
{
    static constexpr bool fieldSeparatorOnly = false;
    static constexpr auto TakeOver = &CRecordTakeOver::Order;
    static constexpr auto ReadAgain = &CErpServiceSession::GetFullOrderDetails;
    static constexpr auto Write = &CPlanningWrites::WriteOrder;
};

template <>
struct StoredKind<CServiceActivity>
{
    static constexpr bool fieldSeparatorOnly = true;
    static constexpr auto TakeOver = &CRecordTakeOver::Activity;
    static constexpr auto ReadAgain = &CErpServiceSession::GetFullActivityDetails;
    // The commands change no time: every assignment line keeps its own.
    static constexpr auto Write = &CPlanningWrites::WriteActivityKeepingLines;
};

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
    // A command the ERP did not carry out by the entry's done rule changes nothing. The
    // commands ask nothing and tell nothing of the ERP's own answer (the ERP client shows
    // its own screen); a call that did not run at all is told.
    entry.notSavedId = kind == ChangeItemKind::Activity ? IDS_ACTIVITY_NOT_SAVED : IDS_ORDER_NOT_SAVED;
    entry.refusalTold = false;
    return entry;
}

CChangeSequence CItemCommands::NewSequence()
{
    return CChangeSequence(View()->m_chart, *Doc(), &m_frame.GetBusyCount(), Queue());
}

CChangeResult CItemCommands::RunCommand(const CChangeEntry &entry, CChangeContext &context, const ReadStep &read,
                                        const DoneStep &done)
{
    CChangeSequence sequence = NewSequence();
    CChangeHooks hooks;
    hooks.readItem = read;
    if (done)
        hooks.afterDone = [&](CChangeContext &doneContext) { done(sequence, entry, doneContext); };
    return sequence.Run(entry, hooks, context);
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

int CItemCommands::SelectedQueueRow() const
{
    return Queue() ? Queue()->GetFirstSelectedRow() : -1;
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

void CItemCommands::ReadBar(int bar, CServiceOrder &order) const
{
    View()->m_chart.GetOrderFromBar(bar, order);
}

void CItemCommands::ReadBar(int bar, CServiceActivity &activity) const
{
    View()->m_chart.GetActivityFromBar(bar, activity);
}

void CItemCommands::ReadQueueRow(int row, CServiceOrder &order) const
{
    order = OrderOf(Queue()->GetItemText(row, kOrderNumberColumn));
    Doc()->m_queueOrders.FindOrder(order);
}

void CItemCommands::ReadQueueRow(int row, CServiceActivity &activity) const
{
    activity.orno = Queue()->GetItemText(row, kOrderNumberColumn);
    activity.acln = StringToInt(Queue()->GetItemText(row, kActivityLineColumn));
    Doc()->m_queueActivities.FindActivity(activity);
}

template <class Record>
std::optional<Record> CItemCommands::Store(const CString &text, const Record &asked, BlankRecord blank)
{
    using Kind = StoredKind<Record>;
    const bool keep =
        blank == BlankRecord::WrittenBack && CRecordTakeOver::CountFields(text, Kind::fieldSeparatorOnly) == 0;
    std::optional<Record> record = keep ? asked : Kind::TakeOver(text, asked);
    if (record)
        (Doc()->m_writes.*Kind::Write)(*record);
    return record;
}

template <class Record>
std::optional<Record> CItemCommands::StoreFromErp(const Record &asked, BlankRecord blank)
{
    CString text;
    if (IsFailedCall((Doc()->m_erpSession.*StoredKind<Record>::ReadAgain)(asked, &text)))
        return std::nullopt;
    return Store(text, asked, blank);
}

// The unassign of an order reads its record again too.
template std::optional<CServiceOrder> CItemCommands::StoreFromErp(const CServiceOrder &, BlankRecord);

template <class Record>
bool CItemCommands::TakeOverAnswer(CChangeContext &context)
{
    std::optional<Record> record = Store(context.outputText, context.Item<Record>());
    // The ERP carried the command out, but its text holds no record of the item (another
    // item's, or one cut short): nothing is taken from it, and the item is read back from
    // the ERP instead, so that the planning tables and the board follow the ERP.
    if (!record)
        record = StoreFromErp(context.Item<Record>(), BlankRecord::WritesNothing);
    if (!record) {
        // Neither gives the record: the board keeps what it shows, and the planner hears
        // that the planning data lags behind the ERP.
        Doc()->m_writes.NoteNotStored();
        return false;
    }
    context.Item<Record>() = *record;
    return true;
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
    if (ShowsOrders(mode))
        Appointment<CServiceOrder>(flag, fromChart);
    else if (ShowsActivities(mode))
        Appointment<CServiceActivity>(flag, fromChart);
}

// Whatever setappointment answers (unless the call did not run), the record is the one the
// ERP holds afterwards, read again from it; it replaces the bar or the queue row it came from
// (an activity's bar update reaches every other bar of the same assignment too). A blank
// read leaves the record as the board holds it, written back and shown all the same.
template <class Record>
void CItemCommands::Appointment(int flag, bool fromChart)
{
    constexpr bool isActivity = std::is_same_v<Record, CServiceActivity>;
    const int selected = fromChart ? SelectedBar() : SelectedQueueRow();
    if (selected < 0)
        return;
    const CChangeEntry entry =
        CommandEntry(KindOf<Record>(), ChangeErpFunction::SetAppointment, ChangeDoneRule::CallRan);
    CChangeContext context;
    RunCommand(
        entry, context,
        [&](CChangeContext &readContext) {
            if (fromChart) {
                ReadBar(selected, readContext.Item<Record>());
                readContext.bar = selected;
            } else {
                ReadQueueRow(selected, readContext.Item<Record>());
            }
            readContext.itemFlag = flag;
            return true;
        },
        [&](CChangeSequence &sequence, const CChangeEntry &doneEntry, CChangeContext &doneContext) {
            std::optional<Record> appointed = StoreFromErp(doneContext.Item<Record>());
            if (!appointed)
                return;
            // An activity of the queue is read again for its joined order, configuration,
            // object and address fields.
            if constexpr (isActivity)
                if (!fromChart)
                    Doc()->m_dataAccess.LoadActivity(&*appointed);
            doneContext.Item<Record>() = *appointed;
            sequence.Show(doneEntry, ChangeShown::StoredAnew, doneContext);
            if constexpr (isActivity)
                if (!fromChart && flag == 1 && RecolorsByPriority() &&
                    FindQueueRow(selected, appointed->orno, appointed->acln) >= 0)
                    Queue()->RecolorRows(m_frame.GetViewMode());
        });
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
            ReleaseOrder(mode, true);
        else if (source == Source::Queue && mode == ViewMode::OrdersByEngineer)
            ReleaseOrder(mode, false);
    } else if (ShowsActivities(mode)) {
        ReleaseActivity(mode);
    }
}

// The answer of releaseorder is not examined (unless the call did not run): the record is
// the one it hands back. A bar takes it before the order's activities, assignments and
// engineers are read again and stops flashing; a queue row is placed again after them.
void CItemCommands::ReleaseOrder(ViewMode mode, bool fromChart)
{
    const int selected = fromChart ? SelectedBar() : SelectedQueueRow();
    if (selected < 0)
        return;
    CPlandoraDoc &doc = *Doc();
    CGanttChart &chart = View()->m_chart;
    CChangeContext context;
    RunCommand(
        CommandEntry(ChangeItemKind::Order, ChangeErpFunction::ReleaseOrder, ChangeDoneRule::CallRan), context,
        [&](CChangeContext &readContext) {
            if (fromChart) {
                ReadBar(selected, readContext.order);
                if (mode == ViewMode::OrdersByEngineer)
                    chart.GetEngineerFromRow(chart.GetBlockRow(selected), readContext.to);
                else
                    readContext.to.emno = readContext.order.emno;
                readContext.bar = selected;
            } else {
                ReadQueueRow(selected, readContext.order);
            }
            readContext.start = readContext.order.pstm;
            readContext.finish = readContext.order.pftm;
            return true;
        },
        [&](CChangeSequence &sequence, const CChangeEntry &entry, CChangeContext &doneContext) {
            if (!TakeOverAnswer<CServiceOrder>(doneContext))
                return;
            const CServiceOrder released = doneContext.order;
            if (fromChart)
                sequence.Show(entry, ChangeShown::StoredAnew, doneContext);
            doc.SyncOrderActivitiesFromErp(released);
            doc.SyncOrderAssignmentsFromErp(released);
            doc.SyncEngineerDetailsFromErp(released);
            if (fromChart) {
                const int bar = sequence.FindItemBar(entry, doneContext);
                if (bar >= 0)
                    chart.StopFlashing(bar);
                return;
            }
            sequence.Show(entry, ChangeShown::QueueRowPlacedAgain, doneContext);
            if (RecolorsByPriority() && FindQueueRow(selected, released.orno) >= 0)
                Queue()->RecolorRows(m_frame.GetViewMode());
        });
}

void CItemCommands::ReleaseActivity(ViewMode mode)
{
    const int selected = SelectedBar();
    if (selected < 0)
        return;
    CPlandoraDoc &doc = *Doc();
    CGanttChart &chart = View()->m_chart;
    CChangeEntry entry =
        CommandEntry(ChangeItemKind::Activity, ChangeErpFunction::ReleaseActivity, ChangeDoneRule::Values);
    entry.doneValues = {0, 10, 20};
    CChangeContext context;
    RunCommand(
        entry, context,
        [&](CChangeContext &readContext) {
            ReadBar(selected, readContext.activity);
            readContext.bar = selected;
            // Activities by object have no engineer rows: no engineer and no row.
            if (mode != ViewMode::ActivitiesByObject) {
                readContext.oldRow = chart.GetBlockRow(selected);
                chart.GetEngineerFromRow(readContext.oldRow, readContext.to);
            }
            readContext.start = readContext.activity.activityPstm;
            readContext.finish = readContext.activity.activityPftm;
            return true;
        },
        [&](CChangeSequence &sequence, const CChangeEntry &doneEntry, CChangeContext &doneContext) {
            const CServiceOrder order = OrderOf(doneContext.activity.orno);
            if (StringToInt(doneContext.erpReturn) == 0) {
                if (!TakeOverAnswer<CServiceActivity>(doneContext))
                    return;
                sequence.Show(doneEntry, ChangeShown::StoredAnew, doneContext);
                doc.RefreshOrderFromErp(order);
                doc.SyncEngineerDetailsFromErp(order);
                sequence.Show(doneEntry, ChangeShown::LineBarsReleased, doneContext);
                return;
            }
            doc.RefreshOrderFromErp(order);
            doc.SyncOrderAssignmentsFromErp(order);
            doc.RefreshReleasedActivitiesFromErp(order, mode == ViewMode::ActivitiesByObject ? 0 : 10);
            sequence.Show(doneEntry,
                          mode == ViewMode::ActivitiesByObject ? ChangeShown::OrderBarsShowListed
                                                               : ChangeShown::OrderBarsReleased,
                          doneContext);
        });
}

void CItemCommands::OnTransfer()
{
    CBusyGuard busy(m_frame.GetBusyCount());
    if (!Doc())
        return;
    // No item and nothing refreshed: the answer is not examined. A call that did not run at
    // all (no ERP client to reach, no answer in time) is told, unless the session has told
    // the lost connection already: the planned activities stay where they were.
    CChangeEntry entry = CommandEntry(ChangeItemKind::Order, ChangeErpFunction::TransferPlans, ChangeDoneRule::CallRan);
    entry.notSavedId = IDS_PLANNED_NOT_SAVED;
    CChangeContext context;
    RunCommand(entry, context, nullptr, nullptr);
}
