// A paste that takes no bar off any row: an order, activity or planned activity
// rescheduled on its own configuration or object row at the click time with its duration
// kept (view modes 1, 3, 4, 5), or a copied activity given the engineer of the current row
// as a further engineer, at its own times (modes 2 and 6). The item is always read again
// by the record's keys; the record only says which item, where it came from and how long
// it lasts.

#include "board/CPlandoraView.h"

#include "board/CChangeSequence.h"
#include "board/CClipboardRecord.h"
#include "board/IBoardFrame.h"
#include "document/CPlandoraDoc.h"
#include "model/CServiceObject.h"
#include "model/ViewMode.h"
#include "platform/afx/COleDateTimeSpan.h"
#include "platform/ui/WindowConstants.h"
#include "res/Resource.h"
#include "appui/ShowMessage.h"

namespace {

CString WithoutTrailingBlanks(CString text)
{
    return text.TrimRight(' ');
}

// The duration the record carries, from the click time.
void PasteTimes(const CClipboardRecord &record, const COleDateTime &time, CChangeContext &context)
{
    context.start = time;
    context.finish = time + COleDateTimeSpan(record.m_finish - record.m_start);
}

} // namespace

void CPlandoraView::PasteOntoRow(CClipboardRecord &record)
{
    IBoardFrame *frame = GetBoardFrame();
    if (!frame || !GetPlandoraDoc())
        return;
    CBusyGuard busy(frame->GetBusyCount());
    const bool engineerRow = ShowsEngineerActivities(record.m_viewMode);
    CServiceEmployee target;
    if (!PasteTargetReady(m_selectedRow, m_selectedTime, engineerRow, &target))
        return;
    switch (record.m_viewMode) {
    case ViewMode::OrdersByConfiguration:
        PasteOrderOntoRow(record);
        break;
    case ViewMode::ActivitiesByEngineer:
    case ViewMode::ActivitiesByOrder:
        PasteActivityCopyOntoRow(record, target);
        break;
    case ViewMode::ActivitiesByObject:
        PasteActivityOntoObjectRow(record);
        break;
    case ViewMode::PlannedActivitiesByConfiguration:
    case ViewMode::PlannedActivitiesByObject:
        PastePlannedOntoRow(record);
        break;
    default:
        break;
    }
}

// True when the current row shows the object the record was cut from.
bool CPlandoraView::RowShowsRecordObject(const CClipboardRecord &record) const
{
    CServiceObject object;
    m_chart.GetObjectFromRow(m_selectedRow, object);
    return WithoutTrailingBlanks(object.ccfg) == WithoutTrailingBlanks(record.m_ccfg)
           && WithoutTrailingBlanks(object.crob) == WithoutTrailingBlanks(record.m_crob) && object.oseq == record.m_oseq;
}

// --- Mode 1: an order on its configuration row -----------------------------------------------

void CPlandoraView::PasteOrderOntoRow(const CClipboardRecord &record)
{
    IBoardFrame &frame = *GetBoardFrame();
    CPlandoraDoc &doc = *GetPlandoraDoc();
    const COleDateTime time = m_selectedTime;
    const int row = m_selectedRow;

    CChangeEntry entry;
    entry.kind = ChangeItemKind::Order;
    entry.questionId = IDS_SAVE_ORDER;
    entry.erpFunction = ChangeErpFunction::RescheduleOrder;
    entry.doneValues = {0};
    entry.readBacks = ReadBackOrderActivities | ReadBackOrderAssignments | ReadBackEngineerDetails;
    entry.doneSteps = {ChangeDoneStep::Write, ChangeDoneStep::ReadBacks, ChangeDoneStep::Chart};
    entry.shown = {ChangeShown::BarAdded};
    entry.notSavedId = IDS_ORDER_NOT_SAVED;

    CChangeHooks hooks;
    hooks.readItem = [&](CChangeContext &context) {
        CServiceOrder &order = context.order;
        order.orno = record.m_orno;
        if (!doc.m_dataAccess.GetOrder(order))
            return false;
        doc.m_dataAccess.LoadAssignedOrder(order);
        context.from.emno = order.emno;
        context.to.emno = order.emno;
        context.newRow = row;
        PasteTimes(record, time, context);
        return true;
    };
    hooks.checkRules = [&](CChangeContext &context) {
        CString key;
        CString name;
        m_chart.GetRowKeyAndName(row, key, name);
        if (key == context.order.ccfg)
            return true;
        ShowMessageId(IDS_ORDER_OTHER_CONFIGURATION, MessageKindWarning, MB_OK);
        return false;
    };

    CChangeSequence sequence(m_chart, doc, &frame.GetBusyCount());
    CChangeContext context;
    sequence.Run(entry, hooks, context);
}

// --- Modes 2 and 6: a copied activity onto a further engineer --------------------------------

void CPlandoraView::PasteActivityCopyOntoRow(const CClipboardRecord &record, const CServiceEmployee &target)
{
    IBoardFrame &frame = *GetBoardFrame();
    CPlandoraDoc &doc = *GetPlandoraDoc();
    const int row = m_selectedRow;

    CChangeEntry entry;
    entry.kind = ChangeItemKind::Activity;
    entry.questionId = IDS_SAVE_ACTIVITY;
    entry.erpFunction = ChangeErpFunction::RescheduleActivityWithCopy;
    entry.doneValues = {0};
    entry.readBacks = ReadBackRefreshOrder | ReadBackAssignmentLine;
    entry.doneSteps = {ChangeDoneStep::Write, ChangeDoneStep::ReadBacks, ChangeDoneStep::Chart};
    // The copy is a further bar of the activity, on the target engineer's row.
    entry.shown = {ChangeShown::CopyBarAdded, ChangeShown::LeftQueue};
    entry.notSavedId = IDS_ACTIVITY_NOT_SAVED;

    CChangeHooks hooks;
    hooks.readItem = [&](CChangeContext &context) {
        CServiceActivity &activity = context.activity;
        activity.orno = record.m_orno;
        activity.acln = record.m_acln;
        if (!doc.m_dataAccess.LoadActivity(&activity))
            return false;
        activity.asln = record.m_asln;
        activity.asta = record.m_asta;
        activity.pstm = COleDateTime(record.m_start);
        activity.pftm = COleDateTime(record.m_finish);
        context.from.emno = record.m_rowEngineer;
        context.to = target;
        context.newRow = row;
        // The copied bar's own times; the click time plays no part.
        context.start = activity.pstm;
        context.finish = activity.pftm;
        return true;
    };
    hooks.checkRules = [&](CChangeContext &context) {
        if (!m_chart.RowHasActivity(row, context.activity))
            return true;
        ShowMessageId(IDS_ACTIVITY_ALREADY_ASSIGNED, MessageKindInformation, MB_OK);
        return false;
    };
    hooks.beforeRebuild = [&](CChangeContext &context) {
        CServiceActivity probe = context.activity;
        if (doc.m_chartActivities.FindActivityExact(probe)) {
            context.activity = probe;
            return;
        }
        probe = context.activity;
        if (doc.m_queueActivities.FindActivity(probe))
            context.activity = probe;
    };

    CChangeSequence sequence(m_chart, doc, &frame.GetBusyCount(), frame.GetQueueList());
    CChangeContext context;
    sequence.Run(entry, hooks, context);
}

// --- Mode 3: an activity on its object row ---------------------------------------------------

void CPlandoraView::PasteActivityOntoObjectRow(const CClipboardRecord &record)
{
    IBoardFrame &frame = *GetBoardFrame();
    CPlandoraDoc &doc = *GetPlandoraDoc();
    const COleDateTime time = m_selectedTime;
    const int row = m_selectedRow;

    CChangeEntry entry;
    entry.kind = ChangeItemKind::Activity;
    entry.questionId = IDS_SAVE_ACTIVITY;
    entry.erpFunction = ChangeErpFunction::RescheduleActivity;
    entry.doneValues = {0};
    entry.readBacks = ReadBackRefreshOrder | ReadBackEngineerDetails;
    entry.doneSteps = {ChangeDoneStep::Write, ChangeDoneStep::ReadBacks, ChangeDoneStep::Chart};
    entry.shown = {ChangeShown::BarAddedOverSetAside};
    entry.notSavedId = IDS_ACTIVITY_NOT_SAVED;

    CChangeHooks hooks;
    hooks.readItem = [&](CChangeContext &context) {
        CServiceActivity &activity = context.activity;
        activity.orno = record.m_orno;
        activity.acln = record.m_acln;
        if (!doc.m_dataAccess.LoadActivity(&activity))
            return false;
        activity.asln = 0;
        context.from.emno.Empty();
        context.to.emno.Empty();
        context.newRow = row;
        PasteTimes(record, time, context);
        activity.activityPstm = context.start;
        activity.activityPftm = context.finish;
        return true;
    };
    // The row must show the object the activity was cut from, as the record itself says.
    hooks.checkRules = [&](CChangeContext &) {
        if (RowShowsRecordObject(record))
            return true;
        ShowMessageId(IDS_ACTIVITY_OTHER_OBJECT, MessageKindWarning, MB_OK);
        return false;
    };
    hooks.beforeRebuild = [&](CChangeContext &context) {
        CServiceActivity probe = context.activity;
        if (doc.m_chartActivities.FindActivity(probe))
            context.activity = probe;
    };

    CChangeSequence sequence(m_chart, doc, &frame.GetBusyCount());
    CChangeContext context;
    sequence.Run(entry, hooks, context);
}

// --- Modes 4 and 5: a planned activity on its configuration or object row -------------------

void CPlandoraView::PastePlannedOntoRow(const CClipboardRecord &record)
{
    IBoardFrame &frame = *GetBoardFrame();
    CPlandoraDoc &doc = *GetPlandoraDoc();
    const COleDateTime time = m_selectedTime;
    const int row = m_selectedRow;

    CChangeEntry entry;
    entry.kind = ChangeItemKind::Planned;
    entry.questionId = IDS_SAVE_PLANNED;
    entry.erpFunction = ChangeErpFunction::ReschedulePlanned;
    entry.doneValues = {0};
    entry.doneSteps = {ChangeDoneStep::Write, ChangeDoneStep::Chart};
    entry.shown = {ChangeShown::BarAddedOverSetAside};
    entry.notSavedId = IDS_PLANNED_NOT_SAVED;

    CChangeHooks hooks;
    hooks.readItem = [&](CChangeContext &context) {
        CSpcPlan &plan = context.plan;
        plan.ccfg = record.m_ccfg;
        plan.crac = record.m_crac;
        plan.aseq = record.m_aseq;
        context.pastedPlan = plan;
        if (!doc.m_plannedActivities.FindPlan(plan))
            return false;
        context.newRow = row;
        PasteTimes(record, time, context);
        plan.psct = context.start;
        plan.pfct = context.finish;
        return true;
    };
    hooks.checkRules = [&](CChangeContext &context) {
        if (record.m_viewMode == ViewMode::PlannedActivitiesByObject) {
            if (RowShowsRecordObject(record))
                return true;
            ShowMessageId(IDS_PLANNED_OTHER_OBJECT, MessageKindWarning, MB_OK);
            return false;
        }
        CString key;
        CString name;
        m_chart.GetRowKeyAndName(row, key, name);
        if (WithoutTrailingBlanks(key) == WithoutTrailingBlanks(context.plan.ccfg))
            return true;
        ShowMessageId(IDS_PLANNED_OTHER_CONFIGURATION, MessageKindWarning, MB_OK);
        return false;
    };

    CChangeSequence sequence(m_chart, doc, &frame.GetBusyCount());
    CChangeContext context;
    sequence.Run(entry, hooks, context);
}
