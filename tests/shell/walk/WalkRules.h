#pragma once

// The board's own rules that refuse a change of an item, as the walk knows them from the
// item's stored state before the action, and the checks of the changes that several
// actions ask alike (an item taken into the queue).

#include "WalkItems.h"

#include <optional>
#include <string>

class WalkBoard;

namespace WalkRules {

// Free, Planned and Released items may leave their engineer or move.
bool MayLeaveEngineer(const ItemState &state);
// The item taken off its engineer into the queue (a drag onto the queue, a paste into it):
// the board's refusals for items that may not leave, and the check that it left.
// statusRefusal: what the board tells of an item whose status may not leave ("" where it
// refuses without a word).
void IntoQueue(WalkBoard &board, const WalkItem &item, const ItemState &before, const std::string &statusRefusal = "");
// The item placed on an engineer's row at a time (a drop from the queue, a paste onto a
// row): the board's refusals, and the check that the engineer holds it from that time on.
// An item from the queue takes its stored duration, a bar its planned span.
// span: how long the item is planned there, when the change gives it a length of its own
// (a pasted activity the clipboard's); otherwise it keeps its own. exact: the time is one the
// snap leaves as it is (a column line's), and the item must start at it to the second.
void OntoRow(WalkBoard &board, const WalkItem &item, const std::string &engineer, double time, bool fromQueue,
             std::optional<double> span = std::nullopt, bool exact = false);
// A change that would place the item to start at time (a move, a paste, a drop): a start on
// a day outside the planning horizon is no target, and the board ends the change without a
// word. Near a day's edge the snapping may put the start on either side: both count.
void StartInHorizon(WalkBoard &board, double time);
// Whether a start at time falls inside the planning horizon however the snapping puts it.
bool StartsInHorizon(WalkBoard &board, double time);

// The type the chart's style gives a bar of the item in the frame's view mode, from the item's
// stored state: 0 (movable and stretchable) for a free or released planned activity, 2
// (movable) for a free, planned or released order or activity and for an assignment
// downloaded but not accepted or rejected, 4 (fixed) for the rest: later statuses, a blocked
// order's work, an order with actual times in orders by engineer, an assignment with actual,
// download, accept or job-sheet times. The chart moves a bar of type 0 or 2 under the mouse.
int BarTypeOf(WalkBoard &board, const WalkItem &item);

} // namespace WalkRules
