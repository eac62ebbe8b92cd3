#include "ErpLedger.h"

#include "tests/shell/erp/IntendedDifferences.h"
#include "tests/support/TestDatabase.h"

#include <cstdlib>
#include <set>
#include <sstream>
#include <tuple>

namespace {

// ERP functions that change an order's rows (the order number their first text argument)
// and ERP screens that may hand the planner's changes back.
const std::set<std::string> kOrderChanges = {
    "rescheduleorder",    "rescheduleorderforcopy", "rescheduleactivity",          "rescheduleactivitywithcopy",
    "releaseorder",       "releaseactivity",        "interruptorder",              "setappointment",
    "Remove.allengineers", "Remove.only.header.engineer", "Remove.engineerforactivity", "show.order.details",
    "show.activity.details", "show.GSRP",
};
// Those that change a planned activity (configuration, activity code, number).
const std::set<std::string> kPlanChanges = {"rescheduleplannedactivity", "rescheduleplannedactivitywithduration",
                                            "show.planned.activity.details"};

// A key argument of a call without the blanks around it.
std::string LedgerKeyText(const std::string &text)
{
    const std::size_t first = text.find_first_not_of(' ');
    const std::size_t last = text.find_last_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

std::string Quoted(const std::string &text)
{
    std::string quoted = "'";
    for (char c : text)
        quoted += c == '\'' ? std::string("''") : std::string(1, c);
    return quoted + "'";
}

} // namespace

bool ErpLedger::Key::operator<(const Key &other) const
{
    return std::tie(plan, order, ccfg, crac, aseq) < std::tie(other.plan, other.order, other.ccfg, other.crac, other.aseq);
}

ErpLedger::ErpLedger(const TestDatabase &database) : m_connection(database.Connect()) {}

bool ErpLedger::ParseCall(const std::string &callText, std::string &function, std::vector<std::string> &arguments)
{
    const std::size_t open = callText.find('(');
    const std::size_t dot = callText.find('.');
    if (open == std::string::npos || dot == std::string::npos || dot > open || callText.back() != ')')
        return false;
    function = callText.substr(dot + 1, open - dot - 1);
    arguments.clear();
    std::string current;
    bool quoted = false;
    for (std::size_t i = open + 1; i + 1 < callText.size(); ++i) {
        const char c = callText[i];
        if (c == '"') {
            quoted = !quoted;
        } else if (c == ',' && !quoted) {
            arguments.push_back(current);
            current.clear();
        } else if (quoted || c != ' ') {
            current += c;
        }
    }
    arguments.push_back(current);
    return true;
}

void ErpLedger::AfterCall(const std::string &callText)
{
    std::string function;
    std::vector<std::string> arguments;
    if (!ParseCall(callText, function, arguments))
        return;
    Key key;
    if (kOrderChanges.count(function) && arguments.size() > 1) {
        key.order = arguments[1];
    } else if (kPlanChanges.count(function) && arguments.size() > 3) {
        key.plan = true;
        key.ccfg = arguments[1];
        key.crac = arguments[2];
        key.aseq = arguments[3];
    } else {
        return;
    }
    Note(key);
}

void ErpLedger::NoteOrder(const std::string &orderNumber)
{
    Key key;
    key.order = orderNumber;
    Note(key);
}

void ErpLedger::Note(const Key &key)
{
    std::lock_guard lock(m_mutex);
    m_noted[key] = RowsOf(key);
}

int ErpLedger::Noted() const
{
    std::lock_guard lock(m_mutex);
    return static_cast<int>(m_noted.size());
}

std::set<std::string> ErpLedger::NotedOrders() const
{
    std::lock_guard lock(m_mutex);
    std::set<std::string> orders;
    for (const auto &[key, rows] : m_noted) {
        if (key.plan)
            continue;
        const std::size_t first = key.order.find_first_not_of(' ');
        const std::size_t last = key.order.find_last_not_of(' ');
        if (first != std::string::npos)
            orders.insert(key.order.substr(first, last - first + 1));
    }
    return orders;
}

std::optional<IntendedDifferences::ItemRows> ErpLedger::HeldOrder(const std::string &order) const
{
    std::lock_guard lock(m_mutex);
    for (const auto &[key, rows] : m_noted) {
        if (!key.plan && LedgerKeyText(key.order) == order)
            return rows;
    }
    return std::nullopt;
}

std::optional<IntendedDifferences::ItemRows> ErpLedger::HeldPlan(const std::string &ccfg, const std::string &crac,
                                                                 int aseq) const
{
    std::lock_guard lock(m_mutex);
    for (const auto &[key, rows] : m_noted) {
        if (key.plan && LedgerKeyText(key.ccfg) == ccfg && LedgerKeyText(key.crac) == crac
            && std::atoi(key.aseq.c_str()) == aseq)
            return rows;
    }
    return std::nullopt;
}

IntendedDifferences::ItemRows ErpLedger::RowsOf(const Key &key)
{
    IntendedDifferences::ItemRows rows;
    std::vector<std::pair<std::string, std::vector<IntendedDifferences::TableRow> *>> queries;
    if (key.plan) {
        queries.emplace_back("SELECT * FROM tsspc200 WHERE ccfg = " + Quoted(key.ccfg) + " AND crac = "
                                 + Quoted(key.crac) + " AND aseq = " + key.aseq,
                             &rows.plans);
    } else {
        const std::string order = Quoted(key.order);
        queries.emplace_back("SELECT * FROM tssoc200 WHERE orno = " + order, &rows.orders);
        queries.emplace_back("SELECT * FROM tssoc210 WHERE orno = " + order + " ORDER BY acln", &rows.activities);
        queries.emplace_back("SELECT * FROM tssoc206 WHERE orno = " + order + " ORDER BY asln", &rows.lines);
    }
    for (const auto &[query, table] : queries) {
        CAdoRecordsetPtr result = m_connection->Execute(query.c_str());
        for (; !result->IsEOF(); result->MoveNext()) {
            IntendedDifferences::TableRow row;
            for (int column = 0; column < result->GetFieldCount(); ++column) {
                // A NULL is no value to the program: empty text, 0 or no date.
                const AdoColumnKind kind = result->GetFieldKind(column);
                const bool number = kind == AdoColumnKind::Integer || kind == AdoColumnKind::Real;
                std::string value =
                    result->IsNull(column) ? std::string(number ? "0" : "") : result->GetText(column).Str();
                if (kind == AdoColumnKind::Real)
                    value = IntendedDifferences::StoredDecimal(value);
                row.emplace_back(result->GetFieldName(column).Str(), value);
            }
            table->push_back(std::move(row));
        }
    }
    return rows;
}

namespace {

std::string Text(const IntendedDifferences::ItemRows &rows)
{
    std::ostringstream text;
    for (const auto *table : {&rows.orders, &rows.activities, &rows.lines, &rows.plans}) {
        for (const IntendedDifferences::TableRow &row : *table) {
            text << "\n    ";
            for (std::size_t i = 0; i < row.size(); ++i)
                text << (i ? " " : "") << row[i].first << "=" << row[i].second;
        }
    }
    return text.str();
}

} // namespace

std::string ErpLedger::Differences()
{
    std::lock_guard lock(m_mutex);
    std::ostringstream text;
    m_setAside.clear();
    for (auto &[key, held] : m_noted) {
        IntendedDifferences::ItemRows now = RowsOf(key);
        for (const std::string &name : IntendedDifferences::SetAside(held, now))
            m_setAside.push_back(name);
        const std::string heldText = Text(held);
        const std::string nowText = Text(now);
        if (nowText == heldText)
            continue;
        const std::string name = key.plan ? "planned activity " + key.ccfg + "/" + key.crac + "/" + key.aseq
                                          : "order " + key.order;
        text << "\n  database against the ERP, " << name << "\n   the ERP holds:" << heldText << "\n   the database:"
             << nowText;
    }
    m_noted.clear();
    return text.str();
}
