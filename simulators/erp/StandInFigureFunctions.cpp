// The ERP functions that compute capacity, week, overtime and progress figures.

#include "simulators/erp/StandInCapacityFilter.h"
#include "simulators/erp/StandInFunctions.h"
#include "simulators/erp/StandInWeeks.h"

#include <algorithm>
#include <charconv>
#include <set>

namespace standin {
namespace {

using DB = StandInDatabase;

double OverlapHours(long start, long finish, long from, long to)
{
    const long first = std::max(start, from);
    const long last = std::min(finish, to);
    return last > first ? (last - first) / 3600.0 : 0.0;
}

constexpr long Day = 86400;

// Rows whose span (from the start column to the end column) comes within a day of the
// window: a sieve for the database that keeps every row the function's own exact test may
// take, whatever the form of the stored timestamps. No bound where the window has none.
std::string NearWindow(const std::string &startColumn, const std::string &endColumn, long from, long to)
{
    std::string condition;
    if (from > Day)
        condition += " AND " + endColumn + " >= " + DB::Timestamp(from - Day);
    if (to > 0)
        condition += " AND " + startColumn + " <= " + DB::Timestamp(to + Day);
    return condition;
}

// The calendar lines of an engineer near the window; nothing for an unknown engineer.
std::optional<std::vector<StandInRow>> CalendarLines(StandInContext &context, const std::string &engineer, long from,
                                                     long to)
{
    const auto row = context.Db().QueryOne("SELECT ccal FROM tsmdm140 WHERE emno = " + DB::Text(engineer));
    if (!row)
        return std::nullopt;
    return context.Db().Query("SELECT ract, ustm, uftm FROM tcccp030 WHERE ccal = " + DB::Text(row->Text("ccal"))
                              + NearWindow("ustm", "uftm", from, to) + " ORDER BY ustm");
}

double TypeHours(const std::vector<StandInRow> &lines, const std::string *type, long from, long to)
{
    double hours = 0;
    for (const StandInRow &line : lines) {
        if (!type || line.Text("ract") == *type)
            hours += OverlapHours(line.Time("ustm"), line.Time("uftm"), from, to);
    }
    return hours;
}

// Durations in the ERP's unit (hours, its parameter data says) to the precision they are
// stored with.
std::string Duration(double hours)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, hours, std::chars_format::fixed, 6);
    return std::string(buffer, result.ptr);
}

std::string Joined(const std::vector<std::string> &pieces)
{
    std::string text;
    for (std::size_t i = 0; i < pieces.size(); ++i)
        text += (i ? "\x01" : "") + pieces[i];
    return text;
}

} // namespace

StandInOutcome ActualCapacity(StandInContext &context)
{
    const long from = context.Long(2);
    const long to = context.Long(3);
    const auto lines = CalendarLines(context, context.Engineer(1), from, to);
    if (!lines || to < from)
        return context.Refuse(!lines ? "unknown engineer" : "bad times");
    std::vector<std::string> types;
    for (const StandInRow &line : *lines) {
        if (std::find(types.begin(), types.end(), line.Text("ract")) == types.end())
            types.push_back(line.Text("ract"));
    }
    std::vector<std::string> pieces;
    for (const std::string &type : types) {
        const double hours = TypeHours(*lines, &type, from, to);
        if (hours > 0)
            pieces.push_back(type + "\x02" + StandInWeeks::Hours(hours));
    }
    return StandInContext::Answer("0", {{4, Joined(pieces)}});
}

StandInOutcome ActualCapacityPerWeek(StandInContext &context)
{
    const long from = context.Long(2);
    const long to = context.Long(3);
    const auto lines = CalendarLines(context, context.Engineer(1), from, to);
    const std::string type = context.Text(4);
    if (!lines || to < from)
        return context.Refuse(!lines ? "unknown engineer" : "bad times");
    std::vector<std::string> pieces;
    for (const StandInWeeks::Week &week : StandInWeeks::WeeksBetween(from, to))
        pieces.push_back(StandInWeeks::Hours(
            TypeHours(*lines, &type, std::max(from, week.start), std::min(to, week.end))));
    return StandInContext::Answer("0", {{5, Joined(pieces)}});
}

StandInOutcome ActualWeeks(StandInContext &context)
{
    const long from = context.Long(1);
    const long to = context.Long(2);
    if (to < from)
        return context.Refuse("bad times");
    std::vector<std::string> pieces;
    for (const StandInWeeks::Week &week : StandInWeeks::WeeksBetween(from, to))
        pieces.push_back(std::to_string(week.number));
    return StandInContext::Answer("0", {{3, Joined(pieces)}});
}

StandInOutcome WeekNumbers(StandInContext &context)
{
    const StandInWeeks::Week week = StandInWeeks::WeekOf(context.Long(0));
    return StandInContext::Answer("0", {{1, std::to_string(week.number)}, {2, std::to_string(week.year)}});
}

StandInOutcome StartOfFirstWeek(StandInContext &context)
{
    StandInWeeks::Week week;
    if (!StandInWeeks::StartOf(static_cast<int>(context.Long(1)), static_cast<int>(context.Long(2)), week))
        return context.Refuse("invalid week");
    return StandInContext::Answer("0", {{3, std::to_string(week.start)}, {4, std::to_string(week.end)}});
}

StandInOutcome CumulativeOrderDuration(StandInContext &context)
{
    const std::string clause = context.Text(1);
    const auto filter = StandInCapacityFilter::FromOrderClause(clause, context.Text(2));
    if (!filter || context.Long(3) != static_cast<long>(clause.size()) || context.Long(4) != 1)
        return context.Refuse(!filter ? "fragment outside the grammar" : "bad fragment length");
    const long from = context.Long(5);
    const long to = context.Long(6);
    double work = 0;
    double travel = 0;
    for (const StandInRow &order : context.Db().Query("SELECT orno, cwoc, csar, pstm, ordu, tvdu FROM tssoc200 WHERE 1 = 1"
                                                      + NearWindow("pstm", "pstm", from, to))) {
        const long start = order.Time("pstm");
        if (start < from || start > to || !filter->MatchesPlace(order.Text("cwoc"), order.Text("csar")))
            continue;
        if (filter->HasSkillCondition()) {
            bool matches = false;
            for (const StandInRow &activity :
                 context.Db().Query("SELECT skla, sklb, sklc FROM tssoc210 WHERE orno = " + DB::Text(order.Text("orno"))))
                matches = matches || filter->MatchesSkills(activity.Text("skla"), activity.Text("sklb"), activity.Text("sklc"));
            if (!matches)
                continue;
        }
        work += order.Double("ordu");
        travel += order.Double("tvdu");
    }
    return StandInContext::Answer("0", {{7, Duration(work)}, {8, Duration(travel)}});
}

StandInOutcome CumulativePlansDuration(StandInContext &context)
{
    const std::string clause = context.Text(1);
    const auto filter = StandInCapacityFilter::FromPlanClause(clause);
    if (!filter || context.Long(2) != static_cast<long>(clause.size()) || context.Long(3) != 1)
        return context.Refuse(!filter ? "fragment outside the grammar" : "bad fragment length");
    const long from = context.Long(4);
    const long to = context.Long(5);
    double work = 0;
    double travel = 0;
    for (const StandInRow &plan : context.Db().Query(
             "SELECT tsspc200.orno, tsspc200.psct, tsspc200.skla, tsspc200.sklb, tsspc200.sklc, tsspc200.adur, "
             "tsspc200.trtm, tscfg220.cwoc AS ccwoc, tscfg220.csar AS ccsar FROM tsspc200 "
             "LEFT OUTER JOIN tscfg220 ON tscfg220.ccfg = tsspc200.ccfg WHERE 1 = 1"
             + NearWindow("tsspc200.psct", "tsspc200.psct", from, to))) {
        const long start = plan.Time("psct");
        if (!plan.Text("orno").empty() || start < from || start > to
            || !filter->MatchesPlace(plan.Text("ccwoc"), plan.Text("ccsar"))
            || !filter->MatchesSkills(plan.Text("skla"), plan.Text("sklb"), plan.Text("sklc")))
            continue;
        work += plan.Double("adur");
        travel += plan.Double("trtm");
    }
    return StandInContext::Answer("0", {{6, Duration(work)}, {7, Duration(travel)}});
}

StandInOutcome OvertimeActualTime(StandInContext &context)
{
    const std::string engineer = context.Engineer(1);
    const auto lines = CalendarLines(context, engineer, 0, 0);
    StandInWeeks::Week week;
    if (!lines || !StandInWeeks::StartOf(static_cast<int>(context.Long(3)), static_cast<int>(context.Long(2)), week))
        return context.Refuse(!lines ? "unknown engineer" : "invalid week");
    double actual = 0;
    std::set<int> days;
    for (const StandInRow &line : context.Db().Query("SELECT astm, aftm FROM tssoc206 WHERE emno = " + DB::Text(engineer))) {
        const double hours = OverlapHours(line.Time("astm"), line.Time("aftm"), week.start, week.end);
        if (hours <= 0)
            continue;
        actual += hours;
        days.insert(static_cast<int>((std::max(line.Time("astm"), week.start) - week.start) / 86400));
    }
    const double available = TypeHours(*lines, nullptr, week.start, week.end);
    const double normal = std::min(actual, available);
    const double overtime = std::max(0.0, actual - available);
    const double perDay = days.empty() ? 0.0 : overtime / static_cast<double>(days.size());
    return StandInContext::Answer("0", {{4, StandInWeeks::Hours(normal)},
                                        {5, StandInWeeks::Hours(overtime)},
                                        {6, StandInWeeks::Hours(perDay)}});
}

StandInOutcome ActivityProgress(StandInContext &context)
{
    const std::string orno = context.Text(1);
    const long acln = context.Long(2);
    // Line 0 is the order as a whole: its duration, and the hours worked on all its lines.
    const auto item = acln == 0 ? context.Records().Order(orno) : context.Records().Activity(orno, acln);
    if (!item)
        return context.Refuse(acln == 0 ? "unknown order" : "unknown activity");
    // Planned is the item's own duration, which it has whether or not an engineer holds it
    // yet; actual is the time booked on its assignment lines. Both are in the ERP's duration
    // unit, hours.
    const double planned = std::max(0.0, item->Double(acln == 0 ? "ordu" : "acdu"));
    double actual = 0;
    for (const StandInRow &line : context.Db().Query(
             "SELECT astm, aftm FROM tssoc206 WHERE orno = " + DB::Text(orno)
             + (acln == 0 ? std::string() : " AND acln = " + std::to_string(acln)))) {
        if (line.Time("astm") && line.Time("aftm"))
            actual += OverlapHours(line.Time("astm"), line.Time("aftm"), 0, 0x7fffffff);
    }
    return StandInContext::Answer("0", {{3, Duration(planned)}, {4, Duration(actual)}});
}

namespace {

long DistinctEngineers(StandInContext &context, const std::string &condition)
{
    std::set<std::string> engineers;
    for (const StandInRow &line : context.Db().Query("SELECT emno FROM tssoc206" + condition)) {
        if (!line.Text("emno").empty())
            engineers.insert(line.Text("emno"));
    }
    return static_cast<long>(engineers.size());
}

} // namespace

StandInOutcome EfficiencyForOrder(StandInContext &context)
{
    const std::string orno = context.Text(1);
    if (!context.Records().Order(orno))
        return context.Refuse("unknown order");
    // One engineer per open activity of the order.
    const auto open = context.Db().QueryOne("SELECT COUNT(*) AS n FROM tssoc210 WHERE orno = " + DB::Text(orno)
                                            + " AND asta < 20");
    const long recommended = std::max(1L, open ? open->Long("n") : 0);
    const long assigned = DistinctEngineers(context, " WHERE orno = " + DB::Text(orno));
    return StandInContext::Answer("0", {{2, std::to_string(recommended)}, {3, std::to_string(assigned)}});
}

StandInOutcome EfficiencyForActivity(StandInContext &context)
{
    const std::string orno = context.Text(1);
    const long acln = context.Long(2);
    const auto activity = context.Records().Activity(orno, acln);
    if (!activity)
        return context.Refuse("unknown activity");
    // One engineer per skill the activity asks for.
    long recommended = 0;
    for (const char *column : {"skla", "sklb", "sklc"})
        recommended += activity->Text(column).empty() ? 0 : 1;
    recommended = std::max(1L, recommended);
    const long assigned = DistinctEngineers(context, " WHERE orno = " + DB::Text(orno) + " AND acln = " + std::to_string(acln));
    return StandInContext::Answer("0", {{3, std::to_string(recommended)}, {4, std::to_string(assigned)}});
}

} // namespace standin
