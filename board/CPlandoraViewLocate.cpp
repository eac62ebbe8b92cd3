// Locating an item on the chart, and the calendar blocks of the periods the planner
// scrolls to. Calendar blocks are loaded lazily: the document keeps the periods already
// on the chart, and every scroll or jump loads only the parts of its window that none of
// them covers, so no period is ever read twice.
#include "board/CPlandoraView.h"

#include "board/IBoardFrame.h"
#include "document/CPlandoraDoc.h"
#include "chart/ChartDateText.h"
#include "model/CServiceActivity.h"
#include "model/CServiceOrder.h"
#include "model/CSpcPlan.h"
#include "model/CodeLookup.h"
#include "model/TimeIntervals.h"
#include "model/ValueConversions.h"
#include "model/ViewMode.h"
#include "platform/afx/COleDateTimeSpan.h"
#include "platform/gantt/GanttCallError.h"
#include "platform/ui/CWaitCursor.h"

namespace {

bool IsValid(const COleDateTime &date)
{
    return date.GetStatus() == COleDateTime::valid;
}

bool BothValid(const COleDateTime &start, const COleDateTime &finish)
{
    return IsValid(start) && IsValid(finish);
}

} // namespace

// --- Calendar windows ------------------------------------------------------------------

void CPlandoraView::LoadCalendarsForWindow()
{
    m_chart.LoadCalendarsForWindow();
}

void CPlandoraView::LoadCalendarsAroundVisible()
{
    CPlandoraDoc *doc = m_chart.GetDocument();
    if (!doc)
        return;
    m_chart.ComputeLoadDays();
    const COleDateTime first = m_chart.GetScaleStartTime(0);
    if (!IsValid(first) || m_chart.IsShownPeriodLoaded())
        return;
    const CUserSettings &settings = doc->m_settings;
    const int days = doc->m_loadDays;
    COleDateTime from, to;
    if (!GetTimeWindow(first, TimeWindowAround, days, days, from, to, settings.pbst, settings.pbet))
        return;
    m_chart.LoadCalendarWindow(from, to);
}

void CPlandoraView::OnTimescaleScrolled(const CString &start, int /*columns*/, int code)
{
    IBoardFrame *frame = GetBoardFrame();
    CPlandoraDoc *doc = m_chart.GetDocument();
    if (!frame || !doc)
        return;
    CWaitCursor wait;
    CBusyGuard busy(frame->GetBusyCount());
    if (!HasEngineerRows(frame->GetViewMode()))
        return;

    // The control reports the scroll once its timescale shows the new period: that period
    // is the one whose blocks a line or a page needs.
    const COleDateTime date = ChartDateText::FromText(start);
    if (!IsValid(date))
        return;
    const CUserSettings &settings = doc->m_settings;
    const CTimeIntervalList &loaded = doc->m_loadedIntervals;
    COleDateTime from, to;
    switch (code) {
    case 0:
    case 2: // towards earlier dates: the load days before the new first visible date
        if (m_chart.IsShownPeriodLoaded())
            return;
        m_chart.ComputeLoadDays();
        GetTimeWindow(date, TimeWindowPast, doc->m_loadDays, doc->m_loadDays, from, to, settings.pbst,
                      settings.pbet);
        break;
    case 1:
    case 3: // towards later dates: the load days after it
        if (m_chart.IsShownPeriodLoaded())
            return;
        m_chart.ComputeLoadDays();
        GetTimeWindow(date, TimeWindowFuture, doc->m_loadDays, doc->m_loadDays, from, to, settings.pbst,
                      settings.pbet);
        break;
    case 4: // a jump: the load days on either side
        m_chart.ComputeLoadDays();
        GetTimeWindow(date, TimeWindowAround, doc->m_loadDays, doc->m_loadDays, from, to, settings.pbst,
                      settings.pbet);
        if (FindEnclosingInterval(from, to, loaded) == 0 && m_chart.IsShownPeriodLoaded())
            return;
        break;
    default:
        return;
    }
    m_chart.LoadCalendarWindow(from, to);
}

// --- Locating ------------------------------------------------------------------------

bool CPlandoraView::IsPlannedProgressOn() const
{
    const IBoardFrame *frame = GetBoardFrame();
    return frame && frame->IsPlannedProgress();
}

bool CPlandoraView::FindLocateTarget(ViewMode mode, const CString &key1, const CString &key2, const CString &key3,
                                     bool plannedOnly, LocateTarget &target) const
{
    CPlandoraDoc *doc = m_chart.GetDocument();
    if (!doc)
        return false;
    target.mode = mode;
    switch (mode) {
    case ViewMode::OrdersByEngineer:
    case ViewMode::OrdersByConfiguration: {
        if (key1.IsEmpty())
            return false;
        CServiceOrder order;
        order.orno = key1;
        if (!doc->m_chartOrders.FindOrder(order))
            return false;
        target.order = order.orno;
        const bool actual = !plannedOnly && mode == ViewMode::OrdersByEngineer && BothValid(order.astm, order.aftm) &&
                            !IsPlannedProgressOn();
        target.date = actual ? order.astm : order.pstm;
        return true;
    }
    case ViewMode::ActivitiesByEngineer:
    case ViewMode::ActivitiesByObject:
    case ViewMode::ActivitiesByOrder: {
        if (key1.IsEmpty() || key2.IsEmpty())
            return false;
        CServiceActivity activity;
        activity.orno = key1;
        activity.acln = StringToInt(key2);
        if (!doc->m_chartActivities.FindActivity(activity))
            return false;
        target.order = activity.orno;
        target.line = activity.acln;
        if (mode == ViewMode::ActivitiesByObject)
            target.date = activity.activityPstm;
        else if (!plannedOnly && BothValid(activity.astm, activity.aftm) && !IsPlannedProgressOn())
            target.date = activity.astm;
        else
            target.date = activity.pstm;
        return true;
    }
    case ViewMode::PlannedActivitiesByConfiguration:
    case ViewMode::PlannedActivitiesByObject: {
        if (key1.IsEmpty() || key2.IsEmpty() || key3.IsEmpty())
            return false;
        CSpcPlan plan;
        plan.ccfg = key1;
        plan.crac = key2;
        plan.crac.MakeUpper();
        plan.aseq = StringToInt(key3);
        if (!doc->m_plannedActivities.FindPlan(plan))
            return false;
        target.configuration = plan.ccfg;
        target.activityCode = plan.crac;
        target.number = plan.aseq;
        target.date = plan.psct;
        return true;
    }
    default:
        return false;
    }
}

int CPlandoraView::FindLocatedBar(const LocateTarget &target)
{
    switch (target.mode) {
    case ViewMode::OrdersByEngineer:
    case ViewMode::OrdersByConfiguration: {
        CServiceOrder order;
        order.orno = target.order;
        return m_chart.FindOrderBar(order);
    }
    case ViewMode::ActivitiesByEngineer:
    case ViewMode::ActivitiesByObject:
    case ViewMode::ActivitiesByOrder: {
        CServiceActivity activity;
        activity.orno = target.order;
        activity.acln = target.line;
        return m_chart.FindBarByOrderLine(activity) > 0 ? m_chart.m_twinBars.front() : -1;
    }
    case ViewMode::PlannedActivitiesByConfiguration:
    case ViewMode::PlannedActivitiesByObject: {
        // Planned bars carry the configuration where order bars carry the order number:
        // the configuration's bars, in chart order, are those the key look-up gives.
        CServiceOrder configuration;
        configuration.orno = target.configuration;
        m_chart.FindBarByOrder(configuration);
        const CString code = WithoutTrailingBlanks(target.activityCode);
        for (int bar : m_chart.m_twinBars) {
            if (WithoutTrailingBlanks(m_chart.GetBlockUser2(bar)) == code
                && StringToInt(m_chart.GetBlockUser3(bar)) == target.number)
                return bar;
        }
        return -1;
    }
    default:
        return -1;
    }
}

void CPlandoraView::ScrollToDate(const COleDateTime &date)
{
    if (!IsValid(date))
        return;
    try {
        m_chart.SetScaleStart(0, ChartDateText::ToText(date));
    } catch (const GanttCallError &) {
        // A date the timescale refuses leaves it where it was.
    }
}

void CPlandoraView::SelectLocatedBar(int bar, bool highlight)
{
    m_selectedBar = bar;
    m_selectedRow = m_chart.GetBlockRow(bar);
    m_chart.m_selectedBar = bar;
    m_chart.SetSelectedBlock(bar);
    UpdateActionStates();
    if (highlight) {
        const int style = m_chart.GetBlockStyle(bar);
        m_chart.HighlightStyle(m_highlightedStyle, style);
        m_highlightedStyle = style;
    }
    try {
        m_chart.SetTopRow(m_selectedRow);
    } catch (const GanttCallError &) {
        // The row stays where it is on screen; the selection holds all the same.
    }
}

int CPlandoraView::LocateItem(CString key1, CString key2, CString key3)
{
    const IBoardFrame *frame = GetBoardFrame();
    if (!frame)
        return 0;
    const ViewMode mode = frame->GetViewMode();
    LocateTarget target;
    if (!FindLocateTarget(mode, key1, key2, key3, false, target))
        return 0;
    ScrollToDate(target.date);
    if (HasEngineerRows(mode))
        LoadCalendarsAroundVisible();
    const int bar = FindLocatedBar(target);
    if (bar < 0)
        return 0;
    SelectLocatedBar(bar, true);
    return 1;
}

void CPlandoraView::ShowItemAfterLoad(const CString &orderNumber, const CString &activityLine)
{
    ShowLoadedItem(orderNumber, activityLine);
}

int CPlandoraView::ShowLoadedItem(CString orderNumber, CString activityLine)
{
    const IBoardFrame *frame = GetBoardFrame();
    if (!frame)
        return 0;
    // Activities by Order (6) shows its item as activities by engineer (2) does.
    const ViewMode mode = frame->GetViewMode();
    if (!HasEngineerRows(mode))
        return 0;
    LocateTarget target;
    if (!FindLocateTarget(mode, orderNumber, activityLine, CString(), true, target))
        return 0;
    ScrollToDate(target.date);
    LoadCalendarsAroundVisible();
    const int bar = FindLocatedBar(target);
    if (bar < 0)
        return 0;
    SelectLocatedBar(bar, false);
    return 1;
}

void CPlandoraView::OnOverlapMenuItem(int id)
{
    const IBoardFrame *frame = GetBoardFrame();
    const int bar = m_chart.GetMenuBar(id);
    if (!frame || bar < 0)
        return;
    m_selectedBar = bar;
    switch (frame->GetViewMode()) {
    case ViewMode::OrdersByEngineer:
    case ViewMode::OrdersByConfiguration: {
        CServiceOrder order;
        m_chart.GetOrderFromBar(bar, order);
        LocateItem(order.orno, CString(), CString());
        return;
    }
    case ViewMode::ActivitiesByEngineer:
    case ViewMode::ActivitiesByObject:
    case ViewMode::ActivitiesByOrder: {
        CServiceActivity activity;
        m_chart.GetActivityFromBar(bar, activity);
        LocateItem(activity.orno, IntToString(activity.acln), CString());
        return;
    }
    case ViewMode::PlannedActivitiesByConfiguration:
    case ViewMode::PlannedActivitiesByObject: {
        CSpcPlan plan;
        m_chart.GetPlannedFromBar(bar, plan);
        LocateItem(plan.ccfg, plan.crac, IntToString(plan.aseq));
        return;
    }
    default:
        return;
    }
}
