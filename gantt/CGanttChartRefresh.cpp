#include "gantt/CGanttChart.h"

#include "gantt/CBarKeyIndex.h"
#include "gantt/ChartDateText.h"
#include "gantt/RedrawOffScope.h"
#include "doc/CPlandoraDoc.h"
#include "model/CChangeKey.h"
#include "model/CServiceActivity.h"
#include "model/CServiceActivityList.h"
#include "model/CServiceOrder.h"
#include "model/CServiceOrderList.h"
#include "model/CSpcPlan.h"
#include "model/ValueConversions.h"
#include "platform/gantt/GanttCallError.h"

namespace {

// Takes the activity's own assignment line out of the list; an activity without one
// (Activities by Object) takes its first line.
void RemoveListedActivity(CServiceActivityList &list, const CServiceActivity &activity)
{
    for (POSITION pos = list.FindPosition(activity); pos; pos = list.FindPosition(activity, pos)) {
        if (list.GetAt(pos).asln == activity.asln) {
            list.RemoveAt(pos);
            return;
        }
        list.GetNext(pos);
        if (!pos)
            break;
    }
    if (activity.asln == 0)
        list.RemoveActivity(activity);
}

bool ListHoldsActivity(const CServiceActivityList &list, const CServiceActivity &activity)
{
    for (POSITION pos = list.FindPosition(activity); pos; pos = list.FindPosition(activity, pos)) {
        if (list.GetAt(pos).asln == activity.asln)
            return true;
        list.GetNext(pos);
        if (!pos)
            break;
    }
    return false;
}

} // namespace

void CGanttChart::SetBarDates(int bar, const COleDateTime &start, const COleDateTime &end)
{
    const CString startText = ChartDateText::ToText(start);
    const CString endText = ChartDateText::ToText(end);
    // Moving a bar past its old end sets the new end first, so that the control never
    // holds a start after the end in between.
    COleDateTime oldStart, oldEnd;
    ReadBarDates(bar, oldStart, oldEnd);
    if (oldEnd.IsValid() && start > oldEnd) {
        SetBlockEnd(bar, endText);
        SetBlockStart(bar, startText);
        return;
    }
    SetBlockStart(bar, startText);
    SetBlockEnd(bar, endText);
}

void CGanttChart::UpdateOrderBar(int bar, CServiceOrder order)
{
    RedrawOffScope redraw(*this);
    COleDateTime start, end;
    // Without a start the bar keeps its dates and only takes the new look.
    if (PickOrderDates(order, start, end))
        SetBarDates(bar, start, end);
    UpdateOrderBarStyle(bar, order);
}

void CGanttChart::UpdateActivityBar(int bar, CServiceActivity activity)
{
    RedrawOffScope redraw(*this);
    COleDateTime start, end;
    if (PickActivityDates(activity, false, start, end))
        SetBarDates(bar, start, end);
    UpdateActivityBarStyle(bar, activity);
    const CString startText = GetBlockStart(bar);
    const CString endText = GetBlockEnd(bar);
    const int twins = FindActivityTwins(bar, activity);
    for (int index = 0; index < twins; ++index) {
        const int twin = GetTwinBar(index);
        SetBlockStart(twin, startText);
        SetBlockEnd(twin, endText);
        UpdateActivityBarStyle(twin, activity);
    }
}

void CGanttChart::UpdatePlannedBar(int bar, CSpcPlan plan)
{
    RedrawOffScope redraw(*this);
    COleDateTime start, end;
    if (PickBarDates(plan.psct, plan.pfct, start, end))
        SetBarDates(bar, start, end);
    UpdatePlannedBarStyle(bar, plan);
}

void CGanttChart::RefreshOrderBars()
{
    if (!m_doc)
        return;
    RedrawOffScope redraw(*this);
    LookupRun run(*this);
    for (POSITION pos = m_doc->m_chartOrders.GetHeadPosition(); pos;) {
        const CServiceOrder &order = m_doc->m_chartOrders.GetNext(pos);
        const int bar = FindOrderBar(order);
        if (bar == -1)
            continue;
        try {
            UpdateOrderBar(bar, order);
        } catch (const GanttCallError &error) {
            Log("order " + order.orno + " not refreshed: " + CString(error.what()));
        }
    }
}

void CGanttChart::RefreshActivityBars()
{
    if (!m_doc)
        return;
    RedrawOffScope redraw(*this);
    LookupRun run(*this);
    for (POSITION pos = m_doc->m_chartActivities.GetHeadPosition(); pos;) {
        const CServiceActivity &activity = m_doc->m_chartActivities.GetNext(pos);
        const int bar = FindActivityBar(activity);
        if (bar == -1)
            continue;
        try {
            UpdateActivityBar(bar, activity);
        } catch (const GanttCallError &error) {
            Log("activity " + activity.orno + "/" + IntToString(activity.acln)
                + " not refreshed: " + CString(error.what()));
        }
    }
}

int CGanttChart::RemoveChangedBars(int viewMode)
{
    const bool activities = viewMode == 2 || viewMode == 3 || viewMode == 6;
    const bool orders = viewMode == 0 || viewMode == 1;
    if (!m_doc || (!activities && !orders))
        return 1;
    RedrawOffScope redraw(*this);
    // Taking a bar off moves the next one to its index, which is examined next. No audit
    // stamp is written here: the store's reader already answers the keys it listed.
    for (int bar = 0; bar < GetBlockCount();) {
        CChangeKey key;
        key.orno = GetBlockUser1(bar);
        if (activities) {
            key.acln = static_cast<int>(StringToLong(GetBlockUser2(bar)));
            key.asln = static_cast<int>(StringToLong(GetBlockUser4(bar)));
        }
        CChangeKeyList &keys = activities ? m_doc->m_changedActivityKeys : m_doc->m_changedOrderKeys;
        if (!keys.FindKey(key)) {
            ++bar;
            continue;
        }
        if (activities) {
            CServiceActivity activity;
            activity.orno = GetBlockUser1(bar);
            activity.acln = static_cast<int>(StringToLong(GetBlockUser2(bar)));
            activity.asln = static_cast<int>(StringToLong(GetBlockUser4(bar)));
            RemoveListedActivity(m_doc->m_chartActivities, activity);
        } else {
            CServiceOrder order;
            order.orno = GetBlockUser1(bar);
            m_doc->m_chartOrders.RemoveOrder(order);
        }
        RemoveBar(bar);
    }
    return 1;
}

void CGanttChart::AddChangedActivityBars(CServiceActivityList &activities, int viewMode)
{
    RedrawOffScope redraw(*this);
    LookupRun run(*this);
    int skipped = 0;
    for (POSITION pos = activities.GetHeadPosition(); pos;) {
        const CServiceActivity &activity = activities.GetNext(pos);
        const int row = ChooseActivityRow(activity, viewMode);
        if (row == -1) {
            ++skipped;
            continue;
        }
        m_currentRow = row;
        // Get Latest may list an item twice, or one whose bar stayed: one bar per row.
        if (!HasBarOnRow(m_barIndex->ByAssignment(activity.orno, activity.acln, activity.asln), row)) {
            const int before = GetBlockCount();
            try {
                AddActivityBar(activity);
            } catch (const GanttCallError &error) {
                Log("activity " + activity.orno + "/" + IntToString(activity.acln) + " not drawn: "
                    + CString(error.what()));
            }
            if (GetBlockCount() == before) {
                ++skipped;
                continue;
            }
        }
        if (m_doc && !ListHoldsActivity(m_doc->m_chartActivities, activity))
            m_doc->m_chartActivities.AddActivity(activity);
    }
    LogSkipped("changed activities", skipped);
    if (m_doc)
        m_doc->m_getLatest = 0;
}

void CGanttChart::AddChangedOrderBars(CServiceOrderList &orders, int viewMode)
{
    RedrawOffScope redraw(*this);
    LookupRun run(*this);
    int skipped = 0;
    for (POSITION pos = orders.GetHeadPosition(); pos;) {
        const CServiceOrder &order = orders.GetNext(pos);
        const int row = ChooseOrderRow(order, viewMode);
        if (row == -1) {
            ++skipped;
            continue;
        }
        m_currentRow = row;
        if (!HasBarOnRow(m_barIndex->ByOrder(order.orno), row)) {
            const int before = GetBlockCount();
            try {
                AddOrderBar(order);
            } catch (const GanttCallError &error) {
                Log("order " + order.orno + " not drawn: " + CString(error.what()));
            }
            if (GetBlockCount() == before) {
                ++skipped;
                continue;
            }
        }
        if (m_doc && !m_doc->m_chartOrders.FindPosition(order))
            m_doc->m_chartOrders.AddOrder(order);
    }
    LogSkipped("changed orders", skipped);
    if (m_doc)
        m_doc->m_getLatest = 0;
}
