#pragma once

#include "dialogs/CCapacityQuery.h"
#include "model/CAvailabilityLineList.h"
#include "platform/afx/CString.h"

#include <vector>

class CErpServiceSession;
class CServiceEmployeeList;

// Which availability types count: all of them, or the listed ones ("" for lines
// without a type). Types are compared trimmed on the left.
struct CAvailabilityTypeSelection
{
    bool all = true;
    std::vector<CString> types;

    bool Includes(const CString &type) const;
};

// The figures of the capacity calculator, worked out through the ERP functions: the
// capacity the engineers have in a window, per availability type, against the work that
// service orders and planned activities require of it, in total and per week.
//
// Every call's return value is tested ("0" is done). A call for one engineer that the
// ERP refuses drops that engineer's line, as an empty capacity text does. A lost session
// ("-20", "-10") or a refused duration or week call ends the run and clears every figure,
// line and weekly text, so nothing of an earlier engineer or run is left to show.
class CCapacityCalculation
{
public:
    enum class Result { Done, QueryTooLong, Failed };

    explicit CCapacityCalculation(CErpServiceSession &session);

    // The window as time values: start at 00:00:00, end at 23:59:59.
    void SetWindow(long start, long end);
    long GetStart() const { return m_start; }
    long GetEnd() const { return m_end; }

    // Available capacity per engineer and type, then (unless the query asks for none)
    // the required work and travel of orders and planned activities; negative durations
    // count as 0. The skill condition is kept for the weekly run.
    Result Calculate(const CServiceEmployeeList &engineers, const CCapacityQuery &query);
    // Per week: each selected capacity line's hours, and the four required durations of the
    // part of the week that lies in the window. Uses the lines and the skill condition of
    // the last Calculate; the query gives the where-clauses.
    Result CalculateWeekly(const CAvailabilityTypeSelection &selection, const CCapacityQuery &query);

    // Everything back to empty (no lines, figures 0, no weekly texts).
    void Clear();
    void ClearWeekly();

    // The distinct availability types of the lines in line order, trimmed on the left.
    std::vector<CString> AvailabilityTypes() const;
    // The sum of the hours of the selected lines.
    double AvailableHours(const CAvailabilityTypeSelection &selection) const;

    // Capacity lines: text2 engineer code, text3 name, text4 type, hours.
    const CAvailabilityLineList &GetLines() const { return m_lines; }
    // Copies of the selected lines whose text1 holds the per-week capacity text.
    const CAvailabilityLineList &GetWeeklyLines() const { return m_weeklyLines; }
    const CString &GetWeekNumbers() const { return m_weekNumbers; }
    // "%.2f" and the byte 0x01 per week.
    const CString &GetOrderWorkByWeek() const { return m_orderWorkByWeek; }
    const CString &GetOrderTravelByWeek() const { return m_orderTravelByWeek; }
    const CString &GetPlanWorkByWeek() const { return m_planWorkByWeek; }
    const CString &GetPlanTravelByWeek() const { return m_planTravelByWeek; }

    double m_available = 0;
    double m_orderWork = 0;
    double m_orderTravel = 0;
    double m_planWork = 0;
    double m_planTravel = 0;

private:
    enum class Call { Done, Refused, Lost };
    static Call Judge(const CString &result);
    Result Fail();
    // Both cumulative durations of the window; false when either call failed.
    bool AskDurations(const CCapacityQuery &query, long from, long to, double durations[4]);

    CErpServiceSession &m_session;
    long m_start = 0;
    long m_end = 0;
    CAvailabilityLineList m_lines;
    CString m_skillCondition;
    bool m_asksRequired = true;
    CAvailabilityLineList m_weeklyLines;
    CString m_weekNumbers;
    CString m_orderWorkByWeek;
    CString m_orderTravelByWeek;
    CString m_planWorkByWeek;
    CString m_planTravelByWeek;
};
