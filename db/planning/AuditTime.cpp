#include "db/planning/AuditTime.h"

#include <ctime>

namespace AuditTime {

CString FormatUtc(std::int64_t utcSeconds)
{
    const std::time_t time = static_cast<std::time_t>(utcSeconds);
    std::tm parts{};
    if (!gmtime_r(&time, &parts))
        return CString();
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &parts);
    return CString(text);
}

namespace {

bool SameWallTime(std::time_t instant, const std::tm &wanted)
{
    std::tm local{};
    if (!localtime_r(&instant, &local))
        return false;
    return local.tm_year == wanted.tm_year && local.tm_mon == wanted.tm_mon && local.tm_mday == wanted.tm_mday
        && local.tm_hour == wanted.tm_hour && local.tm_min == wanted.tm_min && local.tm_sec == wanted.tm_sec;
}

} // namespace

std::int64_t LocalToUtcSeconds(const COleDateTime &local)
{
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!local.GetDateTimeParts(year, month, day, hour, minute, second))
        return -1;
    std::tm wanted{};
    wanted.tm_year = year - 1900;
    wanted.tm_mon = month - 1;
    wanted.tm_mday = day;
    wanted.tm_hour = hour;
    wanted.tm_min = minute;
    wanted.tm_sec = second;

    // Try the wall time as standard time and as daylight-saving time; where both exist
    // the earlier instant wins.
    bool found = false;
    std::int64_t best = 0;
    for (int dst : {0, 1}) {
        std::tm probe = wanted;
        probe.tm_isdst = dst;
        const std::time_t instant = std::mktime(&probe);
        if (instant == static_cast<std::time_t>(-1) || !SameWallTime(instant, wanted))
            continue;
        if (!found || instant < best)
            best = instant;
        found = true;
    }
    if (found)
        return best;
    std::tm probe = wanted;
    probe.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&probe));
}

COleDateTime UtcToLocal(std::int64_t utcSeconds)
{
    return COleDateTime::FromTimeValue(utcSeconds);
}

} // namespace AuditTime
