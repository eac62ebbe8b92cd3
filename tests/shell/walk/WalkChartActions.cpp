// The chart under the mouse: bars dragged in time and onto other rows, stretched at their
// end, dragged with a modifier onto the queue, clicked, and a context menu opened and left.

#include "WalkActions.h"
#include "WalkBoard.h"
#include "WalkInput.h"

#include "model/ViewMode.h"

#include <algorithm>

namespace WalkActions {

namespace {

// A horizontal distance in pixels: mostly short moves, some far ones.
int Distance(WalkRandom &random)
{
    const int pixels = random.Chance(80) ? 8 + random.Below(120) : 130 + random.Below(400);
    return random.Chance(50) ? pixels : -pixels;
}

bool MoveInTime(WalkBoard &board)
{
    const std::vector<int> bars = board.BarsOnScreen();
    if (bars.empty())
        return false;
    const int bar = board.Random().Pick(bars);
    const QPoint from = *board.Driver().BarPoint(bar);
    const QPoint to(from.x() + Distance(board.Random()), from.y());
    board.Note("drag " + board.BarText(bar) + " by " + std::to_string(to.x() - from.x()) + " px");
    WalkInput::DragOnChart(board, from, to);
    return true;
}

bool MoveToAnotherRow(WalkBoard &board)
{
    const std::vector<int> bars = board.BarsOnScreen();
    const std::vector<int> rows = board.RowsOnScreen();
    if (bars.empty() || rows.size() < 2)
        return false;
    const int bar = board.Random().Pick(bars);
    int row = board.Random().Pick(rows);
    if (row == board.Chart().GetBlockRow(bar))
        row = rows[(std::find(rows.begin(), rows.end(), row) - rows.begin() + 1) % rows.size()];
    const QPoint from = *board.Driver().BarPoint(bar);
    const QPoint to(from.x() + Distance(board.Random()) / 2, board.Driver().RowHeaderPoint(row)->y());
    board.Note("drag " + board.BarText(bar) + " onto " + board.RowKey(row) + " by " + std::to_string(to.x() - from.x())
               + " px");
    WalkInput::DragOnChart(board, from, to);
    return true;
}

bool Stretch(WalkBoard &board)
{
    const std::vector<int> bars =
        board.BarsOnScreen([&](int bar) { return WalkInput::BarEndPoint(board, bar).has_value(); });
    if (bars.empty())
        return false;
    const int bar = board.Random().Pick(bars);
    const QPoint from = *WalkInput::BarEndPoint(board, bar);
    const QPoint to(from.x() + Distance(board.Random()) / 2, from.y());
    board.Note("stretch " + board.BarText(bar) + " at its end by " + std::to_string(to.x() - from.x()) + " px");
    WalkInput::DragOnChart(board, from, to);
    return true;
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
    const int count = board.QueueRowCount();
    const int row = count > 0 && board.Random().Chance(80) ? board.Random().Below(std::min(count, 30)) : -1;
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
