#pragma once

// The walk's action table: each kind of thing a planner does on the board (or another
// party does to the data meanwhile), how often the walk picks it and how it is sent. The
// board's side goes in as real input: the mouse on the chart and the queue, the frame's
// menu, the toolbar, the accelerators and the context menus.

#include <functional>
#include <vector>

class WalkBoard;

// The faults the walk may arm for an action: none, any (a refused write or a failing ERP
// call), or the failing ERP calls alone (the assistant's wizard writes the planning tables
// itself, where a refused write would hit it as well).
enum class Faults { None, Any, ErpCalls };

struct WalkAction
{
    const char *kind;
    int weight;
    Faults faults;
    // Sends the action; false when the board offers nothing to do it on (nothing was sent).
    std::function<bool(WalkBoard &board)> send;
};

namespace WalkActions {

// Moves, stretches and drags of bars; clicks and context menus on the chart.
std::vector<WalkAction> Chart();
// The item commands, cut and copy, the details sessions and Activities by Order.
std::vector<WalkAction> Commands();
// Paste from every place.
std::vector<WalkAction> Pastes();
// The queue: its rows, its sort and its filters.
std::vector<WalkAction> Queue();
// View modes, timescales, scrolling, reloads and Get Latest Data.
std::vector<WalkAction> Frame();
// Another board, the ERP and the scheduling assistant.
std::vector<WalkAction> OtherParties();

const std::vector<WalkAction> &All();

// Get Latest Data from its menu, its toolbar button or F8 (also right after a timescale
// switch, as the step after it).
bool GetLatestData(WalkBoard &board);
// Paste from one of the places that offer it (also right after a bar was cut).
bool Paste(WalkBoard &board);

} // namespace WalkActions
