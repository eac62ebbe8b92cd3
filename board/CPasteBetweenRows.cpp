// A bar cut from one engineer row pasted onto another (or onto its own at another time):
// the item is re-read by its keys, the planner confirms, the bar leaves its source row,
// the ERP reschedules the item from the source engineer to the target engineer with its
// duration kept, and the rebuilt item is stored and drawn on the target row. A failed
// reschedule puts the bar back on its source row.
//
// The planner answered "Save Order?" and nothing more: the paste asks the ERP for the
// reschedule alone. An order interrupted since it was cut (by this board or elsewhere) is
// rescheduled as it is and stays interrupted; its bar is drawn on the target row where the
// planner put it, as an activity of an interrupted order is (a load of orders by engineer
// lists an interrupted order in the queue).

#include "board/CPlandoraView.h"

#include "board/CChangeSequence.h"
#include "board/CClipboardRecord.h"
#include "board/IBoardFrame.h"
#include "document/CPlandoraDoc.h"
#include "model/ViewMode.h"
#include "platform/afx/COleDateTimeSpan.h"
#include "platform/ui/WindowConstants.h"
#include "res/Resource.h"
#include "appui/ShowMessage.h"

namespace {

bool IsDate(const COleDateTime &date)
{
    return date.GetStatus() == COleDateTime::valid;
}

// The planned length a pasted item keeps. An item whose planned times are gone since the cut
// (its bar went to the queue meanwhile) keeps none: its start is sent as its finish too, and
// the ERP gives it its duration.
COleDateTimeSpan PlannedLength(const COleDateTime &start, const COleDateTime &finish)
{
    if (!IsDate(start) || !IsDate(finish) || finish < start)
        return COleDateTimeSpan();
    return finish - start;
}

// What a paste between rows does differently for an order and for an activity: the entry's
// values, the chart's look-ups of the item's bar, how the item is read, and when it takes
// its times. Which source bars go is CPlandoraView::TakeSourceBars, per kind below.
template <class Record>
struct BetweenRows;

template <>
struct BetweenRows<CServiceOrder>
{
    static constexpr int questionId = IDS_SAVE_ORDER;
    static constexpr ChangeErpFunction erpFunction = ChangeErpFunction::RescheduleOrder;
    static std::vector<long> DoneValues() { return {0}; }
    static constexpr unsigned readBacks = ReadBackOrderActivities | ReadBackOrderAssignments;
    // The bar is drawn on the target row; the order is no queue item.
    static std::vector<ChangeShown> Shown() { return {ChangeShown::BarAdded, ChangeShown::LeftQueue}; }
    static constexpr int notSavedId = IDS_ORDER_NOT_SAVED;
    static constexpr int alreadyAssignedId = IDS_ORDER_ALREADY_ASSIGNED;
    static constexpr auto RowHas = &CGanttChart::RowHasOrder;
    static constexpr auto FindBar = &CGanttChart::FindBarOnRow;
    static constexpr auto AddBar = &CGanttChart::AddOrderBarToRow;

    static bool Read(CPlandoraDoc &doc, const CClipboardRecord &record, bool, CServiceOrder &order)
    {
        order.orno = record.m_orno;
        if (!doc.m_dataAccess.GetOrder(order))
            return false;
        doc.m_dataAccess.LoadAssignedOrder(order);
        return true;
    }
    // The order takes its times when it is read: from the click time, with its duration.
    static void TimesAtRead(const IBoardFrame &frame, const COleDateTime &time, CChangeContext &context)
    {
        const CServiceOrder &order = context.order;
        context.orderFlag = IsDate(order.astm) && IsDate(order.aftm) && !frame.IsPlannedProgress() ? 1 : 0;
        context.start = time;
        context.finish = time + PlannedLength(order.pstm, order.pftm);
    }
    static void TimesAfterBarsTaken(CPlandoraDoc &, const COleDateTime &, CChangeContext &, CServiceOrder &) {}
};

template <>
struct BetweenRows<CServiceActivity>
{
    static constexpr int questionId = IDS_SAVE_ACTIVITY;
    static constexpr ChangeErpFunction erpFunction = ChangeErpFunction::RescheduleActivity;
    static std::vector<long> DoneValues() { return {0, 10}; }
    static constexpr unsigned readBacks = ReadBackRefreshOrder | ReadBackAssignmentLine;
    // Before the new bar is drawn, the oldest other bar of the same order and line shows the
    // rebuilt dates.
    static std::vector<ChangeShown> Shown()
    {
        return {ChangeShown::TwinTakesRecord, ChangeShown::BarAdded, ChangeShown::LeftQueue};
    }
    static constexpr int notSavedId = IDS_ACTIVITY_NOT_SAVED_BETWEEN_ROWS;
    static constexpr int alreadyAssignedId = IDS_ACTIVITY_ALREADY_ASSIGNED;
    static constexpr auto RowHas = &CGanttChart::RowHasActivity;
    static constexpr auto FindBar = &CGanttChart::FindActivityBarOnRow;
    static constexpr auto AddBar = &CGanttChart::AddActivityBarToRow;

    static bool Read(CPlandoraDoc &doc, const CClipboardRecord &record, bool ownRow, CServiceActivity &activity)
    {
        activity.orno = record.m_orno;
        activity.acln = record.m_acln;
        if (!doc.m_dataAccess.LoadActivity(&activity))
            return false;
        activity.asln = record.m_asln;
        // Pasted back onto its own engineer, a rejected assignment stays where it is.
        if (ownRow) {
            CServiceActivity probe = activity;
            if (doc.m_chartActivities.FindActivityExact(probe))
                activity = probe;
            if (IsDate(activity.rjtm))
                return false;
        }
        return true;
    }
    // The activity starts at the click time; its length is known once its source bars are off.
    static void TimesAtRead(const IBoardFrame &, const COleDateTime &time, CChangeContext &context)
    {
        context.start = time;
    }
    // The activity takes its times once its source bars are off: as the chart's list holds
    // it, from the click time, with its duration.
    static void TimesAfterBarsTaken(CPlandoraDoc &doc, const COleDateTime &time, CChangeContext &context,
                                    CServiceActivity &working)
    {
        CServiceActivity &activity = context.activity;
        CServiceActivity probe = activity;
        if (doc.m_chartActivities.FindActivityExact(probe))
            activity = probe;
        working = activity;
        context.start = time;
        // The line's times; an activity without a line any more has its own.
        context.finish = time
            + (IsDate(activity.pstm) ? PlannedLength(activity.pstm, activity.pftm)
                                     : PlannedLength(activity.activityPstm, activity.activityPftm));
    }
};

} // namespace

void CPlandoraView::PasteBetweenRows(CClipboardRecord &record)
{
    IBoardFrame *frame = GetBoardFrame();
    if (!frame || !GetPlandoraDoc())
        return;
    CBusyGuard busy(frame->GetBusyCount());
    CServiceEmployee target;
    if (!PasteTargetReady(m_selectedRow, m_selectedTime, true, &target))
        return;
    if (record.m_viewMode == ViewMode::OrdersByEngineer)
        PasteItemBetweenRows<CServiceOrder>(record, target);
    else if (ShowsEngineerActivities(record.m_viewMode))
        PasteItemBetweenRows<CServiceActivity>(record, target);
}

template <class Record>
void CPlandoraView::PasteItemBetweenRows(const CClipboardRecord &record, const CServiceEmployee &target)
{
    using Kind = BetweenRows<Record>;
    IBoardFrame &frame = *GetBoardFrame();
    CPlandoraDoc &doc = *GetPlandoraDoc();
    const COleDateTime time = m_selectedTime;
    const bool ownRow = target.emno == record.m_rowEngineer;
    Record working;        // the item as read, for a put-back
    int takenFromRow = -1; // the row whose bar the paste took, for a put-back

    CChangeEntry entry;
    entry.kind = KindOf<Record>();
    entry.questionId = Kind::questionId;
    entry.erpFunction = Kind::erpFunction;
    entry.doneValues = Kind::DoneValues();
    entry.readBacks = Kind::readBacks;
    entry.doneSteps = {ChangeDoneStep::Write, ChangeDoneStep::ReadBacks, ChangeDoneStep::Chart};
    entry.shown = Kind::Shown();
    entry.notSavedId = Kind::notSavedId;
    entry.startInHorizon = true;
    entry.failureAction = ChangeFailureAction::PutBack;

    CChangeSequence sequence(m_chart, doc, &frame.GetBusyCount(), frame.GetQueueList());
    CChangeHooks hooks;
    hooks.readItem = [&](CChangeContext &context) {
        Record &item = context.Item<Record>();
        if (!Kind::Read(doc, record, ownRow, item))
            return false;
        working = item;
        context.from.emno = record.m_rowEngineer;
        context.to = target;
        context.newRow = m_selectedRow;
        context.oldRow = FindEngineerRow(record.m_rowEngineer);
        Kind::TimesAtRead(frame, time, context);
        return true;
    };
    hooks.afterQuestion = [&](CChangeContext &context) {
        const Record &item = context.Item<Record>();
        const int targetRow = FindEngineerRow(target.emno);
        if (targetRow >= 0 && (m_chart.*Kind::RowHas)(targetRow, item)) {
            if (!ownRow) {
                ShowMessageId(Kind::alreadyAssignedId, MessageKindInformation, MB_OK);
                return false;
            }
            RemovePastedBar((m_chart.*Kind::FindBar)(targetRow, item));
            takenFromRow = targetRow;
        }
        if (const int sourceRow = TakeSourceBars(record, targetRow, item, working); sourceRow >= 0)
            takenFromRow = sourceRow;
        Kind::TimesAfterBarsTaken(doc, time, context, working);
        return true;
    };
    hooks.putBack = [&](CChangeContext &, ChangeStop stop) {
        if (stop != ChangeStop::ErpFailed || takenFromRow < 0)
            return;
        m_chart.SetAutoRedraw(false);
        (m_chart.*Kind::AddBar)(takenFromRow, working);
        m_chart.SetAutoRedraw(true);
    };

    CChangeContext context;
    sequence.Run(entry, hooks, context);
}

int CPlandoraView::TakeSourceBars(const CClipboardRecord &record, int targetRow, const CServiceOrder &order,
                                  const CServiceOrder &asRead)
{
    // The bar leaves the row it was cut from; when the order has gone to another engineer
    // since (the assistant, another board), it leaves that engineer's row instead.
    for (const CString &engineer : {record.m_rowEngineer, asRead.emno}) {
        const int sourceRow = FindEngineerRow(engineer);
        const int bar = sourceRow >= 0 && sourceRow != targetRow ? m_chart.FindBarOnRow(sourceRow, order) : -1;
        if (bar >= 0) {
            RemovePastedBar(bar);
            return sourceRow;
        }
    }
    return -1;
}

int CPlandoraView::TakeSourceBars(const CClipboardRecord &record, int, const CServiceActivity &activity,
                                  const CServiceActivity &)
{
    // Twice: a second bar of the same assignment line on the source row goes too.
    int taken = -1;
    for (int pass = 0; pass < 2; ++pass) {
        const int sourceRow = FindEngineerRow(record.m_rowEngineer);
        const int bar = sourceRow >= 0 ? m_chart.FindActivityBarOnRow(sourceRow, activity) : -1;
        if (bar >= 0) {
            RemovePastedBar(bar);
            taken = sourceRow;
        }
    }
    return taken;
}
