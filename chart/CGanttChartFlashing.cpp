#include "chart/CGanttChart.h"
#include "model/ViewMode.h"
#include "platform/afx/UiThreadCheck.h"

#include "chart/CBarKeyIndex.h"
#include "chart/IChartView.h"
#include "chart/RedrawOffScope.h"
#include "document/CPlandoraDoc.h"
#include "model/CServiceActivity.h"
#include "model/CServiceActivityList.h"
#include "model/CServiceOrder.h"
#include "model/CServiceOrderList.h"
#include "model/ValueConversions.h"
#include "model/CUserSettings.h"
#include "platform/afx/COleDateTimeSpan.h"
#include "platform/gantt/GanttCallError.h"

#include <algorithm>
#include <string>
#include <unordered_map>

namespace {

constexpr int PatternNormal = 0;
constexpr int PatternSelectedFlash = 4;
constexpr int PatternFlash = 7;
constexpr int PatternSelected = 11;

constexpr int StatusFree = 5;
constexpr int StatusPlanned = 10;
constexpr int StatusReleased = 15;

bool NeedsAttention(int status, const COleDateTime &plannedStart, const COleDateTime &plannedFinish,
                    const COleDateTime &releaseLimit, const COleDateTime &completionLimit)
{
    if (status == StatusFree || status == StatusPlanned)
        return plannedStart.IsValid() && plannedStart < releaseLimit;
    if (status == StatusReleased)
        return plannedFinish.IsValid() && plannedFinish < completionLimit;
    return false;
}

} // namespace

namespace {

std::string ActivityKey(const CString &orderNumber, long line, long assignment)
{
    return orderNumber.Str() + '\x01' + std::to_string(line) + '\x01' + std::to_string(assignment);
}

// The records behind the bars, by the keys the bars carry: the first of each key, as the
// document's list answers it.
struct RecordsByKey
{
    std::unordered_map<std::string, const CServiceOrder *> orders;
    std::unordered_map<std::string, const CServiceActivity *> activities; // order, line, assignment
    std::unordered_map<std::string, const CServiceActivity *> lines;      // order, line (any assignment)

    const CServiceActivity *Activity(const CString &orderNumber, long line, long assignment, bool exact) const
    {
        if (exact || assignment > 0) {
            const auto found = activities.find(ActivityKey(orderNumber, line, assignment));
            return found == activities.end() ? nullptr : found->second;
        }
        const auto found = lines.find(ActivityKey(orderNumber, line, 0));
        return found == lines.end() ? nullptr : found->second;
    }
};

} // namespace

void CGanttChart::UpdateFlashing(::ViewMode viewMode)
{
    const bool orders = ShowsOrders(viewMode);
    const bool activities = ShowsActivities(viewMode);
    if (!orders && !activities)
        return;
    const CUserSettings settings = m_doc ? m_doc->m_settings : CUserSettings();
    const COleDateTime now = Now();
    const COleDateTime releaseLimit = now + COleDateTimeSpan(0, 0, settings.fonr, 0);
    const COleDateTime completionLimit = now - COleDateTimeSpan(0, 0, settings.fonc, 0);
    const bool actualShown = !PlannedProgress() && HasEngineerRows(viewMode);

    // Each bar's item is rebuilt as GetOrderFromBar and GetActivityFromBar do, with the
    // document's list indexed once per step instead of walked once per bar.
    RecordsByKey records;
    if (m_doc && orders) {
        for (POSITION pos = m_doc->m_chartOrders.GetHeadPosition(); pos;) {
            const CServiceOrder &order = m_doc->m_chartOrders.GetNext(pos);
            records.orders.emplace(order.orno.Str(), &order);
        }
    } else if (m_doc) {
        for (POSITION pos = m_doc->m_chartActivities.GetHeadPosition(); pos;) {
            const CServiceActivity &activity = m_doc->m_chartActivities.GetNext(pos);
            records.activities.emplace(ActivityKey(activity.orno, activity.acln, activity.asln), &activity);
            records.lines.emplace(ActivityKey(activity.orno, activity.acln, 0), &activity);
        }
    }
    const bool exactLine = ShowsEngineerActivities(viewMode);
    try {
        const int count = GetBlockCount();
        for (int bar = 0; bar < count; ++bar) {
            COleDateTime barStart, barEnd;
            ReadBarDates(bar, barStart, barEnd);
            bool start = false;
            if (orders) {
                const auto found =
                    ShowsOrders(viewMode) ? records.orders.find(GetBlockUser1(bar).Str()) : records.orders.end();
                const CServiceOrder *order = found == records.orders.end() ? nullptr : found->second;
                const int status = order ? order->osta : 0;
                const bool actual = actualShown && order && order->astm.IsValid() && order->aftm.IsValid();
                start = NeedsAttention(status, actual ? order->pstm : barStart, actual ? order->pftm : barEnd,
                                       releaseLimit, completionLimit);
            } else {
                const CServiceActivity *activity =
                    records.Activity(GetBlockUser1(bar), StringToLong(GetBlockUser2(bar)),
                                     StringToLong(GetBlockUser4(bar)), exactLine);
                const int status = activity ? activity->asta : 0;
                // Activities by Object shows the activity's own plan; the others its line's,
                // which the bar carries unless it shows the actual times.
                const bool actual = actualShown && activity && activity->astm.IsValid() && activity->aftm.IsValid();
                start = NeedsAttention(status, actual ? activity->pstm : barStart, actual ? activity->pftm : barEnd,
                                       releaseLimit, completionLimit);
            }
            if (start)
                StartFlashing(bar);
        }
    } catch (const GanttCallError &) {
        // A refused read ends this collection step; the next one starts afresh.
    }
}

void CGanttChart::ToggleFlashing()
{
    m_flashPhase = m_flashPhase == 0 ? PatternFlash : PatternNormal;
    if (m_flashingBars.IsEmpty())
        return;
    RedrawOffScope redraw(*this);
    try {
        for (POSITION pos = m_flashingBars.GetHeadPosition(); pos;) {
            const int bar = m_flashingBars.GetNext(pos);
            const int style = GetBlockStyle(bar);
            int pattern = m_flashPhase;
            if (bar == m_selectedBar)
                pattern = GetStylePattern(style) == PatternSelectedFlash ? PatternSelected : PatternSelectedFlash;
            SetStylePattern(style, pattern);
        }
    } catch (const GanttCallError &) {
        // A refused bar ends the blink step; redraw goes back on with the scope.
    }
}

void CGanttChart::StartFlashing(int bar)
{
    if (m_flashingSet.count(bar) || m_stoppedSet.count(bar))
        return;
    m_flashingBars.AddInt(bar);
    m_flashingSet.insert(bar);
}

void CGanttChart::StopFlashing(int bar)
{
    if (!m_flashingSet.count(bar))
        return;
    m_flashingBars.RemoveInt(bar);
    m_flashingSet.erase(bar);
    m_stoppedBars.AddInt(bar);
    m_stoppedSet.insert(bar);
    // A stopped bar looks as it does without flashing: normal, or highlighted when selected.
    try {
        SetStylePattern(GetBlockStyle(bar), bar == m_selectedBar ? PatternSelected : PatternNormal);
    } catch (const GanttCallError &) {
        // The bar is gone from the control; the lists are right all the same.
    }
}

bool CGanttChart::IsFlashing(int bar) const
{
    return m_flashingSet.count(bar) != 0;
}

void CGanttChart::StopAllFlashing()
{
    if (!m_flashingBars.IsEmpty()) {
        RedrawOffScope redraw(*this);
        for (POSITION pos = m_flashingBars.GetHeadPosition(); pos;) {
            const int bar = m_flashingBars.GetNext(pos);
            try {
                SetStylePattern(GetBlockStyle(bar), bar == m_selectedBar ? PatternSelected : PatternNormal);
            } catch (const GanttCallError &) {
                // A bar the control no longer has needs no pattern.
            }
        }
    }
    m_flashPhase = PatternNormal;
    m_flashingBars.RemoveAll();
    m_stoppedBars.RemoveAll();
    m_flashingSet.clear();
    m_stoppedSet.clear();
}

namespace {

// How many of the removed bars (ascending) lie below `bar`: how far it moves down.
int RemovedBelow(const std::vector<int> &removed, int bar)
{
    return static_cast<int>(std::lower_bound(removed.begin(), removed.end(), bar) - removed.begin());
}

bool IsRemoved(const std::vector<int> &removed, int bar)
{
    return std::binary_search(removed.begin(), removed.end(), bar);
}

// Lowers every index by the removed bars below it; a removed bar becomes -1 when asked.
void LowerAbove(std::vector<int> &bars, const std::vector<int> &removed, bool markRemoved)
{
    for (int &bar : bars) {
        if (bar < 0)
            continue;
        if (markRemoved && IsRemoved(removed, bar))
            bar = -1;
        else
            bar -= RemovedBelow(removed, bar);
    }
}

// Drops the first entry of each bar in `dropped` and lowers the rest, the order kept.
void DropAndLower(CIntList &list, std::unordered_set<int> dropped, const std::vector<int> &removed)
{
    CIntList kept;
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        const int entry = list.GetNext(pos);
        if (dropped.erase(entry))
            continue;
        kept.AddInt(entry - RemovedBelow(removed, entry));
    }
    list.Copy(kept);
}

void RebuildSet(CIntList &list, std::unordered_set<int> &set)
{
    set.clear();
    for (POSITION pos = list.GetHeadPosition(); pos;)
        set.insert(list.GetNext(pos));
}

} // namespace

void CGanttChart::RemoveBar(int bar)
{
    AssertUiThread("chart");
    RemoveBars(std::vector<int>{bar});
}

void CGanttChart::RemoveBars(const std::vector<int> &bars)
{
    if (bars.empty())
        return;
    SetBlocksDeleted(bars);
    m_barCount = std::max(0, m_barCount - static_cast<int>(bars.size()));
    m_barIndex->Remove(bars);

    std::unordered_set<int> flashing;
    std::unordered_set<int> stopped;
    for (int bar : bars) {
        if (m_flashingSet.count(bar))
            flashing.insert(bar);
        else if (m_stoppedSet.count(bar))
            stopped.insert(bar);
    }
    DropAndLower(m_flashingBars, std::move(flashing), bars);
    DropAndLower(m_stoppedBars, std::move(stopped), bars);
    RebuildSet(m_flashingBars, m_flashingSet);
    RebuildSet(m_stoppedBars, m_stoppedSet);

    // The twin list keeps its positions, so a caller taking its bars off in list order
    // reads the right indexes; the bars just removed read -1.
    LowerAbove(m_twinBars, bars, true);

    // Menu entries follow their bars; the entries of removed bars are dropped.
    CIntList menu;
    for (POSITION pos = m_menuBars.GetHeadPosition(); pos;) {
        const int entry = m_menuBars.GetNext(pos);
        if (!IsRemoved(bars, entry))
            menu.AddInt(entry - RemovedBelow(bars, entry));
    }
    m_menuBars.Copy(menu);

    m_currentBar -= RemovedBelow(bars, m_currentBar);
    const bool selectionMoved = m_selectedBar >= bars.front();
    if (selectionMoved)
        m_selectedBar = IsRemoved(bars, m_selectedBar) ? -1 : m_selectedBar - RemovedBelow(bars, m_selectedBar);
    // The one door of every removal: the view lowers or clears the indexes it keeps.
    if (m_view)
        m_view->BarsRemoved(bars, m_selectedBar);
    else if (selectionMoved && m_selectedBar == -1 && m_onSelectionReset)
        m_onSelectionReset();
}
