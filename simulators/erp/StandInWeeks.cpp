#include "simulators/erp/StandInWeeks.h"

#include <charconv>
#include <ctime>

namespace {

// Days since 1 January 1970 of a date of the proleptic Gregorian calendar, and back.
long DayNumber(int year, int month, int day)
{
    year -= month <= 2 ? 1 : 0;
    const long era = (year >= 0 ? year : year - 399) / 400;
    const long yearOfEra = year - era * 400;
    const long dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

void DateOf(long dayNumber, int &year, int &month, int &day)
{
    dayNumber += 719468;
    const long era = (dayNumber >= 0 ? dayNumber : dayNumber - 146096) / 146097;
    const long dayOfEra = dayNumber - era * 146097;
    const long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const long shifted = (5 * dayOfYear + 2) / 153;
    day = static_cast<int>(dayOfYear - (153 * shifted + 2) / 5 + 1);
    month = static_cast<int>(shifted < 10 ? shifted + 3 : shifted - 9);
    year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
}

// Local midnight of the day.
long Midnight(long dayNumber)
{
    int year = 0, month = 0, day = 0;
    DateOf(dayNumber, year, month, day);
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_isdst = -1;
    return static_cast<long>(std::mktime(&local));
}

// The day the time value falls on in local time.
long DayOf(long timeValue)
{
    const std::time_t seconds = timeValue;
    std::tm local{};
    ::localtime_r(&seconds, &local);
    return DayNumber(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

// The first day of the week that holds the day (1 January 1970 was a Thursday).
long WeekStart(long dayNumber)
{
    const long weekday = ((dayNumber + 4) % 7 + 7) % 7; // 0 Sunday
    return dayNumber - (weekday - (StandInWeeks::FirstDay - 1) + 7) % 7;
}

// The first day of week 1 of the year, by the rule.
long FirstWeekStart(int year)
{
    const long january1 = DayNumber(year, 1, 1);
    const long start = WeekStart(january1);
    const long before = january1 - start; // the week's days in the old year
    const bool weekOne = StandInWeeks::Rule == 1 ? true : StandInWeeks::Rule == 3 ? before == 0 : 7 - before >= 4;
    return weekOne ? start : start + 7;
}

} // namespace

StandInWeeks::Week StandInWeeks::WeekOf(long timeValue)
{
    const long start = WeekStart(DayOf(timeValue));
    int year = 0, month = 0, day = 0;
    DateOf(start + 6, year, month, day);
    if (start < FirstWeekStart(year))
        --year;
    Week week;
    StartOf(static_cast<int>((start - FirstWeekStart(year)) / 7 + 1), year, week);
    return week;
}

bool StandInWeeks::StartOf(int number, int year, Week &week)
{
    if (year < 1970 || year > 2037 || number < 1 || number > (FirstWeekStart(year + 1) - FirstWeekStart(year)) / 7)
        return false;
    const long first = FirstWeekStart(year) + 7L * (number - 1);
    week.number = number;
    week.year = year;
    week.start = Midnight(first);
    week.end = Midnight(first + 7) - 1;
    return true;
}

std::vector<StandInWeeks::Week> StandInWeeks::WeeksBetween(long from, long to)
{
    std::vector<Week> weeks;
    if (to < from)
        return weeks;
    Week week = WeekOf(from);
    while (week.start <= to && weeks.size() < 600) {
        weeks.push_back(week);
        week = WeekOf(week.end + 1);
    }
    return weeks;
}

std::string StandInWeeks::Hours(double hours)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, hours, std::chars_format::fixed, 2);
    return std::string(buffer, result.ptr);
}
