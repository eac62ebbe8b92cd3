#include "platform/afx/COleDateTime.h"

#include "platform/afx/CLocaleDateFormat.h"
#include "platform/afx/SystemClock.h"
#include "platform/afx/TmFormat.h"

#include <cmath>
#include <ctime>

namespace {

constexpr std::int64_t kSecondsPerDay = 86400;

// Days since 1 January 1970 of a proleptic Gregorian date (H. Hinnant's algorithm).
constexpr std::int64_t DaysFromCivil(std::int64_t y, int m, int d)
{
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void CivilFromDays(std::int64_t z, int &year, int &month, int &day)
{
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(yoe + era * 400 + (month <= 2));
}

// Day number 0 is 30 December 1899.
constexpr std::int64_t kOleEpochDays = DaysFromCivil(1899, 12, 30);
constexpr std::int64_t kMinSeconds = (DaysFromCivil(100, 1, 1) - kOleEpochDays) * kSecondsPerDay;
constexpr std::int64_t kMaxSeconds = (DaysFromCivil(10000, 1, 1) - kOleEpochDays) * kSecondsPerDay - 1;

std::int64_t FloorDiv(std::int64_t a, std::int64_t b)
{
    std::int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

bool IsLeap(int y)
{
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int DaysInMonth(int y, int m)
{
    static const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : days[m - 1];
}

// The OLE value counts the day backwards before 30 December 1899 but the time of day
// forwards; the linear value counts both forwards.
double OleToLinear(double dt)
{
    if (dt >= 0)
        return dt;
    const double day = std::trunc(dt);
    return day - (dt - day);
}

double LinearToOle(double lin)
{
    if (lin >= 0)
        return lin;
    const double day = std::floor(lin);
    const double fraction = lin - day;
    return fraction == 0 ? day : day - fraction;
}

bool InRange(double lin)
{
    return std::isfinite(lin) && lin * kSecondsPerDay >= static_cast<double>(kMinSeconds) - 0.5
        && lin * kSecondsPerDay < static_cast<double>(kMaxSeconds) + 0.5;
}

bool ReadNumber(std::string_view text, std::size_t &pos, int minDigits, int maxDigits, int &value)
{
    int digits = 0;
    value = 0;
    while (pos < text.size() && digits < maxDigits && text[pos] >= '0' && text[pos] <= '9') {
        value = value * 10 + (text[pos] - '0');
        ++pos;
        ++digits;
    }
    return digits >= minDigits;
}

} // namespace

COleDateTime::COleDateTime(double oleDate)
    : m_dt(oleDate)
{
    if (!InRange(OleToLinear(oleDate)))
        m_status = invalid;
}

COleDateTime::COleDateTime(int year, int month, int day, int hour, int minute, int second)
{
    SetDateTime(year, month, day, hour, minute, second);
}

COleDateTime::COleDateTime(const CTime &time)
{
    *this = FromTimeValue(time.GetTime());
}

COleDateTime &COleDateTime::operator=(const CTime &time)
{
    return *this = FromTimeValue(time.GetTime());
}

COleDateTime COleDateTime::GetCurrentTime()
{
    return FromTimeValue(SystemClock::Now());
}

COleDateTime COleDateTime::Null()
{
    COleDateTime result;
    result.m_status = null;
    return result;
}

COleDateTime COleDateTime::FromTimeValue(std::int64_t time)
{
    COleDateTime result;
    std::tm tm{};
    const std::time_t t = static_cast<std::time_t>(time);
    if (!localtime_r(&t, &tm)) {
        result.m_status = invalid;
        return result;
    }
    result.SetDateTime(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec);
    return result;
}

int COleDateTime::SetDateTime(int year, int month, int day, int hour, int minute, int second)
{
    const bool ok = year >= 100 && year <= 9999 && month >= 1 && month <= 12 && day >= 1
        && day <= DaysInMonth(year, month) && hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59
        && second >= 0 && second <= 59;
    if (!ok) {
        m_dt = 0;
        m_status = invalid;
        return 1;
    }
    const std::int64_t days = DaysFromCivil(year, month, day) - kOleEpochDays;
    *this = FromLinearSeconds(days * kSecondsPerDay + hour * 3600 + minute * 60 + second);
    return 0;
}

int COleDateTime::SetDate(int year, int month, int day)
{
    return SetDateTime(year, month, day, 0, 0, 0);
}

int COleDateTime::SetTime(int hour, int minute, int second)
{
    return SetDateTime(1899, 12, 30, hour, minute, second);
}

std::int64_t COleDateTime::GetLinearSeconds() const
{
    // A value far outside the valid range (only possible with an invalid status) must not
    // overflow the conversion below.
    if (!std::isfinite(m_dt))
        return 0;
    if (m_dt > 1e8)
        return kMaxSeconds + 1;
    if (m_dt < -1e8)
        return kMinSeconds - 1;
    const double day = m_dt >= 0 ? std::floor(m_dt) : std::trunc(m_dt);
    const double fraction = std::fabs(m_dt - day);
    return static_cast<std::int64_t>(day) * kSecondsPerDay + std::llround(fraction * kSecondsPerDay);
}

COleDateTime COleDateTime::FromLinearSeconds(std::int64_t seconds)
{
    COleDateTime result;
    if (seconds < kMinSeconds || seconds > kMaxSeconds) {
        result.m_status = invalid;
        return result;
    }
    const std::int64_t day = FloorDiv(seconds, kSecondsPerDay);
    const std::int64_t rest = seconds - day * kSecondsPerDay;
    const double fraction = static_cast<double>(rest) / kSecondsPerDay;
    result.m_dt = day >= 0 ? static_cast<double>(day) + fraction : static_cast<double>(day) - fraction;
    return result;
}

bool COleDateTime::GetDateTimeParts(int &year, int &month, int &day, int &hour, int &minute, int &second) const
{
    if (m_status != valid) {
        year = month = day = hour = minute = second = -1;
        return false;
    }
    const std::int64_t seconds = GetLinearSeconds();
    const std::int64_t days = FloorDiv(seconds, kSecondsPerDay);
    const int ofDay = static_cast<int>(seconds - days * kSecondsPerDay);
    CivilFromDays(days + kOleEpochDays, year, month, day);
    hour = ofDay / 3600;
    minute = ofDay / 60 % 60;
    second = ofDay % 60;
    return true;
}

int COleDateTime::GetYear() const
{
    int y, mo, d, h, mi, s;
    GetDateTimeParts(y, mo, d, h, mi, s);
    return y;
}

int COleDateTime::GetMonth() const
{
    int y, mo, d, h, mi, s;
    GetDateTimeParts(y, mo, d, h, mi, s);
    return mo;
}

int COleDateTime::GetDay() const
{
    int y, mo, d, h, mi, s;
    GetDateTimeParts(y, mo, d, h, mi, s);
    return d;
}

int COleDateTime::GetHour() const
{
    int y, mo, d, h, mi, s;
    GetDateTimeParts(y, mo, d, h, mi, s);
    return h;
}

int COleDateTime::GetMinute() const
{
    int y, mo, d, h, mi, s;
    GetDateTimeParts(y, mo, d, h, mi, s);
    return mi;
}

int COleDateTime::GetSecond() const
{
    int y, mo, d, h, mi, s;
    GetDateTimeParts(y, mo, d, h, mi, s);
    return s;
}

int COleDateTime::GetDayOfWeek() const
{
    if (m_status != valid)
        return -1;
    const std::int64_t days = FloorDiv(GetLinearSeconds(), kSecondsPerDay);
    // Day 0, 30 December 1899, was a Saturday (7).
    return static_cast<int>(((days % 7 + 7) % 7 + 6) % 7 + 1);
}

int COleDateTime::GetDayOfYear() const
{
    int y, mo, d, h, mi, s;
    if (!GetDateTimeParts(y, mo, d, h, mi, s))
        return -1;
    return static_cast<int>(DaysFromCivil(y, mo, d) - DaysFromCivil(y, 1, 1) + 1);
}

std::int64_t COleDateTime::GetAsTimeValue() const
{
    std::tm tm{};
    int y, mo, d, h, mi, s;
    if (!GetDateTimeParts(y, mo, d, h, mi, s))
        return -1;
    tm.tm_year = y - 1900;
    tm.tm_mon = mo - 1;
    tm.tm_mday = d;
    tm.tm_hour = h;
    tm.tm_min = mi;
    tm.tm_sec = s;
    tm.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&tm));
}

CString COleDateTime::Format(const char *pattern) const
{
    int y, mo, d, h, mi, s;
    if (!GetDateTimeParts(y, mo, d, h, mi, s))
        return CString();
    std::tm tm{};
    tm.tm_year = y - 1900;
    tm.tm_mon = mo - 1;
    tm.tm_mday = d;
    tm.tm_hour = h;
    tm.tm_min = mi;
    tm.tm_sec = s;
    tm.tm_wday = GetDayOfWeek() - 1;
    tm.tm_yday = GetDayOfYear() - 1;
    tm.tm_isdst = -1;
    return CString(detail::FormatTm(pattern, tm));
}

CString COleDateTime::FormatLocale() const
{
    return CLocaleDateFormat::Current().Format(*this);
}

bool COleDateTime::ParseDateTime(const char *text)
{
    const std::string_view view = text ? text : "";
    if (CLocaleDateFormat::Current().Parse(view, *this))
        return true;
    return ParseIsoDateTime(view, *this);
}

bool COleDateTime::ParseIsoDateTime(std::string_view text, COleDateTime &out)
{
    out = COleDateTime();
    out.m_status = invalid;
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    std::size_t pos = 0;
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    if (!ReadNumber(text, pos, 4, 4, y) || pos >= text.size() || (text[pos] != '-' && text[pos] != '/'))
        return false;
    const char dateSeparator = text[pos++];
    if (!ReadNumber(text, pos, 2, 2, mo) || pos >= text.size() || text[pos++] != dateSeparator)
        return false;
    if (!ReadNumber(text, pos, 2, 2, d))
        return false;
    if (pos < text.size()) {
        if (text[pos] != ' ' && text[pos] != 'T')
            return false;
        ++pos;
        if (!ReadNumber(text, pos, 2, 2, h) || pos >= text.size() || text[pos++] != ':')
            return false;
        if (!ReadNumber(text, pos, 2, 2, mi) || pos >= text.size() || text[pos++] != ':')
            return false;
        if (!ReadNumber(text, pos, 2, 2, s))
            return false;
        if (pos < text.size() && text[pos] == '.') {
            ++pos;
            int fraction = 0;
            if (!ReadNumber(text, pos, 1, 9, fraction))
                return false;
        }
        if (pos != text.size())
            return false;
    }
    return out.SetDateTime(y, mo, d, h, mi, s) == 0;
}

COleDateTime COleDateTime::operator+(const COleDateTimeSpan &span) const
{
    COleDateTime result;
    if (m_status != valid || span.GetStatus() != COleDateTimeSpan::valid) {
        result.m_status = invalid;
        return result;
    }
    const double lin = OleToLinear(m_dt) + span.GetTotalDays();
    if (!InRange(lin)) {
        result.m_status = invalid;
        return result;
    }
    result.m_dt = LinearToOle(lin);
    return result;
}

COleDateTime COleDateTime::operator-(const COleDateTimeSpan &span) const
{
    return *this + (-span);
}

COleDateTime &COleDateTime::operator+=(const COleDateTimeSpan &span)
{
    return *this = *this + span;
}

COleDateTime &COleDateTime::operator-=(const COleDateTimeSpan &span)
{
    return *this = *this - span;
}

COleDateTimeSpan COleDateTime::operator-(const COleDateTime &other) const
{
    COleDateTimeSpan result(OleToLinear(m_dt) - OleToLinear(other.m_dt));
    if (m_status != valid || other.m_status != valid)
        result.SetStatus(COleDateTimeSpan::invalid);
    return result;
}

bool COleDateTime::operator==(const COleDateTime &other) const
{
    return GetLinearSeconds() == other.GetLinearSeconds();
}

bool COleDateTime::operator<(const COleDateTime &other) const
{
    return GetLinearSeconds() < other.GetLinearSeconds();
}
