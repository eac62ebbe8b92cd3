#include "chart/CGanttChart.h"

#include "chart/CBarKeyIndex.h"
#include "chart/ChartDateText.h"
#include "chart/IChartFrameState.h"
#include "chart/RedrawOffScope.h"
#include "model/COverlapSlotList.h"
#include "model/CServiceActivity.h"
#include "model/CServiceOrder.h"
#include "model/CodeLookup.h"
#include "model/ValueConversions.h"
#include "model/ViewMode.h"
#include "platform/ui/CResources.h"
#include "res/Resource.h"

#include <algorithm>

namespace {

constexpr int LaneArea = 60;
constexpr int LaneTop = 20;
constexpr int MaxLanes = 60;
// A row of one lane is 20 units high; its bar takes 12 of them. A row of several lanes
// grows until its thinnest lane has 10 units (15 pixels, as the control draws 20 units in
// 30): room for a label and for the mouse.
constexpr int RowLineHeight = 20;
constexpr int MinLaneUnits = 10;
// Line height times the row list's font size, as at 20 units and 90 % (the text keeps
// its size when the row grows).
constexpr int RowFontTimesHeight = 1800;

} // namespace

bool CGanttChart::BarsOverlap(const COleDateTime &startA, const COleDateTime &endA, const COleDateTime &startB,
                              const COleDateTime &endB)
{
    if (startA <= startB)
        return endA > startB;
    return endB > startA;
}

std::vector<CGanttChart::BarTime> CGanttChart::GetRowBarTimes(int row) const
{
    std::vector<BarTime> bars;
    for (int bar = NextBlockOfRow(-1, row); bar != -1; bar = NextBlockOfRow(bar, row)) {
        BarTime time;
        time.bar = bar;
        ReadBarDates(bar, time.start, time.end);
        bars.push_back(time);
    }
    return bars;
}

void CGanttChart::FillTieKeys(std::vector<BarTime> &bars) const
{
    // Only bars of equal times need their keys; reading every bar's texts would cost a load
    // more than its lanes.
    std::vector<BarTime *> byTime;
    for (BarTime &time : bars)
        byTime.push_back(&time);
    std::sort(byTime.begin(), byTime.end(), [](const BarTime *a, const BarTime *b) {
        return a->start != b->start ? a->start < b->start : a->end < b->end;
    });
    for (std::size_t i = 0; i + 1 < byTime.size(); ++i) {
        if (byTime[i]->start != byTime[i + 1]->start || byTime[i]->end != byTime[i + 1]->end)
            continue;
        for (BarTime *time : {byTime[i], byTime[i + 1]}) {
            if (time->key.IsEmpty())
                time->key = WithoutTrailingBlanks(GetBlockUser1(time->bar)) + '\x01' + GetBlockUser2(time->bar)
                    + '\x01' + GetBlockUser3(time->bar) + '\x01' + GetBlockUser4(time->bar);
        }
    }
}

void CGanttChart::BuildSlotList(std::vector<BarTime> bars, COverlapSlotList &slotList)
{
    // The entry counting stacks lanes only for slots in start order: B[5,15) before
    // A[0,10) would leave both at full height, one hiding the other. Equal times go by the
    // item keys, so that the bars of a row get the same lanes however they came there.
    std::sort(bars.begin(), bars.end(), [](const BarTime &a, const BarTime &b) {
        if (a.start != b.start)
            return a.start < b.start;
        if (a.end != b.end)
            return a.end < b.end;
        const int keys = a.key.Compare(b.key);
        return keys != 0 ? keys < 0 : a.bar < b.bar;
    });
    for (const BarTime &time : bars) {
        COverlapSlot entry;
        entry.from = time.start;
        entry.to = time.end;
        entry.id = time.bar;
        slotList.AddSlot(entry);
    }
}

void CGanttChart::SetLane(int bar, int height, int offset)
{
    const int style = GetBlockStyle(bar);
    SetStyleBarHeight(style, height);
    SetStyleBarOffset(style, offset);
    SetStyleStartHeight(style, height);
    SetStyleStartOffset(style, offset);
    SetStyleEndHeight(style, height);
    SetStyleEndOffset(style, offset);
}

int CGanttChart::ApplyLanes(COverlapSlotList &slotList, bool force)
{
    int thinnest = LaneArea;
    for (POSITION pos = slotList.GetHeadPosition(); pos;) {
        const COverlapSlot &entry = slotList.GetNext(pos);
        int lanes = entry.count;
        if (lanes == 0) {
            if (!force)
                continue;
            lanes = 1;
        }
        lanes = std::min(lanes, MaxLanes);
        const int height = LaneArea / lanes;
        const int level = std::min<int>(entry.level, MaxLanes - 1);
        SetLane(entry.id, height, level * height + LaneTop);
        thinnest = std::min(thinnest, height);
    }
    return thinnest;
}

void CGanttChart::RelayoutRow(int row)
{
    if (row == -1)
        return; // no row, no bars (a row out of range is refused by the control)
    std::vector<BarTime> bars = GetRowBarTimes(row);
    int thinnest = LaneArea;
    if (bars.size() == 1) {
        SetLane(bars.front().bar, LaneArea, LaneTop);
    } else if (bars.size() > 1) {
        FillTieKeys(bars);
        COverlapSlotList slotList;
        BuildSlotList(std::move(bars), slotList);
        thinnest = ApplyLanes(slotList, true);
    }
    FitRowToLanes(row, thinnest);
}

void CGanttChart::FitRowToLanes(int row, int thinnestLane)
{
    // The line height at which a lane of that height (in percent of the row) has its units,
    // or the planner's own height of the row when that is larger.
    int height = std::max(RowLineHeight, (MinLaneUnits * 100 + thinnestLane - 1) / thinnestLane);
    if (const auto planner = m_plannerRowHeights.find(row); planner != m_plannerRowHeights.end())
        height = std::max(height, planner->second);
    if (GetRowLineHeight(row) == height)
        return;
    SetRowLineHeight(row, height);
    SetRowFontSize(row, (RowFontTimesHeight + height - 1) / height);
}

void CGanttChart::KeepPlannerRowHeight(int row, int height)
{
    if (row >= 0)
        m_plannerRowHeights[row] = height;
}

void CGanttChart::OnBarRowsChanged(const std::vector<int> &rows)
{
    for (int row : rows)
        RelayoutRow(row);
}

void CGanttChart::RelayoutAllRows()
{
    if (GetRowCount() == 0)
        return;
    RedrawOffScope redraw(*this);
    for (int row = 0; row < GetRowCount(); ++row)
        RelayoutRow(row);
}

int CGanttChart::RelayoutRowLanes(const int &oldRow, CString, CString, const int &newRow, COleDateTime, COleDateTime)
{
    RedrawOffScope redraw(*this);
    RelayoutRow(newRow);
    if (oldRow != newRow)
        RelayoutRow(oldRow);
    return 1;
}

int CGanttChart::FindBarOnRow(const int &row, CServiceOrder order) const
{
    const CString number = WithoutTrailingBlanks(order.orno);
    for (int bar = NextBlockOfRow(-1, row); bar != -1; bar = NextBlockOfRow(bar, row)) {
        if (WithoutTrailingBlanks(GetBlockUser1(bar)) == number)
            return bar;
    }
    return -1;
}

int CGanttChart::FindActivityBarOnRow(const int &row, CServiceActivity activity) const
{
    const CString number = WithoutTrailingBlanks(activity.orno);
    const ::ViewMode mode = ViewMode();
    const bool withLine = ShowsEngineerActivities(mode);
    for (int bar = NextBlockOfRow(-1, row); bar != -1; bar = NextBlockOfRow(bar, row)) {
        if (WithoutTrailingBlanks(GetBlockUser1(bar)) != number)
            continue;
        if (StringToLong(GetBlockUser2(bar)) != activity.acln)
            continue;
        if (withLine && StringToLong(GetBlockUser4(bar)) != activity.asln)
            continue;
        return bar;
    }
    return -1;
}

int CGanttChart::FindActivityTwins(const int &bar, CServiceActivity)
{
    // The other bars with equal user texts 1, 2 and 4, from the bar-key index.
    FillTwinsFrom(m_barIndex->ByAssignment(GetBlockUser1(bar), StringToLong(GetBlockUser2(bar)),
                                           StringToLong(GetBlockUser4(bar))),
                  bar);
    return static_cast<int>(m_twinBars.size());
}

int CGanttChart::FindOrderTwins(const int &bar, CServiceOrder)
{
    FillTwinsFrom(m_barIndex->ByOrder(GetBlockUser1(bar)), bar);
    return static_cast<int>(m_twinBars.size());
}

int CGanttChart::GetTwinBar(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_twinBars.size()))
        return -1;
    return m_twinBars[static_cast<std::size_t>(index)];
}

bool CGanttChart::GetOverlapText(const int &bar, CString &text) const
{
    const int row = GetBlockRow(bar);
    COleDateTime start, end;
    ReadBarDates(bar, start, end);
    for (int other = NextBlockOfRow(-1, row); other != -1; other = NextBlockOfRow(other, row)) {
        if (other == bar)
            continue;
        COleDateTime otherStart, otherEnd;
        ReadBarDates(other, otherStart, otherEnd);
        if (BarsOverlap(start, end, otherStart, otherEnd)) {
            text.Format("%s %s", AfxLoadString(IDS_OVERLAPPED_WITH).GetString(), GetBlockUser1(other).GetString());
            return true;
        }
    }
    return false;
}

bool CGanttChart::RowHasOrder(const int &row, CServiceOrder order) const
{
    for (int bar = NextBlockOfRow(-1, row); bar != -1; bar = NextBlockOfRow(bar, row)) {
        CServiceOrder behind;
        GetOrderFromBar(bar, behind);
        if (WithoutTrailingBlanks(behind.orno) == WithoutTrailingBlanks(order.orno))
            return true;
    }
    return false;
}

bool CGanttChart::RowHasActivity(const int &row, CServiceActivity activity) const
{
    for (int bar = NextBlockOfRow(-1, row); bar != -1; bar = NextBlockOfRow(bar, row)) {
        CServiceActivity behind;
        GetActivityFromBar(bar, behind);
        if (WithoutTrailingBlanks(behind.orno) == WithoutTrailingBlanks(activity.orno) && behind.acln == activity.acln)
            return true;
    }
    return false;
}
