#include "simulators/assistant/AssistantProposal.h"

#include "platform/afx/SystemClock.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cmath>
#include <ctime>

namespace {

std::string Literal(const std::string &value)
{
    std::string literal = "'";
    for (char c : value) {
        if (c == '\'')
            literal += '\'';
        literal += c;
    }
    return literal + "'";
}

std::string Braced(const std::string &value)
{
    std::string text = "{";
    for (char c : value) {
        text += c;
        if (c == '}')
            text += '}';
    }
    return text + "}";
}

// "YYYY/MM/DD HH:MM:SS" (the answer's form) to the tables' "YYYY-MM-DD HH:MM:SS".
std::string TableTime(std::string text)
{
    for (char &c : text)
        if (c == '/')
            c = '-';
    return text;
}

bool ReadTime(const std::string &text, std::tm &local)
{
    local = {};
    if (text.size() != 19
        || std::sscanf(text.c_str(), "%4d/%2d/%2d %2d:%2d:%2d", &local.tm_year, &local.tm_mon, &local.tm_mday,
                       &local.tm_hour, &local.tm_min, &local.tm_sec) != 6)
        return false;
    local.tm_year -= 1900;
    local.tm_mon -= 1;
    local.tm_isdst = -1;
    return true;
}

// A table's "YYYY-MM-DD HH:MM:SS" or the answer's "YYYY/MM/DD HH:MM:SS" as a local time
// value; 0 for anything else (NULL included).
long long Seconds(const std::string &text)
{
    std::tm local{};
    char first = 0;
    char second = 0;
    if (std::sscanf(text.c_str(), "%4d%c%2d%c%2d %2d:%2d:%2d", &local.tm_year, &first, &local.tm_mon, &second,
                    &local.tm_mday, &local.tm_hour, &local.tm_min, &local.tm_sec)
            != 8
        || first != second || (first != '-' && first != '/'))
        return 0;
    local.tm_year -= 1900;
    local.tm_mon -= 1;
    local.tm_isdst = -1;
    return static_cast<long long>(std::mktime(&local));
}

// A local time value in the answer's form.
std::string AnswerTime(long long seconds)
{
    const std::time_t time = static_cast<std::time_t>(seconds);
    std::tm local{};
    ::localtime_r(&time, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y/%m/%d %H:%M:%S", &local);
    return text;
}

// A local time value as a table's literal; NULL for 0.
std::string TimeLiteral(long long seconds)
{
    return seconds == 0 ? std::string("NULL") : Literal(TableTime(AnswerTime(seconds)));
}

std::string NowUtc()
{
    const std::time_t now = static_cast<std::time_t>(SystemClock::Now());
    std::tm utc{};
    ::gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &utc);
    return text;
}

} // namespace

AssistantProposal::AssistantProposal(int kind, std::map<int, std::string> question, int assignmentLine)
    : m_kind(kind), m_question(std::move(question)), m_assignmentLine(assignmentLine)
{
}

bool AssistantProposal::Open(std::string &error)
{
    // The login values the board gave the engine; each value braced so that
    // none can add attributes of its own.
    const std::string connection = "dsn=" + Braced(m_question[DataSource]) + ";uid=" + Braced(m_question[Login])
        + ";pwd=" + Braced(m_question[Password]);
    try {
        m_connection.Open(connection.c_str());
    } catch (const CAdoException &exception) {
        error = std::string("cannot open the database: ") + exception.what();
        return false;
    }
    return true;
}

std::vector<std::string> AssistantProposal::Tokens(int slot) const
{
    std::vector<std::string> tokens;
    const auto found = m_question.find(slot);
    if (found == m_question.end())
        return tokens;
    std::string current;
    for (char c : found->second) {
        if (c == ';') {
            if (!current.empty())
                tokens.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.empty())
        tokens.push_back(current);
    return tokens;
}

std::string AssistantProposal::CentreCondition(const std::string &column) const
{
    const std::vector<std::string> centres = Tokens(Centres);
    if (centres.empty())
        return "1 = 1";
    std::string list;
    for (const std::string &centre : centres)
        list += (list.empty() ? "" : ", ") + Literal(centre);
    return column + " IN (" + list + ")";
}

std::string AssistantProposal::Value(const std::string &sql)
{
    CAdoRecordsetPtr result = m_connection.Execute(sql.c_str());
    if (result->IsEOF() || result->IsNull(0))
        return {};
    return result->GetText(0).Str();
}

std::vector<std::vector<std::string>> AssistantProposal::Rows(const std::string &sql)
{
    std::vector<std::vector<std::string>> rows;
    for (CAdoRecordsetPtr result = m_connection.Execute(sql.c_str()); !result->IsEOF(); result->MoveNext()) {
        std::vector<std::string> row;
        for (int column = 0; column < result->GetFieldCount(); ++column)
            row.push_back(result->IsNull(column) ? std::string() : result->GetText(column).Str());
        rows.push_back(std::move(row));
    }
    return rows;
}

AssistantProposal::Span AssistantProposal::Covering(const Span &a, const Span &b)
{
    if (a.start == 0)
        return b;
    if (b.start == 0)
        return a;
    return {std::min(a.start, b.start), std::max(a.finish, b.finish)};
}

AssistantProposal::Span AssistantProposal::StoredSpan(const std::string &table, const std::string &condition)
{
    Span span;
    for (const auto &row : Rows("SELECT pstm, pftm FROM " + table + " WHERE " + condition)) {
        const long long start = Seconds(row[0]);
        if (start != 0)
            span = Covering(span, {start, std::max(start, Seconds(row[1]))});
    }
    return span;
}

AssistantProposal::Span AssistantProposal::ActivitiesSpan(const std::string &order)
{
    return StoredSpan("tssoc210", "orno = " + Literal(order));
}

AssistantProposal::Span AssistantProposal::OrderSpanFrom(const std::string &order, long long start)
{
    const Span activities = ActivitiesSpan(order);
    const Span before = Covering(StoredSpan("tssoc200", "orno = " + Literal(order)), activities);
    Span moved = activities;
    if (moved.start != 0) {
        moved.start += start - before.start;
        moved.finish += start - before.start;
    }
    // At least its duration after the start, as any proposal of work (Finish).
    const std::string hours = Value("SELECT ordu FROM tssoc200 WHERE orno = " + Literal(order));
    return Covering({start, Seconds(Finish(AnswerTime(start), std::atof(hours.c_str())))}, moved);
}

std::string AssistantProposal::OrderFinish(const std::string &order, const std::string &start)
{
    const long long seconds = Seconds(start);
    if (seconds == 0) {
        const std::string hours = Value("SELECT ordu FROM tssoc200 WHERE orno = " + Literal(order));
        return Finish(start, std::atof(hours.c_str()));
    }
    return AnswerTime(OrderSpanFrom(order, seconds).finish);
}

std::string AssistantProposal::FirstEngineer()
{
    return Value("SELECT MIN(emno) FROM tsmdm140 WHERE " + CentreCondition("cwoc"));
}

std::string AssistantProposal::Finish(const std::string &start, double hours) const
{
    std::tm local{};
    if (!ReadTime(start, local))
        return start;
    std::time_t time = std::mktime(&local);
    // Durations are in the ERP's unit, hours; work without one takes an hour.
    time += hours > 0 ? static_cast<std::time_t>(std::lround(hours * 3600.0)) : std::time_t{3600};
    std::tm finish{};
    ::localtime_r(&time, &finish);
    char text[32];
    std::strftime(text, sizeof text, "%Y/%m/%d %H:%M:%S", &finish);
    return text;
}

std::string AssistantProposal::Line(const std::string &order, int line, const std::string &start,
                                    const std::string &finish, const std::string &engineer)
{
    return order + ";" + std::to_string(line) + ";" + start + ";" + finish + ";" + engineer;
}

std::vector<std::string> AssistantProposal::Compute(const std::vector<std::string> &scriptedLines)
{
    std::vector<std::string> answered;
    for (const std::string &line : scriptedLines.empty() ? Proposed() : scriptedLines) {
        // A line that is no proposal the board passes over: it is answered as it is.
        Fields fields;
        if (Split(line, fields) && fields.line > 0 && !AssignmentFor(fields.order, fields.line, fields.engineer))
            continue;
        answered.push_back(line);
    }
    return answered;
}

std::vector<std::string> AssistantProposal::Proposed()
{
    std::vector<std::string> lines;
    const std::string start = m_question[StartTime];
    if (m_kind == 1 || m_kind == 2) {
        const std::string engineer = FirstEngineer();
        if (engineer.empty())
            return lines;
        for (const std::string &key : Tokens(OrderKeys)) {
            const auto dash = key.rfind('-');
            const std::string order = m_kind == 1 && dash != std::string::npos ? key.substr(0, dash) : key;
            const int line = m_kind == 1 && dash != std::string::npos ? std::atoi(key.c_str() + dash + 1) : 0;
            if (line == 0) {
                lines.push_back(Line(order, 0, start, OrderFinish(order, start), engineer));
                continue;
            }
            const std::string hours = Value("SELECT acdu FROM tssoc210 WHERE orno = " + Literal(order)
                                           + " AND acln = " + std::to_string(line));
            lines.push_back(Line(order, line, start, Finish(start, std::atof(hours.c_str())), engineer));
        }
    } else if (m_kind == 3 || m_kind == 4) {
        for (const std::string &engineer : Tokens(Engineers)) {
            if (m_kind == 4) {
                const std::string order = Value("SELECT MIN(orno) FROM tssoc200 WHERE osta = 5 AND (emno IS NULL OR emno = '') AND "
                                                + CentreCondition("cwoc"));
                if (order.empty())
                    continue;
                lines.push_back(Line(order, 0, start, OrderFinish(order, start), engineer));
            } else {
                const std::string free = "FROM tssoc210 a JOIN tssoc200 o ON o.orno = a.orno WHERE a.asta = 5 AND "
                    + CentreCondition("o.cwoc")
                    + " AND NOT EXISTS (SELECT 1 FROM tssoc206 l WHERE l.orno = a.orno AND l.acln = a.acln)";
                const std::string order = Value("SELECT MIN(a.orno) " + free);
                if (order.empty())
                    continue;
                const std::string line = Value("SELECT MIN(a.acln) " + free + " AND a.orno = " + Literal(order));
                const std::string duration = Value("SELECT acdu FROM tssoc210 WHERE orno = " + Literal(order)
                                                + " AND acln = " + line);
                lines.push_back(Line(order, std::atoi(line.c_str()), start, Finish(start, std::atof(duration.c_str())),
                                     engineer));
            }
        }
    }
    return lines;
}

bool AssistantProposal::Split(const std::string &line, Fields &fields)
{
    std::vector<std::string> parts;
    std::string current;
    for (char c : line) {
        if (c == ';') {
            parts.push_back(current);
            current.clear();
        } else if (c != '\r') {
            current += c;
        }
    }
    parts.push_back(current);
    if (parts.size() < 5 || parts[0].empty() || parts[0].size() > 9 || parts[4].size() > 15)
        return false;
    std::tm check{};
    if (!ReadTime(parts[2], check) || !ReadTime(parts[3], check))
        return false;
    fields.order = parts[0];
    fields.line = std::atoi(parts[1].c_str());
    fields.start = parts[2];
    fields.finish = parts[3];
    fields.engineer = parts[4];
    return fields.line >= 0;
}

void AssistantProposal::Commit(const std::vector<std::string> &lines)
{
    for (const std::string &line : lines) {
        Fields fields;
        if (!Split(line, fields))
            continue;
        try {
            m_connection.BeginTrans();
            if (fields.line == 0)
                CommitOrder(fields);
            else
                CommitActivity(fields);
            m_connection.CommitTrans();
        } catch (const CAdoException &) {
            try {
                while (m_connection.GetTransactionDepth() > 0)
                    m_connection.RollbackTrans();
            } catch (const CAdoException &) {
            }
        }
    }
}

void AssistantProposal::Audit(const std::string &table, const std::string &keys, const std::string &values)
{
    // One audit row per key, stamped now (UTC), as the ERP's triggers keep them.
    m_connection.Execute(("DELETE FROM " + table + " WHERE " + keys).c_str());
    m_connection.Execute(("INSERT INTO " + table + " " + values).c_str());
}

void AssistantProposal::CommitOrder(const Fields &fields)
{
    const std::string order = Literal(fields.order);
    const std::string previous = Value("SELECT emno FROM tssoc200 WHERE orno = " + order);
    const Span before = Covering(StoredSpan("tssoc200", "orno = " + order), ActivitiesSpan(fields.order));
    long changed = 0;
    m_connection.Execute(("UPDATE tssoc200 SET emno = " + Literal(fields.engineer) + ", pstm = "
                          + Literal(TableTime(fields.start)) + ", pftm = " + Literal(TableTime(fields.finish))
                          + ", osta = CASE WHEN osta = 5 THEN 10 ELSE osta END WHERE orno = " + order)
                             .c_str(),
                         &changed);
    if (changed == 0)
        throw CAdoException("02000", "no such order");
    // The order moves as a whole, as the ERP moves it: its activities and their lines shift
    // with it, keeping their places within it, and the previous engineer's lines pass to the
    // proposed one. The proposal's times are the order's (the board stores them as well);
    // the wizard's own proposals span the activities (OrderFinish).
    ShiftActivities(fields.order, before.start != 0 ? Seconds(fields.start) - before.start : 0, previous,
                    fields.engineer);
    Audit("tssoc200_audit", "orno = " + order,
          "(orno, time, action) VALUES (" + order + ", " + Literal(NowUtc()) + ", 'U')");
    WriteAssignment(fields.order, 0, fields.engineer, fields.start, fields.finish);
}

void AssistantProposal::ShiftActivities(const std::string &order, long long shift, const std::string &from,
                                        const std::string &to)
{
    const std::string orderText = Literal(order);
    const auto shifted = [shift](const std::string &time) {
        const long long seconds = Seconds(time);
        return TimeLiteral(seconds != 0 ? seconds + shift : 0);
    };
    if (shift != 0) {
        for (const auto &row : Rows("SELECT acln, pstm, pftm FROM tssoc210 WHERE orno = " + orderText
                                    + " AND pstm IS NOT NULL")) {
            m_connection.Execute(("UPDATE tssoc210 SET pstm = " + shifted(row[1]) + ", pftm = " + shifted(row[2])
                                  + " WHERE orno = " + orderText + " AND acln = " + row[0])
                                     .c_str());
            Audit("tssoc210_audit", "orno = " + orderText + " AND acln = " + row[0],
                  "(orno, acln, time, action) VALUES (" + orderText + ", " + row[0] + ", " + Literal(NowUtc()) + ", 'U')");
        }
    }
    const bool handedOver = !from.empty() && from != to;
    for (const auto &row : Rows("SELECT asln, acln, emno, pstm, pftm FROM tssoc206 WHERE orno = " + orderText
                                + " AND acln > 0")) {
        const bool takesOver = handedOver && row[2] == from;
        const bool moves = shift != 0 && Seconds(row[3]) != 0;
        if (!takesOver && !moves)
            continue;
        std::string set = "emno = " + Literal(takesOver ? to : row[2]);
        if (moves)
            set += ", pstm = " + shifted(row[3]) + ", pftm = " + shifted(row[4]);
        m_connection.Execute(("UPDATE tssoc206 SET " + set + " WHERE orno = " + orderText + " AND asln = " + row[0]).c_str());
        Audit("tssoc206_audit", "orno = " + orderText + " AND asln = " + row[0] + " AND acln = " + row[1],
              "(orno, asln, acln, time, action) VALUES (" + orderText + ", " + row[0] + ", " + row[1] + ", "
                  + Literal(NowUtc()) + ", 'U')");
    }
}

// After one of its activities moved, the order spans its activities again: its planned
// times widen to take them in (an unplanned order takes their span), and its engineer's
// order-level lines follow.
void AssistantProposal::SpanActivities(const std::string &order)
{
    const std::string orderText = Literal(order);
    const Span stored = StoredSpan("tssoc200", "orno = " + orderText);
    const Span span = Covering(stored, ActivitiesSpan(order));
    if (span.start == stored.start && span.finish == stored.finish)
        return;
    m_connection.Execute(("UPDATE tssoc200 SET pstm = " + TimeLiteral(span.start) + ", pftm = "
                          + TimeLiteral(span.finish) + " WHERE orno = " + orderText)
                             .c_str());
    Audit("tssoc200_audit", "orno = " + orderText,
          "(orno, time, action) VALUES (" + orderText + ", " + Literal(NowUtc()) + ", 'U')");
    const std::string engineer = Value("SELECT emno FROM tssoc200 WHERE orno = " + orderText);
    if (engineer.empty())
        return;
    for (const auto &row : Rows("SELECT asln FROM tssoc206 WHERE orno = " + orderText + " AND acln = 0 AND emno = "
                                + Literal(engineer))) {
        m_connection.Execute(("UPDATE tssoc206 SET pstm = " + TimeLiteral(span.start) + ", pftm = "
                              + TimeLiteral(span.finish) + " WHERE orno = " + orderText + " AND asln = " + row[0])
                                 .c_str());
        Audit("tssoc206_audit", "orno = " + orderText + " AND asln = " + row[0] + " AND acln = 0",
              "(orno, asln, acln, time, action) VALUES (" + orderText + ", " + row[0] + ", 0, " + Literal(NowUtc())
                  + ", 'U')");
    }
}

void AssistantProposal::CommitActivity(const Fields &fields)
{
    const std::string order = Literal(fields.order);
    const std::string line = std::to_string(fields.line);
    // Decided again as it is written: the tables may have changed while the planner looked.
    const std::optional<std::string> assignment = AssignmentFor(fields.order, fields.line, fields.engineer);
    if (!assignment)
        return;
    long changed = 0;
    m_connection.Execute(("UPDATE tssoc210 SET pstm = " + Literal(TableTime(fields.start)) + ", pftm = "
                          + Literal(TableTime(fields.finish))
                          + ", asta = CASE WHEN asta = 5 THEN 10 ELSE asta END WHERE orno = " + order
                          + " AND acln = " + line)
                             .c_str(),
                         &changed);
    if (changed == 0)
        throw CAdoException("02000", "no such activity");
    Audit("tssoc210_audit", "orno = " + order + " AND acln = " + line,
          "(orno, acln, time, action) VALUES (" + order + ", " + line + ", " + Literal(NowUtc()) + ", 'U')");
    WriteAssignment(fields.order, fields.line, fields.engineer, fields.start, fields.finish, assignment);
    SpanActivities(fields.order);
}

std::optional<std::string> AssistantProposal::AssignmentFor(const std::string &order, int activityLine,
                                                            const std::string &engineer)
{
    const auto trimmed = [](std::string text) {
        text.erase(text.find_last_not_of(' ') + 1);
        return text;
    };
    const std::vector<std::vector<std::string>> lines =
        Rows("SELECT asln, emno FROM tssoc206 WHERE orno = " + Literal(order) + " AND acln = "
             + std::to_string(activityLine) + " ORDER BY asln");
    std::string held;
    for (const auto &line : lines) {
        if (trimmed(line[1]) == trimmed(engineer))
            held = line[0];
    }
    if (m_assignmentLine > 0) {
        const std::string named = std::to_string(m_assignmentLine);
        const bool exists = std::any_of(lines.begin(), lines.end(),
                                        [&](const auto &line) { return std::atoi(line[0].c_str()) == m_assignmentLine; });
        if (!exists || (!held.empty() && std::atoi(held.c_str()) != m_assignmentLine))
            return std::nullopt;
        return named;
    }
    if (!held.empty())
        return held;
    if (lines.empty())
        return std::string();
    if (lines.size() == 1)
        return lines.front()[0];
    return std::nullopt;
}

void AssistantProposal::WriteAssignment(const std::string &order, int activityLine, const std::string &engineer,
                                        const std::string &start, const std::string &finish,
                                        const std::optional<std::string> &given)
{
    const std::string orderText = Literal(order);
    const std::string lineText = std::to_string(activityLine);
    const std::string existing = given ? *given
                                       : Value("SELECT MIN(asln) FROM tssoc206 WHERE orno = " + orderText
                                               + " AND acln = " + lineText);
    std::string assignment = existing;
    std::string action = "U";
    if (existing.empty()) {
        const std::string last = Value("SELECT MAX(asln) FROM tssoc206 WHERE orno = " + orderText);
        assignment = std::to_string(std::atoi(last.c_str()) + 1);
        action = "I";
        m_connection.Execute(("INSERT INTO tssoc206 (orno, asln, acln, emno, pstm, pftm) VALUES (" + orderText + ", "
                              + assignment + ", " + lineText + ", " + Literal(engineer) + ", "
                              + Literal(TableTime(start)) + ", " + Literal(TableTime(finish)) + ")")
                                 .c_str());
    } else {
        m_connection.Execute(("UPDATE tssoc206 SET emno = " + Literal(engineer) + ", pstm = "
                              + Literal(TableTime(start)) + ", pftm = " + Literal(TableTime(finish))
                              + " WHERE orno = " + orderText + " AND asln = " + assignment)
                                 .c_str());
    }
    Audit("tssoc206_audit", "orno = " + orderText + " AND asln = " + assignment + " AND acln = " + lineText,
          "(orno, asln, acln, time, action) VALUES (" + orderText + ", " + assignment + ", " + lineText + ", "
              + Literal(NowUtc()) + ", " + Literal(action) + ")");
}
