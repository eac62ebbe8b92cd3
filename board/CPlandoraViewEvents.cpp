#include "board/CPlandoraView.h"

#include "board/IBoardFrame.h"

// The control's events as the view's event map binds them. Each handler runs under the
// frame's busy count, so no timer tick acts while it changes the selection.

namespace {

constexpr int kEventRightSelect = 16;
constexpr int kEventCut = 43;
constexpr int kEventStretchEnd = 48;
constexpr int kDefaultRowHeight = 20;
constexpr int kFontSizeTimesHeight = 1800;

} // namespace

CBusyCount *CPlandoraView::FrameBusyCount() const
{
    IBoardFrame *frame = GetBoardFrame();
    return frame ? &frame->GetBusyCount() : nullptr;
}

void CPlandoraView::OnBarSelected(int eventId, int bar)
{
    CBusyGuard busy(FrameBusyCount());
    m_selectedBar = bar;
    m_selectedTime = COleDateTime::GetCurrentTime();
    // A right press opens the bar's menu, whose Paste puts the item where the press was,
    // as a right press beside the bar does.
    if (eventId == kEventRightSelect) {
        const COleDateTime pressed =
            m_chart.GetTimeAtPoint(static_cast<short>(m_downX), static_cast<short>(m_downY));
        if (pressed.IsValid())
            m_selectedTime = pressed;
    }
    m_selectedRow = m_chart.GetBlockRow(bar);
    const int style = m_chart.GetBlockStyle(bar);
    UpdateActionStates();
    // An item without length shows no bar to mark: the previous highlight stays.
    if (GetSelectedDuration() != 0.0)
        m_chart.HighlightStyle(m_highlightedStyle, style);
    m_highlightedStyle = style;
    m_chart.m_selectedBar = bar;
}

void CPlandoraView::OnRowClicked(int /*eventId*/, int row, int /*column*/)
{
    CBusyGuard busy(FrameBusyCount());
    OnGanttEvent21(row);
}

void CPlandoraView::OnGanttEvent21(int row)
{
    m_selectedRow = row;
    m_selectedTime = COleDateTime::GetCurrentTime();
}

void CPlandoraView::OnMoveFinished(int /*eventId*/, int /*bar*/)
{
    OnGanttEvent33();
}

void CPlandoraView::OnGanttEvent33()
{
    // The control's own end of a move releases nothing: the busy level belongs to the
    // press that took it and goes at its mouse-up.
}

void CPlandoraView::OnRowHeightChanged(int row, int height)
{
    CBusyGuard busy(FrameBusyCount());
    OnGanttEvent35(row, height);
}

void CPlandoraView::OnGanttEvent35(int row, int height)
{
    // The row keeps the planner's height when its lanes are laid out again.
    m_chart.KeepPlannerRowHeight(row, height);
    if (height <= kDefaultRowHeight)
        return;
    m_chart.SetRowFontSize(row, kFontSizeTimesHeight / height);
}

void CPlandoraView::OnChartClicked(int eventId, const CString & /*date*/, int /*row*/, int /*button*/)
{
    CBusyGuard busy(FrameBusyCount());
    if (eventId == kEventCut)
        OnGanttEvent43();
    else
        OnGanttEvent42();
}

void CPlandoraView::OnGanttEvent42()
{
    // The point is the last mouse-down's, whatever the event reports.
    m_selectedRow = m_chart.GetRowAtPoint(static_cast<short>(m_downX), static_cast<short>(m_downY));
    m_selectedTime = m_chart.GetTimeAtPoint(static_cast<short>(m_downX), static_cast<short>(m_downY));
}

void CPlandoraView::OnGanttEvent43()
{
    OnGanttEvent42();
    m_canCut = false;
}

void CPlandoraView::OnBarStretched(int eventId, int /*bar*/, const CString & /*date*/)
{
    if (eventId == kEventStretchEnd)
        OnGanttEvent48();
    else
        OnGanttEvent44();
}

void CPlandoraView::OnGanttEvent44()
{
    m_event44Seen = true;
}

void CPlandoraView::OnGanttEvent48()
{
    m_event48Seen = true;
}

// --- Bar activation and row-header activation (events 5 and 17) ---------------------------

void CPlandoraView::OnBarActivated(int bar)
{
    CBusyGuard busy(FrameBusyCount());
    ActivateBar(bar);
    // Redraw is on at the end of every activation, whichever branch ran.
    m_chart.SetAutoRedraw(true);
}

void CPlandoraView::OnRowHeaderActivated(int row, int /*column*/)
{
    CBusyGuard busy(FrameBusyCount());
    const IBoardFrame *frame = GetBoardFrame();
    if (frame)
        ShowRowDetails(row, frame->GetViewMode());
}

// --- Moving a bar: the start (45) and the end (46) of a move by the control ---------------

void CPlandoraView::OnBarMoveBegin(int bar, int /*row*/, int /*part*/)
{
    CBusyGuard busy(FrameBusyCount());
    OnGanttEvent45(bar);
}

void CPlandoraView::OnBarMoved(int bar)
{
    // The control has left its drag state: it moves the bar no more while this runs, and
    // the handling writes the row, start and end itself when it puts the bar back.
    OnGanttEvent46(bar);
}
