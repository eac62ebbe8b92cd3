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
    Outcome outcome = Outcome::Ended;
    const bool orders = job.viewMode == ViewMode::OrdersByEngineer;
    switch (job.code) {
    case AssistantJob::EngineerForBar:
        outcome = orders ? EngineerForOrderBar(job, proposal) : EngineerForActivityBar(job, proposal);
        break;
    case AssistantJob::OrderForRow:
        outcome = orders ? OrderForEngineerRow(job, proposal) : ActivityForEngineerRow(job, proposal);
        break;
    case AssistantJob::EngineerForQueueRow:
        outcome = orders ? EngineerForQueueOrder(job, proposal) : EngineerForQueueActivity(job, proposal);
        break;
    default:
        break;
    }
    EndSteps();
    if (outcome == Outcome::ScreenSkipped && m_showStatus)
        m_showStatus(AfxLoadString(NotShownStatus));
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

bool CAssistantJobApply::ScreenShowsMode(const AssistantJob &job) const
{
    return !m_viewMode || m_viewMode() == job.viewMode;
}

// The chart, the queue's rows and the document's lists change only through the board's one
// update routine, which finds the bars and the rows again by their keys.
void CAssistantJobApply::Show(ChangeItemKind kind, std::initializer_list<ChangeShown> changes,
                              CChangeContext &context)
{
    if (!m_chart)
        return;
    CChangeEntry entry;
    entry.kind = kind;
    CChangeSequence sequence(*m_chart, m_doc, &m_busy, m_queue);
    for (ChangeShown change : changes)
        sequence.Show(entry, change, context);
}

// --- Job 0: a new engineer for the selected bar ---------------------------------------------

CAssistantJobApply::Outcome CAssistantJobApply::EngineerForOrderBar(const AssistantJob &job,
                                                                    const AssistantProposal &proposal)
{
    if (!BeginSteps())
        return Outcome::Cancelled;
    Step(IDS_UPDATING_DATA);
    if (m_progress && m_progress->IsCancelled())
        return Outcome::Cancelled;

    // The write stores every column of the order, so it starts from a whole record: the
    // chart's copy, which holds what the load gave the bar, or the stored row when the
    // chart no longer holds the order (another view mode, a reload without it). The
    // completion below adds only the joined fields. An order that cannot be read is not
    // written at all.
    CServiceOrder order = OrderKey(job.orderNumber);
    if (!m_doc.m_chartOrders.FindOrder(order) && !m_data.GetOrder(order))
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
    m_data.SyncActivities(key);
    m_data.SyncAssignments(key);
    m_data.SyncEngineers(key);
    Step(IDS_UPDATING_SCREEN);
    if (!ScreenShowsMode(job))
        return Outcome::ScreenSkipped;

    // The bar is looked for on the row of its engineer now, not by the index it had.
    CChangeContext context;
    context.order = order;
    context.oldRow = FindEngineerRow(job.engineer);
    context.bar = context.oldRow >= 0 ? m_chart->FindBarOnRow(context.oldRow, order) : -1;
    if (SameEngineer(proposal.engineer, job.engineer)) {
        if (context.bar < 0)
            return Outcome::ScreenSkipped;
        Show(ChangeItemKind::Order, {ChangeShown::BarTakesRecord}, context);
        return Outcome::Applied;
    }
    context.newRow = FindEngineerRow(proposal.engineer);
    if (context.newRow < 0) {
        ShowEngineerNotShown();
        return Outcome::NotVisible;
    }
    if (context.bar < 0)
        return Outcome::ScreenSkipped;
    Show(ChangeItemKind::Order, {ChangeShown::BarRedrawnOnRow}, context);
    return Outcome::Applied;
}

CAssistantJobApply::Outcome CAssistantJobApply::EngineerForActivityBar(const AssistantJob &job,
                                                                       const AssistantProposal &proposal)
{
    if (!BeginSteps())
        return Outcome::Cancelled;
    Step(IDS_UPDATING_DATA);
    if (m_progress && m_progress->IsCancelled())
        return Outcome::Cancelled;

    CServiceActivity activity;
    activity.orno = job.orderNumber;
    activity.acln = job.activityLine;
    activity.asln = job.assignmentLine;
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
    Step(IDS_UPDATING_SCREEN);
    if (!ScreenShowsMode(job))
        return Outcome::ScreenSkipped;

    CServiceActivity barKey;
    barKey.orno = job.orderNumber;
    barKey.acln = job.activityLine;
    barKey.asln = job.assignmentLine;
    CChangeContext context;
    context.activity = activity;
    context.oldRow = FindEngineerRow(job.engineer);
    context.bar = context.oldRow >= 0 ? m_chart->FindActivityBarOnRow(context.oldRow, barKey) : -1;
    if (SameEngineer(proposal.engineer, job.engineer)) {
        if (context.bar < 0)
            return Outcome::ScreenSkipped;
        Show(ChangeItemKind::Activity, {ChangeShown::BarTakesRecord, ChangeShown::StoredLinesShown}, context);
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
    context.activity.emno = proposal.engineer;
    Show(ChangeItemKind::Activity, {ChangeShown::BarRedrawnOnRow, ChangeShown::StoredLinesShown}, context);
    return Outcome::Applied;
}

// --- Job 1: a new order or activity for the current engineer row ----------------------------

CAssistantJobApply::Outcome CAssistantJobApply::OrderForEngineerRow(const AssistantJob &job,
                                                                    const AssistantProposal &proposal)
{
    if (!BeginSteps())
        return Outcome::Cancelled;
    const CServiceOrder key = OrderKey(proposal.orderNumber);
    m_data.RefreshOrder(key);
    CServiceOrder order = key;
    m_data.GetOrder(order);
    order.orno = proposal.orderNumber;
    if (WithoutTrailingBlanks(order.emno).IsEmpty() || !SameEngineer(order.emno, job.engineer))
        return Outcome::Ended;
    Step(IDS_UPDATING_DATA);
    m_data.SyncActivities(key);
    m_data.SyncAssignments(key);
    m_data.SyncEngineers(key);
    Step(IDS_UPDATING_SCREEN);
    if (!ScreenShowsMode(job))
        return Outcome::ScreenSkipped;

    // The order leaves the queue for the engineer's row, and the document's lists with it:
    // the queue's list would bring it back as a row with the next filter or its undoing, and
    // the later commands on the bar read the chart's list.
    CChangeContext context;
    context.order = order;
    context.newRow = FindEngineerRow(job.engineer);
    Show(ChangeItemKind::Order, {ChangeShown::QueueItemCharted}, context);
    return context.newRow < 0 ? Outcome::ScreenSkipped : Outcome::Applied;
}

CAssistantJobApply::Outcome CAssistantJobApply::ActivityForEngineerRow(const AssistantJob &job,
                                                                       const AssistantProposal &proposal)
{
    if (!BeginSteps())
        return Outcome::Cancelled;
    const CServiceOrder key = OrderKey(proposal.orderNumber);
    m_data.RefreshOrder(key);
    m_data.SyncAssignments(key);
    CServiceActivity activity;
    activity.orno = proposal.orderNumber;
    activity.acln = proposal.activityLine;
    m_data.LoadActivity(activity);
    activity.orno = proposal.orderNumber;
    activity.acln = proposal.activityLine;
    activity.asln = 0;
    m_data.LoadAssignmentLine(activity);
    if (activity.asln < 1)
        return Outcome::Ended;
    m_data.LoadLineFields(activity);
    Step(IDS_UPDATING_DATA);
    Step(IDS_UPDATING_SCREEN);
    if (!ScreenShowsMode(job))
        return Outcome::ScreenSkipped;

    // The activity leaves the queue for the engineer's row: the document's lists with it.
    CChangeContext context;
    context.activity = activity;
    context.newRow = FindEngineerRow(job.engineer);
    Show(ChangeItemKind::Activity, {ChangeShown::QueueItemCharted}, context);
    return context.newRow < 0 ? Outcome::ScreenSkipped : Outcome::Applied;
}

// --- Job 2: a new engineer for the first selected queue row ---------------------------------

CAssistantJobApply::Outcome CAssistantJobApply::EngineerForQueueOrder(const AssistantJob &job,
                                                                      const AssistantProposal &proposal)
{
    if (!BeginSteps())
        return Outcome::Cancelled;
    const CServiceOrder key = OrderKey(job.orderNumber);
    m_data.RefreshOrder(key);
    CServiceOrder stored = key;
    m_data.GetOrder(stored);
    if (WithoutTrailingBlanks(stored.emno).IsEmpty() || !SameEngineer(stored.emno, proposal.engineer))
        return Outcome::Ended;
    Step(IDS_UPDATING_DATA);
    CServiceOrder order = key;
    m_doc.m_queueOrders.FindOrder(order);
    order.emno = proposal.engineer;
    m_data.SyncActivities(key);
    m_data.SyncAssignments(key);
    m_data.SyncEngineers(key);
    Step(IDS_UPDATING_SCREEN);
    if (!ScreenShowsMode(job))
        return Outcome::ScreenSkipped;

    const bool queued = m_queue && m_queue->FindRow(-1, job.orderNumber) >= 0;
    CChangeContext context;
    context.order = order;
    if (!WithoutTrailingBlanks(order.emno).IsEmpty() && order.ityn == 0 && order.pstm.IsValid()) {
        context.newRow = FindEngineerRow(order.emno);
        Show(ChangeItemKind::Order, {ChangeShown::QueueItemCharted}, context);
        if (context.newRow < 0) {
            ShowEngineerNotShown();
            return Outcome::NotVisible;
        }
        return Outcome::Applied;
    }
    // The queue list's copy takes the new engineer, and the row is placed again where the
    // queue's order puts it; a row that went with a reload stays gone.
    Show(ChangeItemKind::Order, {ChangeShown::QueueRowPlacedAgain}, context);
    if (!queued)
        return Outcome::ScreenSkipped;
    m_queue->UpdateFlashingRows(job.viewMode);
    return Outcome::Applied;
}

CAssistantJobApply::Outcome CAssistantJobApply::EngineerForQueueActivity(const AssistantJob &job,
                                                                         const AssistantProposal &proposal)
{
    if (!BeginSteps())
        return Outcome::Cancelled;
    // The activity's record from the ERP comes first: a failed or foreign answer ends the
    // job before anything is written, so the queue keeps the row as it was.
    CServiceActivity activity;
    activity.orno = job.orderNumber;
    activity.acln = job.activityLine;
    activity.asln = job.assignmentLine;
    if (!m_data.ReadActivityFromErp(activity))
        return Outcome::Ended;
    if (m_progress && m_progress->IsCancelled())
        return Outcome::Cancelled;
    const CServiceOrder key = OrderKey(job.orderNumber);
    m_data.RefreshOrder(key);
    m_data.SyncActivities(key);
    m_data.SyncAssignments(key);
    activity.asln = 0;
    m_data.LoadAssignmentLine(activity);
    if (activity.asln < 1)
        return Outcome::Ended;
    m_data.LoadLineFields(activity);
    activity.emno = proposal.engineer;
    Step(IDS_UPDATING_DATA);
    m_data.SyncEngineers(key);
    Step(IDS_UPDATING_SCREEN);
    if (!ScreenShowsMode(job))
        return Outcome::ScreenSkipped;

    const bool queued = m_queue && m_queue->FindRow(-1, job.orderNumber, job.activityLine) >= 0;
    CChangeContext context;
    context.activity = activity;
    if (!WithoutTrailingBlanks(proposal.engineer).IsEmpty() && activity.activityPstm.IsValid()
        && activity.asln > 0) {
        context.newRow = FindEngineerRow(proposal.engineer);
        Show(ChangeItemKind::Activity, {ChangeShown::QueueItemCharted}, context);
        if (context.newRow < 0) {
            ShowEngineerNotShown();
            return Outcome::NotVisible;
        }
        return Outcome::Applied;
    }
    // The row is placed again; the document's queue list keeps its former copy of the
    // activity.
    if (!queued)
        return Outcome::ScreenSkipped;
    Show(ChangeItemKind::Activity, {ChangeShown::QueueRowOnlyPlacedAgain}, context);
    m_queue->UpdateFlashingRows(job.viewMode);
    return Outcome::Applied;
}
