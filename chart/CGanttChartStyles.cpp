#include "chart/CGanttChart.h"

#include "chart/CChartLookupMemo.h"
#include "chart/ChartDateText.h"
#include "document/CPlandoraDoc.h"
#include "chart/RedrawOffScope.h"
#include "model/CServiceActivity.h"
#include "model/ViewMode.h"
#include "platform/gantt/GanttCallError.h"
#include "model/CServiceActivityList.h"
#include "model/CServiceOrder.h"
#include "model/CServiceOrderList.h"
#include "model/CSpcPlan.h"
#include "model/CSpcPlanList.h"
#include "model/CUserSettings.h"
#include "model/CodeLookup.h"
#include "model/ValueConversions.h"

#include <unordered_map>

namespace {

constexpr int BarHeight = 60;
constexpr int BarOffset = 20;
constexpr long White = 0xFFFFFF;
constexpr long OtherOrderGrey = 0x828282;
constexpr int PatternNormal = 0;
constexpr int PatternHighlighted = 11;

// A date is set when it holds a value other than zero; a null date is not.
bool IsSet(const COleDateTime &date)
{
    return date.GetStatus() != COleDateTime::null && date.GetOleDate() != 0.0;
}

bool IsMapColour(int colour)
{
    return colour >= 0 && colour <= 0xFFFFFF;
}

bool IsOpenStatus(int status)
{
    return status == OrderStatusFree || status == OrderStatusPlanned || status == OrderStatusReleased;
}

// Status colour and bar type of an order or activity; unlisted statuses are white.
void StatusLook(const CUserSettings &s, int status, long &colour, int &barType, int unlistedType)
{
    switch (status) {
    case OrderStatusFree: colour = s.cfro; barType = 2; return;
    case OrderStatusPlanned: colour = s.cplo; barType = 2; return;
    case OrderStatusReleased: colour = s.crlo; barType = 2; return;
    case OrderStatusCompleted: colour = s.ccmo; barType = 4; return;
    case OrderStatusCosted: colour = s.ccoo; barType = 4; return;
    case OrderStatusClosed: colour = s.cclo; barType = 4; return;
    case OrderStatusCanceled: colour = s.ccao; barType = 4; return;
    default: colour = White; barType = unlistedType; return;
    }
}

std::string LineKey(const CString &orno, int acln, int asln)
{
    return orno.Str() + '\x01' + std::to_string(acln) + '\x01' + std::to_string(asln);
}

} // namespace

bool CGanttChart::PickBarDates(const COleDateTime &start, const COleDateTime &finish, COleDateTime &barStart,
                               COleDateTime &barEnd)
{
    if (!IsSet(start))
        return false;
    barStart = start;
    barEnd = IsSet(finish) ? finish : start;
    return true;
}

bool CGanttChart::PickBarDatesPreferSecond(const COleDateTime &start, const COleDateTime &finish,
                                           const COleDateTime &secondStart, const COleDateTime &secondFinish,
                                           COleDateTime &barStart, COleDateTime &barEnd)
{
    if (IsSet(secondStart) && IsSet(secondFinish)) {
        barStart = secondStart;
        barEnd = secondFinish;
        return true;
    }
    return PickBarDates(start, finish, barStart, barEnd);
}

void CGanttChart::ApplyPriorityColor(StyleLook &look, const COleDateTime &plannedStart,
                                     const COleDateTime &plannedFinish, const COleDateTime &latestFinish,
                                     const COleDateTime &earliestStart, bool appointment)
{
    double threshold = 0.0;
    int colour = -1;
    switch (m_doc->m_settings.prsh) {
    case 10: colour = m_doc->GetPriorityColor(plannedStart, &threshold); break;
    case 20: colour = m_doc->GetPriorityColor(plannedFinish, &threshold); break;
    case 30: colour = m_doc->GetPriorityColorBetween(latestFinish, plannedFinish, &threshold); break;
    default:
        if (appointment)
            return;
        colour = m_doc->GetPriorityColorBetween(earliestStart, plannedStart, &threshold);
        break;
    }
    if (IsMapColour(colour))
        look.color = colour;
}

void CGanttChart::ApplySymbolRule(StyleLook &look, bool blocked, bool emergency, bool appointment)
{
    if (blocked) {
        look.startShape = m_doc->GetBlockStartShape();
        look.endShape = m_doc->GetBlockEndShape();
        look.barType = 4;
    } else if (appointment && emergency) {
        look.startShape = m_doc->GetEmergencyAppointmentStartShape();
        look.endShape = m_doc->GetEmergencyAppointmentEndShape();
    } else if (appointment) {
        look.startShape = m_doc->GetAppointmentStartShape();
        look.endShape = m_doc->GetAppointmentEndShape();
    } else if (emergency) {
        look.startShape = m_doc->GetEmergencyStartShape();
        look.endShape = m_doc->GetEmergencyEndShape();
    } else {
        look.startShape = 0;
        look.endShape = 0;
    }
}

CGanttChart::StyleLook CGanttChart::OrderLook(const CServiceOrder &order, bool restyle)
{
    const CUserSettings &s = m_doc->m_settings;
    StyleLook look;
    StatusLook(s, order.osta, look.color, look.barType, 4);
    if (ViewMode() == ViewMode::OrdersByEngineer && order.astm.IsValid() && !PlannedProgress()) {
        look.barType = 4;
        // A restyle keeps the status colour of costed, closed and cancelled orders.
        if (order.aftm.IsValid() && (!restyle || order.osta < OrderStatusCosted))
            look.color = s.catm;
    }
    if (s.crla == 1 && IsOpenStatus(order.osta))
        ApplyPriorityColor(look, order.pstm, order.pftm, order.lftm, order.estm, order.appo != 0);
    ApplySymbolRule(look, order.blyn != 0, order.emer != 0, order.appo != 0);
    return look;
}

CGanttChart::StyleLook CGanttChart::ActivityLook(const CServiceActivity &a, bool, bool blocked, bool emergency)
{
    const CUserSettings &s = m_doc->m_settings;
    StyleLook look;
    StatusLook(s, a.asta, look.color, look.barType, 0);
    const ::ViewMode mode = ViewMode();
    if (ShowsEngineerActivities(mode) && a.asta < OrderStatusCosted) {
        if (IsSet(a.astm) || IsSet(a.aftm) || IsSet(a.dltm) || IsSet(a.jctm) || IsSet(a.actm))
            look.barType = 4;
        if (IsSet(a.dltm))
            look.color = s.cdtm;
        if (a.dltm.IsValid() && !a.actm.IsValid())
            look.barType = 2;
        if (IsSet(a.actm))
            look.color = s.cctm;
        if (IsSet(a.rjtm)) {
            look.color = s.crtm;
            look.barType = 2;
        }
        if (IsSet(a.astm) && IsSet(a.aftm))
            look.color = s.catm;
        if (IsSet(a.jctm))
            look.color = s.cjtm;
    }
    if (s.crla == 1 && IsOpenStatus(a.asta)) {
        ApplyPriorityColor(look, a.pstm, a.pftm, a.lftm, a.estm, a.appo != 0);
    } else if (s.crla == 2) {
        const int colour = m_doc->LookupSettingColor(a.cstp);
        if (IsMapColour(colour))
            look.color = colour;
    }
    if (mode == ViewMode::ActivitiesByOrder) {
        const CString order = WithoutTrailingBlanks(ActivitiesByOrderOrder());
        if (!order.IsEmpty() && WithoutTrailingBlanks(a.orno) != order)
            look.color = OtherOrderGrey;
    }
    ApplySymbolRule(look, blocked, emergency, a.appo != 0);
    return look;
}

CGanttChart::StyleLook CGanttChart::PlannedLook(const CSpcPlan &plan)
{
    const CUserSettings &s = m_doc->m_settings;
    StyleLook look;
    look.barType = 0;
    switch (plan.stat) {
    case PlanStatusFree: look.color = s.cfrp; break;
    case PlanStatusReleased: look.color = s.crlp; break;
    case PlanStatusFinal:
        look.barType = 4;
        if (WithoutTrailingBlanks(plan.orno).Trim().IsEmpty())
            look.color = s.cflp;
        else
            look.color = plan.activityStatus < OrderStatusCompleted ? s.ctrp : s.ccmp;
        break;
    default: look.color = White; break;
    }
    if (s.crla == 1 && IsOpenStatus(plan.stat)) {
        ApplyPriorityColor(look, plan.psct, plan.pfct, plan.lfct, plan.esct, plan.appo != 0);
    } else if (s.crla == 2) {
        const int colour = m_doc->LookupSettingColor(plan.cstp);
        if (IsMapColour(colour))
            look.color = colour;
    }
    if (plan.appo != 0) {
        look.startShape = m_doc->GetAppointmentStartShape();
        look.endShape = m_doc->GetAppointmentEndShape();
    }
    return look;
}

void CGanttChart::DefineStyle(int style, const CString &label, const StyleLook &look, long field167)
{
    SetStyleData(style, label, BarHeight, BarOffset, look.color, PatternNormal, look.barType, 5, 14, "", true,
                 field167, m_doc->m_fontName, 90, false, false, look.startShape, 0, look.color, BarHeight,
                 BarOffset, look.endShape, 0, look.color, BarHeight, BarOffset);
}

void CGanttChart::WriteRestyle(int style, const StyleLook &look, bool barColour, bool symbolColours)
{
    if (barColour)
        SetStyleBarColor(style, look.color);
    if (symbolColours) {
        SetStyleStartColor(style, look.color);
        SetStyleEndColor(style, look.color);
    }
    SetStyleStartShape(style, look.startShape);
    SetStyleEndShape(style, look.endShape);
    SetStyleBarType(style, look.barType);
}

void CGanttChart::SetOrderBarStyle(CServiceOrder order)
{
    if (!m_doc)
        return; // styles come from the document's settings
    DefineOrderStyle(order, OrderLabel(order));
}

void CGanttChart::DefineOrderStyle(const CServiceOrder &order, const CString &label)
{
    DefineStyle(m_currentStyle, label, OrderLook(order, false), 0);
}

void CGanttChart::UpdateOrderBarStyle(int bar, CServiceOrder order)
{
    if (!m_doc)
        return; // styles come from the document's settings
    RestyleOrder(bar, order);
}

void CGanttChart::RestyleOrder(int bar, const CServiceOrder &order)
{
    const int style = GetBlockStyle(bar);
    WriteRestyle(style, OrderLook(order, true), order.ordu != 0.0 || order.tvdu != 0.0, true);
}

void CGanttChart::SetActivityBarStyle(CServiceActivity activity)
{
    if (!m_doc)
        return; // styles come from the document's settings
    DefineActivityStyle(activity, ActivityLabel(activity));
}

void CGanttChart::DefineActivityStyle(const CServiceActivity &activity, const CString &label)
{
    unsigned char blocked = activity.blyn;
    unsigned char emergency = activity.emer;
    m_memo->OrderFlags(m_doc->m_dataAccess, activity.orno, blocked, emergency);
    DefineStyle(m_currentStyle, label, ActivityLook(activity, false, blocked != 0, emergency != 0),
                0);
}

void CGanttChart::UpdateActivityBarStyle(int bar, CServiceActivity activity)
{
    if (!m_doc)
        return; // styles come from the document's settings
    RestyleActivity(bar, activity);
}

void CGanttChart::RestyleActivity(int bar, const CServiceActivity &activity)
{
    const int style = GetBlockStyle(bar);
    const bool hasDuration = activity.acdu != 0.0;
    WriteRestyle(style, ActivityLook(activity, true, activity.blyn != 0, activity.emer != 0), hasDuration,
                 hasDuration);
}

void CGanttChart::SetPlannedBarStyle(CSpcPlan plan)
{
    if (!m_doc)
        return; // styles come from the document's settings
    DefineStyle(m_currentStyle, plan.dsca, PlannedLook(plan), White);
}

void CGanttChart::UpdatePlannedBarStyle(int bar, CSpcPlan plan)
{
    if (!m_doc)
        return; // styles come from the document's settings
    RestylePlanned(bar, plan);
}

void CGanttChart::RestylePlanned(int bar, const CSpcPlan &plan)
{
    const int style = GetBlockStyle(bar);
    WriteRestyle(style, PlannedLook(plan), plan.adur != 0.0, true);
}

void CGanttChart::RecolourAllBars(::ViewMode viewMode)
{
    if (!m_doc)
        return;
    RedrawOffScope redraw(*this);
    if (ShowsOrders(viewMode))
        RecolourAllOrders();
    else if (ShowsActivities(viewMode))
        RecolourAllActivities();
    else if (ShowsPlannedActivities(viewMode))
        RecolourAllPlanned();
}

// The walks below read each bar back as GetOrderFromBar and its siblings do, with the
// document's list hashed by key once instead of searched once per bar. A bar's dates
// change its look only through the priority colour: they are read only then (the
// order tests see the same validity either way; an activity's actual pair is read when
// the bar's dates go into it).
void CGanttChart::RecolourAllOrders()
{
    const bool datesMatter = m_doc->m_settings.crla == 1;
    std::unordered_map<std::string, const CServiceOrder *> byNumber;
    CServiceOrderList &orders = m_doc->m_chartOrders;
    byNumber.reserve(static_cast<std::size_t>(orders.GetCount()));
    for (POSITION pos = orders.GetHeadPosition(); pos;) {
        const CServiceOrder &order = orders.GetNext(pos);
        byNumber.emplace(order.orno.Str(), &order);
    }
    const ::ViewMode mode = ViewMode();
    const int count = GetBlockCount();
    for (int bar = 0; bar < count; ++bar) {
        CServiceOrder order;
        if (ShowsOrders(mode)) {
            order.orno = GetBlockUser1(bar);
            order.emno = GetBlockUser2(bar);
            const auto found = byNumber.find(order.orno.Str());
            if (found != byNumber.end() && !datesMatter) {
                RestyleOrder(bar, *found->second); // the record as it stands: no copy
                continue;
            }
            if (found != byNumber.end())
                order = *found->second;
        } else if (mode == ViewMode::ActivitiesByEngineer) {
            order.orno = GetBlockUser1(bar);
        }
        if (datesMatter) {
            COleDateTime start, end;
            ReadBarDates(bar, start, end);
            if (mode == ViewMode::OrdersByEngineer && order.astm.IsValid() && order.aftm.IsValid() &&
                !PlannedProgress()) {
                order.astm = start;
                order.aftm = end;
            } else {
                order.pstm = start;
                order.pftm = end;
            }
        }
        RestyleOrder(bar, order);
    }
}

void CGanttChart::RecolourAllActivities()
{
    const bool datesMatter = m_doc->m_settings.crla == 1;
    std::unordered_map<std::string, const CServiceActivity *> byLine;
    std::unordered_map<std::string, const CServiceActivity *> byActivity;
    CServiceActivityList &activities = m_doc->m_chartActivities;
    byLine.reserve(static_cast<std::size_t>(activities.GetCount()));
    byActivity.reserve(static_cast<std::size_t>(activities.GetCount()));
    for (POSITION pos = activities.GetHeadPosition(); pos;) {
        const CServiceActivity &activity = activities.GetNext(pos);
        byLine.emplace(LineKey(activity.orno, activity.acln, activity.asln), &activity);
        byActivity.emplace(LineKey(activity.orno, activity.acln, 0), &activity);
    }
    const ::ViewMode mode = ViewMode();
    const bool exact = ShowsEngineerActivities(mode);
    const int count = GetBlockCount();
    for (int bar = 0; bar < count; ++bar) {
        CServiceActivity activity;
        activity.orno = GetBlockUser1(bar);
        activity.acln = static_cast<int>(StringToLong(GetBlockUser2(bar)));
        activity.asln = static_cast<int>(StringToLong(GetBlockUser4(bar)));
        const bool byLineOnly = exact || activity.asln > 0;
        const auto &index = byLineOnly ? byLine : byActivity;
        const auto found = index.find(LineKey(activity.orno, activity.acln, byLineOnly ? activity.asln : 0));
        // The actual pair read back from the bar turns a zero date into a set one.
        const bool actualFromBar = found != index.end() && exact && found->second->astm.IsValid()
            && found->second->aftm.IsValid() && !PlannedProgress();
        if (found != index.end() && !datesMatter && !actualFromBar) {
            RestyleActivity(bar, *found->second); // the record as it stands: no copy
            continue;
        }
        if (found != index.end())
            activity = *found->second;
        if (datesMatter || actualFromBar) {
            COleDateTime start, end;
            ReadBarDates(bar, start, end);
            if (exact && activity.astm.IsValid() && activity.aftm.IsValid() && !PlannedProgress()) {
                activity.astm = start;
                activity.aftm = end;
            } else if (mode == ViewMode::ActivitiesByObject) {
                activity.activityPstm = start;
                activity.activityPftm = end;
            } else {
                activity.pstm = start;
                activity.pftm = end;
            }
        }
        RestyleActivity(bar, activity);
    }
}

void CGanttChart::RecolourAllPlanned()
{
    const bool datesMatter = m_doc->m_settings.crla == 1;
    std::unordered_map<std::string, const CSpcPlan *> byKey;
    CSpcPlanList &plans = m_doc->m_plannedActivities;
    byKey.reserve(static_cast<std::size_t>(plans.GetCount()));
    auto key = [](const CString &ccfg, const CString &crac, int aseq) {
        return LineKey(WithoutTrailingBlanks(ccfg) + "\x01" + WithoutTrailingBlanks(crac), aseq, 0);
    };
    for (POSITION pos = plans.GetHeadPosition(); pos;) {
        const CSpcPlan &plan = plans.GetNext(pos);
        byKey.emplace(key(plan.ccfg, plan.crac, plan.aseq), &plan);
    }
    const int count = GetBlockCount();
    for (int bar = 0; bar < count; ++bar) {
        CSpcPlan plan;
        plan.ccfg = GetBlockUser1(bar);
        plan.crac = GetBlockUser2(bar);
        plan.aseq = static_cast<int>(StringToLong(GetBlockUser3(bar)));
        const auto found = byKey.find(key(plan.ccfg, plan.crac, plan.aseq));
        if (found != byKey.end()) {
            const CString ccfg = WithoutTrailingBlanks(plan.ccfg);
            const CString crac = WithoutTrailingBlanks(plan.crac);
            plan = *found->second;
            plan.ccfg = ccfg;
            plan.crac = crac;
        }
        if (datesMatter)
            ReadBarDates(bar, plan.psct, plan.pfct);
        RestylePlanned(bar, plan);
    }
}

void CGanttChart::HighlightStyle(int previousStyle, int newStyle)
{
    try {
        const int styles = GetStyleCount();
        if (previousStyle >= 1 && previousStyle < styles && GetStylePattern(previousStyle) == PatternHighlighted)
            SetStylePattern(previousStyle, PatternNormal);
        SetStylePattern(newStyle, PatternHighlighted);
        SetAutoRedraw(true);
    } catch (const GanttCallError &) {
        // A refused style ends the highlight; redraw goes back on all the same.
        SetAutoRedraw(true);
    }
}
