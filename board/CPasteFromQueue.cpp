// A queue item assigned to an engineer row of the chart at a point in time: Paste of a
// record taken from the queue (the current row and the click time), and the drop of a
// dragged queue row (the row and the time under the release point). Both run one entry of
// the change sequence; they differ only where the item, the row and the time come from
// and in what follows a saved change.

#include "board/CPlandoraView.h"

#include "board/CChangeSequence.h"
#include "board/CClipboardRecord.h"
#include "board/IBoardFrame.h"
#include "document/CPlandoraDoc.h"
#include "model/TodayGridSnap.h"
#include "model/ValueConversions.h"
#include "model/ViewMode.h"
#include "platform/ui/CResources.h"
#include "platform/ui/WindowConstants.h"
#include "res/Resource.h"
#include "appui/ShowMessage.h"

namespace {

// The previous engineer of an activity assigned from the queue.
const char *const kNoEngineer = "      ";

} // namespace

void CPlandoraView::PasteFromQueue(CClipboardRecord &record)
{
    QueuePaste paste;
    paste.orderNumber = record.m_orno;
    paste.activityLine = record.m_acln;
    paste.row = m_selectedRow;
    paste.rawTime = m_selectedTime;
    RunQueuePaste(paste);
}

void CPlandoraView::DropFromQueue(const CString &orderNumber, const CString &activityLine, int chartX, int chartY)
{
    QueuePaste paste;
    paste.drop = true;
    paste.orderNumber = orderNumber;
    paste.activityLine = StringToInt(activityLine);
    paste.row = m_chart.GetRowAtPoint(chartX, chartY);
    paste.rawTime = m_chart.GetTimeAtPoint(chartX, chartY);
    RunQueuePaste(paste);
}

void CPlandoraView::RunQueuePaste(const QueuePaste &paste)
{
    IBoardFrame *frame = GetBoardFrame();
    CPlandoraDoc *doc = GetPlandoraDoc();
    if (!frame || !doc)
        return;
    CBusyGuard busy(frame->GetBusyCount());
    frame->ResetQueueFlashImages();
    const ViewMode mode = frame->GetViewMode();
    CServiceEmployee target;
    if (paste.row >= 0 && paste.row < m_chart.GetRowCount())
        m_chart.GetEngineerFromRow(paste.row, target);
    CString code = target.emno;
    const bool hasEngineer = !code.TrimLeft().IsEmpty();
    const COleDateTime time = TodayGridSnap::Snap(paste.rawTime, frame->GetTimescaleMode(), doc->m_settings.grid,
                                                  GetSnapMinutes());
    // No engineer row or no time: the paste ends silently, before anything is asked.
    if (hasEngineer && time.GetStatus() == COleDateTime::valid) {
        if (mode == ViewMode::OrdersByEngineer)
            RunQueueOrderPaste(paste, target, time);
        else if (ShowsEngineerActivities(mode))
            RunQueueActivityPaste(paste, target, time);
    }
    if (doc->m_settings.flyn && frame->GetFlashCycle() != 0)
        frame->UpdateQueueFlashingRows(mode);
}

// --- Orders ----------------------------------------------------------------------------------

void CPlandoraView::RunQueueOrderPaste(const QueuePaste &paste, const CServiceEmployee &target,
                                       const COleDateTime &time)
{
    IBoardFrame &frame = *GetBoardFrame();
    CPlandoraDoc &doc = *GetPlandoraDoc();
    CChangeEntry entry;
    entry.kind = ChangeItemKind::Order;
    entry.dateWindow = true;
    entry.questionId = IDS_SAVE_ORDER;
    entry.erpFunction = ChangeErpFunction::RescheduleOrder;
    entry.doneValues = {0};
    entry.readBacks = ReadBackOrderActivities | ReadBackOrderAssignments;
    if (!paste.drop)
        entry.readBacks |= ReadBackEngineerDetails;
    entry.doneSteps = {ChangeDoneStep::Write, ChangeDoneStep::ReadBacks, ChangeDoneStep::Chart};
    // A paste of an item the chart shows already draws no second bar; a drop does.
    entry.shown = {paste.drop ? ChangeShown::BarAddedEvenIfCharted : ChangeShown::BarAddedUnlessCharted,
                   ChangeShown::LeftQueue};
    entry.startInHorizon = true;
    // The paste and the drop end silently on the ERP's refusal; a call that did not run is
    // told to the planner who said Yes to "Save Order?".
    entry.notSavedId = IDS_ORDER_NOT_SAVED;
    entry.refusalTold = false;

    CChangeSequence sequence(m_chart, doc, &frame.GetBusyCount(), frame.GetQueueList());
    CChangeHooks hooks;
    hooks.readItem = [&](CChangeContext &context) {
        context.order.orno = paste.orderNumber;
        if (paste.drop) {
            if (!doc.m_queueOrders.FindOrder(context.order))
                return false;
        } else {
            if (!doc.m_dataAccess.GetOrder(context.order))
                return false;
            doc.m_dataAccess.LoadAssignedOrder(context.order);
        }
        context.order.pstm = time;
        context.order.pftm = time;
        context.from.emno = context.order.emno;
        context.to = target;
        context.start = time;
        context.finish = time;
        context.orderFlag = 0;
        context.newRow = paste.row;
        return true;
    };
    bool resumed = false;
    hooks.afterQuestion = [&](CChangeContext &context) {
        return RemoveInterruptionForPaste(sequence, entry, context.order, paste.drop, resumed);
    };
    hooks.afterDone = [&](CChangeContext &context) { AdviseOrderCrew(context.order); };

    CChangeContext context;
    if (!sequence.Run(entry, hooks, context).done && resumed)
        ShowResumedOrder(sequence, entry, paste.orderNumber);
}

bool CPlandoraView::RemoveInterruptionForPaste(CChangeSequence &sequence, const CChangeEntry &entry,
                                               CServiceOrder &order, bool drop, bool &resumed)
{
    if (!order.ityn)
        return true;
    CPlandoraDoc &doc = *GetPlandoraDoc();
    const CString reply = doc.m_erpSession.InterruptOrder(order, order.osta, 0);
    if (CChangeSequence::IsFailedCall(reply)) {
        // Not connected or timed out: nothing changes anywhere, and the planner who said Yes
        // is told, once: a lost connection has been told by the session.
        if (!doc.m_erpSession.ConnectionLossTold())
            ShowMessageId(IDS_ORDER_NOT_SAVED, MessageKindWarning, MB_OK);
        return false;
    }
    const long answer = StringToLong(reply);
    if (answer == 1)
        return true;
    if (answer != 0) {
        // The ERP kept the interruption: a drop ends here silently; a paste goes on to the
        // reschedule, and the order, still interrupted, is drawn where the planner put it.
        return !drop;
    }
    // The ERP holds the interruption removed from now on, whatever the reschedule does.
    order.ityn = 0;
    // A refused write leaves the stored flag set: the queue keeps showing it, and the
    // change's notice tells the planner.
    if (doc.m_writes.WriteInterruption(order, 0) == WriteOutcome::Refused)
        return true;
    resumed = true;
    CChangeContext queued;
    queued.order = order;
    if (doc.m_queueOrders.FindOrder(queued.order)) {
        queued.order.ityn = 0;
        sequence.Show(entry, ChangeShown::StoredAnew, queued);
    }
    return true;
}

// The reschedule after a removed interruption was not done: the order, resumed for good, goes
// to its engineer's row as a removed interruption takes it there from the queue.
void CPlandoraView::ShowResumedOrder(CChangeSequence &sequence, const CChangeEntry &entry, const CString &orderNumber)
{
    CChangeContext resumed;
    resumed.order.orno = orderNumber;
    if (!GetPlandoraDoc()->m_queueOrders.FindOrder(resumed.order) || resumed.order.emno.IsEmpty())
        return;
    const int row = m_chart.FindRow(resumed.order.emno);
    if (row < 0)
        return;
    sequence.Show(entry, ChangeShown::LeftQueue, resumed);
    resumed.newRow = row;
    sequence.Show(entry, ChangeShown::BarAdded, resumed);
}

void CPlandoraView::AdviseOrderCrew(const CServiceOrder &order)
{
    long recommended = 0;
    int current = 0;
    GetPlandoraDoc()->m_erpSession.GetEfficiencyFactorForServiceOrder(order, &recommended, &current);
    if (recommended <= current || recommended <= 1)
        return;
    CString text;
    text.Format(AfxLoadString(IDS_ORDER_CREW_ADVICE).GetString(), order.orno.GetString(),
                LongToString(recommended).GetString(), IntToString(current).GetString());
    ShowMessage(text, MessageKindInformation, MB_OK);
}

// --- Activities ------------------------------------------------------------------------------

void CPlandoraView::RunQueueActivityPaste(const QueuePaste &paste, const CServiceEmployee &target,
                                          const COleDateTime &time)
{
    IBoardFrame &frame = *GetBoardFrame();
    CPlandoraDoc &doc = *GetPlandoraDoc();
    CChangeEntry entry;
    entry.kind = ChangeItemKind::Activity;
    entry.dateWindow = true;
    entry.questionId = IDS_SAVE_ACTIVITY;
    entry.erpFunction = ChangeErpFunction::RescheduleActivity;
    entry.doneValues = {0, 10};
    // The drop writes the activity's assignment line as the ERP gave it, then reads the order
    // back; the paste reads the order back and then its engineer lines.
    entry.readBacks = paste.drop ? ReadBackRefreshSavedOrder : (ReadBackRefreshSavedOrder | ReadBackEngineerDetails);
    entry.doneSteps = paste.drop ? std::vector<ChangeDoneStep>{ChangeDoneStep::Write, ChangeDoneStep::AssignmentLine,
                                                                ChangeDoneStep::ReadBacks, ChangeDoneStep::Chart}
                                 : std::vector<ChangeDoneStep>{ChangeDoneStep::Write, ChangeDoneStep::ReadBacks,
                                                                ChangeDoneStep::Chart};
    // A paste of an item the chart shows already draws no second bar; a drop does.
    entry.shown = {paste.drop ? ChangeShown::BarAddedEvenIfCharted : ChangeShown::BarAddedUnlessCharted,
                   ChangeShown::LeftQueue};
    entry.notSavedId = IDS_ACTIVITY_NOT_SAVED;
    entry.refusalTold = false;
    entry.startInHorizon = true;

    CChangeHooks hooks;
    hooks.readItem = [&](CChangeContext &context) {
        context.activity.orno = paste.orderNumber;
        context.activity.acln = paste.activityLine;
        if (paste.drop) {
            if (!doc.m_queueActivities.FindActivity(context.activity))
                return false;
        } else if (!doc.m_dataAccess.LoadActivity(&context.activity)) {
            return false;
        }
        context.activity.pstm = time;
        context.activity.pftm = time;
        context.from.emno = kNoEngineer;
        context.to = target;
        context.start = time;
        context.finish = time;
        context.newRow = paste.row;
        return true;
    };
    hooks.afterDone = [&](CChangeContext &context) { AdviseActivityCrew(context.activity); };

    CChangeSequence sequence(m_chart, doc, &frame.GetBusyCount(), frame.GetQueueList());
    CChangeContext context;
    sequence.Run(entry, hooks, context);
}

void CPlandoraView::AdviseActivityCrew(const CServiceActivity &activity)
{
    long recommended = 0;
    int current = 0;
    GetPlandoraDoc()->m_erpSession.GetEfficiencyFactorForServiceActivity(activity, &recommended, &current);
    if (recommended <= current)
        return;
    CString text;
    text.Format(AfxLoadString(IDS_ACTIVITY_CREW_ADVICE).GetString(), activity.orno.GetString(),
                IntToString(activity.acln).GetString(), LongToString(recommended).GetString(),
                IntToString(current).GetString());
    ShowMessage(text, MessageKindInformation, MB_OK);
}
