#include "ErpLedger.h"

#include "tests/support/TestDatabase.h"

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

std::string ErpLedger::RowsOf(const Key &key)
{
    std::vector<std::string> queries;
    if (key.plan) {
        queries.push_back("SELECT * FROM tsspc200 WHERE ccfg = " + Quoted(key.ccfg) + " AND crac = " + Quoted(key.crac)
                          + " AND aseq = " + key.aseq);
    } else {
        const std::string order = Quoted(key.order);
        queries.push_back("SELECT * FROM tssoc200 WHERE orno = " + order);
        queries.push_back("SELECT * FROM tssoc210 WHERE orno = " + order + " ORDER BY acln");
        queries.push_back("SELECT * FROM tssoc206 WHERE orno = " + order + " ORDER BY asln");
    }
    std::ostringstream rows;
    for (const std::string &query : queries) {
        CAdoRecordsetPtr result = m_connection->Execute(query.c_str());
        for (; !result->IsEOF(); result->MoveNext()) {
            rows << "\n    ";
            for (int column = 0; column < result->GetFieldCount(); ++column) {
                // NULL and empty text are the same to the program (no value).
                rows << (column ? " " : "") << result->GetFieldName(column).Str() << "="
                     << (result->IsNull(column) ? std::string() : result->GetText(column).Str());
            }
        }
    }
    return rows.str();
}

std::string ErpLedger::Differences()
{
    std::lock_guard lock(m_mutex);
    std::ostringstream text;
    for (const auto &[key, held] : m_noted) {
        const std::string now = RowsOf(key);
        if (now == held)
            continue;
        const std::string name = key.plan ? "planned activity " + key.ccfg + "/" + key.crac + "/" + key.aseq
                                          : "order " + key.order;
        text << "\n  database against the ERP, " << name << "\n   the ERP holds:" << held << "\n   the database:" << now;
    }
    m_noted.clear();
    return text.str();
}
