#include "board/CChangeSequence.h"

#include "document/CPlandoraDoc.h"
#include "erp/CRecordTakeOver.h"
#include "chart/CGanttChart.h"
#include "chart/CViewProgress.h"
#include "model/PlanningHorizon.h"
#include "model/ValueConversions.h"
#include "platform/ui/CBusyGuard.h"
#include "platform/ui/CResources.h"
#include "platform/ui/WindowConstants.h"
#include "res/Resource.h"
#include "appui/ShowMessage.h"

#include <algorithm>
#include <exception>

namespace {

constexpr int kStartsTooEarly = 1;
constexpr int kEndsTooLate = 2;
} // namespace

// The keys of the item's bar and of the two rows, captured once the item is read.
struct CChangeSequence::Keys
{
    ChangeItemKind kind = ChangeItemKind::Order;
    bool hasBar = false;
    CString user1;
    CString user2;
    CString user3;
    CString user4;
    int barRow = -1;
    CString barRowKey;
    CString barRowName;
    int oldRow = -1;
    CString oldRowKey;
    CString oldRowName;
    int newRow = -1;
    CString newRowKey;
    CString newRowName;
};

CChangeSequence::CChangeSequence(CGanttChart &chart, CPlandoraDoc &doc, CBusyCount *busy, IQueueList *queue)
    : m_chart(chart), m_doc(doc), m_busy(busy), m_queue(queue)
{
}

CChangeSequence::~CChangeSequence() = default;

CChangeResult CChangeSequence::Run(const CChangeEntry &entry, const CChangeHooks &hooks, CChangeContext &context)
{
    CBusyGuard busy(m_busy);
    // Every write of the change, the read-backs' included, counts towards one notice.
    const CRefusedWriteNotice notice(m_doc.m_writes);
    context.stop = ChangeStop::None;
    context.writeFailed = false;
    bool done = false;
    try {
        done = RunSteps(entry, hooks, context);
    } catch (const std::exception &) {
        // A control that refuses a call ends the change where it got; what was written
        // stays written, and the caller is told it was not carried out unless the ERP was.
        if (context.stop == ChangeStop::None && context.erpReturn.IsEmpty())
            context.stop = ChangeStop::ItemGone;
    }
    if (hooks.end)
        hooks.end(context, done);
    m_progress.reset();
    m_keys.reset();
    m_planReadBack.reset();
    return {done, context.writeFailed, context.stop};
}

bool CChangeSequence::RunSteps(const CChangeEntry &entry, const CChangeHooks &hooks, CChangeContext &context)
{
    if (hooks.readItem && !hooks.readItem(context)) {
        context.stop = ChangeStop::ItemGone;
        return false;
    }
    CaptureKeys(entry, context);
    // The board's own rules first, so that a target they refuse is told as they tell it
    // wherever it lies; then the horizon, past whose days the target is refused silently.
    if (entry.ruleChecks && hooks.checkRules && !hooks.checkRules(context))
        return Fail(entry, hooks, context, ChangeStop::Refused);
    if (entry.startInHorizon
        && PlanningHorizon::StartsOutside(context.start, m_doc.m_settings.pbst, m_doc.m_settings.pbet))
        return Fail(entry, hooks, context, ChangeStop::Refused);
    if (!AskQuestion(entry, context))
        return Fail(entry, hooks, context, ChangeStop::Question);
    if (hooks.afterQuestion && !hooks.afterQuestion(context))
        return Fail(entry, hooks, context, ChangeStop::Refused);
    if (!entry.progressText.IsEmpty()) {
        m_progress = m_progressFactory ? m_progressFactory() : std::make_unique<CViewProgress>();
        if (m_progress)
            m_progress->Begin(2, 1, entry.progressText);
    }
    if (m_keys->hasBar && FindItemBar(entry, context) < 0) {
        context.stop = ChangeStop::ItemGone;
        return false;
    }
    if (!AskOverlap(entry, context))
        return Fail(entry, hooks, context, ChangeStop::OverlapNo);
    if (m_progress && !entry.progressStepText.IsEmpty())
        m_progress->Step(entry.progressStepText); // its Cancel is not looked at
    // Nothing goes to the ERP for an item whose bar went while the questions were open.
    if (m_keys->hasBar && FindItemBar(entry, context) < 0) {
        context.stop = ChangeStop::ItemGone;
        return false;
    }
    if (!CallErp(entry, context)) {
        TellNotDone(entry, context);
        return Fail(entry, hooks, context, ChangeStop::ErpFailed);
    }
    // The ERP carried the change out, but its answer holds no record of the item (cut
    // short, or another item's): nothing is taken from it, and the item as the ERP now
    // holds it is read back instead.
    if (!AnswerHoldsItem(entry, context)) {
        switch (ReadItemBack(entry, context)) {
        case ReadBack::CarriedOut:
            break;
        case ReadBack::NotCarriedOut:
            TellNotDone(entry, context);
            return Fail(entry, hooks, context, ChangeStop::ErpFailed);
        case ReadBack::Unread:
            // What the ERP made of the item is unknown here: the board keeps what it
            // showed, and the planner hears that the planning data lags behind the ERP.
            m_doc.m_writes.NoteNotStored();
            return Fail(entry, hooks, context, ChangeStop::ErpFailed);
        }
    }
    RunDoneSteps(entry, hooks, context);
    return true;
}

void CChangeSequence::TellNotDone(const CChangeEntry &entry, const CChangeContext &context) const
{
    if (entry.notSavedId == 0)
        return;
    // An entry that tells refusals tells every answer that is not done, the lost connection's
    // included. Otherwise the message tells only a call that did not run, which the
    // lost-connection message has told already.
    const bool told = entry.refusalTold || (IsFailedCall(context.erpReturn) && !context.connectionLossTold);
    if (told)
        ShowMessageId(entry.notSavedId, MessageKindWarning, MB_OK);
}

// --- Keys ------------------------------------------------------------------------------

void CChangeSequence::CaptureKeys(const CChangeEntry &entry, const CChangeContext &context)
{
    m_keys = std::make_unique<Keys>();
    Keys &keys = *m_keys;
    keys.kind = entry.kind;
    auto rowKey = [&](int row, CString &key, CString &name) {
        if (row >= 0 && row < m_chart.GetRowCount())
            m_chart.GetRowKeyAndName(row, key, name);
    };
    keys.oldRow = context.oldRow;
    rowKey(keys.oldRow, keys.oldRowKey, keys.oldRowName);
    keys.newRow = context.newRow;
    rowKey(keys.newRow, keys.newRowKey, keys.newRowName);
    if (context.bar < 0 || context.bar >= m_chart.GetBlockCount())
        return;
    keys.hasBar = true;
    keys.user1 = m_chart.GetBlockUser1(context.bar);
    keys.user2 = m_chart.GetBlockUser2(context.bar);
    keys.user3 = m_chart.GetBlockUser3(context.bar);
    keys.user4 = m_chart.GetBlockUser4(context.bar);
    keys.barRow = m_chart.GetBlockRow(context.bar);
    rowKey(keys.barRow, keys.barRowKey, keys.barRowName);
}

int CChangeSequence::FindRowByKey(int row, const CString &key) const
{
    if (row < 0)
        return -1;
    const Keys &keys = *m_keys;
    const CString &name = row == keys.newRow && key == keys.newRowKey ? keys.newRowName
        : row == keys.oldRow && key == keys.oldRowKey                  ? keys.oldRowName
                                                                       : keys.barRowName;
    auto matches = [&](int candidate) {
        CString candidateKey;
        CString candidateName;
        m_chart.GetRowKeyAndName(candidate, candidateKey, candidateName);
        return candidateKey == key && candidateName == name;
    };
    if (row < m_chart.GetRowCount() && matches(row))
        return row;
    for (int candidate = 0; candidate < m_chart.GetRowCount(); ++candidate) {
        if (matches(candidate))
            return candidate;
    }
    return -1;
}

bool CChangeSequence::BarHasKeys(int bar) const
{
    if (bar < 0 || bar >= m_chart.GetBlockCount())
        return false;
    const Keys &keys = *m_keys;
    if (m_chart.GetBlockUser1(bar) != keys.user1)
        return false;
    switch (keys.kind) {
    case ChangeItemKind::Order:
        break;
    case ChangeItemKind::Activity:
        if (m_chart.GetBlockUser2(bar) != keys.user2 || m_chart.GetBlockUser4(bar) != keys.user4)
            return false;
        break;
    case ChangeItemKind::Planned:
        if (m_chart.GetBlockUser2(bar) != keys.user2 || m_chart.GetBlockUser3(bar) != keys.user3)
            return false;
        break;
    }
    return true;
}

bool CChangeSequence::CameFromBar(const CChangeContext &context) const
{
    return m_keys ? m_keys->hasBar : context.bar >= 0;
}

int CChangeSequence::FindItemBar(const CChangeEntry & /*entry*/, CChangeContext &context)
{
    if (!m_keys)
        return context.bar;
    Keys &keys = *m_keys;
    if (keys.oldRow >= 0)
        context.oldRow = keys.oldRow = FindRowByKey(keys.oldRow, keys.oldRowKey);
    if (keys.newRow >= 0)
        context.newRow = keys.newRow = FindRowByKey(keys.newRow, keys.newRowKey);
    if (!keys.hasBar)
        return -1;
    keys.barRow = FindRowByKey(keys.barRow, keys.barRowKey);
    if (keys.barRow < 0) {
        context.bar = -1;
        return -1;
    }
    if (BarHasKeys(context.bar) && m_chart.GetBlockRow(context.bar) == keys.barRow)
        return context.bar;
    context.bar = -1;
    for (int bar = m_chart.NextBlockOfRow(-1, keys.barRow); bar != -1; bar = m_chart.NextBlockOfRow(bar, keys.barRow)) {
        if (BarHasKeys(bar)) {
            context.bar = bar;
            break;
        }
    }
    return context.bar;
}

// --- Questions -------------------------------------------------------------------------

int CChangeSequence::CheckWindow(const CChangeEntry &entry, const CChangeContext &context) const
{
    switch (entry.kind) {
    case ChangeItemKind::Order:
        return m_chart.CheckOrderWindow(context.order);
    case ChangeItemKind::Activity:
        return m_chart.CheckActivityWindow(context.activity);
    case ChangeItemKind::Planned:
        return m_chart.CheckPlannedWindow(context.plan);
    }
    return 0;
}

bool CChangeSequence::AskQuestion(const CChangeEntry &entry, CChangeContext &context)
{
    if (entry.questionId == 0)
        return true;
    CString text;
    if (entry.dateWindow) {
        const int window = CheckWindow(entry, context);
        if (window == kStartsTooEarly)
            text = AfxLoadString(IDS_STARTS_BEFORE_EARLIEST) + "\n";
        else if (window == kEndsTooLate)
            text = AfxLoadString(IDS_ENDS_AFTER_LATEST) + "\n";
    }
    text += AfxLoadString(entry.questionId);
    return ShowMessage(text, MessageKindInformation, MB_YESNO) == IDYES;
}

bool CChangeSequence::AskOverlap(const CChangeEntry &entry, CChangeContext &context)
{
    if (!entry.overlapQuestion || context.bar < 0)
        return true;
    CString text;
    if (!m_chart.GetOverlapText(context.bar, text))
        return true;
    return ShowMessage(text, MessageKindWarning, MB_YESNO) == IDYES;
}

bool CChangeSequence::Fail(const CChangeEntry &entry, const CChangeHooks &hooks, CChangeContext &context,
                           ChangeStop stop)
{
    context.stop = stop;
    if (entry.failureAction != ChangeFailureAction::PutBack || !hooks.putBack)
        return false;
    // A bar that went meanwhile has nothing to go back to.
    if (m_keys && m_keys->hasBar && FindItemBar(entry, context) < 0)
        return false;
    hooks.putBack(context, stop);
    return false;
}

// --- The ERP call ----------------------------------------------------------------------

bool CChangeSequence::CallErp(const CChangeEntry &entry, CChangeContext &context)
{
    CErpServiceSession &erp = m_doc.m_erpSession;
    const long start = OleDateTimeToTime(context.start);
    const long finish = OleDateTimeToTime(context.finish);
    context.outputText.Empty();
    context.secondText.Empty();
    switch (entry.erpFunction) {
    case ChangeErpFunction::RescheduleOrder:
        context.erpReturn = erp.RescheduleOrder(context.order, context.from, context.to, start, finish,
                                                context.orderFlag, &context.outputText, &context.secondText);
        break;
    case ChangeErpFunction::RescheduleActivity:
        context.erpReturn = erp.RescheduleActivity(context.activity, context.from, context.to, start, finish,
                                                   &context.outputText, &context.secondText);
        break;
    case ChangeErpFunction::RescheduleActivityWithCopy:
        context.erpReturn = erp.RescheduleActivityWithCopy(context.activity, context.from, context.to, start, finish,
                                                           &context.outputText, &context.secondText);
        break;
    case ChangeErpFunction::ReschedulePlanned:
        context.erpReturn = erp.ReschedulePlannedActivity(context.plan, start, finish, &context.outputText);
        break;
    case ChangeErpFunction::ReschedulePlannedWithDuration:
        context.erpReturn =
            erp.ReschedulePlannedActivityWithDuration(context.plan, start, finish, &context.outputText);
        break;
    case ChangeErpFunction::SetAppointment:
        if (entry.kind == ChangeItemKind::Activity) {
            CServiceOrder order;
            order.orno = context.activity.orno;
            context.erpReturn =
                erp.SetAppointment(order, context.activity.acln, context.activity.asta, context.itemFlag);
        } else {
            context.erpReturn = erp.SetAppointment(context.order, 0, context.order.osta, context.itemFlag);
        }
        break;
    case ChangeErpFunction::ReleaseOrder:
        context.erpReturn =
            erp.ReleaseOrder(context.order, context.to, start, finish, &context.outputText, &context.secondText);
        break;
    case ChangeErpFunction::ReleaseActivity:
        context.erpReturn = erp.ReleaseActivity(context.activity, context.to, start, finish, &context.outputText,
                                                &context.secondText);
        break;
    case ChangeErpFunction::InterruptOrder:
        context.erpReturn = erp.InterruptOrder(context.order, context.order.osta, context.itemFlag);
        break;
    case ChangeErpFunction::RemoveOnlyHeaderEngineer:
        context.erpReturn = erp.RemoveOnlyHeaderEngineer(context.order);
        break;
    case ChangeErpFunction::RemoveAllEngineers:
        context.erpReturn = erp.RemoveAllEngineers(context.order);
        break;
    case ChangeErpFunction::RemoveEngineerForActivity:
        context.erpReturn = erp.RemoveEngineerForActivity(context.activity, context.from.emno, &context.secondText);
        break;
    case ChangeErpFunction::TransferPlans:
        context.erpReturn = erp.TransferPlansToServiceOrder();
        break;
    }
    context.connectionLossTold = erp.ConnectionLossTold();
    switch (entry.doneRule) {
    case ChangeDoneRule::CallRan:
        return !IsFailedCall(context.erpReturn);
    case ChangeDoneRule::ZeroText:
        return context.erpReturn == "0";
    case ChangeDoneRule::Values:
        break;
    }
    if (IsFailedCall(context.erpReturn))
        return false;
    const long value = StringToLong(context.erpReturn);
    return std::find(entry.doneValues.begin(), entry.doneValues.end(), value) != entry.doneValues.end();
}

bool CChangeSequence::AnswerHoldsItem(const CChangeEntry &entry, const CChangeContext &context)
{
    if (!entry.rebuild)
        return true;
    switch (entry.kind) {
    case ChangeItemKind::Order:
        return CRecordTakeOver::Order(context.outputText, context.order).has_value();
    case ChangeItemKind::Activity:
        return CRecordTakeOver::RescheduledActivity(context.outputText, context.activity).has_value();
    case ChangeItemKind::Planned:
        return CRecordTakeOver::Plan(context.outputText, context.plan).has_value();
    }
    return false;
}

CChangeSequence::ReadBack CChangeSequence::ReadItemBack(const CChangeEntry &entry, CChangeContext &context)
{
    CErpServiceSession &erp = m_doc.m_erpSession;
    auto done = [](const CString &answer) {
        CString text = answer;
        text.Trim();
        return !text.IsEmpty() && !IsFailedCall(text) && StringToLong(text) == 0;
    };
    CString text;
    switch (entry.kind) {
    case ChangeItemKind::Order: {
        if (!done(erp.GetFullOrderDetails(context.order, &text)))
            return ReadBack::Unread;
        const std::optional<CServiceOrder> read = CRecordTakeOver::Order(text, context.order);
        if (!read)
            return ReadBack::Unread;
        CServiceOrder listed = context.order;
        const bool held = m_doc.m_chartOrders.FindOrder(listed) || m_doc.m_queueOrders.FindOrder(listed);
        const bool moved = !held || !SameTime(read->pstm, listed.pstm);
        if (!CarriedOut(read->pstm, read->emno, moved, context))
            return ReadBack::NotCarriedOut;
        context.outputText = text;
        return ReadBack::CarriedOut;
    }
    case ChangeItemKind::Activity: {
        // The line of the engineer the activity went to, which the ERP may have made just now.
        CServiceActivity asked = context.activity;
        CString lines;
        CServiceOrder order;
        order.orno = asked.orno;
        if (!CString(context.to.emno).Trim().IsEmpty() && done(erp.GetAllAssignmentsDetails(order, &lines))) {
            if (const std::optional<int> line = CRecordTakeOver::EngineerLine(lines, asked.acln, context.to.emno))
                asked.asln = *line;
        }
        if (!done(erp.GetFullActivityDetails(asked, &text)))
            return ReadBack::Unread;
        const std::optional<CServiceActivity> read = CRecordTakeOver::Activity(text, asked);
        if (!read)
            return ReadBack::Unread;
        // The line the change began from, as the board holds it.
        CServiceActivity listed = context.activity;
        const bool held =
            m_doc.m_chartActivities.FindActivityExact(listed) || m_doc.m_queueActivities.FindActivity(listed);
        const bool moved = !held || !SameTime(read->pstm, listed.pstm)
                        || !SameTime(read->activityPstm, listed.activityPstm);
        if (!CarriedOut(read->pstm, read->emno, moved, context)
            && !CarriedOut(read->activityPstm, read->emno, moved, context))
            return ReadBack::NotCarriedOut;
        context.outputText = text;
        return ReadBack::CarriedOut;
    }
    case ChangeItemKind::Planned: {
        // The ERP reads out no planned activity; the planning tables it keeps hold it.
        CSpcPlan read = context.plan;
        if (m_doc.m_dataAccess.GetPlan(read) != 1)
            return ReadBack::Unread;
        if (OleDateTimeToTime(read.psct) != OleDateTimeToTime(context.start))
            return ReadBack::NotCarriedOut;
        m_planReadBack = read;
        return ReadBack::CarriedOut;
    }
    }
    return ReadBack::Unread;
}

bool CChangeSequence::SameTime(const COleDateTime &a, const COleDateTime &b)
{
    const bool aValid = a.GetStatus() == COleDateTime::valid;
    const bool bValid = b.GetStatus() == COleDateTime::valid;
    return aValid == bValid && (!aValid || OleDateTimeToTime(a) == OleDateTimeToTime(b));
}

bool CChangeSequence::CarriedOut(const COleDateTime &start, const CString &engineer, bool moved,
                                 const CChangeContext &context)
{
    const CString asked = CString(context.to.emno).Trim();
    if (!asked.IsEmpty() && CString(engineer).Trim() != asked)
        return false;
    if (start.GetStatus() != COleDateTime::valid)
        return false;
    if (OleDateTimeToTime(start) == OleDateTimeToTime(context.start))
        return true;
    // The ERP placed the work by its own rules: the change stands when the item went to the
    // asked engineer from another, or stands elsewhere than the board had it.
    return (!asked.IsEmpty() && CString(context.from.emno).Trim() != asked) || moved;
}

bool CChangeSequence::IsFailedCall(const CString &answer)
{
    CString text = answer;
    text.Trim();
    return text == "-20" || text == "-10";
}

// --- Saved ------------------------------------------------------------------------------

void CChangeSequence::SetAside(const CChangeEntry &entry, CChangeContext &context)
{
    switch (entry.kind) {
    case ChangeItemKind::Order:
        context.setAsideOrder = context.order;
        break;
    case ChangeItemKind::Activity:
        context.setAsideActivity = context.activity;
        break;
    case ChangeItemKind::Planned:
        context.setAsidePlan = context.plan;
        break;
    }
}

void CChangeSequence::Rebuild(const CChangeEntry &entry, CChangeContext &context)
{
    switch (entry.kind) {
    case ChangeItemKind::Order:
        context.order.FromString(context.outputText);
        break;
    case ChangeItemKind::Activity:
        context.activity.FromString(context.outputText);
        break;
    case ChangeItemKind::Planned:
        if (m_planReadBack)
            context.plan = *m_planReadBack;
        else
            context.plan.FromString(context.outputText);
        break;
    }
}

void CChangeSequence::RunDoneSteps(const CChangeEntry &entry, const CChangeHooks &hooks, CChangeContext &context)
{
    if (hooks.beforeRebuild)
        hooks.beforeRebuild(context);
    SetAside(entry, context);
    if (entry.rebuild)
        Rebuild(entry, context);
    bool writesOk = true;
    for (const ChangeDoneStep step : entry.doneSteps) {
        switch (step) {
        case ChangeDoneStep::Chart:
            for (const ChangeShown change : entry.shown)
                Show(entry, change, context);
            break;
        case ChangeDoneStep::Write:
            writesOk = WriteItem(entry.kind, context) && writesOk;
            break;
        case ChangeDoneStep::AssignmentLine:
            writesOk = RunReadBacks(ReadBackAssignmentLine, context) && writesOk;
            break;
        case ChangeDoneStep::ReadBacks:
            writesOk = RunReadBacks(entry.readBacks, context) && writesOk;
            break;
        case ChangeDoneStep::List:
            for (const ChangeShown change : entry.shownAtList)
                Show(entry, change, context);
            break;
        }
    }
    if (entry.lanes)
        RelayoutLanes(entry, context);
    if (hooks.afterDone)
        hooks.afterDone(context);
    // The writes and read-backs may have changed any line of the order, the item's own
    // included (its record from the ERP is not always what the tables hold), and an item
    // command writes in its afterDone step: every line shows as stored once everything is
    // written.
    Show(entry, ChangeShown::StoredLinesShown, context);
    if (!writesOk)
        context.writeFailed = true;
}

bool CChangeSequence::WriteItem(ChangeItemKind kind, CChangeContext &context)
{
    CPlanningWrites &writes = m_doc.m_writes;
    switch (kind) {
    case ChangeItemKind::Order:
        return writes.WriteOrder(context.order) == WriteOutcome::Done;
    case ChangeItemKind::Activity:
        // The ERP moved no line but the one its answer names, which the entry's line step or
        // read-backs write: every other line keeps its times.
        return writes.WriteActivityKeepingLines(context.activity) == WriteOutcome::Done;
    case ChangeItemKind::Planned:
        return writes.WritePlanned(context.plan) == WriteOutcome::Done;
    }
    return false;
}

bool CChangeSequence::RunReadBacks(unsigned readBacks, CChangeContext &context)
{
    // The read-backs go by the order number of the item.
    CServiceOrder order;
    order.orno = !context.order.orno.IsEmpty() ? context.order.orno : context.activity.orno;
    bool ok = true;
    if (readBacks & ReadBackRefreshOrder)
        ok = m_doc.RefreshOrderFromErp(order) != 0 && ok;
    if (readBacks & ReadBackRefreshSavedOrder)
        ok = m_doc.RefreshSavedOrderFromErp(order) != 0 && ok;
    if (readBacks & ReadBackOrderActivities)
        ok = m_doc.SyncOrderActivitiesFromErp(order) != 0 && ok;
    if (readBacks & ReadBackOrderAssignments)
        ok = m_doc.SyncOrderAssignmentsFromErp(order) != 0 && ok;
    if (readBacks & ReadBackEngineerDetails)
        ok = m_doc.SyncEngineerDetailsFromErp(order) != 0 && ok;
    if (readBacks & ReadBackAssignmentLine)
        ok = m_doc.m_writes.WriteAssignmentLine(context.activity) == WriteOutcome::Done && ok;
    return ok;
}

void CChangeSequence::RelayoutLanes(const CChangeEntry &entry, CChangeContext &context)
{
    const int bar = FindItemBar(entry, context);
    if (bar < 0 || context.newRow < 0)
        return;
    const COleDateTime start = m_chart.GetBlockStartTime(bar);
    const COleDateTime end = m_chart.GetBlockEndTime(bar);
    CString key;
    CString name;
    m_chart.GetRowKeyAndName(context.newRow, key, name);
    const int oldRow = context.oldRow >= 0 ? context.oldRow : context.newRow;
    m_chart.RelayoutRowLanes(oldRow, key, name, context.newRow, start, end);
}
