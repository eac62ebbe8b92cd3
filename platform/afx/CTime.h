#pragma once

#include "platform/afx/CString.h"

#include <cstdint>

// Point in time as seconds since 1 January 1970 00:00:00 UTC (64-bit). The calendar parts
// are read in the local time zone (daylight saving decided by the system's rules).
class CTime
{
public:
    CTime() = default;
    CTime(std::int64_t time) : m_time(time) {}
    // From local calendar parts; dst < 0 lets the system decide daylight saving. Parts out of
    // range are normalised as mktime does; a moment that cannot be represented gives -1.
    CTime(int year, int month, int day, int hour, int minute, int second, int dst = -1);

    static CTime GetCurrentTime();

    std::int64_t GetTime() const { return m_time; }

    int GetYear() const;
    int GetMonth() const;
    int GetDay() const;
    int GetHour() const;
    int GetMinute() const;
    int GetSecond() const;
    int GetDayOfWeek() const; // 1 = Sunday

    // strftime patterns, local time (Format) or UTC (FormatGmt).
    CString Format(const char *pattern) const;
    CString FormatGmt(const char *pattern) const;

    friend auto operator<=>(const CTime &, const CTime &) = default;
    friend bool operator==(const CTime &, const CTime &) = default;

private:
    std::int64_t m_time = 0;
};
