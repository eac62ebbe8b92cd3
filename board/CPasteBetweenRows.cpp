// A bar cut from one engineer row pasted onto another (or onto its own at another time):
// the item is re-read by its keys, the planner confirms, the bar leaves its source row,
// the ERP reschedules the item from the source engineer to the target engineer with its
// duration kept, and the rebuilt item is stored and drawn on the target row. A failed
// reschedule puts the bar back on its source row.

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
        PasteOrderBetweenRows(record, target);
    else if (ShowsEngineerActivities(record.m_viewMode))
        PasteActivityBetweenRows(record, target);
}

// --- Orders ----------------------------------------------------------------------------------

void CPlandoraView::PasteOrderBetweenRows(const CClipboardRecord &record, const CServiceEmployee &target)
{
    IBoardFrame &frame = *GetBoardFrame();
    CPlandoraDoc &doc = *GetPlandoraDoc();
    const COleDateTime time = m_selectedTime;
    CServiceOrder reread; // the order as the database holds it, for a put-back
    int takenFromRow = -1; // the row whose bar the paste took, for a put-back

    CChangeEntry entry;
    entry.kind = ChangeItemKind::Order;
    entry.questionId = IDS_SAVE_ORDER;
    entry.erpFunction = ChangeErpFunction::RescheduleOrder;
    entry.doneValues = {0};
    entry.readBacks = ReadBackOrderActivities | ReadBackOrderAssignments;
    entry.doneSteps = {ChangeDoneStep::Write, ChangeDoneStep::ReadBacks, ChangeDoneStep::Chart};
    // The bar is drawn on the target row; the order is no queue item.
    entry.shown = {ChangeShown::BarAdded, ChangeShown::LeftQueue};
    entry.notSavedId = IDS_ORDER_NOT_SAVED;
    entry.failureAction = ChangeFailureAction::PutBack;

    CChangeHooks hooks;
    hooks.readItem = [&](CChangeContext &context) {
        context.order.orno = record.m_orno;
        if (!doc.m_dataAccess.GetOrder(context.order))
            return false;
        doc.m_dataAccess.LoadAssignedOrder(context.order);
        reread = context.order;
        context.from.emno = record.m_rowEngineer;
        context.to = target;
        context.newRow = m_selectedRow;
        context.oldRow = FindEngineerRow(record.m_rowEngineer);
        const CServiceOrder &order = context.order;
        context.orderFlag = IsDate(order.astm) && IsDate(order.aftm) && !frame.IsPlannedProgress() ? 1 : 0;
        context.start = time;
        context.finish = time + (order.pftm - order.pstm);
        return true;
    };
    hooks.afterQuestion = [&](CChangeContext &context) {
        const int targetRow = FindEngineerRow(target.emno);
        if (targetRow >= 0 && m_chart.RowHasOrder(targetRow, context.order)) {
            if (target.emno != record.m_rowEngineer) {
                ShowMessageId(IDS_ORDER_ALREADY_ASSIGNED, MessageKindInformation, MB_OK);
                return false;
            }
            RemovePastedBar(m_chart.FindBarOnRow(targetRow, context.order));
            takenFromRow = targetRow;
        }
        // The bar leaves the row it was cut from; when the order has gone to another engineer
        // since (the assistant, another board), it leaves that engineer's row instead.
        for (const CString &engineer : {record.m_rowEngineer, reread.emno}) {
            const int sourceRow = FindEngineerRow(engineer);
            const int bar = sourceRow >= 0 && sourceRow != targetRow ? m_chart.FindBarOnRow(sourceRow, context.order) : -1;
            if (bar >= 0) {
                RemovePastedBar(bar);
                takenFromRow = sourceRow;
                break;
            }
        }
        return true;
    };
    hooks.putBack = [&](CChangeContext &, ChangeStop stop) {
        if (stop != ChangeStop::ErpFailed || takenFromRow < 0)
            return;
        m_chart.SetAutoRedraw(false);
        m_chart.AddOrderBarToRow(takenFromRow, reread);
        m_chart.SetAutoRedraw(true);
    };

    CChangeSequence sequence(m_chart, doc, &frame.GetBusyCount(), frame.GetQueueList());
    CChangeContext context;
    sequence.Run(entry, hooks, context);
}

// --- Activities ------------------------------------------------------------------------------

void CPlandoraView::PasteActivityBetweenRows(const CClipboardRecord &record, const CServiceEmployee &target)
{
    IBoardFrame &frame = *GetBoardFrame();
    CPlandoraDoc &doc = *GetPlandoraDoc();
    const COleDateTime time = m_selectedTime;
    const bool ownRow = target.emno == record.m_rowEngineer;
    CServiceActivity working; // the activity as read, for a put-back
    bool sourceBarTaken = false;

    CChangeEntry entry;
    entry.kind = ChangeItemKind::Activity;
    entry.questionId = IDS_SAVE_ACTIVITY;
    entry.erpFunction = ChangeErpFunction::RescheduleActivity;
    entry.doneValues = {0, 10};
    entry.readBacks = ReadBackRefreshOrder | ReadBackAssignmentLine;
    entry.doneSteps = {ChangeDoneStep::Write, ChangeDoneStep::ReadBacks, ChangeDoneStep::Chart};
    // Before the new bar is drawn, the oldest other bar of the same order and line shows the
    // rebuilt dates.
    entry.shown = {ChangeShown::TwinTakesRecord, ChangeShown::BarAdded, ChangeShown::LeftQueue};
    entry.notSavedId = IDS_ACTIVITY_NOT_SAVED_BETWEEN_ROWS;
    entry.failureAction = ChangeFailureAction::PutBack;

    CChangeHooks hooks;
    hooks.readItem = [&](CChangeContext &context) {
        CServiceActivity &activity = context.activity;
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
        context.from.emno = record.m_rowEngineer;
        context.to = target;
        context.newRow = m_selectedRow;
        context.oldRow = FindEngineerRow(record.m_rowEngineer);
        working = activity;
        return true;
    };
    hooks.afterQuestion = [&](CChangeContext &context) {
        CServiceActivity &activity = context.activity;
        const int targetRow = FindEngineerRow(target.emno);
        if (targetRow >= 0 && m_chart.RowHasActivity(targetRow, activity)) {
            if (!ownRow) {
                ShowMessageId(IDS_ACTIVITY_ALREADY_ASSIGNED, MessageKindInformation, MB_OK);
                return false;
            }
            RemovePastedBar(m_chart.FindActivityBarOnRow(targetRow, activity));
            sourceBarTaken = true;
        }
        // Twice: a second bar of the same assignment line on the source row goes too.
        for (int pass = 0; pass < 2; ++pass) {
            const int sourceRow = FindEngineerRow(record.m_rowEngineer);
            const int bar = sourceRow >= 0 ? m_chart.FindActivityBarOnRow(sourceRow, activity) : -1;
            if (bar >= 0) {
                RemovePastedBar(bar);
                sourceBarTaken = true;
            }
        }
        CServiceActivity probe = activity;
        if (doc.m_chartActivities.FindActivityExact(probe))
            activity = probe;
        working = activity;
        context.start = time;
        context.finish = time + (activity.pftm - activity.pstm);
        return true;
    };
    hooks.putBack = [&](CChangeContext &, ChangeStop stop) {
        const int sourceRow = FindEngineerRow(record.m_rowEngineer);
        if (stop != ChangeStop::ErpFailed || !sourceBarTaken || sourceRow < 0)
            return;
        m_chart.SetAutoRedraw(false);
        m_chart.AddActivityBarToRow(sourceRow, working);
        m_chart.SetAutoRedraw(true);
    };

    CChangeSequence sequence(m_chart, doc, &frame.GetBusyCount(), frame.GetQueueList());
    CChangeContext context;
    sequence.Run(entry, hooks, context);
}
