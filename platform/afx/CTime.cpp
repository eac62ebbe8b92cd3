#include "platform/afx/CTime.h"

#include "platform/afx/SystemClock.h"
#include "platform/afx/TmFormat.h"

#include <ctime>

namespace {

bool LocalParts(std::int64_t value, std::tm &tm)
{
    const std::time_t t = static_cast<std::time_t>(value);
    return localtime_r(&t, &tm) != nullptr;
}

} // namespace

CTime::CTime(int year, int month, int day, int hour, int minute, int second, int dst)
{
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    tm.tm_isdst = dst < 0 ? -1 : (dst > 0 ? 1 : 0);
    m_time = static_cast<std::int64_t>(std::mktime(&tm));
}

CTime CTime::GetCurrentTime()
{
    return CTime(SystemClock::Now());
}

int CTime::GetYear() const
{
    std::tm tm{};
    return LocalParts(m_time, tm) ? tm.tm_year + 1900 : -1;
}

int CTime::GetMonth() const
{
    std::tm tm{};
    return LocalParts(m_time, tm) ? tm.tm_mon + 1 : -1;
}

int CTime::GetDay() const
{
    std::tm tm{};
    return LocalParts(m_time, tm) ? tm.tm_mday : -1;
}

int CTime::GetHour() const
{
    std::tm tm{};
    return LocalParts(m_time, tm) ? tm.tm_hour : -1;
}

int CTime::GetMinute() const
{
    std::tm tm{};
    return LocalParts(m_time, tm) ? tm.tm_min : -1;
}

int CTime::GetSecond() const
{
    std::tm tm{};
    return LocalParts(m_time, tm) ? tm.tm_sec : -1;
}

int CTime::GetDayOfWeek() const
{
    std::tm tm{};
    return LocalParts(m_time, tm) ? tm.tm_wday + 1 : -1;
}

CString CTime::Format(const char *pattern) const
{
    std::tm tm{};
    if (!LocalParts(m_time, tm))
        return CString();
    return CString(detail::FormatTm(pattern, tm));
}

CString CTime::FormatGmt(const char *pattern) const
{
    std::tm tm{};
    const std::time_t t = static_cast<std::time_t>(m_time);
    if (!gmtime_r(&t, &tm))
        return CString();
    return CString(detail::FormatTm(pattern, tm));
}
