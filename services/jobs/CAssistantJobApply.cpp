#include "services/jobs/CAssistantJobApply.h"

#include "board/CChangeSequence.h"
#include "board/IQueueList.h"
#include "document/CPlandoraDoc.h"
#include "chart/CGanttChart.h"
#include "model/CServiceEmployee.h"
#include "model/CodeLookup.h"
#include "model/ViewMode.h"
#include "platform/ui/CBusyGuard.h"
#include "platform/ui/CMessageBoxService.h"
#include "platform/ui/CResources.h"
#include "res/Resource.h"
#include "services/jobs/CProgressWindowJobProgress.h"
#include "services/jobs/IAssistantJobData.h"
#include "services/jobs/IAssistantJobProgress.h"
#include "appui/ShowMessage.h"

namespace {

bool SameEngineer(const CString &a, const CString &b)
{
    return WithoutTrailingBlanks(a) == WithoutTrailingBlanks(b);
}

CServiceOrder OrderKey(const CString &orderNumber)
{
    CServiceOrder order;
    order.orno = orderNumber;
    return order;
}

// The job's own assignment line, by its keys.
CServiceActivity LineKey(const AssistantJob &job)
{
    CServiceActivity line;
    line.orno = job.orderNumber;
    line.acln = job.activityLine;
    line.asln = job.assignmentLine;
    return line;
}

} // namespace

CAssistantJobApply::CAssistantJobApply(CPlandoraDoc &doc, IAssistantJobData &data, CBusyCount &busy)
    : m_doc(doc), m_data(data), m_busy(busy)
{
    m_progressFactory = [] { return std::make_unique<CProgressWindowJobProgress>(); };
    m_showMessage = [](int id) { ShowMessageId(id, MessageKindInformation, MB_OK); };
}

CAssistantJobApply::~CAssistantJobApply() = default;

CAssistantJobApply::Outcome CAssistantJobApply::Apply(const AssistantJob &job, const AssistantProposal &proposal)
{
    if (job.kind == 0 || job.code == AssistantJob::GlobalOrders || job.code == AssistantJob::GlobalActivities)
        return Outcome::Ended;
    // The planner accepted the proposal in the wizard, which may have stayed open while
    // the frame changed its view mode: it is written all the same, as the job's own mode
    // reads it; only the screen steps depend on what the frame shows now.
    CBusyGuard busy(m_busy);
    // The job's own write and the read-backs after it count towards one not-stored notice.
    const CRefusedWriteNotice notice(m_doc.m_writes, [this] { ShowNotStored(); });
    const Outcome outcome = job.viewMode == ViewMode::OrdersByEngineer ? RunJob<CServiceOrder>(job, proposal)
                                                                       : RunJob<CServiceActivity>(job, proposal);
    EndSteps();
    // The status bar tells this job's outcome: the note when its change is not shown, and
    // none otherwise, so that an earlier job's note does not stand for this one.
    if (m_showStatus)
        m_showStatus(outcome == Outcome::ScreenSkipped ? AfxLoadString(NotShownStatus) : CString());
    return outcome;
}

// --- Steps and messages ---------------------------------------------------------------------

bool CAssistantJobApply::BeginSteps()
{
    m_progress = m_progressFactory ? m_progressFactory() : nullptr;
    if (m_progress)
        m_progress->Begin(AfxLoadString(IDS_UPDATING));
    if (m_progress && m_progress->IsCancelled()) {
        m_progress.reset();
        return false;
    }
    return true;
}

void CAssistantJobApply::Step(int textId)
{
    if (m_progress)
        m_progress->Step(AfxLoadString(textId));
}

void CAssistantJobApply::EndSteps()
{
    m_progress.reset();
}

void CAssistantJobApply::ShowEngineerNotShown()
{
    // Shown while the progress window is still open, as the planner saw it before.
    if (m_showMessage)
        m_showMessage(IDS_ENGINEER_NOT_SHOWN);
}

void CAssistantJobApply::ShowNotStored()
{
    if (m_showMessage)
        m_showMessage(NotStoredMessage);
}

int CAssistantJobApply::FindEngineerRow(const CString &engineer) const
{
    return m_chart ? m_chart->FindRow(WithoutTrailingBlanks(engineer)) : -1;
}

void CAssistantJobApply::ReadBackOrder(const CServiceOrder &key)
{
    m_data.SyncActivities(key);
    m_data.SyncAssignments(key);
    m_data.SyncEngineers(key);
}

CAssistantJobApply::Stop CAssistantJobApply::Prepare(const AssistantJob &job, const std::function<Stop()> &readAndWrite)
{
    if (!BeginSteps())
        return Outcome::Cancelled;
    if (const Stop stop = readAndWrite())
        return stop;
    Step(IDS_UPDATING_SCREEN);
    if (!ScreenShowsMode(job))
        return Outcome::ScreenSkipped;
    return std::nullopt;
}

bool CAssistantJobApply::ScreenShowsMode(const AssistantJob &job) const
{
    return !m_viewMode || m_viewMode() == job.viewMode;
}

// The chart, the queue's rows and the document's lists change only through the board's one
// update routine, which finds the bars and the rows again by their keys.
void CAssistantJobApply::Show(ChangeItemKind kind, const std::vector<ChangeShown> &changes, CChangeContext &context)
{
    if (!m_chart)
        return;
    CChangeEntry entry;
    entry.kind = kind;
    CChangeSequence sequence(*m_chart, m_doc, &m_busy, m_queue);
    for (ChangeShown change : changes)
        sequence.Show(entry, change, context);
}

// --- What differs between an order and an activity -------------------------------------------

namespace {

template <class Record>
struct JobSteps;

template <>
struct JobSteps<CServiceOrder>
{
    // Writing an order changes no other bar.
    static constexpr bool storedLines = false;
    // The queue list's element takes the order as stored, and the row is placed again.
    static constexpr ChangeShown stayingInQueue = ChangeShown::QueueRowPlacedAgain;
    // The queue row of the job: an order's row shows no activity line.
    static int Line(const AssistantJob &) { return 0; }
    // An order with an engineer goes on the engineer's row when it is not interrupted and
    // has a planned start.
    static bool TakesEngineerRow(const CServiceOrder &order) { return order.ityn == 0 && order.pstm.IsValid(); }
};

template <>
struct JobSteps<CServiceActivity>
{
    // Writing the activity gives its other assignment lines its times as well.
    static constexpr bool storedLines = true;
    // The row alone: the document's queue list keeps its former copy of the activity.
    static constexpr ChangeShown stayingInQueue = ChangeShown::QueueRowOnlyPlacedAgain;
    static int Line(const AssistantJob &job) { return job.activityLine; }
    // An activity goes on the engineer's row when it has a planned start and an assignment
    // line.
    static bool TakesEngineerRow(const CServiceActivity &activity)
    {
        return activity.activityPstm.IsValid() && activity.asln > 0;
    }
};

} // namespace

template <class Record>
CAssistantJobApply::Outcome CAssistantJobApply::RunJob(const AssistantJob &job, const AssistantProposal &proposal)
{
    switch (job.code) {
    case AssistantJob::EngineerForBar:
        return EngineerForBar<Record>(job, proposal);
    case AssistantJob::OrderForRow:
        return ItemForEngineerRow<Record>(job, proposal);
    case AssistantJob::EngineerForQueueRow:
        return EngineerForQueueItem<Record>(job, proposal);
    default:
        return Outcome::Ended;
    }
}

// --- Job 0: a new engineer for the selected bar ---------------------------------------------

template <class Record>
CAssistantJobApply::Outcome CAssistantJobApply::EngineerForBar(const AssistantJob &job,
                                                               const AssistantProposal &proposal)
{
    Record record;
    const Stop stop = Prepare(job, [&] {
        Step(IDS_UPDATING_DATA);
        if (m_progress && m_progress->IsCancelled())
            return Stop(Outcome::Cancelled);
        return StoreForBar(job, proposal, record);
    });
    if (stop)
        return *stop;

    // The bar is looked for on the row of its engineer now, not by the index it had.
    CChangeContext context;
    context.Item<Record>() = record;
    context.oldRow = FindEngineerRow(job.engineer);
    context.bar = context.oldRow >= 0 ? FindBar(context.oldRow, job, record) : -1;
    const auto showOnBar = [&](ChangeShown change) {
        std::vector<ChangeShown> shown{change};
        if (JobSteps<Record>::storedLines)
            shown.push_back(ChangeShown::StoredLinesShown);
        Show(KindOf<Record>(), shown, context);
    };
    if (SameEngineer(proposal.engineer, job.engineer)) {
        if (context.bar < 0)
            return Outcome::ScreenSkipped;
        showOnBar(ChangeShown::BarTakesRecord);
        return Outcome::Applied;
    }
    context.newRow = FindEngineerRow(proposal.engineer);
    if (context.newRow < 0) {
        ShowEngineerNotShown();
        return Outcome::NotVisible;
    }
    if (context.bar < 0)
        return Outcome::ScreenSkipped;
    // The bar on the new row shows the proposed engineer's line.
    context.Item<Record>().emno = proposal.engineer;
    showOnBar(ChangeShown::BarRedrawnOnRow);
    return Outcome::Applied;
}

CAssistantJobApply::Stop CAssistantJobApply::StoreForBar(const AssistantJob &job, const AssistantProposal &proposal,
                                                         CServiceOrder &order)
{
    // The write stores every column of the order, so it starts from the stored row: the
    // chart's copy holds what the load gave the bar, and writing it back would undo what
    // changed since (the assistant itself makes a free order planned, another board books
    // an appointment). The completion below adds only the joined fields. An order that
    // cannot be read is not written at all.
    order = OrderKey(job.orderNumber);
    if (!m_data.GetOrder(order))
        return Outcome::Ended;
    m_data.LoadAssignedOrder(order);
    order.orno = job.orderNumber;
    order.emno = proposal.engineer;
    order.pstm = proposal.plannedStart;
    order.pftm = proposal.plannedFinish;
    // A refused write leaves the screen as the database is: the bar keeps its engineer.
    // The document's order lists are left as they are.
    if (!m_data.UpdateOrder(order))
        return Outcome::NotStored;
    const CServiceOrder key = OrderKey(job.orderNumber);
    ReadBackOrder(key);
    return std::nullopt;
}

CAssistantJobApply::Stop CAssistantJobApply::StoreForBar(const AssistantJob &job, const AssistantProposal &proposal,
                                                         CServiceActivity &activity)
{
    activity = LineKey(job);
    m_data.LoadActivity(activity);
    activity.orno = job.orderNumber;
    activity.acln = job.activityLine;
    activity.asln = job.assignmentLine;
    // The write carries the activity's planned times over to its assignment lines.
    activity.pstm = proposal.plannedStart;
    activity.pftm = proposal.plannedFinish;
    activity.activityPstm = proposal.plannedStart;
    activity.activityPftm = proposal.plannedFinish;
    if (!m_data.UpdateActivity(activity))
        return Outcome::NotStored;
    const CServiceOrder key = OrderKey(job.orderNumber);
    m_data.RefreshOrder(key);
    m_data.SyncEngineers(key);
    // The bar shows its line as stored now, with the line's actual times where work began.
    m_data.LoadLineFields(activity);
    return std::nullopt;
}

int CAssistantJobApply::FindBar(int row, const AssistantJob &, const CServiceOrder &order) const
{
    return m_chart->FindBarOnRow(row, order);
}

int CAssistantJobApply::FindBar(int row, const AssistantJob &job, const CServiceActivity &) const
{
    // The bar of the job's own assignment line.
    return m_chart->FindActivityBarOnRow(row, LineKey(job));
}

// --- Job 1: a new order or activity for the current engineer row ----------------------------

template <class Record>
CAssistantJobApply::Outcome CAssistantJobApply::ItemForEngineerRow(const AssistantJob &job,
                                                                   const AssistantProposal &proposal)
{
    Record record;
    if (const Stop stop = Prepare(job, [&] { return ReadForRow(job, proposal, record); }))
        return *stop;

    // The item leaves the queue for the engineer's row, and the document's lists with it:
    // the queue's list would bring it back as a row with the next filter or its undoing, and
    // the later commands on the bar read the chart's list.
    CChangeContext context;
    context.Item<Record>() = record;
    context.newRow = FindEngineerRow(job.engineer);
    Show(KindOf<Record>(), {ChangeShown::QueueItemCharted}, context);
    return context.newRow < 0 ? Outcome::ScreenSkipped : Outcome::Applied;
}

CAssistantJobApply::Stop CAssistantJobApply::ReadForRow(const AssistantJob &job, const AssistantProposal &proposal,
                                                        CServiceOrder &order)
{
    const CServiceOrder key = OrderKey(proposal.orderNumber);
    m_data.RefreshOrder(key);
    order = key;
    m_data.GetOrder(order);
    order.orno = proposal.orderNumber;
    if (WithoutTrailingBlanks(order.emno).IsEmpty() || !SameEngineer(order.emno, job.engineer))
        return Outcome::Ended;
    Step(IDS_UPDATING_DATA);
    ReadBackOrder(key);
    return std::nullopt;
}

CAssistantJobApply::Stop CAssistantJobApply::ReadForRow(const AssistantJob &job, const AssistantProposal &proposal,
                                                        CServiceActivity &activity)
{
    const CServiceOrder key = OrderKey(proposal.orderNumber);
    m_data.RefreshOrder(key);
    m_data.SyncAssignments(key);
    activity.orno = proposal.orderNumber;
    activity.acln = proposal.activityLine;
    m_data.LoadActivity(activity);
    activity.orno = proposal.orderNumber;
    activity.acln = proposal.activityLine;
    activity.asln = 0;
    // The bar goes on the row's engineer: it shows that engineer's line.
    m_data.LoadAssignmentLine(activity, job.engineer);
    if (activity.asln < 1)
        return Outcome::Ended;
    m_data.LoadLineFields(activity);
    Step(IDS_UPDATING_DATA);
    return std::nullopt;
}

// --- Job 2: a new engineer for the first selected queue row ---------------------------------

template <class Record>
CAssistantJobApply::Outcome CAssistantJobApply::EngineerForQueueItem(const AssistantJob &job,
                                                                     const AssistantProposal &proposal)
{
    Record record;
    if (const Stop stop = Prepare(job, [&] { return ReadForQueueRow(job, proposal, record); }))
        return *stop;

    const bool queued = m_queue && m_queue->FindRow(-1, job.orderNumber, JobSteps<Record>::Line(job)) >= 0;
    CChangeContext context;
    context.Item<Record>() = record;
    if (!WithoutTrailingBlanks(proposal.engineer).IsEmpty() && JobSteps<Record>::TakesEngineerRow(record)) {
        context.newRow = FindEngineerRow(proposal.engineer);
        Show(KindOf<Record>(), {ChangeShown::QueueItemCharted}, context);
        if (context.newRow < 0) {
            ShowEngineerNotShown();
            return Outcome::NotVisible;
        }
        return Outcome::Applied;
    }
    // The item stays in the queue: its row is placed again where the queue's order puts it;
    // a row that went with a reload stays gone.
    Show(KindOf<Record>(), {JobSteps<Record>::stayingInQueue}, context);
    if (!queued)
        return Outcome::ScreenSkipped;
    m_queue->UpdateFlashingRows(job.viewMode);
    return Outcome::Applied;
}

CAssistantJobApply::Stop CAssistantJobApply::ReadForQueueRow(const AssistantJob &job,
                                                             const AssistantProposal &proposal, CServiceOrder &order)
{
    const CServiceOrder key = OrderKey(job.orderNumber);
    m_data.RefreshOrder(key);
    order = key;
    if (!m_data.GetOrder(order) || WithoutTrailingBlanks(order.emno).IsEmpty()
        || !SameEngineer(order.emno, proposal.engineer))
        return Outcome::Ended;
    Step(IDS_UPDATING_DATA);
    ReadBackOrder(key);
    // The order is shown as it is stored now: the assistant gave it its engineer, its
    // times and its status, none of which the queue list's copy holds. The completion adds
    // the joined fields a load gives it.
    m_data.LoadAssignedOrder(order);
    order.orno = job.orderNumber;
    // Nor does it hold the project, which the queue's load reads and the assistant never
    // changes: the queue's copy keeps it for a row that stays.
    CServiceOrder listed = key;
    if (m_doc.m_queueOrders.FindOrder(listed))
        order.project = listed.project;
    return std::nullopt;
}

CAssistantJobApply::Stop CAssistantJobApply::ReadForQueueRow(const AssistantJob &job,
                                                             const AssistantProposal &proposal,
                                                             CServiceActivity &activity)
{
    // The activity's record from the ERP comes first: a failed or foreign answer ends the
    // job before anything is written, so the queue keeps the row as it was.
    activity = LineKey(job);
    if (!m_data.ReadActivityFromErp(activity))
        return Outcome::Ended;
    if (m_progress && m_progress->IsCancelled())
        return Outcome::Cancelled;
    const CServiceOrder key = OrderKey(job.orderNumber);
    m_data.RefreshOrder(key);
    m_data.SyncActivities(key);
    m_data.SyncAssignments(key);
    activity.asln = 0;
    // The bar goes on the proposed engineer's row: it shows that engineer's line.
    m_data.LoadAssignmentLine(activity, proposal.engineer);
    if (activity.asln < 1)
        return Outcome::Ended;
    m_data.LoadLineFields(activity);
    activity.emno = proposal.engineer;
    Step(IDS_UPDATING_DATA);
    m_data.SyncEngineers(key);
    return std::nullopt;
}
