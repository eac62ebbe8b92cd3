// The ERP functions that change planning data.

#include "simulators/erp/StandInFunctions.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace standin {
namespace {

using DB = StandInDatabase;

// Durations (ordu, acdu, adur) are kept in the ERP's duration unit, hours, as its parameter
// data names it.
constexpr long SecondsPerDurationUnit = 3600;
constexpr int Free = 5;
constexpr int Planned = 10;
constexpr int Released = 15;
constexpr int Completed = 20;
constexpr int PlanFinal = 15;

std::string Where(const std::string &orno)
{
    return " WHERE orno = " + DB::Text(orno);
}

long NextAssignmentLine(StandInDatabase &db, const std::string &orno)
{
    const auto row = db.QueryOne("SELECT MAX(asln) AS last FROM tssoc206" + Where(orno));
    return (row ? row->Long("last") : 0) + 1;
}

bool HoldsActivityLine(StandInDatabase &db, const std::string &orno, long acln, const std::string &emno)
{
    return !emno.empty()
        && db.QueryOne("SELECT asln FROM tssoc206" + Where(orno) + " AND acln = " + std::to_string(acln)
                       + " AND emno = " + DB::Text(emno));
}

void InsertLine(StandInDatabase &db, const std::string &orno, long asln, long acln, const std::string &emno, long start,
                long finish)
{
    db.Execute("INSERT INTO tssoc206 (orno, asln, acln, emno, pstm, pftm) VALUES (" + DB::Text(orno) + ", "
               + std::to_string(asln) + ", " + std::to_string(acln) + ", " + DB::Text(emno) + ", " + DB::Timestamp(start)
               + ", " + DB::Timestamp(finish) + ")");
}

// Moves the planned times of one table's rows by the same amount.
void ShiftTimes(StandInDatabase &db, const std::string &table, const std::string &condition, long shift)
{
    if (shift == 0)
        return;
    for (const StandInRow &row : db.Query("SELECT * FROM " + table + condition)) {
        const long start = row.Time("pstm");
        const long finish = row.Time("pftm");
        std::string key = table == "tssoc206" ? " AND asln = " + std::to_string(row.Long("asln"))
                                              : " AND acln = " + std::to_string(row.Long("acln"));
        db.Execute("UPDATE " + table + " SET pstm = " + DB::Timestamp(start ? start + shift : 0) + ", pftm = "
                   + DB::Timestamp(finish ? finish + shift : 0) + Where(row.Text("orno")) + key);
    }
}

// The planned times of an order or an activity, from its first start to its last finish.
struct Span
{
    long start = 0;
    long finish = 0;
};

// What the order's activities that have planned times span; nothing when none has.
std::optional<Span> ActivitiesSpan(StandInDatabase &db, const std::string &orno)
{
    std::optional<Span> span;
    for (const StandInRow &row : db.Query("SELECT pstm, pftm FROM tssoc210" + Where(orno))) {
        const long start = row.Time("pstm");
        if (start == 0)
            continue;
        const long finish = std::max(start, row.Time("pftm"));
        if (!span)
            span = Span{start, finish};
        span->start = std::min(span->start, start);
        span->finish = std::max(span->finish, finish);
    }
    return span;
}

// The smallest span that holds both (an unset one holds nothing).
Span Covering(const Span &a, const std::optional<Span> &b)
{
    if (!b)
        return a;
    if (a.start == 0)
        return *b;
    return {std::min(a.start, b->start), std::max(a.finish, b->finish)};
}

// The engineer's order-level lines take the order's planned times: an engineer of the
// whole order works on it from its first activity to its last.
void SetOrderLineTimes(StandInDatabase &db, const std::string &orno, const std::string &emno, const Span &span)
{
    db.Execute("UPDATE tssoc206 SET pstm = " + DB::Timestamp(span.start) + ", pftm = " + DB::Timestamp(span.finish)
               + Where(orno) + " AND acln = 0 AND emno = " + DB::Text(emno));
}

// After one of its activities moved, the order spans its activities again: its planned
// start and finish widen to take them in (an unplanned order takes their span), and its
// engineer's order-level lines follow. An order that spans them already keeps its times.
void SpanActivities(StandInDatabase &db, const StandInRow &order)
{
    const std::string orno = order.Text("orno");
    const Span stored{order.Time("pstm"), std::max(order.Time("pstm"), order.Time("pftm"))};
    const Span span = Covering(stored, ActivitiesSpan(db, orno));
    if (span.start == order.Time("pstm") && span.finish == order.Time("pftm"))
        return;
    db.Execute("UPDATE tssoc200 SET pstm = " + DB::Timestamp(span.start) + ", pftm = " + DB::Timestamp(span.finish)
               + Where(orno));
    if (!order.Text("emno").empty())
        SetOrderLineTimes(db, orno, order.Text("emno"), span);
}

// An engineer code that names no engineer; an empty code names none and passes.
bool UnknownEngineer(StandInDatabase &db, const std::string &emno)
{
    return !emno.empty() && !db.QueryOne("SELECT emno FROM tsmdm140 WHERE emno = " + DB::Text(emno));
}

bool BadTimes(long start, long finish)
{
    return start == 0 || finish < start;
}

// The condition that refuses a change, named for the stand-in's refusal log: the first of
// the checks that holds, in the order given ("" when none does).
struct Check
{
    bool holds;
    const char *condition;
};

std::string FirstHolding(std::initializer_list<Check> checks)
{
    for (const Check &check : checks) {
        if (check.holds)
            return check.condition;
    }
    return {};
}

// The finish stored for a change that names equal times (a drop from the queue sends the
// dropped time twice): the item's duration after the start.
long FinishOf(long start, long finish, double duration)
{
    return finish == start ? start + std::lround(duration * SecondsPerDurationUnit) : finish;
}

// The order as the call names it: known, with the status the caller saw,
// not completed and not blocked; why not, when it is not.
std::optional<StandInRow> ChangeableOrder(StandInContext &context, const std::string &orno, long status,
                                          std::string &why)
{
    auto order = context.Records().Order(orno);
    why = !order ? "unknown order"
                 : FirstHolding({{order->Long("osta") != status, "status differs"},
                                 {status >= Completed, "completed item"},
                                 {order->Flag("blyn"), "blocked order"}});
    if (!why.empty())
        return std::nullopt;
    return order;
}

// The answer of a change with the changed record in output argument index
// and an empty reason after it. A record that cannot be written as record
// text (a value holding a separator byte) refuses the call, so the change
// is rolled back rather than reported done without its record.
StandInOutcome AnswerWithRecord(StandInContext &context, const std::string &value,
                                const std::optional<std::string> &record, int index)
{
    if (!record)
        return context.Refuse("record not writable as text");
    return StandInContext::Answer(value, {{index, *record}, {index + 1, ""}});
}

StandInOutcome AnswerWithOrder(StandInContext &context, const std::string &orno, int index)
{
    return AnswerWithRecord(context, "0", context.Records().OrderText(orno), index);
}

StandInOutcome MoveOrder(StandInContext &context, const std::string &orno, long status, const std::string &from,
                         const std::string &to, long start, long finish)
{
    StandInDatabase &db = context.Db();
    std::string why;
    const auto order = ChangeableOrder(context, orno, status, why);
    if (why.empty())
        why = FirstHolding({{BadTimes(start, finish), "bad times"},
                            {UnknownEngineer(db, from) || UnknownEngineer(db, to), "unknown engineer"}});
    if (!why.empty())
        return context.Refuse(why);
    finish = FinishOf(start, finish, order->Double("ordu"));
    // The order moves as a whole: its activities and their lines shift with it, keeping
    // their places within it, so that the earliest of the order and its activities starts
    // at the new start.
    const Span stored{order->Time("pstm"), order->Time("pftm")};
    const Span before = Covering(stored, ActivitiesSpan(db, orno));
    const long newStatus = status == Free && !to.empty() ? Planned : status;
    db.Execute("UPDATE tssoc200 SET emno = " + DB::Text(to) + ", osta = " + std::to_string(newStatus) + Where(orno));
    if (before.start != 0) {
        ShiftTimes(db, "tssoc210", Where(orno), start - before.start);
        ShiftTimes(db, "tssoc206", Where(orno) + " AND acln > 0", start - before.start);
    }
    // Its planned times then span its activities, and at least its duration.
    const Span span = Covering({start, finish}, ActivitiesSpan(db, orno));
    db.Execute("UPDATE tssoc200 SET pstm = " + DB::Timestamp(span.start) + ", pftm = " + DB::Timestamp(span.finish)
               + Where(orno));
    if (!from.empty() && from != to)
        db.Execute("UPDATE tssoc206 SET emno = " + DB::Text(to) + Where(orno) + " AND acln > 0 AND emno = " + DB::Text(from));
    const long moved = from.empty() ? 0
        : db.Execute("UPDATE tssoc206 SET emno = " + DB::Text(to) + Where(orno) + " AND acln = 0 AND emno = "
                     + DB::Text(from));
    // The order-level line of the engineer it went to spans the order.
    if (moved <= 0 && !to.empty() && !HoldsActivityLine(db, orno, 0, to))
        InsertLine(db, orno, NextAssignmentLine(db, orno), 0, to, span.start, span.finish);
    else if (moved > 0 || !to.empty())
        SetOrderLineTimes(db, orno, to, span);
    return AnswerWithOrder(context, orno, 8);
}

// The activity as the call names it: known, with the status the caller saw, not completed,
// its order not blocked; why not, when it is not.
std::optional<StandInRow> ChangeableActivity(StandInContext &context, const std::string &orno, long acln, long status,
                                             std::string &why)
{
    const auto order = context.Records().Order(orno);
    auto activity = context.Records().Activity(orno, acln);
    why = !order      ? "unknown order"
        : !activity   ? "unknown activity"
                      : FirstHolding({{activity->Long("asta") != status, "status differs"},
                                      {status >= Completed, "completed item"},
                                      {order->Flag("blyn"), "blocked order"}});
    if (!why.empty())
        return std::nullopt;
    return activity;
}

StandInOutcome AnswerWithActivity(StandInContext &context, const std::string &value, const std::string &orno,
                                  long acln, long asln, int index)
{
    return AnswerWithRecord(context, value, context.Records().ActivityText(orno, acln, asln), index);
}

// The activities of the order that hold an assignment line now.
std::set<long> ActivitiesWithLines(StandInDatabase &db, const std::string &orno)
{
    std::set<long> lines;
    for (const StandInRow &row : db.Query("SELECT acln FROM tssoc206" + Where(orno) + " AND acln > 0"))
        lines.insert(row.Long("acln"));
    return lines;
}

// After lines of the order were deleted: an activity that held a line before and holds
// none now has nobody on it, so a planned one is free again (a released one stays
// released). The ERP plans no work without an engineer.
void FreeActivitiesLeftWithoutLine(StandInDatabase &db, const std::string &orno, const std::set<long> &heldBefore)
{
    const std::set<long> holding = ActivitiesWithLines(db, orno);
    for (const long acln : heldBefore) {
        if (holding.count(acln) == 0)
            db.Execute("UPDATE tssoc210 SET asta = " + std::to_string(Free) + Where(orno) + " AND acln = "
                       + std::to_string(acln) + " AND asta = " + std::to_string(Planned));
    }
}

void SetActivityTimes(StandInDatabase &db, const std::string &orno, long acln, long start, long finish, long status)
{
    db.Execute("UPDATE tssoc210 SET pstm = " + DB::Timestamp(start) + ", pftm = " + DB::Timestamp(finish)
               + ", asta = " + std::to_string(status) + Where(orno) + " AND acln = " + std::to_string(acln));
}

} // namespace

StandInOutcome RescheduleOrder(StandInContext &context)
{
    return MoveOrder(context, context.Text(1), context.Long(2), context.Engineer(3), context.Engineer(4),
                     context.Long(5), context.Long(6));
}

StandInOutcome RescheduleOrderForCopy(StandInContext &context)
{
    const std::string orno = context.Text(1);
    const long status = context.Long(3);
    const std::string to = context.Engineer(5);
    const long start = context.Long(6);
    const long finish = context.Long(7);
    if (!context.Engineer(2).empty())
        return MoveOrder(context, orno, status, context.Engineer(4), to, start, finish);
    StandInDatabase &db = context.Db();
    std::string why;
    const auto order = ChangeableOrder(context, orno, status, why);
    if (order)
        why = FirstHolding({{BadTimes(start, finish), "bad times"},
                            {to.empty(), "no engineer"},
                            {UnknownEngineer(db, to), "unknown engineer"},
                            {HoldsActivityLine(db, orno, 0, to), "engineer holds the order already"}});
    if (!why.empty())
        return context.Refuse(why);
    // The order and its activities stay; the further engineer's line lasts as long as the
    // order does when the call names equal times.
    const Span stored{order->Time("pstm"), std::max(order->Time("pstm"), order->Time("pftm"))};
    const Span span = Covering(stored, ActivitiesSpan(db, orno));
    const long planned = span.start != 0 ? span.finish - span.start : 0;
    const long length = std::max(planned, FinishOf(0, 0, order->Double("ordu"))); // the duration after 0
    InsertLine(db, orno, NextAssignmentLine(db, orno), 0, to, start, finish == start ? start + length : finish);
    return AnswerWithOrder(context, orno, 8);
}

StandInOutcome RescheduleActivity(StandInContext &context)
{
    const std::string orno = context.Text(1);
    const long acln = context.Long(2);
    long asln = context.Long(3);
    const long status = context.Long(4);
    const std::string from = context.Engineer(5);
    const std::string to = context.Engineer(6);
    const long start = context.Long(7);
    StandInDatabase &db = context.Db();
    std::string why;
    const auto activity = ChangeableActivity(context, orno, acln, status, why);
    if (why.empty())
        why = FirstHolding({{BadTimes(start, context.Long(8)), "bad times"}, {UnknownEngineer(db, to), "unknown engineer"}});
    if (!why.empty())
        return context.Refuse(why);
    const long finish = FinishOf(start, context.Long(8), activity->Double("acdu"));
    const std::string activityCondition = Where(orno) + " AND acln = " + std::to_string(acln);

    if (from.empty() && to.empty()) {
        const long oldStart = activity->Time("pstm");
        SetActivityTimes(db, orno, acln, start, finish, status);
        if (oldStart != 0)
            ShiftTimes(db, "tssoc206", activityCondition, start - oldStart);
        SpanActivities(db, *context.Records().Order(orno));
        return AnswerWithActivity(context, "0", orno, acln, asln, 9);
    }
    if (to.empty())
        return context.Refuse("no engineer");
    const long newStatus = status == Free ? Planned : status;
    if (from.empty()) {
        if (HoldsActivityLine(db, orno, acln, to))
            return context.Refuse("engineer holds the activity already");
        asln = NextAssignmentLine(db, orno);
        InsertLine(db, orno, asln, acln, to, start, finish);
        SetActivityTimes(db, orno, acln, start, finish, newStatus);
        SpanActivities(db, *context.Records().Order(orno));
        return AnswerWithActivity(context, "10", orno, acln, asln, 9);
    }
    const auto line = context.Records().Line(orno, asln);
    if (!line || line->Long("acln") != acln)
        return context.Refuse("unknown line");
    if (line->Text("emno") != from)
        return context.Refuse("from holds no such line");
    if (to != from && HoldsActivityLine(db, orno, acln, to))
        return context.Refuse("engineer holds the activity already");
    db.Execute("UPDATE tssoc206 SET emno = " + DB::Text(to) + ", pstm = " + DB::Timestamp(start) + ", pftm = "
               + DB::Timestamp(finish) + Where(orno) + " AND asln = " + std::to_string(asln));
    SetActivityTimes(db, orno, acln, start, finish, newStatus);
    SpanActivities(db, *context.Records().Order(orno));
    return AnswerWithActivity(context, to == from ? "0" : "10", orno, acln, asln, 9);
}

StandInOutcome RescheduleActivityWithCopy(StandInContext &context)
{
    const std::string orno = context.Text(1);
    const long acln = context.Long(2);
    const long copied = context.Long(3);
    const long status = context.Long(4);
    const std::string from = context.Engineer(5);
    const std::string to = context.Engineer(6);
    const long start = context.Long(7);
    const long finish = context.Long(8);
    StandInDatabase &db = context.Db();
    std::string why;
    if (ChangeableActivity(context, orno, acln, status, why))
        why = FirstHolding({{BadTimes(start, finish), "bad times"},
                            {to.empty(), "no engineer"},
                            {UnknownEngineer(db, to), "unknown engineer"},
                            {HoldsActivityLine(db, orno, acln, to), "engineer holds the activity already"}});
    if (!why.empty())
        return context.Refuse(why);
    if (!from.empty()) {
        // The line copied must be the from-engineer's line of this activity.
        const auto line = context.Records().Line(orno, copied);
        if (!line || line->Long("acln") != acln)
            return context.Refuse("unknown line");
        if (line->Text("emno") != from)
            return context.Refuse("from holds no such line");
    }
    const long asln = NextAssignmentLine(db, orno);
    InsertLine(db, orno, asln, acln, to, start, finish);
    if (status == Free)
        db.Execute("UPDATE tssoc210 SET asta = " + std::to_string(Planned) + Where(orno) + " AND acln = " + std::to_string(acln));
    return AnswerWithActivity(context, "0", orno, acln, asln, 9);
}

StandInOutcome ReleaseOrder(StandInContext &context)
{
    const std::string orno = context.Text(1);
    const long status = context.Long(2);
    const std::string engineer = context.Engineer(3);
    std::string why;
    if (ChangeableOrder(context, orno, status, why))
        why = FirstHolding({{status == Released, "released already"},
                            {UnknownEngineer(context.Db(), engineer), "unknown engineer"}});
    if (!why.empty())
        return context.Refuse(why);
    std::string set = "osta = " + std::to_string(Released);
    if (!engineer.empty())
        set += ", emno = " + DB::Text(engineer);
    context.Db().Execute("UPDATE tssoc200 SET " + set + Where(orno));
    return AnswerWithOrder(context, orno, 6);
}

StandInOutcome ReleaseActivity(StandInContext &context)
{
    const std::string orno = context.Text(1);
    const long acln = context.Long(2);
    const long asln = context.Long(3);
    const long status = context.Long(4);
    StandInDatabase &db = context.Db();
    std::string why;
    if (ChangeableActivity(context, orno, acln, status, why))
        why = FirstHolding({{status == Released, "released already"},
                            {UnknownEngineer(db, context.Engineer(5)), "unknown engineer"}});
    if (!why.empty())
        return context.Refuse(why);
    if (asln > 0) {
        const auto line = context.Records().Line(orno, asln);
        if (!line || line->Long("acln") != acln)
            return context.Refuse("unknown line");
    }
    db.Execute("UPDATE tssoc210 SET asta = " + std::to_string(Released) + Where(orno) + " AND acln = " + std::to_string(acln));
    const auto open = db.QueryOne("SELECT COUNT(*) AS open FROM tssoc210" + Where(orno) + " AND asta < "
                                  + std::to_string(Released));
    std::string answer = "0";
    if (!open || open->Long("open") == 0) {
        db.Execute("UPDATE tssoc200 SET osta = " + std::to_string(Released) + Where(orno) + " AND osta < "
                   + std::to_string(Released));
        answer = "10";
    }
    return AnswerWithActivity(context, answer, orno, acln, asln, 8);
}

StandInOutcome InterruptOrder(StandInContext &context)
{
    const std::string orno = context.Text(1);
    const long status = context.Long(2);
    const long interrupt = context.Long(3);
    const auto order = context.Records().Order(orno);
    const std::string why = !order ? "unknown order"
                                   : FirstHolding({{order->Long("osta") != status, "status differs"},
                                                   {status >= Completed, "completed item"},
                                                   {interrupt != 0 && interrupt != 1, "bad flag"},
                                                   {interrupt == 1 && status != Released, "order not released"}});
    if (!why.empty())
        return context.Refuse(why);
    context.Db().Execute("UPDATE tssoc200 SET ityn = " + std::to_string(interrupt) + Where(orno));
    return StandInContext::Answer(std::to_string(interrupt));
}

StandInOutcome SetAppointment(StandInContext &context)
{
    const std::string orno = context.Text(1);
    const long line = context.Long(2);
    const long status = context.Long(3);
    const long appointment = context.Long(4);
    if (appointment != 0 && appointment != 1)
        return context.Refuse("bad flag");
    const auto order = context.Records().Order(orno);
    if (!order)
        return context.Refuse("unknown order");
    if (line == 0) {
        const std::string why = FirstHolding({{order->Long("osta") != status, "status differs"},
                                              {status >= Completed, "completed item"}});
        if (!why.empty())
            return context.Refuse(why);
        context.Db().Execute("UPDATE tssoc200 SET appo = " + std::to_string(appointment) + Where(orno));
    } else {
        const auto activity = context.Records().Activity(orno, line);
        const std::string why = !activity ? "unknown activity"
                                          : FirstHolding({{activity->Long("asta") != status, "status differs"},
                                                          {status >= Completed, "completed item"}});
        if (!why.empty())
            return context.Refuse(why);
        context.Db().Execute("UPDATE tssoc210 SET appo = " + std::to_string(appointment) + Where(orno) + " AND acln = "
                             + std::to_string(line));
    }
    return StandInContext::Answer("0");
}

StandInOutcome RemoveAllEngineers(StandInContext &context)
{
    const std::string orno = context.Text(1);
    const auto order = context.Records().Order(orno);
    if (!order)
        return context.Refuse("unknown order");
    if (order->Long("osta") >= Completed)
        return context.Refuse("completed item");
    if (order->Long("osta") != Free && order->Long("osta") != Planned)
        return context.Refuse("order released");
    StandInDatabase &db = context.Db();
    const std::set<long> heldBefore = ActivitiesWithLines(db, orno);
    db.Execute("UPDATE tssoc200 SET emno = '', osta = " + std::to_string(Free) + Where(orno));
    db.Execute("DELETE FROM tssoc206" + Where(orno));
    FreeActivitiesLeftWithoutLine(db, orno, heldBefore);
    return StandInContext::Answer("0");
}

StandInOutcome RemoveOnlyHeaderEngineer(StandInContext &context)
{
    const std::string orno = context.Text(1);
    const auto order = context.Records().Order(orno);
    if (!order)
        return context.Refuse("unknown order");
    if (order->Long("osta") >= Completed)
        return context.Refuse("completed item");
    if (order->Long("osta") != Released)
        return context.Refuse("order not released");
    StandInDatabase &db = context.Db();
    db.Execute("DELETE FROM tssoc206" + Where(orno) + " AND acln = 0 AND emno = " + DB::Text(order->Text("emno")));
    db.Execute("UPDATE tssoc200 SET emno = ''" + Where(orno));
    return StandInContext::Answer("0");
}

StandInOutcome RemoveEngineerForActivity(StandInContext &context)
{
    const std::string orno = context.Text(1);
    const long acln = context.Long(2);
    const long asln = context.Long(3);
    const std::string engineer = context.Engineer(4);
    StandInDatabase &db = context.Db();
    const auto order = context.Records().Order(orno);
    const auto activity = context.Records().Activity(orno, acln);
    const auto line = context.Records().Line(orno, asln);
    const std::string why = !order      ? "unknown order"
                          : !activity   ? "unknown activity"
                          : !line || line->Long("acln") != acln
                              ? "unknown line"
                              : FirstHolding({{activity->Long("asta") >= Completed, "completed item"},
                                              {engineer.empty(), "no engineer"},
                                              {line->Text("emno") != engineer, "from holds no such line"}});
    if (!why.empty())
        return context.Refuse(why);
    std::string answer;
    const std::set<long> heldBefore = ActivitiesWithLines(db, orno);
    if (order->Text("emno") == engineer) {
        // The header engineer leaves the whole order: every activity whose only engineer he
        // was is left without one.
        db.Execute("DELETE FROM tssoc206" + Where(orno) + " AND emno = " + DB::Text(engineer));
        db.Execute("UPDATE tssoc200 SET emno = ''" + Where(orno));
        answer = "10";
    } else {
        db.Execute("DELETE FROM tssoc206" + Where(orno) + " AND asln = " + std::to_string(asln));
    }
    FreeActivitiesLeftWithoutLine(db, orno, heldBefore);
    const std::string activityCondition = Where(orno) + " AND acln = " + std::to_string(acln);
    if (answer.empty())
        answer = db.QueryOne("SELECT asln FROM tssoc206" + activityCondition) ? "20" : "0";
    const auto left = context.Records().Activity(orno, acln);
    const long status = left ? left->Long("asta") : activity->Long("asta");
    return StandInContext::Answer(answer, {{5, std::to_string(status)}});
}

namespace {

StandInOutcome MovePlan(StandInContext &context, bool keepDuration)
{
    const std::string ccfg = context.Text(1);
    const std::string crac = context.Text(2);
    const long aseq = context.Long(3);
    const long status = context.Long(4);
    const long start = context.Long(5);
    const long finish = context.Long(6);
    const auto plan = context.Records().Plan(ccfg, crac, aseq);
    const std::string why = !plan ? "unknown plan"
                                  : FirstHolding({{plan->Long("stat") != status, "status differs"},
                                                  {status == PlanFinal, "plan final"},
                                                  {!plan->Text("orno").empty(), "plan linked to an order"},
                                                  {BadTimes(start, finish), "bad times"}});
    if (!why.empty())
        return context.Refuse(why);
    std::string set;
    if (keepDuration) {
        set = "psct = " + DB::Timestamp(start) + ", pfct = "
            + DB::Timestamp(start + std::lround(plan->Double("adur") * SecondsPerDurationUnit));
    } else {
        set = "psct = " + DB::Timestamp(start) + ", pfct = " + DB::Timestamp(finish)
            + ", adur = " + DB::Number(static_cast<double>(finish - start) / SecondsPerDurationUnit);
    }
    context.Db().Execute("UPDATE tsspc200 SET " + set + " WHERE ccfg = " + DB::Text(ccfg) + " AND crac = "
                         + DB::Text(crac) + " AND aseq = " + std::to_string(aseq));
    return AnswerWithRecord(context, "0", context.Records().PlanText(ccfg, crac, aseq), 7);
}

} // namespace

StandInOutcome ReschedulePlannedActivity(StandInContext &context)
{
    return MovePlan(context, true);
}

StandInOutcome ReschedulePlannedActivityWithDuration(StandInContext &context)
{
    return MovePlan(context, false);
}

StandInOutcome TransferPlans(StandInContext &context)
{
    StandInDatabase &db = context.Db();
    const auto plans = db.Query("SELECT * FROM tsspc200 WHERE stat = 10 AND (orno IS NULL OR orno = '') ORDER BY ccfg, crac, aseq");
    const auto last = db.QueryOne("SELECT COUNT(*) AS n FROM tssoc200");
    long number = last ? last->Long("n") : 0;
    for (const StandInRow &plan : plans) {
        std::string orno;
        do {
            orno = "TR" + std::to_string(++number);
        } while (context.Records().Order(orno));
        const std::string times = DB::Timestamp(plan.Time("psct")) + ", " + DB::Timestamp(plan.Time("pfct")) + ", "
            + DB::Timestamp(plan.Time("esct")) + ", " + DB::Timestamp(plan.Time("lfct"));
        db.Execute("INSERT INTO tssoc200 (orno, ccfg, osta, cwoc, csar, emno, ordu, tvdu, pstm, pftm, estm, lftm, appo) VALUES ("
                   + DB::Text(orno) + ", " + DB::Text(plan.Text("ccfg")) + ", 5, " + DB::Text(plan.Text("cwoc")) + ", "
                   + DB::Text(plan.Text("csar")) + ", '', " + DB::Number(plan.Double("adur")) + ", "
                   + DB::Number(plan.Double("trtm")) + ", " + times + ", " + std::to_string(plan.Long("appo")) + ")");
        db.Execute("INSERT INTO tssoc210 (orno, acln, crac, dsca, cstp, cwoc, cagr, ccfg, crob, oseq, asta, skla, sklb, sklc, "
                   "acdu, pstm, pftm, estm, lftm, appo) VALUES ("
                   + DB::Text(orno) + ", 1, " + DB::Text(plan.Text("crac")) + ", " + DB::Text(plan.Text("dsca")) + ", "
                   + DB::Text(plan.Text("cstp")) + ", " + DB::Text(plan.Text("cwoc")) + ", " + DB::Text(plan.Text("cagr"))
                   + ", " + DB::Text(plan.Text("ccfg")) + ", " + DB::Text(plan.Text("crob")) + ", "
                   + std::to_string(plan.Long("oseq")) + ", 5, " + DB::Text(plan.Text("skla")) + ", "
                   + DB::Text(plan.Text("sklb")) + ", " + DB::Text(plan.Text("sklc")) + ", "
                   + DB::Number(plan.Double("adur")) + ", " + times + ", " + std::to_string(plan.Long("appo")) + ")");
        db.Execute("UPDATE tsspc200 SET orno = " + DB::Text(orno) + ", acln = 1, stat = 15 WHERE ccfg = "
                   + DB::Text(plan.Text("ccfg")) + " AND crac = " + DB::Text(plan.Text("crac"))
                   + " AND aseq = " + std::to_string(plan.Long("aseq")));
    }
    return StandInContext::Answer("0");
}

void KeepOrderSpanningActivities(StandInDatabase &db, const std::string &orno, long shift)
{
    ShiftTimes(db, "tssoc210", Where(orno), shift);
    ShiftTimes(db, "tssoc206", Where(orno) + " AND acln > 0", shift);
    const auto order = db.QueryOne("SELECT * FROM tssoc200" + Where(orno));
    if (!order)
        return;
    SpanActivities(db, *order);
    const auto spanned = db.QueryOne("SELECT emno, pstm, pftm FROM tssoc200" + Where(orno));
    if (spanned && !spanned->Text("emno").empty() && spanned->Time("pstm") != 0)
        SetOrderLineTimes(db, orno, spanned->Text("emno"),
                          {spanned->Time("pstm"), std::max(spanned->Time("pstm"), spanned->Time("pftm"))});
}

} // namespace standin
