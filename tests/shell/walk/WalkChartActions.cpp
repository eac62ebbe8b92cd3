// The chart under the mouse: bars dragged in time and onto other rows, stretched at their
// end, dragged with a modifier onto the queue, clicked, and a context menu opened and left.
// A drag asks for the item at the time (and on the row) the mouse let go of it.

#include "WalkActions.h"
#include "WalkBoard.h"
#include "WalkInput.h"
#include "WalkInvariants.h"
#include "WalkItems.h"
#include "WalkRules.h"

#include "model/ViewMode.h"
#include "platform/gantt/GanttControl.h"

#include <QApplication>

#include <algorithm>
#include <cmath>
#include <utility>

namespace WalkActions {

namespace {

// A horizontal distance in pixels: mostly short moves, some far ones.
int Distance(WalkRandom &random)
{
    const int pixels = random.Chance(80) ? 8 + random.Below(120) : 130 + random.Below(400);
    return random.Chance(50) ? pixels : -pixels;
}

// The point the mouse lets go at: dx from the press, kept inside the chart's time area and
// far enough from the press for the change to show past the snapping.
QPoint Release(WalkBoard &board, const QPoint &from, int dx, int y)
{
    auto *control = dynamic_cast<GanttControl *>(board.Driver().Chart());
    const QRect area = control->chartArea();
    const double tolerance = board.TimeTolerance();
    QPoint to(std::clamp(from.x() + dx, area.left() + 2, area.right() - 2), y);
    for (int grow = 0; grow < 6; ++grow) {
        const std::optional<double> there = board.TimeAt(to);
        const std::optional<double> here = board.TimeAt(QPoint(from.x(), y));
        if (here && there && std::abs(*there - *here) > 2 * tolerance)
            break;
        const int sign = to.x() >= from.x() && to.x() < area.right() - 4 ? 1 : -1;
        to.setX(std::clamp(from.x() + sign * (std::abs(to.x() - from.x()) * 2 + 8), area.left() + 2, area.right() - 2));
    }
    return to;
}

double Shift(WalkBoard &board, const QPoint &from, const QPoint &to)
{
    const std::optional<double> here = board.TimeAt(QPoint(from.x(), to.y()));
    const std::optional<double> there = board.TimeAt(to);
    return here && there ? *there - *here : 0.0;
}

bool Near(double stored, double expected, double tolerance)
{
    return std::abs(stored - expected) <= tolerance;
}

// Where a dragged edge lands (a bar's start, or its end when stretched): the control moves the
// pixel the edge is drawn from by the pixels the mouse went, and the edge takes the time the
// pixel it lands on reads (to the snap). Where the chart shows neither pixel, the time the
// mouse went from the edge's own time, which misses that by up to three pixels.
struct Landing
{
    double time = 0.0;
    bool read = false;
};

Landing Lands(WalkBoard &board, double time, int dx, double shift, int y)
{
    if (dx == 0)
        return {time, true};
    if (const std::optional<int> x = board.PixelOf(time)) {
        if (const std::optional<double> there = board.TimeAt(QPoint(*x + dx, y)))
            return {*there, true};
    }
    return {time + shift, false};
}

// The board's own rules that refuse a drag of the item onto another row of a configuration
// or object view.
void OtherRowRules(WalkBoard &board)
{
    switch (board.Frame().m_viewMode) {
    case ViewMode::OrdersByConfiguration:
        board.BoardRule("Order cannot be moved between different configurations", "another configuration's row");
        break;
    case ViewMode::ActivitiesByObject:
        board.BoardRule("Activity cannot be moved between different objects.", "another object's row");
        break;
    case ViewMode::PlannedActivitiesByConfiguration:
        board.BoardRule("Planned Activity cannot be moved between different configurations",
                        "another configuration's row");
        break;
    case ViewMode::PlannedActivitiesByObject:
        board.BoardRule("Planned Activity cannot be moved between different objects", "another object's row");
        break;
    default:
        break;
    }
}

// The rules that hold for an activity line before a move: the engineer rejected it (a move
// on its own row goes back without a word).
void ActivityRules(WalkBoard &board, const WalkItem &item, const ItemState &before, bool sameRow)
{
    if (item.kind == WalkItem::Kind::Activity && sameRow && before.rejected)
        board.BoardRule("", "the engineer rejected the assignment");
}

// A drag of the bar from its middle (or its end, stretching it) by dx onto row (its own when
// -1); grip: where the press goes instead (a bar's end that does not stretch: it moves).
// onLine: the time of the column line the drag takes the bar's start to, exactly dx away
// (the press snaps nothing); the item must start at it to the second.
bool Drag(WalkBoard &board, int bar, int dx, int row, bool end, std::optional<QPoint> grip = std::nullopt,
          std::optional<double> onLine = std::nullopt)
{
    const std::optional<QPoint> press =
        grip ? grip : end ? WalkInput::BarEndPoint(board, bar) : board.Driver().BarPoint(bar);
    if (!press)
        return false;
    const int barRow = board.Chart().GetBlockRow(bar);
    const int targetRow = row < 0 ? barRow : row;
    const int y = targetRow == barRow ? press->y() : board.Driver().RowHeaderPoint(targetRow)->y();
    const QPoint to = onLine ? QPoint(press->x() + dx, y) : Release(board, *press, dx, y);
    const WalkItem item = ItemOfBar(board, bar);
    const ItemState before = StateOf(board, item);
    const double shift = Shift(board, *press, to);
    const double barStart = board.BarStart(bar);
    const double barEnd = board.BarEnd(bar);
    // Where the edge the drag moves lands, and how far the stored time may lie from it.
    const int moved = to.x() - press->x();
    const Landing startLands = onLine ? Landing{*onLine, true} : Lands(board, barStart, moved, shift, y);
    const Landing endLands = Lands(board, barEnd, moved, shift, y);
    const double pixel = std::abs(Shift(board, QPoint(to.x() - 1, y), to));
    const auto toleranceOf = [&](const Landing &landing) {
        return onLine ? 0.0 : board.TimeTolerance() + (landing.read ? 0.0 : 2 * pixel);
    };
    const double startTolerance = toleranceOf(startLands);
    const double endTolerance = toleranceOf(endLands);
    // On engineer rows the move names the row's engineer to the ERP, also on its own row: an
    // order's bar on a further engineer's row makes that engineer the order's.
    const std::string engineer =
        HasEngineerRows(board.Frame().m_viewMode) ? board.RowEngineer(targetRow) : before.engineer;
    board.Watch(item);
    if (!end)
        WalkRules::StartInHorizon(board, startLands.time);
    ActivityRules(board, item, before, targetRow == barRow);
    if (targetRow != barRow) {
        OtherRowRules(board);
        if (item.kind == WalkItem::Kind::Activity && before.LineOf(engineer) && HasEngineerRows(board.Frame().m_viewMode))
            board.BoardRule("Activity is already assigned to the Engineer.", "the engineer holds the activity");
    }
    const bool engineerRows = HasEngineerRows(board.Frame().m_viewMode);
    // A move keeps the item's duration; a stretch changes it on purpose.
    board.Plans(item, engineerRows && item.kind == WalkItem::Kind::Activity ? engineer : std::string(),
                end ? 0.0 : WalkInvariants::SpanOf(before), !end, board.PressSnap());
    // Moved onto another engineer's row, the item leaves the engineer of the row it came from.
    if (engineerRows && targetRow != barRow)
        board.Leaves(board.RowEngineer(barRow));
    board.Asks(item.KindName(), [&board, item, before, startLands, endLands, startTolerance, endTolerance, barStart,
                                 engineer, end, engineerRows, sameRow = targetRow == barRow] {
        const ItemState after = StateOf(board, item);
        // A refused move leaves the item as it was, also where that was near the time asked.
        if (!after.found || !after.PlannedOtherwiseThan(before))
            return false;
        if (!sameRow && !engineerRows)
            return false; // another configuration's or object's row: the item stays in its own
        // A stretched end stops at the start: the control keeps a bar's end after its start.
        const double finish = std::max(endLands.time, barStart);
        if (item.kind == WalkItem::Kind::Activity && engineerRows) {
            const std::optional<ItemState::Line> line = after.LineOf(engineer);
            return line
                && (end ? Near(line->finish, finish, endTolerance) : Near(line->start, startLands.time, startTolerance));
        }
        if (engineerRows && after.engineer != engineer)
            return false;
        return end ? Near(after.finish, finish, endTolerance) : Near(after.start, startLands.time, startTolerance);
    });
    board.Note(std::string(end ? "stretch " : grip ? "drag by its end " : "drag ") + board.BarText(bar)
               + (targetRow == barRow ? std::string() : " onto " + board.RowKey(targetRow)) + " by "
               + std::to_string(to.x() - press->x()) + " px" + (onLine ? ", its start onto a column line" : ""));
    // Whether the chart must move the bar: the press meets it, the mouse goes past the drag
    // distance, and its item's state gives it a type that moves (what the board shows of an
    // item changed elsewhere may be older).
    auto *control = dynamic_cast<GanttControl *>(board.Driver().Chart());
    const bool pressedOnIt = control && control->barAtPoint(*press) == bar;
    const bool farEnough = (to - *press).manhattanLength() >= QApplication::startDragDistance();
    const int type = WalkRules::BarTypeOf(board, item);
    const bool movable = type != 4 && pressedOnIt && farEnough && !board.OrdersChangedElsewhere().count(item.orno);
    if (!WalkInput::DragOnChart(board, *press, to)) {
        board.NotOffered("the chart started no move of the bar");
        if (movable)
            board.Action().broken.push_back("the chart started no move of " + item.KindName() + " " + item.Name()
                                            + ", whose state gives its bar type " + std::to_string(type)
                                            + ", which moves under the mouse (" + before.Text() + ")");
    }
    return true;
}

// The bars on the screen whose item the tour's steering lets a drag aim at.
std::vector<int> DraggableBars(WalkBoard &board)
{
    if (!board.Steer().item && !board.Steer().aim)
        return board.BarsOnScreen();
    if (board.Steer().aim) {
        const std::vector<int> aimed =
            WalkInput::FindBars(board, [&](int bar) { return board.SteeredTo(ItemOfBar(board, bar)); });
        if (!aimed.empty())
            return aimed;
    }
    return WalkInput::FindBars(board, [&](int bar) { return board.SteeredTo(ItemOfBar(board, bar), false); });
}

// How far the bar's start is from a column line the mouse can take it to, and the line's
// time; none when no line lies far enough from it in the chart, or the chart has fewer
// seconds than pixels.
std::optional<std::pair<int, double>> ToALine(WalkBoard &board, int bar)
{
    auto *control = dynamic_cast<GanttControl *>(board.Driver().Chart());
    const std::optional<QPoint> press = board.Driver().BarPoint(bar);
    const std::optional<int> start = board.PixelOf(board.BarStart(bar));
    if (!control || !press || !start || std::abs(Shift(board, *press, *press + QPoint(1, 0))) < 1.0)
        return std::nullopt;
    const QRect area = control->chartArea();
    const std::optional<WalkInput::ColumnLine> line = WalkInput::AimAtLine(board, [&](int x) {
        const int to = press->x() + x - *start;
        return std::abs(x - *start) >= 8 && to >= area.left() + 2 && to <= area.right() - 2;
    });
    if (!line)
        return std::nullopt;
    return std::make_pair(line->x - *start, line->time);
}

bool MoveInTime(WalkBoard &board)
{
    const std::vector<int> bars = DraggableBars(board);
    if (bars.empty())
        return false;
    const int bar = board.Random().Pick(bars);
    // Now and then, where the press snaps nothing, the bar's start is taken onto a column
    // line: it is stored at the line's time, to the second.
    if (board.PressSnap() == 0 && board.Random().Chance(25)) {
        if (const std::optional<std::pair<int, double>> line = ToALine(board, bar))
            return Drag(board, bar, line->first, -1, false, std::nullopt, line->second);
    }
    return Drag(board, bar, Distance(board.Random()), -1, false);
}

bool MoveToAnotherRow(WalkBoard &board)
{
    if (board.RowsOnScreen().size() < 2 && WalkInput::ShowAnotherRow(board))
        board.Note("turn the wheel until another row shows");
    const std::vector<int> bars = DraggableBars(board);
    const std::vector<int> rows = board.RowsOnScreen();
    if (bars.empty() || rows.size() < 2)
        return false;
    const int bar = board.Random().Pick(bars);
    int row = board.Random().Pick(rows);
    if (row == board.Chart().GetBlockRow(bar))
        row = rows[(std::find(rows.begin(), rows.end(), row) - rows.begin() + 1) % rows.size()];
    return Drag(board, bar, Distance(board.Random()) / 2, row, false);
}

// A bar gripped at its end and dragged: a planned activity's stretches (or shrinks) where
// the chart shows its end edge; an order's or an activity's keeps its length, and so does a
// planned activity's too short to show its edge: the chart moves it whole.
bool Stretch(WalkBoard &board)
{
    const bool steered = static_cast<bool>(board.Steer().item);
    const bool stretching = board.Steer().stretch;
    const auto grips = [&](int bar) {
        const std::optional<WalkInput::EndGrip> grip = WalkInput::BarEndGrip(board, bar);
        return grip && (!stretching || grip->stretches) && (!steered || board.SteeredTo(ItemOfBar(board, bar), false));
    };
    const std::vector<int> bars = steered || stretching ? WalkInput::FindBars(board, grips) : board.BarsOnScreen(grips);
    if (bars.empty())
        return false;
    const int bar = board.Random().Pick(bars);
    const WalkInput::EndGrip grip = *WalkInput::BarEndGrip(board, bar);
    if (grip.stretches)
        return Drag(board, bar, Distance(board.Random()) / 2, -1, true);
    board.Kind("drag a bar by its end");
    return Drag(board, bar, Distance(board.Random()) / 2, -1, false, grip.point);
}

bool DragOntoQueue(WalkBoard &board)
{
    if (!HasQueue(board.Frame().m_viewMode) || !board.Frame().IsQueueRowShown())
        return false;
    const std::vector<int> bars = board.BarsOnScreen();
    if (bars.empty())
        return false;
    const int bar = board.Random().Pick(bars);
    const std::vector<Qt::KeyboardModifiers> keys = {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier};
    const Qt::KeyboardModifiers modifiers = board.Random().Pick(keys);
    const std::vector<int> queueRows = board.QueueRows();
    const int row = !queueRows.empty() && board.Random().Chance(80) ? board.Random().Pick(queueRows) : -1;
    const WalkItem item = ItemOfBar(board, bar);
    const ItemState before = StateOf(board, item);
    board.AimsAt(item.orno);
    // The press with a modifier refuses an item that may not leave its engineer with a box,
    // whichever modifier it is: the walk does not take a silent refusal for it.
    WalkRules::IntoQueue(board, item, before,
                         item.kind == WalkItem::Kind::Order ? "Order cannot be moved." : "Activity cannot be moved.");
    board.Note("drag " + board.BarText(bar) + " with " + (modifiers == Qt::ShiftModifier     ? "Shift"
                                                           : modifiers == Qt::ControlModifier ? "Ctrl"
                                                                                              : "Alt")
               + " onto " + (row >= 0 ? board.QueueRowText(row) : "the queue below its rows"));
    WalkInput::DragBarOntoQueue(board, bar, row, modifiers);
    return true;
}

bool ClickBar(WalkBoard &board)
{
    const std::vector<int> bars = board.BarsOnScreen();
    if (bars.empty())
        return false;
    const int bar = board.Random().Pick(bars);
    board.Note("click " + board.BarText(bar));
    board.Driver().ClickBar(bar);
    return true;
}

bool ContextMenuLeft(WalkBoard &board)
{
    const std::vector<int> bars = board.BarsOnScreen();
    if (bars.empty())
        return false;
    const int bar = board.Random().Pick(bars);
    board.Note("open the menu of " + board.BarText(bar) + " and leave it");
    board.Driver().ContextMenuOnBar(bar, 0);
    return true;
}

} // namespace

std::vector<WalkAction> Chart()
{
    return {
        {"move a bar in time", 12, Faults::Any, MoveInTime},
        {"move a bar to another row", 10, Faults::Any, MoveToAnotherRow},
        {"stretch a bar", 4, Faults::Any, Stretch},
        {"drag a bar onto the queue", 5, Faults::Any, DragOntoQueue},
        {"click a bar", 3, Faults::None, ClickBar},
        {"leave a bar's menu", 1, Faults::None, ContextMenuLeft},
    };
}

} // namespace WalkActions
