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

// True when the row shows the object the record was cut from.
bool RowShowsObject(const CGanttChart &chart, int row, const CClipboardRecord &record)
{
    CServiceObject object;
    chart.GetObjectFromRow(row, object);
    return WithoutTrailingBlanks(object.ccfg) == WithoutTrailingBlanks(record.m_ccfg)
           && WithoutTrailingBlanks(object.crob) == WithoutTrailingBlanks(record.m_crob) && object.oseq == record.m_oseq;
}

// What a paste onto the item's own row does differently for an order (mode 1), an activity
// (mode 3) and a planned activity (modes 4 and 5): the entry's values, how the item is read
// by the record's keys, where its record takes the new times, which row takes it, and what
// the chart's list gives the ERP's record before the rebuild.
template <class Record>
struct OwnRow;

template <>
struct OwnRow<CServiceOrder>
{
    static constexpr int questionId = IDS_SAVE_ORDER;
    static constexpr ChangeErpFunction erpFunction = ChangeErpFunction::RescheduleOrder;
    static constexpr unsigned readBacks = ReadBackOrderActivities | ReadBackOrderAssignments | ReadBackEngineerDetails;
    static constexpr ChangeShown shown = ChangeShown::BarAdded;
    static constexpr int notSavedId = IDS_ORDER_NOT_SAVED;

    // The order keeps its engineer.
    static bool Read(CPlandoraDoc &doc, const CClipboardRecord &record, CChangeContext &context)
    {
        CServiceOrder &order = context.order;
        order.orno = record.m_orno;
        if (!doc.m_dataAccess.GetOrder(order))
            return false;
        doc.m_dataAccess.LoadAssignedOrder(order);
        context.from.emno = order.emno;
        context.to.emno = order.emno;
        return true;
    }
    // The ERP takes the times from the context.
    static void TakeTimes(CChangeContext &) {}
    // The row of the order's configuration.
    static bool RowTakes(const CGanttChart &chart, int row, const CClipboardRecord &, const CServiceOrder &order)
    {
        CString key;
        CString name;
        chart.GetRowKeyAndName(row, key, name);
        if (key == order.ccfg)
            return true;
        ShowMessageId(IDS_ORDER_OTHER_CONFIGURATION, MessageKindWarning, MB_OK);
        return false;
    }
    static void TakeListed(CPlandoraDoc &, CChangeContext &) {}
};

template <>
struct OwnRow<CServiceActivity>
{
    static constexpr int questionId = IDS_SAVE_ACTIVITY;
    static constexpr ChangeErpFunction erpFunction = ChangeErpFunction::RescheduleActivity;
    static constexpr unsigned readBacks = ReadBackRefreshOrder | ReadBackEngineerDetails;
    static constexpr ChangeShown shown = ChangeShown::BarAddedOverSetAside;
    static constexpr int notSavedId = IDS_ACTIVITY_NOT_SAVED;

    // The activity itself, no engineer's line of it.
    static bool Read(CPlandoraDoc &doc, const CClipboardRecord &record, CChangeContext &context)
    {
        CServiceActivity &activity = context.activity;
        activity.orno = record.m_orno;
        activity.acln = record.m_acln;
        if (!doc.m_dataAccess.LoadActivity(&activity))
            return false;
        activity.asln = 0;
        context.from.emno.Empty();
        context.to.emno.Empty();
        return true;
    }
    static void TakeTimes(CChangeContext &context)
    {
        context.activity.activityPstm = context.start;
        context.activity.activityPftm = context.finish;
    }
    // The row must show the object the activity was cut from, as the record itself says.
    static bool RowTakes(const CGanttChart &chart, int row, const CClipboardRecord &record, const CServiceActivity &)
    {
        if (RowShowsObject(chart, row, record))
            return true;
        ShowMessageId(IDS_ACTIVITY_OTHER_OBJECT, MessageKindWarning, MB_OK);
        return false;
    }
    static void TakeListed(CPlandoraDoc &doc, CChangeContext &context)
    {
        CServiceActivity probe = context.activity;
        if (doc.m_chartActivities.FindActivity(probe))
            context.activity = probe;
    }
};

template <>
struct OwnRow<CSpcPlan>
{
    static constexpr int questionId = IDS_SAVE_PLANNED;
    static constexpr ChangeErpFunction erpFunction = ChangeErpFunction::ReschedulePlanned;
    // A planned activity has no read-backs.
    static constexpr unsigned readBacks = ReadBackNone;
    static constexpr ChangeShown shown = ChangeShown::BarAddedOverSetAside;
    static constexpr int notSavedId = IDS_PLANNED_NOT_SAVED;

    // The planned activity as the document lists it; the paste's keys are kept for the
    // update of the list.
    static bool Read(CPlandoraDoc &doc, const CClipboardRecord &record, CChangeContext &context)
    {
        CSpcPlan &plan = context.plan;
        plan.ccfg = record.m_ccfg;
        plan.crac = record.m_crac;
        plan.aseq = record.m_aseq;
        context.pastedPlan = plan;
        return doc.m_plannedActivities.FindPlan(plan) != 0;
    }
    static void TakeTimes(CChangeContext &context)
    {
        context.plan.psct = context.start;
        context.plan.pfct = context.finish;
    }
    // By object, the row of the object it was cut from; by configuration, the row of its
    // configuration.
    static bool RowTakes(const CGanttChart &chart, int row, const CClipboardRecord &record, const CSpcPlan &plan)
    {
        if (record.m_viewMode == ViewMode::PlannedActivitiesByObject) {
            if (RowShowsObject(chart, row, record))
                return true;
            ShowMessageId(IDS_PLANNED_OTHER_OBJECT, MessageKindWarning, MB_OK);
            return false;
        }
        CString key;
        CString name;
        chart.GetRowKeyAndName(row, key, name);
        if (WithoutTrailingBlanks(key) == WithoutTrailingBlanks(plan.ccfg))
            return true;
        ShowMessageId(IDS_PLANNED_OTHER_CONFIGURATION, MessageKindWarning, MB_OK);
        return false;
    }
    static void TakeListed(CPlandoraDoc &, CChangeContext &) {}
};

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
        PasteOntoOwnRow<CServiceOrder>(record);
        break;
    case ViewMode::ActivitiesByEngineer:
    case ViewMode::ActivitiesByOrder:
        PasteActivityCopyOntoRow(record, target);
        break;
    case ViewMode::ActivitiesByObject:
        PasteOntoOwnRow<CServiceActivity>(record);
        break;
    case ViewMode::PlannedActivitiesByConfiguration:
    case ViewMode::PlannedActivitiesByObject:
        PasteOntoOwnRow<CSpcPlan>(record);
        break;
    default:
        break;
    }
}

// --- Modes 1, 3, 4 and 5: an item on its own row at the click time ---------------------------

template <class Record>
void CPlandoraView::PasteOntoOwnRow(const CClipboardRecord &record)
{
    using Kind = OwnRow<Record>;
    IBoardFrame &frame = *GetBoardFrame();
    CPlandoraDoc &doc = *GetPlandoraDoc();
    const COleDateTime time = m_selectedTime;
    const int row = m_selectedRow;

    CChangeEntry entry;
    entry.kind = KindOf<Record>();
    entry.questionId = Kind::questionId;
    entry.erpFunction = Kind::erpFunction;
    entry.doneValues = {0};
    entry.readBacks = Kind::readBacks;
    entry.doneSteps = {ChangeDoneStep::Write, ChangeDoneStep::ReadBacks, ChangeDoneStep::Chart};
    entry.shown = {Kind::shown};
    entry.notSavedId = Kind::notSavedId;
    entry.startInHorizon = true;

    CChangeHooks hooks;
    hooks.readItem = [&](CChangeContext &context) {
        if (!Kind::Read(doc, record, context))
            return false;
        context.newRow = row;
        PasteTimes(record, time, context);
        Kind::TakeTimes(context);
        return true;
    };
    hooks.checkRules = [&](CChangeContext &context) {
        return Kind::RowTakes(m_chart, row, record, context.Item<Record>());
    };
    hooks.beforeRebuild = [&](CChangeContext &context) { Kind::TakeListed(doc, context); };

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
    entry.startInHorizon = true;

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
