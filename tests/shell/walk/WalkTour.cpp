#include "WalkTour.h"

#include "WalkBoard.h"
#include "WalkInvariants.h"

#include "board/CClipboardRecord.h"
#include "model/ViewMode.h"
#include "res/Resource.h"

#include <cstdlib>
#include <optional>
#include <stdexcept>

namespace WalkTour {

namespace {

const WalkAction &ActionOf(const std::string &kind)
{
    for (const WalkAction &action : WalkActions::All()) {
        if (kind == action.kind)
            return action;
    }
    throw std::logic_error("no walk action " + kind);
}

// The table's action, sent with the tour's steering.
WalkAction Steered(const std::string &kind, WalkBoard::Steering steering = {})
{
    const WalkAction &action = ActionOf(kind);
    return {action.kind, 0, Faults::None, [send = action.send, steering](WalkBoard &board) {
                board.Steer() = steering;
                const bool sent = send(board);
                board.Steer() = {};
                return sent;
            }};
}

WalkBoard::Steering Command(int id, int target = -1)
{
    WalkBoard::Steering steering;
    steering.command = id;
    steering.target = target;
    return steering;
}

WalkBoard::Steering Way(int way)
{
    WalkBoard::Steering steering;
    steering.way = way;
    return steering;
}

// An item the ERP lets change: Free or Planned, not interrupted, of no blocked order (a plan:
// not Final, linked to no order).
bool Changeable(const ItemState &state)
{
    return state.found && (state.status == 5 || state.status == 10) && !state.interrupted && !state.blocked
        && state.linkedOrder.empty();
}

WalkBoard::Steering OnChangeable(WalkBoard::Steering steering = {})
{
    steering.item = Changeable;
    return steering;
}

// An order whose planned activities reach past its duration from its first start (activities
// with gaps between them), none of them held by an engineer: dropped from the queue with equal
// times, it must take them in, and each activity's own audit row tells the activity views.
bool ActivitiesPastDuration(WalkBoard &board, const WalkItem &item)
{
    if (item.kind != WalkItem::Kind::Order)
        return false;
    const ItemState state = StateOf(board, item);
    return WalkInvariants::QueueSpan(board, item, state) > WalkInvariants::StoredSpan(board, state) + 60.0
        && board.Read("SELECT COUNT(*) FROM tssoc206 WHERE acln > 0 AND orno = " + Quoted(item.orno)) == "0";
}

// An order with several planned activities that engineers hold lines of: moved, it moves its
// activities and their lines (each table's rows and audit rows).
bool ActivitiesWithLines(WalkBoard &board, const WalkItem &item)
{
    return item.kind == WalkItem::Kind::Order
        && board.Read("SELECT COUNT(DISTINCT l.acln) FROM tssoc206 l JOIN tssoc210 a ON a.orno = l.orno AND a.acln = "
                      "l.acln WHERE l.acln > 0 AND a.pstm IS NOT NULL AND l.orno = "
                      + Quoted(item.orno))
               > "1";
}

WalkBoard::Steering Aimed(bool (*aim)(WalkBoard &board, const WalkItem &item), WalkBoard::Steering steering = {})
{
    steering.aim = aim;
    return steering;
}

WalkBoard::Steering Month()
{
    WalkBoard::Steering steering;
    steering.timescale = 2;
    return steering;
}

// A bar that starts at an odd hour: found, it is the first time the view shows, and columns
// of two hours still begin on the even hours from midnight.
bool StartsAtAnOddHour(WalkBoard &board, const WalkItem &item)
{
    const double start = StateOf(board, item).start;
    return start > 0 && static_cast<long long>(start / 3600) % 2 == 1;
}

// A drop let go late in a step of the grid, where snapping down and to the nearest step part.
WalkBoard::Steering LateInAStep()
{
    WalkBoard::Steering steering;
    steering.lateInStep = true;
    return steering;
}

// The bar whose line the clipboard holds a copy of.
bool OnTheClipboard(WalkBoard &board, const WalkItem &item)
{
    const auto bytes = board.Frame().GetClipboardFile();
    const std::optional<CClipboardRecord> record = bytes ? CClipboardRecord::Load(*bytes) : std::nullopt;
    return record && item.kind == WalkItem::Kind::Activity && Trimmed(record->m_orno) == item.orno
        && record->m_acln == item.acln && record->m_asln == item.asln;
}

// An activity with a line whose times are not the activity's own (a further engineer's line
// pasted from a copy taken before the activity moved).
bool LinesApart(WalkBoard &board, const WalkItem &item)
{
    return item.kind == WalkItem::Kind::Activity
        && board.Read("SELECT COUNT(*) FROM tssoc206 l JOIN tssoc210 a ON a.orno = l.orno AND a.acln = l.acln WHERE "
                      "(l.pstm <> a.pstm OR l.pftm <> a.pftm) AND l.orno = "
                      + Quoted(item.orno) + " AND l.acln = " + std::to_string(item.acln))
               != "0";
}

// A planned activity whose only engineer is the one of the line: taken off him, it is free.
bool PlannedWithOneLine(const ItemState &state)
{
    return Changeable(state) && state.status == 10 && state.lines.size() == 1;
}

// A free order, not interrupted, with activities of a few hours that no engineer holds: made
// released and interrupted on the ERP's details screen, its activities stay in the queue, each
// one free (a bar of a few hours is wide enough to click in the week).
bool FreeOrder(const ItemState &state)
{
    return state.found && state.status == 5 && !state.interrupted && !state.blocked && state.engineer.empty();
}

bool ActivitiesNobodyHolds(WalkBoard &board, const WalkItem &item)
{
    return item.kind == WalkItem::Kind::Order
        && board.Read("SELECT COUNT(*) FROM tssoc210 WHERE asta < 15 AND acdu >= 3 AND orno = " + Quoted(item.orno)) != "0"
        && board.Read("SELECT COUNT(*) FROM tssoc206 WHERE orno = " + Quoted(item.orno)) == "0";
}

// An activity nobody holds of a released and interrupted order, and once an engineer holds it,
// its only line: a full load lists the activities of an interrupted order in the queue, the
// planned ones too.
bool OfAnInterruptedOrder(WalkBoard &board, const WalkItem &item)
{
    const std::string activity = "a.orno = " + Quoted(item.orno) + " AND a.acln = " + std::to_string(item.acln);
    return item.kind == WalkItem::Kind::Activity
        && board.Read("SELECT COUNT(*) FROM tssoc210 a JOIN tssoc200 o ON o.orno = a.orno WHERE o.osta = 15 AND "
                      "o.ityn = 1 AND o.blyn = 0 AND a.asta < 15 AND a.acdu >= 3 AND "
                      + activity)
               != "0"
        && std::atoi(board.Read("SELECT COUNT(*) FROM tssoc206 a WHERE " + activity).c_str()) <= 1;
}

bool PlannedWithOneLineOfAnInterruptedOrder(const ItemState &state)
{
    return state.found && state.status == 10 && state.interrupted && !state.blocked && state.lines.size() == 1;
}

WalkBoard::Steering PastTheHorizon()
{
    WalkBoard::Steering steering;
    steering.pastHorizon = true;
    return steering;
}

// The view mode from the View menu.
WalkAction View(int command, ViewMode mode)
{
    return {"switch the view mode", 0, Faults::None, [command, mode](WalkBoard &board) {
                board.Asks("", [&board, mode] { return board.Frame().m_viewMode == mode; });
                const FrameInputDriver::Pick pick = board.Driver().FrameMenu(command);
                board.Note("the tour switches the view mode from the View menu");
                if (board.Offered(pick, "the view mode"))
                    board.FullLoadDone();
                return true;
            }};
}

WalkAction LatestData(const char *kind = nullptr)
{
    return {"get latest data", 0, Faults::None, [kind](WalkBoard &board) {
                const bool sent = WalkActions::GetLatestData(board);
                if (kind)
                    board.Kind(kind);
                return sent;
            }};
}

const char *const kTimescaleNames[] = {"Today", "Current Week", "Current Month", "Current Quarter", "Current Year",
                                       "Custom Timescale"};

std::string LatestKind(int timescale)
{
    return std::string("get latest data in the ") + kTimescaleNames[timescale] + " timescale";
}

void Add(std::vector<TourStep> &steps, WalkAction action, const std::string &kind, const std::string &item = "",
         int attempts = 4)
{
    steps.push_back({std::move(action), kind, item, attempts});
}

// An item command aimed at an item its enable rule offers it for.
WalkAction ItemCommand(int id, bool (*offered)(const ItemState &state), int target = -1)
{
    WalkBoard::Steering steering = Command(id, target);
    steering.item = offered;
    return Steered("item command", steering);
}

bool Releasable(const ItemState &state)
{
    return Changeable(state);
}

bool Interruptible(const ItemState &state)
{
    return state.status == 15 && !state.interrupted;
}

bool Interrupted(const ItemState &state)
{
    return state.status == 15 && state.interrupted;
}

bool WithoutAppointment(const ItemState &state)
{
    return state.found && state.status <= 15 && !state.appointment;
}

bool WithAppointment(const ItemState &state)
{
    return state.found && state.status <= 15 && state.appointment;
}

bool Unassignable(const ItemState &state)
{
    return state.found && state.status <= 15 && !state.engineer.empty();
}

// The item commands of one engineer view.
void ItemCommands(std::vector<TourStep> &steps, bool appointments)
{
    // A released order or activity to interrupt, an interruption to remove, and an item to
    // unassign. The queue never offers Interrupt: the release and the interruption aim at a
    // bar, so that the one released is there to be interrupted.
    Add(steps, ItemCommand(ID_RELEASE, Releasable, 0), "item command: Release");
    Add(steps, ItemCommand(ID_INTERRUPT, Interruptible, 0), "item command: Interrupt");
    Add(steps, ItemCommand(ID_REMOVE_INTERRUPT, Interrupted), "item command: Remove Interruption");
    if (appointments) {
        Add(steps, ItemCommand(ID_MAKE_APPOINTMENT, WithoutAppointment), "item command: Appointment");
        Add(steps, ItemCommand(ID_REMOVE_APPOINTMENT, WithAppointment), "item command: Remove Appointment");
    }
    Add(steps, ItemCommand(ID_UNASSIGN, Unassignable), "item command: Unassign");
}

} // namespace

std::vector<TourStep> Steps(int planningMethod)
{
    std::vector<TourStep> steps;
    // Get Latest Data on the board as it opened.
    Add(steps, LatestData("get latest data right after start-up"), "get latest data right after start-up", "", 1);
    // Every timescale, each followed at once by Get Latest Data; the month last, where the
    // chart shows the most work. The custom one shows numbered weeks over counted days.
    for (int timescale : {0, 1, 3, 4, 5, 2}) {
        WalkBoard::Steering steering;
        steering.timescale = timescale;
        steering.way = timescale == 5 ? 1 : -1;
        Add(steps, Steered("switch the timescale", steering), "switch the timescale", "", 3);
        Add(steps, LatestData(), LatestKind(timescale), "", 1);
        // Today's grid takes a queue row let go on the chart to the step at or before the
        // time under the mouse.
        if (timescale == 0)
            Add(steps, Steered("drop a queue row on the chart", LateInAStep()), "drop a queue row on the chart", "", 4);
    }

    Add(steps, View(ID_VIEW_ORDERS_BY_ENGINEER, ViewMode::OrdersByEngineer), "switch the view mode", "", 1);
    // An order whose planned activities lie apart, dropped and moved: the order, its
    // activities and their lines are written, each with its audit row.
    Add(steps, Steered("drop a queue row on the chart", Aimed(ActivitiesPastDuration)), "drop a queue row on the chart",
        "order", 6);
    Add(steps, Steered("move a bar in time", Aimed(ActivitiesWithLines, OnChangeable())), "move a bar in time", "order", 6);
    // The end of an order's bar moves it whole: its length stays.
    Add(steps, Steered("stretch a bar", OnChangeable()), "drag a bar by its end", "order", 3);
    Add(steps, Steered("move a bar to another row", OnChangeable()), "move a bar to another row", "order", 6);
    // A bar found after a click on a queue row: the item keys act on the found bar (any
    // outcome ends the step).
    WalkBoard::Steering findABar;
    findABar.target = 0;
    // The chart hidden by its toolbar switch meanwhile: Find shows it again.
    findABar.hidden = true;
    Add(steps, Steered("find, then an item command by its keys", findABar), "", "", 1);
    // Find, in the custom timescale's columns of two hours (counted), of a bar that starts at
    // an odd hour (any outcome ends the step); then the month again.
    WalkBoard::Steering custom;
    custom.timescale = 5;
    custom.way = 2;
    Add(steps, Steered("switch the timescale", custom), "switch the timescale", "", 3);
    WalkBoard::Steering findAtAnOddHour = Aimed(StartsAtAnOddHour);
    findAtAnOddHour.target = 0;
    Add(steps, Steered("find, then an item command by its keys", findAtAnOddHour), "", "", 1);
    Add(steps, Steered("switch the timescale", Month()), "switch the timescale", "", 3);
    ItemCommands(steps, planningMethod == 10);
    Add(steps, ItemCommand(ID_EDIT_CUT, Changeable, 0), "item command: Cut");
    Add(steps, Steered("paste", Way(5)), "paste a bar between rows");
    Add(steps, ItemCommand(ID_EDIT_CUT, Changeable, 0), "item command: Cut");
    Add(steps, Steered("paste", Way(0)), "paste a bar into the queue");
    // Orders by engineer offers Cut alone, in the queue too.
    Add(steps, ItemCommand(ID_EDIT_CUT, Changeable, 1), "item command: Cut");
    Add(steps, Steered("paste", Way(5)), "paste a queue row onto a row");
    Add(steps, Steered("details"), "details", "order");
    // A free order of the queue made released and interrupted on the ERP's details screen (its
    // activities come back in the activities' view below).
    WalkBoard::Steering interrupt = Aimed(ActivitiesNobodyHolds);
    interrupt.item = FreeOrder;
    interrupt.target = 1;
    interrupt.edit = "osta=15;ityn=1";
    Add(steps, Steered("details", interrupt), "details", "order");
    Add(steps, Steered("the assistant proposes", Way(0)), "the assistant: Schedule New Engineer from a bar");
    Add(steps, Steered("the assistant proposes", Way(1)), "the assistant: Schedule New Engineer from a queue row");
    Add(steps, Steered("the assistant proposes", Way(2)), "the assistant: Schedule New Order from a row");
    // A drop on the first day past the planning horizon: the board refuses it without a word
    // (any outcome ends the step); then the month is shown again.
    Add(steps, Steered("drop a queue row on the chart", PastTheHorizon()), "", "", 1);
    Add(steps, Steered("switch the timescale", Month()), "switch the timescale", "", 3);

    Add(steps, View(ID_VIEW_ACTIVITIES_BY_ENGINEER, ViewMode::ActivitiesByEngineer), "switch the view mode", "", 1);
    Add(steps, Steered("drop a queue row on the chart"), "drop a queue row on the chart", "activity", 6);
    Add(steps, Steered("move a bar in time", OnChangeable()), "move a bar in time", "activity", 6);
    Add(steps, Steered("move a bar to another row", OnChangeable()), "move a bar to another row", "activity", 6);
    Add(steps, Steered("stretch a bar", OnChangeable()), "drag a bar by its end", "activity", 3);
    // A copy taken, its bar moved, and the copy pasted onto a further engineer: his line
    // keeps the copied times, apart from the activity's. The commands that change no time
    // then leave every line where it is.
    Add(steps, ItemCommand(ID_EDIT_COPY, Changeable, 0), "item command: Copy");
    Add(steps, Steered("move a bar in time", Aimed(OnTheClipboard, OnChangeable())), "move a bar in time", "activity", 4);
    Add(steps, Steered("paste", Way(5)), "paste a copied bar onto a row");
    WalkBoard::Steering release = Aimed(LinesApart, Command(ID_RELEASE, 0));
    release.item = Releasable;
    Add(steps, Steered("item command", release), "item command: Release", "activity");
    if (planningMethod != 10) {
        WalkBoard::Steering make = Aimed(LinesApart, Command(ID_MAKE_APPOINTMENT, 0));
        make.item = WithoutAppointment;
        Add(steps, Steered("item command", make), "item command: Appointment");
        WalkBoard::Steering remove = Aimed(LinesApart, Command(ID_REMOVE_APPOINTMENT, 0));
        remove.item = WithAppointment;
        Add(steps, Steered("item command", remove), "item command: Remove Appointment");
    }
    // A planned activity cut from its only engineer's row and pasted into the queue: the
    // ERP frees it, and the queue shows it free.
    Add(steps, ItemCommand(ID_EDIT_CUT, PlannedWithOneLine, 0), "item command: Cut", "activity");
    Add(steps, Steered("paste", Way(0)), "paste a bar into the queue", "activity");
    // An activity of the interrupted order dropped on an engineer's row in the week and its bar
    // cut; a full load lists it in the queue, as Planned; pasted there, the ERP frees it, and the
    // row the queue listed it in shows it free. Then the month again.
    WalkBoard::Steering week;
    week.timescale = 1;
    Add(steps, Steered("switch the timescale", week), "switch the timescale", "", 3);
    Add(steps, Steered("drop a queue row on the chart", Aimed(OfAnInterruptedOrder)), "drop a queue row on the chart",
        "activity", 4);
    WalkBoard::Steering cutListed = Aimed(OfAnInterruptedOrder, Command(ID_EDIT_CUT, 0));
    cutListed.item = PlannedWithOneLineOfAnInterruptedOrder;
    Add(steps, Steered("item command", cutListed), "item command: Cut", "activity");
    Add(steps, Steered("reload all data"), "", "", 1);
    Add(steps, Steered("paste", Way(0)), "paste a bar into the queue", "activity");
    Add(steps, Steered("switch the timescale", Month()), "switch the timescale", "", 3);
    // An engineer's line taken off an activity: the line is deleted, with its audit row.
    Add(steps, ItemCommand(ID_UNASSIGN, Unassignable, 0), "item command: Unassign", "activity");
    // Another board takes an engineer off an activity, and this board's Get Latest Data
    // takes the bar of the deleted line off its row (any outcome ends the step).
    WalkBoard::Steering unassignElsewhere = Command(ID_UNASSIGN);
    unassignElsewhere.way = 1;
    Add(steps, Steered("another board changes an item", unassignElsewhere), "another board changes an item", "", 3);
    Add(steps, LatestData(), "", "", 1);
    Add(steps, Steered("details"), "details", "activity");
    Add(steps, Steered("the assistant proposes", Way(0)), "the assistant: Schedule New Engineer from a bar");
    Add(steps, Steered("the assistant proposes", Way(1)), "the assistant: Schedule New Engineer from a queue row");

    Add(steps, View(ID_VIEW_PLANNED_BY_CONFIGURATION, ViewMode::PlannedActivitiesByConfiguration),
        "switch the view mode", "", 1);
    Add(steps, Steered("move a bar in time", OnChangeable()), "move a bar in time", "planned activity", 6);
    // A planned activity's end edge, gripped in the week where its bar is wide enough, then the
    // month again.
    Add(steps, Steered("switch the timescale", week), "switch the timescale", "", 3);
    WalkBoard::Steering stretch = OnChangeable();
    stretch.stretch = true;
    Add(steps, Steered("stretch a bar", stretch), "stretch a bar", "planned activity", 6);
    Add(steps, Steered("switch the timescale", Month()), "switch the timescale", "", 3);
    Add(steps, Steered("details"), "details", "planned activity");
    Add(steps, ItemCommand(ID_EDIT_CUT, Changeable, 0), "item command: Cut");
    Add(steps, Steered("paste", Way(5)), "paste onto its own row");
    Add(steps, Steered("item command", Command(ID_TRANSFER)), "item command: Transfer");

    // An order cut and pasted onto its own configuration's row: the board moves it in time.
    Add(steps, View(ID_VIEW_ORDERS_BY_CONFIGURATION, ViewMode::OrdersByConfiguration), "switch the view mode", "", 1);
    Add(steps, ItemCommand(ID_EDIT_CUT, Changeable, 0), "item command: Cut");
    Add(steps, Steered("paste", Way(5)), "paste onto its own row", "order");

    Add(steps, View(ID_VIEW_ORDERS_BY_ENGINEER, ViewMode::OrdersByEngineer), "switch the view mode", "", 1);
    return steps;
}

std::vector<FloorKind> Floor()
{
    std::vector<FloorKind> floor = {
        {"get latest data right after start-up", ""},
        {"drop a queue row on the chart", "order"},
        {"drop a queue row on the chart", "activity"},
        {"move a bar in time", "order"},
        {"move a bar in time", "activity"},
        {"move a bar in time", "planned activity"},
        {"move a bar to another row", "order"},
        {"move a bar to another row", "activity"},
        {"drag a bar by its end", "order"},
        {"drag a bar by its end", "activity"},
        {"stretch a bar", "planned activity"},
        {"paste a bar between rows", ""},
        {"paste a bar into the queue", ""},
        {"paste a queue row onto a row", ""},
        {"paste a copied bar onto a row", ""},
        {"paste onto its own row", ""},
        {"paste onto its own row", "order"},
        {"details", "order"},
        {"details", "activity"},
        {"details", "planned activity"},
        {"the assistant: Schedule New Engineer from a bar", ""},
        {"the assistant: Schedule New Engineer from a queue row", ""},
        {"the assistant: Schedule New Order from a row", ""},
    };
    for (const char *command : {"Cut", "Copy", "Interrupt", "Remove Interruption", "Appointment", "Remove Appointment",
                                "Release", "Unassign"})
        floor.push_back({std::string("item command: ") + command, ""});
    // A Transfer with nothing open asks nothing: the floor is one that turned a planned
    // activity into an order. Transfer takes every open planned activity, whatever is
    // selected, so one sent by its keys after Find (which the tour may draw before its own
    // Transfer) leaves that one nothing to do, and counts as well.
    floor.push_back({"item command: Transfer", "planned activity", "find, then Transfer by its keys"});
    for (int timescale = 0; timescale < 6; ++timescale)
        floor.push_back({LatestKind(timescale), ""});
    return floor;
}

std::string Missed(const WalkReport &report, const std::vector<FloorKind> &floor)
{
    std::string missed;
    const auto done = [](const WalkReport::Counts &counts) { return counts[static_cast<std::size_t>(Outcome::Done)] > 0; };
    for (const FloorKind &kind : floor) {
        const WalkReport::Counts counts = report.OutcomesOf(kind.kind, kind.item);
        const WalkReport::Counts other = kind.orKind.empty() ? WalkReport::Counts{} : report.OutcomesOf(kind.orKind, kind.item);
        if (done(counts) || done(other))
            continue;
        const std::string item = kind.item.empty() ? "" : " [" + kind.item + "]";
        missed += "\n  " + kind.kind + item + ": " + WalkReport::CountsText(counts);
        if (!kind.orKind.empty())
            missed += "; " + kind.orKind + item + ": " + WalkReport::CountsText(other);
    }
    return missed;
}

} // namespace WalkTour
