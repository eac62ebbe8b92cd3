// Paste into the queue: a chart record cut or copied and pasted while the queue is active
// unassigns its item, by the same routines and with the same effect as Unassign.

#include "board/CItemCommands.h"

#include "board/CClipboardRecord.h"
#include "board/CPlandoraView.h"
#include "board/IBoardFrame.h"
#include "document/CPlandoraDoc.h"
#include "model/CServiceActivity.h"
#include "model/CServiceEmployee.h"
#include "model/CServiceOrder.h"
#include "model/ViewMode.h"
#include "platform/ui/CBusyGuard.h"
#include "res/Resource.h"
#include "appui/ShowMessage.h"

namespace {

bool MayLeaveEngineer(int status)
{
    return status == 5 || status == 10 || status == 15;
}

} // namespace

void CItemCommands::PasteIntoQueue(ViewMode viewMode, const CString &orno, int acln, const CString &rowEngineer)
{
    CBusyGuard busy(m_frame.GetBusyCount());
    CPlandoraDoc *doc = Doc();
    if (!doc)
        return;
    if (viewMode == ViewMode::OrdersByEngineer) {
        CServiceOrder order;
        order.orno = orno;
        doc->m_dataAccess.GetOrder(order);
        doc->m_dataAccess.LoadAssignedOrder(order);
        if (order.osta == 15) {
            // The ERP can take only the header engineer off a released order. A bar cut from
            // the row of any other engineer (the order changed hands since the cut, whether
            // that engineer holds it no more or still holds it as a further engineer's copy)
            // would have the ERP take the order from its header engineer, whom the planner did
            // not paste, and delete his order-level lines, while the engineer of the cut bar
            // stays assigned: refused before the ERP is asked.
            if (rowEngineer == order.emno)
                ShowMessageId(IDS_HEADER_ENGINEER_STAYS, MessageKindWarning, MB_OK);
            else
                ShowMessageId(IDS_ORDER_NOT_UNASSIGNED, MessageKindWarning, MB_OK);
            return;
        }
        if (order.osta != 5 && order.osta != 10)
            return;
        RunUnassignOrder(order, -1, [&](CChangeSequence &sequence, const CChangeEntry &entry, CChangeContext &context) {
            // Every bar of the order goes: it has no engineer left.
            sequence.Show(entry, ChangeShown::AllBarsMovedToQueue, context);
        });
        return;
    }
    if (!ShowsEngineerActivities(viewMode))
        return;
    CServiceActivity activity;
    activity.orno = orno;
    activity.acln = acln;
    doc->m_dataAccess.LoadActivity(&activity);
    if (!MayLeaveEngineer(activity.asta))
        return;
    CServiceEmployee engineer;
    engineer.emno = rowEngineer;
    // The row engineer's own line of the activity, and its bar on that engineer's row.
    int line = activity.asln;
    if (doc->m_dataAccess.GetEngineerAssignent(activity, rowEngineer, &line))
        activity.asln = line;
    const int row = FindEngineerRow(rowEngineer);
    CGanttChart &chart = View()->m_chart;
    const int bar = row >= 0 ? chart.FindActivityBarOnRow(row, activity) : -1;
    if (bar >= 0)
        chart.GetActivityFromBar(bar, activity);
    RunUnassignActivity(activity, engineer, bar, IDS_ACTIVITY_NOT_SAVED_BETWEEN_ROWS,
                        [&](CChangeSequence &sequence, const CChangeEntry &entry, CChangeContext &context) {
                            ApplyActivityUnassign(sequence, entry, context);
                        });
}

void CItemCommands::PasteIntoQueue(const CClipboardRecord *record)
{
    // The record's own view mode decides, not the frame's.
    if (record)
        PasteIntoQueue(record->m_viewMode, record->m_orno, record->m_acln, record->m_rowEngineer);
}
