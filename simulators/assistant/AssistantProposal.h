#pragma once

// The wizard's work: from the question the board put to the engine, the
// proposal (scripted lines, or the first engineer of the selected centres
// at the window start, or the first free order or activity of those centres
// for an engineer), written to the ERP tables with their audit rows as the
// ERP would (an order moves with its activities, and the wizard's own
// proposal for an order spans them), and the answer text for the engine.
// An activity's proposal goes onto one assignment line: the line of the bar
// the planner asked on when the scenario names it, else the proposed
// engineer's own line, else the activity's only line (a new one when it has
// none). Where that would give an engineer a second line of the activity, or
// no line tells which, the wizard refuses the proposal: it neither answers
// nor writes it.

#include "platform/ado/CAdoConnection.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

class AssistantProposal
{
public:
    // Question slots of the engine's parameter object.
    enum Slot : int { Centres = 12, Areas = 14, StartTime = 26, OrderKeys = 32, Engineers = 34, Login = 39,
                      Password = 41, DataSource = 43, Database = 45 };

    // assignmentLine: the assignment line of the bar the planner asked on (0: none named).
    AssistantProposal(int kind, std::map<int, std::string> question, int assignmentLine = 0);

    bool Open(std::string &error);
    // The answer lines: the scripted ones when there are any, else computed; the lines of an
    // activity whose proposal the wizard refuses are left out.
    std::vector<std::string> Compute(const std::vector<std::string> &scriptedLines);
    // Writes each usable line; lines that name no known item are left out.
    void Commit(const std::vector<std::string> &lines);

private:
    struct Fields
    {
        std::string order;
        int line = 0;
        std::string start;
        std::string finish;
        std::string engineer;
    };
    static bool Split(const std::string &line, Fields &fields);

    std::vector<std::string> Tokens(int slot) const;
    // The lines the wizard computes itself.
    std::vector<std::string> Proposed();
    std::string CentreCondition(const std::string &column) const;
    std::string FirstEngineer();
    std::string Value(const std::string &sql);
    // Every row of the query, its values as text ("" for NULL).
    std::vector<std::vector<std::string>> Rows(const std::string &sql);
    std::string Finish(const std::string &start, double hours) const;
    static std::string Line(const std::string &order, int line, const std::string &start, const std::string &finish,
                            const std::string &engineer);

    // Planned times as local time values, from the first start to the last finish (0: unset).
    struct Span
    {
        long long start = 0;
        long long finish = 0;
    };
    static Span Covering(const Span &a, const Span &b);
    Span StoredSpan(const std::string &table, const std::string &condition);
    Span ActivitiesSpan(const std::string &order);
    // The order's planned times once it starts at start: its activities move with it, and it
    // spans them, and at least its duration.
    Span OrderSpanFrom(const std::string &order, long long start);
    // The finish of the order's proposal from start (the answer's form).
    std::string OrderFinish(const std::string &order, const std::string &start);

    void CommitOrder(const Fields &fields);
    void ShiftActivities(const std::string &order, long long shift, const std::string &from, const std::string &to);
    void SpanActivities(const std::string &order);
    void CommitActivity(const Fields &fields);
    // The assignment line the proposal of the engineer for the activity goes onto ("" for a
    // new line); none when the wizard refuses it.
    std::optional<std::string> AssignmentFor(const std::string &order, int activityLine, const std::string &engineer);
    // Writes the engineer and times onto the assignment line given (the lowest line of the
    // order's activity line when none is given; a new one when it has none).
    void WriteAssignment(const std::string &order, int activityLine, const std::string &engineer,
                         const std::string &start, const std::string &finish,
                         const std::optional<std::string> &assignment = std::nullopt);
    void Audit(const std::string &table, const std::string &keys, const std::string &values);

    int m_kind;
    std::map<int, std::string> m_question;
    int m_assignmentLine = 0;
    CAdoConnection m_connection;
};
