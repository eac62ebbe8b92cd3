#pragma once

// The items the walk's actions aim at (an order, an activity's assignment line or a planned
// activity, taken from a bar or a queue row) and what the planning tables hold of them: the
// state an action's check compares before and after.

#include <map>
#include <optional>
#include <string>
#include <utility>

class WalkBoard;

struct WalkItem
{
    enum class Kind { None, Order, Activity, Plan };
    Kind kind = Kind::None;
    std::string orno;
    int acln = 0;
    int asln = 0; // the assignment line of an activity's bar (0 in the queue)
    std::string ccfg, crac;
    int aseq = 0;
    // An activity of an object row: its own times count, not a line's.
    bool activityTimes = false;

    // "order", "activity", "planned activity" ("" for none).
    std::string KindName() const;
    // For the walk's log: "SO0000012", "SO0000012/10 line 3", "CFG/PM/1".
    std::string Name() const;
};

// The item of a bar or a queue row as the view mode shows it.
WalkItem ItemOfBar(WalkBoard &board, int bar);
WalkItem ItemOfQueueRow(WalkBoard &board, int row);

// What the planning tables hold of an item. Times in seconds (0 for none).
struct ItemState
{
    bool found = false;
    int status = 0;
    bool interrupted = false;
    // The item's order is blocked (an order's or an activity's; the ERP reschedules neither).
    bool blocked = false;
    bool appointment = false;
    // An activity's order has an appointment.
    bool orderAppointment = false;
    // The order's engineer; an activity line's engineer (the line the item names).
    std::string engineer;
    double start = 0, finish = 0;
    // The actual start and finish: an order's own, an activity line's (0 for none).
    double actualStart = 0, actualFinish = 0;
    // An activity's assignment lines (an order's order-level lines): line -> engineer,
    // planned start and finish, actual start and finish.
    struct Line
    {
        std::string engineer;
        double start = 0, finish = 0;
        double actualStart = 0, actualFinish = 0;
    };
    std::map<int, Line> lines;
    // The line the item names (an activity's bar's; 0 for none).
    int ownLine = 0;
    // A planned activity's order ("" when it is linked to none).
    std::string linkedOrder;
    // The engineer rejected the activity's line.
    bool rejected = false;
    // The stored duration, in the ERP's duration unit (an order's, an activity's or a
    // planned activity's own, whatever its lines).
    double duration = 0;

    // The line of the engineer, if any: the item's own line (the bar's) where he holds it,
    // else the first he holds (an engineer may hold two lines of an activity the ERP gave him
    // twice).
    std::optional<Line> LineOf(const std::string &engineer) const;
    // The times a bar added on an engineer's row is drawn at: the actual pair when both are
    // set, else the planned pair (the item's own, or the line's given).
    std::pair<double, double> DrawnPair() const;
    static std::pair<double, double> DrawnPair(const Line &line);
    // Where the item is planned differs: its engineer, its times or its lines.
    bool PlannedOtherwiseThan(const ItemState &other) const;
    // In words, for a finding.
    std::string Text() const;
};

ItemState StateOf(WalkBoard &board, const WalkItem &item);

// A time of the planning tables as the chart's wall-clock seconds ("" or NULL as 0).
double Seconds(const std::string &stored);
// The chart's wall-clock seconds as the planning tables write a time ("none" for 0).
std::string TimeText(double seconds);
// text as an SQL string literal.
std::string Quoted(const std::string &text);
