#include "platform/gantt/GanttTime.h"

namespace GanttTimeMath {

// Howard Hinnant's days_from_civil / civil_from_days: exact for the proleptic Gregorian calendar.
qint64 daysFromCivil(int year, int month, int day)
{
    const qint64 y = static_cast<qint64>(year) - (month <= 2 ? 1 : 0);
    const qint64 era = (y >= 0 ? y : y - 399) / 400;
    const qint64 yoe = y - era * 400;
    const qint64 mp = (month + 9) % 12;
    const qint64 doy = (153 * mp + 2) / 5 + day - 1;
    const qint64 doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void civilFromDays(qint64 days, int &year, int &month, int &day)
{
    days += 719468;
    const qint64 era = (days >= 0 ? days : days - 146096) / 146097;
    const qint64 doe = days - era * 146097;
    const qint64 yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const qint64 doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const qint64 mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
}

int daysInMonth(int year, int month)
{
    static const int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        return 0;
    if (month != 2)
        return lengths[month - 1];
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return leap ? 29 : 28;
}

bool isValid(const GanttCivil &c)
{
    return c.month >= 1 && c.month <= 12 && c.day >= 1 && c.day <= daysInMonth(c.year, c.month)
        && c.hour >= 0 && c.hour < 24 && c.minute >= 0 && c.minute < 60 && c.second >= 0
        && c.second < 60;
}

GanttTime fromCivil(const GanttCivil &c)
{
    return daysFromCivil(c.year, c.month, c.day) * secondsPerDay + c.hour * 3600 + c.minute * 60
        + c.second;
}

qint64 floorDiv(qint64 a, qint64 b)
{
    qint64 q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

qint64 ceilDiv(qint64 a, qint64 b)
{
    return -floorDiv(-a, b);
}

GanttCivil toCivil(GanttTime time)
{
    GanttCivil c;
    const qint64 days = floorDiv(time, secondsPerDay);
    qint64 rest = time - days * secondsPerDay;
    civilFromDays(days, c.year, c.month, c.day);
    c.hour = static_cast<int>(rest / 3600);
    rest %= 3600;
    c.minute = static_cast<int>(rest / 60);
    c.second = static_cast<int>(rest % 60);
    return c;
}

int dayOfWeek(GanttTime time)
{
    const qint64 days = floorDiv(time, secondsPerDay);
    // 1970-01-01 was a Thursday (4).
    return static_cast<int>(((days % 7) + 7 + 4) % 7);
}

GanttTime floorToUnit(GanttTime time, GanttUnit unit, int weekStartDay)
{
    GanttCivil c = toCivil(time);
    switch (unit) {
    case GanttUnit::Minute:
        return time - c.second;
    case GanttUnit::Hour:
        return time - c.second - c.minute * 60;
    case GanttUnit::Day:
        return floorDiv(time, secondsPerDay) * secondsPerDay;
    case GanttUnit::Week: {
        const GanttTime day = floorDiv(time, secondsPerDay) * secondsPerDay;
        const int back = (dayOfWeek(time) - weekStartDay + 7) % 7;
        return day - back * secondsPerDay;
    }
    case GanttUnit::Month:
        return daysFromCivil(c.year, c.month, 1) * secondsPerDay;
    case GanttUnit::Quarter:
        return daysFromCivil(c.year, (c.month - 1) / 3 * 3 + 1, 1) * secondsPerDay;
    case GanttUnit::Year:
        return daysFromCivil(c.year, 1, 1) * secondsPerDay;
    }
    return time;
}

// The first day of week 1 of year.
static GanttTime firstWeekStart(int year, int weekStartDay, int rule)
{
    const GanttTime january1 = daysFromCivil(year, 1, 1) * secondsPerDay;
    const GanttTime week = floorToUnit(january1, GanttUnit::Week, weekStartDay);
    const qint64 daysBefore = (january1 - week) / secondsPerDay;
    const bool weekOne = rule == 1 ? true : rule == 3 ? daysBefore == 0 : 7 - daysBefore >= 4;
    return weekOne ? week : week + 7 * secondsPerDay;
}

GanttWeek weekOf(GanttTime time, int weekStartDay, int rule)
{
    const GanttTime start = floorToUnit(time, GanttUnit::Week, weekStartDay);
    // A week belongs to the year of its last day or to the one before.
    int year = toCivil(start + 6 * secondsPerDay).year;
    GanttTime first = firstWeekStart(year, weekStartDay, rule);
    if (start < first) {
        --year;
        first = firstWeekStart(year, weekStartDay, rule);
    }
    GanttWeek week;
    week.number = static_cast<int>((start - first) / (7 * secondsPerDay)) + 1;
    week.year = year;
    return week;
}

GanttTime addUnits(GanttTime time, GanttUnit unit, qint64 count)
{
    switch (unit) {
    case GanttUnit::Minute:
        return time + count * 60;
    case GanttUnit::Hour:
        return time + count * 3600;
    case GanttUnit::Day:
        return time + count * secondsPerDay;
    case GanttUnit::Week:
        return time + count * 7 * secondsPerDay;
    case GanttUnit::Month:
    case GanttUnit::Quarter:
    case GanttUnit::Year: {
        const qint64 months = count * (unit == GanttUnit::Month ? 1 : unit == GanttUnit::Quarter ? 3 : 12);
        GanttCivil c = toCivil(time);
        const qint64 index = static_cast<qint64>(c.year) * 12 + (c.month - 1) + months;
        c.year = static_cast<int>(floorDiv(index, 12));
        c.month = static_cast<int>(index - static_cast<qint64>(c.year) * 12) + 1;
        c.day = qMin(c.day, daysInMonth(c.year, c.month));
        return fromCivil(c);
    }
    }
    return time;
}

qint64 nominalSeconds(GanttUnit unit)
{
    switch (unit) {
    case GanttUnit::Minute: return 60;
    case GanttUnit::Hour: return 3600;
    case GanttUnit::Day: return secondsPerDay;
    case GanttUnit::Week: return 7 * secondsPerDay;
    case GanttUnit::Month: return 2629746; // 365.2425 days / 12
    case GanttUnit::Quarter: return 3 * 2629746;
    case GanttUnit::Year: return 12 * 2629746;
    }
    return 60;
}

bool isUnit(int value)
{
    return value >= 0 && value <= 6;
}

} // namespace GanttTimeMath
