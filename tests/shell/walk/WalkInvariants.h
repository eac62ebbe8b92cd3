#pragma once

// What a planner relies on of the stored items, held after every action of the walking board
// that ended done: what a fresh load cannot see, since it reads the very rows the change
// wrote. An order's planned span, and its engineer's order-level line, cover its activities'
// planned spans (for every order the action changed); an item moved, cut and pasted or
// dropped keeps its duration (to the precision the ERP keeps durations in) and stands where
// it was asked to; an item moved or cut and pasted onto another engineer's row leaves the
// engineer it came from; an item the walk planned stands where some view of the board shows
// it, or the planner was told why not; every row of the planning tables the change wrote
// carries its audit row, by which the other boards' Get Latest Data find it; a command that
// changes no time moves no assignment line; no activity of an order it touched is Planned
// with nobody on it. Beside these, after every action, bars of one row that overlap in time
// lie in lanes of their own.

#include "WalkItems.h"
#include "WalkOutcome.h"

#include <map>
#include <set>
#include <string>
#include <vector>

class WalkBoard;

namespace WalkInvariants {

// One invariant a done change broke: which ("span", "duration", "position", "source",
// "drawn", "horizon", "audit", "times", "planned") and what is wrong, naming the item (and for "audit" the table).
struct Broken
{
    std::string invariant;
    std::string text;
};

// Every invariant the action's done change broke (none when they hold); the number of items
// it held to them goes to checked.
std::vector<Broken> Check(WalkBoard &board, const ActionRecord &record, int &checked);

// "" when the order's planned span, and the order-level line of its engineer, cover the
// planned spans of its activities; otherwise what sticks out.
std::string SpanOf(WalkBoard &board, const std::string &order);
// The orders whose spans do not hold now, of all the stored orders.
std::set<std::string> OrdersNotSpanning(WalkBoard &board);
// The orders an action touched: those it aims at, those the ERP changed for it, those whose
// audit rows it stamped, and those changed elsewhere meanwhile.
std::set<std::string> TouchedOrders(WalkBoard &board, const ActionRecord &record);
// After any action: the orders it touched that do not span now join those left out of the
// span's check (the ERP's own data, another party's change), and those that span leave.
void NoteSpans(WalkBoard &board, const ActionRecord &record);

// The activities ("SO1/10") of the order (of every order when "") that are Planned with no
// engineer's line.
std::set<std::string> PlannedAlone(WalkBoard &board, const std::string &order = "");
// After any action: the activities of the orders it touched that are Planned with nobody on
// them now are the ones left aside by the check that none is (the ERP's own data, another
// party's change); the others leave.
void NotePlannedAlone(WalkBoard &board, const ActionRecord &record);
// Bars of one chart row that overlap in time yet share vertical extent, as the chart control
// places them ("" when every such pair lies in lanes of its own).
std::string OverlapsDrawnOver(WalkBoard &board);

// The rows of an order in the planning tables, each by its table and key, as text.
using OrderRows = std::map<std::string, std::string>;
OrderRows RowsOf(WalkBoard &board, const std::string &order);
// The order's header engineer in rows read by RowsOf ("" when it has none).
std::string HeaderOf(const OrderRows &rows);

// The planned span of an item in seconds (0 when it has none), and its stored duration in
// seconds.
double SpanOf(const ItemState &state);
double StoredSpan(WalkBoard &board, const ItemState &state);
// How long an item put on a row from the queue lasts: its stored duration; an order's planned
// activities move with it and it spans them, so an order lasts at least from its own or its
// first activity's start, whichever is earlier, to its last activity's finish.
double QueueSpan(WalkBoard &board, const WalkItem &item, const ItemState &state);
// What a bar keeps when it goes elsewhere: its planned span, or its stored duration when its
// times went (a cut bar taken into the queue meanwhile).
double KeptSpan(WalkBoard &board, const ItemState &state);

} // namespace WalkInvariants
