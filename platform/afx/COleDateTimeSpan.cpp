#include "platform/afx/COleDateTimeSpan.h"

#include <cmath>

COleDateTimeSpan::COleDateTimeSpan(long days, int hours, int minutes, int seconds)
{
    SetDateTimeSpan(days, hours, minutes, seconds);
}

void COleDateTimeSpan::SetDateTimeSpan(long days, int hours, int minutes, int seconds)
{
    m_span = static_cast<double>(days) + hours / 24.0 + minutes / 1440.0 + seconds / 86400.0;
    m_status = valid;
}

long long COleDateTimeSpan::RoundedSeconds() const
{
    return std::llround(m_span * 86400.0);
}

long COleDateTimeSpan::GetDays() const
{
    return static_cast<long>(RoundedSeconds() / 86400);
}

int COleDateTimeSpan::GetHours() const
{
    return static_cast<int>(RoundedSeconds() % 86400 / 3600);
}

int COleDateTimeSpan::GetMinutes() const
{
    return static_cast<int>(RoundedSeconds() % 3600 / 60);
}

int COleDateTimeSpan::GetSeconds() const
{
    return static_cast<int>(RoundedSeconds() % 60);
}

COleDateTimeSpan COleDateTimeSpan::operator+(const COleDateTimeSpan &other) const
{
    COleDateTimeSpan result(m_span + other.m_span);
    if (m_status != valid || other.m_status != valid)
        result.m_status = invalid;
    return result;
}

COleDateTimeSpan COleDateTimeSpan::operator-(const COleDateTimeSpan &other) const
{
    COleDateTimeSpan result(m_span - other.m_span);
    if (m_status != valid || other.m_status != valid)
        result.m_status = invalid;
    return result;
}

COleDateTimeSpan COleDateTimeSpan::operator-() const
{
    COleDateTimeSpan result(-m_span);
    result.m_status = m_status;
    return result;
}

COleDateTimeSpan &COleDateTimeSpan::operator+=(const COleDateTimeSpan &other)
{
    return *this = *this + other;
}

COleDateTimeSpan &COleDateTimeSpan::operator-=(const COleDateTimeSpan &other)
{
    return *this = *this - other;
}
