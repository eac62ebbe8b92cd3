#include "gantt/CGanttChart.h"

#include "gantt/CBarKeyIndex.h"
#include "gantt/IChartView.h"
#include "gantt/RedrawOffScope.h"
#include "doc/CPlandoraDoc.h"
#include "model/CServiceActivity.h"
#include "model/CServiceOrder.h"
#include "model/CUserSettings.h"
#include "platform/afx/COleDateTimeSpan.h"
#include "platform/gantt/GanttCallError.h"

#include <algorithm>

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

void CGanttChart::UpdateFlashing(int viewMode)
{
    if (viewMode < 0 || viewMode > 3) {
        if (viewMode != 6)
            return;
    }
    const CUserSettings settings = m_doc ? m_doc->m_settings : CUserSettings();
    const COleDateTime now = Now();
    const COleDateTime releaseLimit = now + COleDateTimeSpan(0, 0, settings.fonr, 0);
    const COleDateTime completionLimit = now - COleDateTimeSpan(0, 0, settings.fonc, 0);
    const bool orders = viewMode == 0 || viewMode == 1;
    try {
        const int count = GetBlockCount();
        for (int bar = 0; bar < count; ++bar) {
            bool start = false;
            if (orders) {
                CServiceOrder order;
                GetOrderFromBar(bar, order);
                start = NeedsAttention(order.osta, order.pstm, order.pftm, releaseLimit, completionLimit);
            } else {
                CServiceActivity activity;
                GetActivityFromBar(bar, activity);
                // Activities by Object shows the activity's own plan; the others its line's.
                const COleDateTime &plannedStart = viewMode == 3 ? activity.activityPstm : activity.pstm;
                const COleDateTime &plannedFinish = viewMode == 3 ? activity.activityPftm : activity.pftm;
                start = NeedsAttention(activity.asta, plannedStart, plannedFinish, releaseLimit, completionLimit);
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

// Lowers every index above the removed bar by one; the removed bar becomes -1 when asked.
void LowerAbove(std::vector<int> &bars, int removed, bool markRemoved)
{
    for (int &bar : bars) {
        if (bar > removed)
            --bar;
        else if (bar == removed && markRemoved)
            bar = -1;
    }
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
    SetBlockDeleted(bar, 1);
    m_barCount = std::max(0, m_barCount - 1);
    m_barIndex->Remove(bar);

    if (m_flashingSet.count(bar))
        m_flashingBars.RemoveInt(bar);
    else if (m_stoppedSet.count(bar))
        m_stoppedBars.RemoveInt(bar);
    m_flashingBars.DecrementAbove(bar);
    m_stoppedBars.DecrementAbove(bar);
    RebuildSet(m_flashingBars, m_flashingSet);
    RebuildSet(m_stoppedBars, m_stoppedSet);

    // The twin list keeps its positions, so a caller taking its bars off in list order
    // reads the right indexes; the bar just removed reads -1.
    LowerAbove(m_twinBars, bar, true);

    // Menu entries follow their bars; the entry of the removed bar is dropped.
    CIntList menu;
    for (POSITION pos = m_menuBars.GetHeadPosition(); pos;) {
        const int entry = m_menuBars.GetNext(pos);
        if (entry != bar)
            menu.AddInt(entry > bar ? entry - 1 : entry);
    }
    m_menuBars.Copy(menu);

    if (m_currentBar > bar)
        --m_currentBar;
    if (m_selectedBar < bar)
        return;
    m_selectedBar = m_selectedBar == bar ? -1 : m_selectedBar - 1;
    if (m_view)
        m_view->SelectedBarChanged(m_selectedBar);
    else if (m_selectedBar == -1 && m_onSelectionReset)
        m_onSelectionReset();
}
