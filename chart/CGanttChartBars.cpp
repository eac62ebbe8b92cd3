#include "chart/CGanttChart.h"
#include "model/ViewMode.h"
#include "platform/afx/UiThreadCheck.h"

#include "chart/CChartLookupMemo.h"
#include "document/CPlandoraDoc.h"
#include "model/CServiceActivity.h"
#include "model/CServiceActivityList.h"
#include "model/CServiceOrder.h"
#include "model/CServiceOrderList.h"
#include "model/CSpcPlan.h"
#include "model/CSpcPlanList.h"
#include "model/CUserSettings.h"
#include "model/ValueConversions.h"

namespace {

bool BothValid(const COleDateTime &start, const COleDateTime &finish)
{
    return start.IsValid() && finish.IsValid();
}

} // namespace

int CGanttChart::AppendBar(int row, const COleDateTime &start, const COleDateTime &end, const CString &user1,
                           const CString &user2, const CString &user3, const CString &user4,
                           const std::function<void()> &defineStyle)
{
    // Without the document a bar would get no style of its own: the caller's bug, no bar.
    if (!m_doc)
        return -1;
    ++m_barCount;
    ++m_styleCount;
    SetBlockCount(m_barCount);
    SetStyleCount(m_styleCount);
    m_currentBar = GetLastBlock();
    m_newBarNumber = m_currentBar;
    ++m_currentStyle;
    defineStyle();
    // The dates go in as values: a load of thousands of bars spends no time on locale text.
    SetBlockData(m_currentBar, row, start, end, "", m_currentStyle, m_newBarNumber, user1, user2, user3, user4);
    IndexNewBar(m_currentBar, user1, user2, user4);
    SetBlockFlag(m_currentBar, 1);
    SetBlockStartTime(m_currentBar, start);
    SetBlockEndTime(m_currentBar, end);
    return m_currentBar;
}

bool CGanttChart::PickOrderDates(const CServiceOrder &order, COleDateTime &start, COleDateTime &end) const
{
    if (ViewMode() == ViewMode::OrdersByEngineer && BothValid(order.astm, order.aftm) && !PlannedProgress())
        return PickBarDatesPreferSecond(order.pstm, order.pftm, order.astm, order.aftm, start, end);
    return PickBarDates(order.pstm, order.pftm, start, end);
}

bool CGanttChart::PickActivityDates(const CServiceActivity &activity, bool givenRow, COleDateTime &start,
                                    COleDateTime &end) const
{
    const ::ViewMode mode = ViewMode();
    if (ShowsEngineerActivities(mode) && BothValid(activity.astm, activity.aftm) && !PlannedProgress())
        return PickBarDatesPreferSecond(activity.pstm, activity.pftm, activity.astm, activity.aftm, start, end);
    if (givenRow || mode == ViewMode::ActivitiesByObject)
        return PickBarDates(activity.activityPstm, activity.activityPftm, start, end);
    return PickBarDates(activity.pstm, activity.pftm, start, end);
}

void CGanttChart::AddOrderBar(CServiceOrder order)
{
    AddOrderBarToRow(m_currentRow, order);
}

void CGanttChart::AddOrderBarToRow(int row, CServiceOrder order)
{
    AssertUiThread("chart");
    COleDateTime start, end;
    if (!PickOrderDates(order, start, end))
        return;
    const CString label = OrderLabel(order);
    AppendBar(row, start, end, order.orno, order.emno, label, DoubleToString(order.ordu),
              [&] { DefineOrderStyle(order, label); });
}

void CGanttChart::AddActivityBar(CServiceActivity activity)
{
    COleDateTime start, end;
    if (!PickActivityDates(activity, false, start, end))
        return;
    const CString label = ActivityLabel(activity);
    AppendBar(m_currentRow, start, end, activity.orno, IntToString(activity.acln), label,
              IntToString(activity.asln), [&] { DefineActivityStyle(activity, label); });
}

void CGanttChart::AddActivityBarToRow(int row, CServiceActivity activity)
{
    COleDateTime start, end;
    if (!PickActivityDates(activity, true, start, end))
        return;
    m_currentRow = row;
    const CString label = ActivityLabel(activity);
    AppendBar(row, start, end, activity.orno, IntToString(activity.acln), label, IntToString(activity.asln),
              [&] { DefineActivityStyle(activity, label); });
}

void CGanttChart::AddPlannedBar(CSpcPlan plan)
{
    COleDateTime start, end;
    if (!PickBarDates(plan.psct, plan.pfct, start, end))
        return;
    AppendBar(m_currentRow, start, end, plan.ccfg, plan.crac, IntToString(plan.aseq), DoubleToString(plan.adur),
              [&] { SetPlannedBarStyle(plan); });
}

CString CGanttChart::OrderLabel(const CServiceOrder &order)
{
    const int choice = m_doc ? StringToInt(m_doc->m_settings.obdc) : 1;
    switch (choice) {
    case 0:
        return order.name;
    case 1:
        if (order.ccfg.IsEmpty() || !m_doc)
            return CString();
        return m_memo->ConfigurationDesc(m_doc->m_dataAccess, order.ccfg);
    case 3:
        return order.nama;
    case 4:
        return order.emno;
    case 5:
        return order.pstc;
    default:
        return order.stna;
    }
}

CString CGanttChart::ActivityLabel(const CServiceActivity &activity)
{
    const int choice = m_doc ? StringToInt(m_doc->m_settings.abdc) : 0;
    switch (choice) {
    case 1:
        return activity.shownAddress.namc;
    case 2:
        return activity.shownAddress.name;
    case 3:
        if (activity.ccfg.IsEmpty() || !m_doc)
            return CString();
        return m_memo->ConfigurationDesc(m_doc->m_dataAccess, activity.ccfg);
    case 4:
        return activity.stna;
    case 5:
        return activity.shownAddress.hono;
    case 6:
        if (activity.ccfg.IsEmpty() || !m_doc)
            return CString();
        return m_memo->ObjectDesc(m_doc->m_dataAccess, activity);
    case 7:
        return activity.shownAddress.nama;
    case 8: {
        if (!m_doc)
            return CString();
        const CString engineer = m_memo->ActivityEngineer(m_doc->m_dataAccess, activity);
        if (!engineer.IsEmpty())
            return engineer;
        return m_memo->OrderEngineer(m_doc->m_dataAccess, activity);
    }
    case 9:
        return activity.shownAddress.pstc;
    default:
        return activity.dsca;
    }
}

void CGanttChart::ReadBarDates(int bar, COleDateTime &start, COleDateTime &end) const
{
    start = GetBlockStartTime(bar);
    end = GetBlockEndTime(bar);
}

void CGanttChart::GetOrderFromBar(const int &bar, CServiceOrder &order) const
{
    const ::ViewMode mode = ViewMode();
    if (ShowsOrders(mode)) {
        order.orno = GetBlockUser1(bar);
        order.emno = GetBlockUser2(bar);
        if (m_doc)
            m_doc->m_chartOrders.FindOrder(order);
    } else if (mode == ViewMode::ActivitiesByEngineer) {
        order.orno = GetBlockUser1(bar);
    }
    COleDateTime start, end;
    ReadBarDates(bar, start, end);
    if (mode == ViewMode::OrdersByEngineer && BothValid(order.astm, order.aftm) && !PlannedProgress()) {
        order.astm = start;
        order.aftm = end;
    } else {
        order.pstm = start;
        order.pftm = end;
    }
}

void CGanttChart::GetActivityFromBar(const int &bar, CServiceActivity &activity) const
{
    activity.orno = GetBlockUser1(bar);
    activity.acln = static_cast<int>(StringToLong(GetBlockUser2(bar)));
    activity.asln = static_cast<int>(StringToLong(GetBlockUser4(bar)));
    const ::ViewMode mode = ViewMode();
    if (m_doc) {
        CServiceActivityList &activities = m_doc->m_chartActivities;
        if (ShowsEngineerActivities(mode))
            activities.FindActivityExact(activity);
        else
            activities.FindActivity(activity);
    }
    COleDateTime start, end;
    ReadBarDates(bar, start, end);
    if (ShowsEngineerActivities(mode) && BothValid(activity.astm, activity.aftm) && !PlannedProgress()) {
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

void CGanttChart::GetPlannedFromBar(const int &bar, CSpcPlan &plan) const
{
    plan.ccfg = GetBlockUser1(bar);
    plan.crac = GetBlockUser2(bar);
    plan.aseq = static_cast<int>(StringToLong(GetBlockUser3(bar)));
    if (m_doc)
        m_doc->m_plannedActivities.FindPlan(plan);
    ReadBarDates(bar, plan.psct, plan.pfct);
}
