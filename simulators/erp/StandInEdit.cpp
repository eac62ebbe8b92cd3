#include "simulators/erp/StandInEdit.h"

#include <stdexcept>
#include <utility>
#include <vector>

namespace {

struct Change
{
    std::string table; // "" for the record's own table
    std::string column;
    std::string value;
};

std::vector<Change> ParseChanges(const std::string &parameter)
{
    std::vector<Change> changes;
    std::size_t start = 0;
    while (start <= parameter.size()) {
        std::size_t end = parameter.find(';', start);
        if (end == std::string::npos)
            end = parameter.size();
        const std::string item = parameter.substr(start, end - start);
        start = end + 1;
        if (item.empty())
            continue;
        const std::size_t equals = item.find('=');
        if (equals == std::string::npos || equals == 0)
            throw std::runtime_error("edit: \"" + item + "\" is not column=value");
        Change change;
        change.column = item.substr(0, equals);
        change.value = item.substr(equals + 1);
        const std::size_t dot = change.column.find('.');
        if (dot != std::string::npos) {
            change.table = change.column.substr(0, dot);
            change.column = change.column.substr(dot + 1);
        }
        changes.push_back(std::move(change));
    }
    return changes;
}

std::string Literal(const std::string &value)
{
    return value == "NULL" ? value : StandInDatabase::Text(value);
}

// Column names cannot be bound: only columns that the row has are written.
void Update(StandInDatabase &database, const std::string &table, const StandInRow &row, const Change &change,
            const std::string &where)
{
    if (!row.m_values.count(change.column))
        throw std::runtime_error("edit: " + table + " has no column \"" + change.column + "\"");
    database.Execute("UPDATE " + table + " SET " + change.column + " = " + Literal(change.value) + " WHERE " + where);
}

} // namespace

bool StandInEdit::IsEditable(const std::string &function)
{
    return function == "show.order.details" || function == "show.GSRP" || function == "show.activity.details"
        || function == "show.planned.activity.details";
}

void StandInEdit::Apply(StandInContext &context, const std::string &function, const std::string &parameter)
{
    if (!IsEditable(function))
        throw std::runtime_error("edit: " + function + " shows no record");
    const std::vector<Change> changes = ParseChanges(parameter);
    StandInDatabase &db = context.Db();
    const std::string orno = StandInDatabase::Text(context.Text(1));
    if (function == "show.order.details" || function == "show.GSRP") {
        const auto order = context.Records().Order(context.Text(1));
        for (const Change &change : changes) {
            if (order && change.table.empty())
                Update(db, "tssoc200", *order, change, "orno = " + orno);
            else if (order)
                throw std::runtime_error("edit: an order changes only tssoc200");
        }
        // An order planned at another start takes its activities along, as a reschedule does.
        if (order) {
            const auto edited = context.Records().Order(context.Text(1));
            const long before = order->Time("pstm");
            const long after = edited ? edited->Time("pstm") : 0;
            standin::KeepOrderSpanningActivities(db, context.Text(1), before != 0 && after != 0 ? after - before : 0);
        }
        return;
    }
    if (function == "show.activity.details") {
        const auto activity = context.Records().Activity(context.Text(1), context.Long(2));
        const auto line = context.Records().Line(context.Text(1), context.Long(3));
        for (const Change &change : changes) {
            if (change.table.empty() && activity)
                Update(db, "tssoc210", *activity, change,
                       "orno = " + orno + " AND acln = " + std::to_string(context.Long(2)));
            else if (change.table == "tssoc206" && line)
                Update(db, "tssoc206", *line, change, "orno = " + orno + " AND asln = " + std::to_string(context.Long(3)));
            else if (!change.table.empty() && change.table != "tssoc206")
                throw std::runtime_error("edit: an activity changes only tssoc210 and tssoc206");
        }
        if (activity)
            standin::KeepOrderSpanningActivities(db, context.Text(1), 0);
        return;
    }
    const auto plan = context.Records().Plan(context.Text(1), context.Text(2), context.Long(3));
    for (const Change &change : changes) {
        if (plan && change.table.empty())
            Update(db, "tsspc200", *plan, change,
                   "ccfg = " + StandInDatabase::Text(context.Text(1)) + " AND crac = "
                       + StandInDatabase::Text(context.Text(2)) + " AND aseq = " + std::to_string(context.Long(3)));
        else if (plan)
            throw std::runtime_error("edit: a planned activity changes only tsspc200");
    }
}
