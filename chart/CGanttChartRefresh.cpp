#include "chart/CGanttChart.h"

#include "chart/CBarKeyIndex.h"
#include "chart/RedrawOffScope.h"
#include "document/CPlandoraDoc.h"
#include "model/CChangeKey.h"
#include "model/CServiceActivity.h"
#include "model/CServiceActivityList.h"
#include "model/CServiceOrder.h"
#include "model/CServiceOrderList.h"
#include "model/CSpcPlan.h"
#include "model/ValueConversions.h"
#include "model/ViewMode.h"
#include "platform/gantt/GanttCallError.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace {

std::string ActivityKey(const CServiceActivity &activity)
{
    return activity.orno.Str() + '\x01' + std::to_string(activity.acln) + '\x01' + std::to_string(activity.asln);
}

// Takes each activity's own assignment line out of the list (the first in list order),
// all in one walk; an activity without one (Activities by Object) whose line is not
// listed takes its activity's first line.
void RemoveListedActivities(CServiceActivityList &list, const std::vector<CServiceActivity> &activities)
{
    if (activities.empty())
        return;
    std::unordered_map<std::string, int> wanted;
    for (const CServiceActivity &activity : activities)
        ++wanted[ActivityKey(activity)];
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        const POSITION current = pos;
        const auto found = wanted.find(ActivityKey(list.GetNext(pos)));
        if (found == wanted.end() || found->second == 0)
            continue;
        --found->second;
        list.RemoveAt(current);
    }
    for (const CServiceActivity &activity : activities) {
        int &left = wanted[ActivityKey(activity)];
        if (activity.asln != 0 || left == 0)
            continue;
        --left;
        list.RemoveActivity(activity);
    }
}

// Takes the first listed order of each number out, in one walk.
void RemoveListedOrders(CServiceOrderList &list, const std::vector<CString> &numbers)
{
    if (numbers.empty())
        return;
    std::unordered_map<std::string, int> wanted;
    for (const CString &number : numbers)
        ++wanted[number.Str()];
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        const POSITION current = pos;
        const auto found = wanted.find(list.GetNext(pos).orno.Str());
        if (found == wanted.end() || found->second == 0)
            continue;
        --found->second;
        list.RemoveAt(current);
    }
}

} // namespace

void CGanttChart::SetBarDates(int bar, const COleDateTime &start, const COleDateTime &end)
{
    // Moving a bar past its old end sets the new end first, so that the control never
    // holds a start after the end in between.
    COleDateTime oldStart, oldEnd;
    ReadBarDates(bar, oldStart, oldEnd);
    if (oldEnd.IsValid() && start > oldEnd) {
        SetBlockEndTime(bar, end);
        SetBlockStartTime(bar, start);
        return;
    }
    SetBlockStartTime(bar, start);
    SetBlockEndTime(bar, end);
}

void CGanttChart::UpdateOrderBar(int bar, CServiceOrder order)
{
    RedrawOffScope redraw(*this);
    COleDateTime start, end;
    // Without a start the bar keeps its dates and only takes the new look.
    if (PickOrderDates(order, start, end))
        SetBarDates(bar, start, end);
    UpdateOrderBarStyle(bar, order);
    // A done change may have given the order another engineer or other texts: the bar
    // carries what a fresh load gives it, since every later command on it (a second move,
    // paste, release, details, tooltips, the look-ups by key) starts from its texts.
    if (!order.orno.IsEmpty())
        RewriteBarTexts(bar, order.orno, order.emno, OrderLabel(order), DoubleToString(order.ordu));
}

void CGanttChart::UpdateActivityBar(int bar, CServiceActivity activity)
{
    RedrawOffScope redraw(*this);
    COleDateTime start, end;
    if (PickActivityDates(activity, false, start, end))
        SetBarDates(bar, start, end);
    UpdateActivityBarStyle(bar, activity);
    const COleDateTime startTime = GetBlockStartTime(bar);
    const COleDateTime endTime = GetBlockEndTime(bar);
    const int twins = FindActivityTwins(bar, activity);
    std::vector<int> barsOfLine{bar};
    for (int index = 0; index < twins; ++index) {
        const int twin = GetTwinBar(index);
        SetBlockStartTime(twin, startTime);
        SetBlockEndTime(twin, endTime);
        UpdateActivityBarStyle(twin, activity);
        barsOfLine.push_back(twin);
    }
    // The label follows the record as a fresh load shows it. In the engineer views a bar
    // stands for one assignment line, whose keys come from the record too; in the other
    // views a bar keeps the keys its loader gave it.
    if (activity.orno.IsEmpty())
        return;
    const CString label = ActivityLabel(activity);
    const ::ViewMode mode = ViewMode();
    const bool lineKeys = ShowsEngineerActivities(mode);
    for (int each : barsOfLine) {
        RewriteBarTexts(each, lineKeys ? activity.orno : GetBlockUser1(each),
                        lineKeys ? IntToString(activity.acln) : GetBlockUser2(each), label,
                        lineKeys ? IntToString(activity.asln) : GetBlockUser4(each));
    }
}

void CGanttChart::UpdatePlannedBar(int bar, CSpcPlan plan)
{
    RedrawOffScope redraw(*this);
    COleDateTime start, end;
    if (PickBarDates(plan.psct, plan.pfct, start, end))
        SetBarDates(bar, start, end);
    UpdatePlannedBarStyle(bar, plan);
    // The bar's fourth text is the planned duration a fresh load gives it, which a stretch
    // changes; the keys stay.
    const CString duration = DoubleToString(plan.adur);
    if (!plan.ccfg.IsEmpty() && GetBlockUser4(bar) != duration) {
        SetBlockUsers(bar, GetBlockUser1(bar), GetBlockUser2(bar), GetBlockUser3(bar), duration);
        m_barIndex->Rekey(bar, GetBlockUser1(bar), GetBlockUser2(bar), duration);
    }
}

void CGanttChart::ShowStoredLines(const CString &orderNumber)
{
    if (!m_doc || orderNumber.IsEmpty() || !ShowsEngineerActivities(ViewMode()))
        return;
    CDataAccess &data = m_doc->m_dataAccess;
    CServiceOrder order;
    order.orno = orderNumber;
    const int count = FindBarByOrder(order);
    const std::vector<int> bars(m_twinBars.begin(), m_twinBars.begin() + count);
    for (const int bar : bars) {
        CServiceActivity line;
        GetActivityFromBar(bar, line);
        if (line.asln <= 0)
            continue;
        // The activity as stored, with this engineer's line.
        CServiceActivity stored = line;
        if (!data.LoadActivity(&stored) || !data.GetRemainingActyFields(&stored, 1))
            continue;
        // The appointment is a flag: a table read sets it to 0xFF, an ERP record to 1.
        if (stored.pstm == line.pstm && stored.pftm == line.pftm && stored.astm == line.astm
            && stored.aftm == line.aftm && stored.activityPstm == line.activityPstm
            && stored.activityPftm == line.activityPftm && stored.asta == line.asta
            && (stored.appo != 0) == (line.appo != 0))
            continue;
        CServiceActivity listed = line;
        if (m_doc->m_chartActivities.FindActivityExact(listed))
            m_doc->m_chartActivities.ReplaceActivity(line, stored);
        UpdateActivityBar(bar, stored);
    }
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

int CGanttChart::RemoveChangedBars(::ViewMode viewMode)
{
    const bool activities = ShowsActivities(viewMode);
    const bool orders = ShowsOrders(viewMode);
    if (!m_doc || (!activities && !orders))
        return 1;
    RedrawOffScope redraw(*this);
    CChangeKeyList &keys = activities ? m_doc->m_changedActivityKeys : m_doc->m_changedOrderKeys;
    // A key only matches a bar of its own order number: only the bars the index holds
    // for the listed order numbers are looked at, in the order of the chart.
    std::unordered_set<std::string> keyOrders;
    CChangeKey *listed = nullptr;
    for (int more = keys.GetFirstPointer(listed); more; more = keys.GetNextPointer(listed))
        keyOrders.insert(listed->orno.Str());
    std::vector<int> candidates;
    for (const std::string &number : keyOrders) {
        if (const std::vector<int> *bars = m_barIndex->ByOrder(CString(number.c_str())))
            candidates.insert(candidates.end(), bars->begin(), bars->end());
    }
    std::sort(candidates.begin(), candidates.end());
    candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
    // The bars are collected first and taken off in one pass at the end. No audit stamp
    // is written here: the store's reader already answers the keys it listed.
    std::vector<int> removed;
    std::vector<CServiceActivity> removedActivities;
    std::vector<CString> removedOrders;
    for (const int bar : candidates) {
        CChangeKey key;
        key.orno = GetBlockUser1(bar);
        if (!keyOrders.count(key.orno.Str()))
            continue;
        if (activities) {
            key.acln = static_cast<int>(StringToLong(GetBlockUser2(bar)));
            key.asln = static_cast<int>(StringToLong(GetBlockUser4(bar)));
        }
        if (!keys.FindKey(key))
            continue;
        if (activities) {
            CServiceActivity activity;
            activity.orno = key.orno;
            activity.acln = static_cast<int>(StringToLong(GetBlockUser2(bar)));
            activity.asln = static_cast<int>(StringToLong(GetBlockUser4(bar)));
            removedActivities.push_back(activity);
        } else {
            removedOrders.push_back(key.orno);
        }
        removed.push_back(bar);
    }
    RemoveListedActivities(m_doc->m_chartActivities, removedActivities);
    RemoveListedOrders(m_doc->m_chartOrders, removedOrders);
    RemoveBars(removed);
    return 1;
}

void CGanttChart::AddChangedActivityBars(CServiceActivityList &activities, ::ViewMode viewMode)
{
    RedrawOffScope redraw(*this);
    LookupRun run(*this);
    if (m_doc)
        PrefetchActivityListLookups({&activities});
    int skipped = 0;
    // The document's list by activity key, so that each item does not walk the list.
    std::unordered_set<std::string> listed;
    if (m_doc) {
        for (POSITION pos = m_doc->m_chartActivities.GetHeadPosition(); pos;)
            listed.insert(ActivityKey(m_doc->m_chartActivities.GetNext(pos)));
    }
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
            TryAddActivityBar(activity);
            if (GetBlockCount() == before) {
                ++skipped;
                continue;
            }
        }
        if (m_doc && listed.insert(ActivityKey(activity)).second)
            m_doc->m_chartActivities.AddActivity(activity);
    }
    LogSkipped("changed activities", skipped);
    if (m_doc)
        m_doc->m_getLatest = 0;
}

void CGanttChart::AddChangedOrderBars(CServiceOrderList &orders, ::ViewMode viewMode)
{
    RedrawOffScope redraw(*this);
    LookupRun run(*this);
    int skipped = 0;
    std::unordered_set<std::string> listed;
    if (m_doc) {
        for (POSITION pos = m_doc->m_chartOrders.GetHeadPosition(); pos;)
            listed.insert(m_doc->m_chartOrders.GetNext(pos).orno.Str());
    }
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
            TryAddOrderBar(order);
            if (GetBlockCount() == before) {
                ++skipped;
                continue;
            }
        }
        if (m_doc && listed.insert(order.orno.Str()).second)
            m_doc->m_chartOrders.AddOrder(order);
    }
    LogSkipped("changed orders", skipped);
    if (m_doc)
        m_doc->m_getLatest = 0;
}
