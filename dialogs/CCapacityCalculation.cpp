#include "dialogs/CCapacityCalculation.h"

#include "erp/CErpServiceSession.h"
#include "model/CServiceEmployeeList.h"
#include "model/ValueConversions.h"

#include <algorithm>

namespace {

CString TrimmedLeft(CString text)
{
    text.TrimLeft();
    return text;
}

// The pieces of a text split at the bytes 0x01 and 0x02, runs of them counting as one.
std::vector<CString> Pieces(const CString &text)
{
    std::vector<CString> pieces;
    CString piece;
    for (const char c : text.Str()) {
        if (c == '\x01' || c == '\x02') {
            if (!piece.IsEmpty())
                pieces.push_back(piece);
            piece.Empty();
            continue;
        }
        piece += c;
    }
    if (!piece.IsEmpty())
        pieces.push_back(piece);
    return pieces;
}

// The pieces of a text split at one separator byte, empty pieces left out.
std::vector<CString> PiecesAt(const CString &text, char separator)
{
    std::vector<CString> pieces;
    CString piece;
    for (const char c : text.Str()) {
        if (c == separator) {
            if (!piece.IsEmpty())
                pieces.push_back(piece);
            piece.Empty();
            continue;
        }
        piece += c;
    }
    if (!piece.IsEmpty())
        pieces.push_back(piece);
    return pieces;
}

} // namespace

bool CAvailabilityTypeSelection::Includes(const CString &type) const
{
    if (all)
        return true;
    const CString trimmed = TrimmedLeft(type);
    return std::find(types.begin(), types.end(), trimmed) != types.end();
}

CCapacityCalculation::CCapacityCalculation(CErpServiceSession &session) : m_session(session)
{
}

void CCapacityCalculation::SetWindow(long start, long end)
{
    m_start = start;
    m_end = end;
}

CCapacityCalculation::Call CCapacityCalculation::Judge(const CString &result)
{
    if (result == "0")
        return Call::Done;
    if (result == "-20" || result == "-10")
        return Call::Lost;
    return Call::Refused;
}

CCapacityCalculation::Result CCapacityCalculation::Fail()
{
    Clear();
    return Result::Failed;
}

void CCapacityCalculation::Clear()
{
    m_lines.RemoveAll();
    m_skillCondition.Empty();
    m_asksRequired = true;
    m_available = m_orderWork = m_orderTravel = m_planWork = m_planTravel = 0;
    ClearWeekly();
}

void CCapacityCalculation::ClearWeekly()
{
    m_weeklyLines.RemoveAll();
    m_weekNumbers.Empty();
    m_orderWorkByWeek.Empty();
    m_orderTravelByWeek.Empty();
    m_planWorkByWeek.Empty();
    m_planTravelByWeek.Empty();
}

bool CCapacityCalculation::AskDurations(const CCapacityQuery &query, long from, long to, double durations[4])
{
    CString orderClause = query.orderClause;
    CString planClause = query.planClause;
    // Fresh outputs for every call: a failed call leaves nothing behind.
    std::fill(durations, durations + 4, 0.0);
    if (Judge(m_session.GetCumulativeOrderDurationByWeek(orderClause, m_skillCondition, from, to, &durations[0],
                                                         &durations[1]))
        != Call::Done)
        return false;
    if (Judge(m_session.GetCumulativePlansDurationByWeek(planClause, from, to, &durations[2], &durations[3]))
        != Call::Done)
        return false;
    return true;
}

CCapacityCalculation::Result CCapacityCalculation::Calculate(const CServiceEmployeeList &engineers,
                                                             const CCapacityQuery &query)
{
    Clear();
    POSITION position = engineers.GetHeadPosition();
    while (position) {
        const CServiceEmployee &engineer = engineers.GetNext(position);
        CString text;
        const Call call = Judge(m_session.GetActualCapacity(engineer.emno, m_start, m_end, &text));
        if (call == Call::Lost)
            return Fail();
        if (call == Call::Refused)
            continue; // this engineer has no line, as with an empty text
        for (const CString &piece : PiecesAt(text, '\x01')) {
            CAvailabilityLine line;
            line.text2 = engineer.emno;
            line.text3 = engineer.dsca;
            line.FromString(piece);
            m_lines.AddLine(line);
            m_available += line.hours;
        }
    }
    m_skillCondition = query.skillCondition;
    m_asksRequired = query.asksRequired;
    if (query.IsTooLong())
        return Result::QueryTooLong;
    if (!m_asksRequired)
        return Result::Done;
    double durations[4];
    if (!AskDurations(query, m_start, m_end, durations))
        return Fail();
    m_orderWork = std::max(durations[0], 0.0);
    m_orderTravel = std::max(durations[1], 0.0);
    m_planWork = std::max(durations[2], 0.0);
    m_planTravel = std::max(durations[3], 0.0);
    return Result::Done;
}

CCapacityCalculation::Result CCapacityCalculation::CalculateWeekly(const CAvailabilityTypeSelection &selection,
                                                                   const CCapacityQuery &query)
{
    ClearWeekly();
    POSITION position = m_lines.GetHeadPosition();
    while (position) {
        const CAvailabilityLine &line = m_lines.GetNext(position);
        if (!selection.Includes(line.text4))
            continue;
        CString text;
        const Call call = Judge(m_session.GetActualCapacityPerWeek(line.text2, m_start, m_end, line.text4, &text));
        if (call == Call::Lost)
            return Fail();
        if (call == Call::Refused)
            continue;
        CAvailabilityLine weekly = line;
        weekly.text1 = text;
        m_weeklyLines.AddLine(weekly);
    }

    int week = 0;
    int year = 0;
    if (Judge(m_session.GetWeekNumbers(m_start, &week, &year)) != Call::Done)
        return Fail();
    CString weeks;
    if (Judge(m_session.GetActualWeeks(m_start, m_end, &weeks)) != Call::Done)
        return Fail();
    m_weekNumbers = weeks;
    if (query.IsTooLong())
        return Result::QueryTooLong;

    // Week numbers that fall below the tracking number belong to the next year.
    int tracking = week;
    for (const CString &piece : Pieces(weeks)) {
        const int number = StringToInt(piece);
        if (number < tracking) {
            ++year;
            tracking = 2;
        }
        long weekStart = 0;
        long weekEnd = 0;
        if (Judge(m_session.GetStartOfFirstWeek(number, year, &weekStart, &weekEnd)) != Call::Done)
            return Fail();
        // The first and the last week reach past the window; their work is asked for the days
        // inside it, as the available hours of each week are. The weeks then add up to the
        // window's figures, and a week's gap sets hours of the same days against each other.
        weekStart = std::max(weekStart, m_start);
        weekEnd = std::min(weekEnd, m_end);
        double durations[4] = {0, 0, 0, 0};
        // A query that asks for no required figures shows them as 0, week by week too, and so
        // does a week the window does not reach.
        if (m_asksRequired && weekStart <= weekEnd && !AskDurations(query, weekStart, weekEnd, durations))
            return Fail();
        m_orderWorkByWeek += DoubleToString(durations[0]) + "\x01";
        m_orderTravelByWeek += DoubleToString(durations[1]) + "\x01";
        m_planWorkByWeek += DoubleToString(durations[2]) + "\x01";
        m_planTravelByWeek += DoubleToString(durations[3]) + "\x01";
    }
    return Result::Done;
}

std::vector<CString> CCapacityCalculation::AvailabilityTypes() const
{
    std::vector<CString> types;
    POSITION position = m_lines.GetHeadPosition();
    while (position) {
        const CString type = TrimmedLeft(m_lines.GetNext(position).text4);
        if (std::find(types.begin(), types.end(), type) == types.end())
            types.push_back(type);
    }
    return types;
}

double CCapacityCalculation::AvailableHours(const CAvailabilityTypeSelection &selection) const
{
    double hours = 0;
    POSITION position = m_lines.GetHeadPosition();
    while (position) {
        const CAvailabilityLine &line = m_lines.GetNext(position);
        if (selection.Includes(line.text4))
            hours += line.hours;
    }
    return hours;
}
