#include "simulators/erp/StandInWeeks.h"

#include <charconv>
#include <ctime>

namespace {

long LocalTime(int year, int month, int day)
{
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_isdst = -1;
    return static_cast<long>(std::mktime(&local));
}

std::tm Broken(long timeValue)
{
    const std::time_t seconds = timeValue;
    std::tm local{};
    ::localtime_r(&seconds, &local);
    return local;
}

int WeeksInYear(int year)
{
    // Dec 28 always lies in the last week of its ISO year.
    const std::tm last = Broken(LocalTime(year, 12, 28));
    char text[8];
    std::strftime(text, sizeof text, "%V", &last);
    return std::atoi(text);
}

} // namespace

StandInWeeks::Week StandInWeeks::WeekOf(long timeValue)
{
    const std::tm local = Broken(timeValue);
    char number[8];
    char year[8];
    std::strftime(number, sizeof number, "%V", &local);
    std::strftime(year, sizeof year, "%G", &local);
    Week week;
    StartOf(std::atoi(number), std::atoi(year), week);
    return week;
}

bool StandInWeeks::StartOf(int number, int year, Week &week)
{
    if (year < 1970 || year > 2037 || number < 1 || number > WeeksInYear(year))
        return false;
    const std::tm january4 = Broken(LocalTime(year, 1, 4));
    const int mondayOffset = (january4.tm_wday + 6) % 7;
    week.number = number;
    week.year = year;
    week.start = LocalTime(year, 1, 4 - mondayOffset + (number - 1) * 7);
    week.end = LocalTime(year, 1, 4 - mondayOffset + number * 7) - 1;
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
