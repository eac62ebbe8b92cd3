#pragma once

// Mouse gestures of the walk that the frame input driver does not make itself: drags on
// the chart (with and without a modifier, of a bar's middle or its end), drags that the
// board holds the mouse for (a bar onto the queue, a queue row onto the chart or within
// the queue), wheel turns, scroll-bar and column-header clicks.

#include <QPoint>
#include <Qt>

#include <functional>
#include <optional>
#include <vector>

class QWidget;
class WalkBoard;

namespace WalkInput {

// Press at from, a few moves, release at to, all on the chart control; false when the
// control started no move of a bar (a fixed bar, a press beside the bars).
bool DragOnChart(WalkBoard &board, const QPoint &from, const QPoint &to, Qt::KeyboardModifiers modifiers = {});
// A press on a bar with a modifier, moves that the board's mouse hold receives, a release
// over the queue row (or below the last row when row is -1).
void DragBarOntoQueue(WalkBoard &board, int bar, int row, Qt::KeyboardModifiers modifiers);
// A queue row pressed and dragged to a point of the chart (in the chart's coordinates);
// false when the queue did not start the drag (it held no mouse after the press).
bool DragQueueRowOntoChart(WalkBoard &board, int row, const QPoint &chartPoint);
// A queue row pressed and dragged onto another queue row.
void DragQueueRowWithinQueue(WalkBoard &board, int row, int onto);
// The point of a bar's end that stretches it; none when the bar does not stretch there.
std::optional<QPoint> BarEndPoint(WalkBoard &board, int bar);
// Where a planner grips a bar at its end: the end edge of a bar the chart stretches (the
// planned activities), else just inside the end of a bar the chart moves whole (orders and
// activities keep their length); stretches tells which. None for a fixed bar or one whose
// end is off the screen.
struct EndGrip
{
    QPoint point;
    bool stretches = false;
};
std::optional<EndGrip> BarEndGrip(WalkBoard &board, int bar);
// Turns the wheel over the chart: notches (negative towards earlier times or upwards),
// across the timescale when horizontal.
void TurnWheel(WalkBoard &board, int notches, bool horizontal);
// Turns the wheel over the rows until a second row shows (a row with many lanes can fill
// the chart); false when none does.
bool ShowAnotherRow(WalkBoard &board);
// Turns the wheel over the rows until the row's header shows; false when it does not.
bool ShowRow(WalkBoard &board, int row);
// The bars on the screen that pass the test; when none does, the wheel turns the rows on,
// down to the last and again from the first, until some do (a planner looking for one).
std::vector<int> FindBars(WalkBoard &board, const std::function<bool(int bar)> &test);
// A column line of the chart that the mouse can aim at, picked at random among those whose
// pixel column x the test lets it use, with the time its pixel reads. That time must begin a
// unit of the columns and the pixel before it must read a time before: a line that reads
// another time is a finding that stops the walk. None when the chart shows no such line.
struct ColumnLine
{
    int x = 0;
    double time = 0.0;
};
std::optional<ColumnLine> AimAtLine(WalkBoard &board, const std::function<bool(int x)> &usable = {});
// Clicks a scroll bar of the chart beside its handle (a page), towards the end or not.
bool ClickChartScrollBar(WalkBoard &board, bool horizontal, bool towardsEnd);
// Clicks the queue's column header of a column (scrolled into view first).
bool ClickQueueHeader(WalkBoard &board, int column);

} // namespace WalkInput
