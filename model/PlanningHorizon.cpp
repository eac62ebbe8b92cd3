#include "model/PlanningHorizon.h"

namespace PlanningHorizon {
namespace {

bool IsSet(const COleDateTime &date)
{
    return date.GetStatus() == COleDateTime::valid && date.GetOleDate() != 0.0;
}

// The date's day as one comparable number.
long DayOf(const COleDateTime &date)
{
    return (static_cast<long>(date.GetYear()) * 100 + date.GetMonth()) * 100 + date.GetDay();
}

} // namespace

bool StartsOutside(const COleDateTime &start, const COleDateTime &horizonStart, const COleDateTime &horizonEnd)
{
    if (start.GetStatus() != COleDateTime::valid)
        return false;
    if (IsSet(horizonStart) && DayOf(start) < DayOf(horizonStart))
        return true;
    return IsSet(horizonEnd) && DayOf(start) > DayOf(horizonEnd);
}

} // namespace PlanningHorizon
