#include "model/PlanningHorizon.h"

namespace PlanningHorizon {
namespace {

bool IsSet(const COleDateTime &date)
{
    return date.GetStatus() == COleDateTime::valid && date.GetOleDate() != 0.0;
}

COleDateTime DayAt(const COleDateTime &date, int hour, int minute, int second)
{
    return COleDateTime(date.GetYear(), date.GetMonth(), date.GetDay(), hour, minute, second);
}

} // namespace

COleDateTime FirstMoment(const COleDateTime &horizonStart)
{
    return IsSet(horizonStart) ? DayAt(horizonStart, 0, 0, 0) : horizonStart;
}

COleDateTime LastMoment(const COleDateTime &horizonEnd)
{
    return IsSet(horizonEnd) ? DayAt(horizonEnd, 23, 59, 59) : horizonEnd;
}

bool StartsOutside(const COleDateTime &start, const COleDateTime &horizonStart, const COleDateTime &horizonEnd)
{
    if (start.GetStatus() != COleDateTime::valid)
        return false;
    if (IsSet(horizonStart) && start < FirstMoment(horizonStart))
        return true;
    return IsSet(horizonEnd) && start > LastMoment(horizonEnd);
}

} // namespace PlanningHorizon
