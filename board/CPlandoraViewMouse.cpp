#include "board/CPlandoraView.h"

#include "board/IBoardFrame.h"
#include "document/CPlandoraDoc.h"
#include "model/CServiceActivity.h"
#include "model/CServiceOrder.h"
#include "model/CSpcPlan.h"
#include "model/TodayGridSnap.h"
#include "model/ValueConversions.h"
#include "model/ViewMode.h"

#include <exception>

// A press on the control and its release: the hit bar becomes the selection, its start is
// recorded before anything changes it and, in the Today timescale with a snap interval,
// snapped. The press holds one level of the frame's busy count until its release, so no
// timer tick renumbers the bars under a running move.

namespace {

// The views whose bar starts snap to the Today grid on a mouse-down.
bool IsSnappingMode(ViewMode viewMode)
{
    return ShowsOrders(viewMode) || ShowsPlannedActivities(viewMode);
}

} // namespace

void CPlandoraView::OnMouseDown(int button, int shift, long x, long y)
{
    OnGanttMouseDown(button, shift, x, y);
}

void CPlandoraView::OnMouseUp(int button, int shift, long x, long y)
{
    OnGanttMouseUp(button, shift, x, y);
}

void CPlandoraView::OnGanttMouseDown(int button, int shift, long x, long y)
{
    m_downX = static_cast<int>(x);
    m_downY = static_cast<int>(y);
    m_snappedStartText.Empty();
    IBoardFrame *frame = GetBoardFrame();
    // One level per press: a second press without its release keeps the level it holds.
    if (!m_gestureBusy && frame)
        m_gestureBusy.emplace(frame->GetBusyCount());
    try {
        ResetActionStates(button, shift, x, y);
        int bar = -1;
        if (m_chart.GetBlockAtPoint(static_cast<short>(x), static_cast<short>(y), bar) > 0 && bar >= 0) {
            m_selectedBar = bar;
            m_downStartText = m_chart.GetBlockStart(bar);
            m_downKeys = ReadBarKeys(bar);
            // A left press with Shift, Ctrl or Alt drags the bar towards the queue; a bar
            // whose item may not leave its engineer is refused and not snapped.
            if (button == 1 && shift != 0 && !StartBarDrag(bar, QPoint(static_cast<int>(x), static_cast<int>(y)))) {
                // The refusal's message box takes the release: the press ends here.
                EndGesture();
                return;
            }
        } else {
            m_selectedBar = -1;
            m_downKeys.reset();
            return;
        }
        if (frame && frame->GetTimescaleMode() == TodayGridSnap::TodayTimescale && GetPlandoraDoc() &&
            GetPlandoraDoc()->m_settings.grid > 0)
            SnapPressedBar(bar);
    } catch (const std::exception &) {
        // A control that refuses a call ends the press here; the selection stays as far as
        // it got.
    }
}

void CPlandoraView::SnapPressedBar(int bar)
{
    const COleDateTime start = m_chart.GetBlockStartTime(bar);
    if (start.GetStatus() != COleDateTime::valid)
        return;
    const IBoardFrame *frame = GetBoardFrame();
    const ViewMode mode = frame ? frame->GetViewMode() : ViewMode::OrdersByEngineer;
    const int grid = GetPlandoraDoc()->m_settings.grid;
    const COleDateTime snapped =
        IsSnappingMode(mode)
            ? TodayGridSnap::Snap(start, TodayGridSnap::TodayTimescale, grid, GetSnapMinutes(), TodayGridSnap::Seconds::Keep)
            : start;
    m_chart.SetBlockStartTime(bar, snapped);
    m_snappedStartText = m_chart.GetBlockStart(bar);
    m_moveSaved = false;
}

void CPlandoraView::OnGanttMouseUp(int /*button*/, int /*shift*/, long /*x*/, long /*y*/)
{
    RestorePressedStart();
    EndGesture();
}

void CPlandoraView::RestorePressedStart()
{
    try {
        const IBoardFrame *frame = GetBoardFrame();
        const ViewMode mode = frame ? frame->GetViewMode() : ViewMode::OrdersByEngineer;
        // A press that moved nothing leaves the bar where it was before the press, also
        // when the press snapped it; a saved move keeps its new start, and so does a bar
        // that something else (a double click's details) gave another start meanwhile.
        if (IsSnappingMode(mode) && !m_moveSaved && m_selectedBar >= 0 && m_downKeys && !m_snappedStartText.IsEmpty()) {
            const int bar = GetGestureBar();
            if (bar >= 0 && m_chart.GetBlockStart(bar) == m_snappedStartText)
                m_chart.SetBlockStart(bar, m_downStartText);
        }
        m_snappedStartText.Empty();
    } catch (const std::exception &) {
        // A bar the control refuses keeps its start.
    }
}

void CPlandoraView::EndGesture()
{
    m_gestureBusy.reset();
}

CPlandoraView::BarKeys CPlandoraView::ReadBarKeys(int bar) const
{
    BarKeys keys;
    keys.user1 = m_chart.GetBlockUser1(bar);
    keys.user2 = m_chart.GetBlockUser2(bar);
    const IBoardFrame *frame = GetBoardFrame();
    // Planned activities are known by configuration, activity code and number; orders
    // and activities by their number, line or engineer, and assignment line.
    keys.user4 =
        frame && ShowsPlannedActivities(frame->GetViewMode()) ? m_chart.GetBlockUser3(bar) : m_chart.GetBlockUser4(bar);
    keys.row = m_chart.GetBlockRow(bar);
    CString name;
    m_chart.GetRowKeyAndName(keys.row, keys.rowKey, name);
    return keys;
}

bool CPlandoraView::BarHasKeys(int bar, const BarKeys &keys) const
{
    if (bar < 0 || bar >= m_chart.GetBlockCount())
        return false;
    const BarKeys now = ReadBarKeys(bar);
    return now.user1 == keys.user1 && now.user2 == keys.user2 && now.user4 == keys.user4 && now.row == keys.row;
}

int CPlandoraView::FindBarByKeys(const BarKeys &keys)
{
    const IBoardFrame *frame = GetBoardFrame();
    const ViewMode mode = frame ? frame->GetViewMode() : ViewMode::OrdersByEngineer;
    if (keys.row < 0 || keys.row >= m_chart.GetRowCount())
        return -1;
    CString rowKey;
    CString name;
    m_chart.GetRowKeyAndName(keys.row, rowKey, name);
    if (rowKey != keys.rowKey)
        return -1;
    int bar = -1;
    if (ShowsOrders(mode)) {
        CServiceOrder order;
        order.orno = keys.user1;
        bar = m_chart.FindBarOnRow(keys.row, order);
    } else if (ShowsPlannedActivities(mode)) {
        CSpcPlan plan;
        plan.ccfg = keys.user1;
        plan.crac = keys.user2;
        plan.aseq = StringToInt(keys.user4);
        bar = m_chart.FindPlannedBarOnRow(keys.row, plan);
    } else {
        CServiceActivity activity;
        activity.orno = keys.user1;
        activity.acln = StringToInt(keys.user2);
        activity.asln = StringToInt(keys.user4);
        bar = m_chart.FindActivityBarOnRow(keys.row, activity);
    }
    return BarHasKeys(bar, keys) ? bar : -1;
}

int CPlandoraView::GetGestureBar()
{
    if (!m_downKeys)
        return -1;
    if (BarHasKeys(m_selectedBar, *m_downKeys))
        return m_selectedBar;
    return FindBarByKeys(*m_downKeys);
}
