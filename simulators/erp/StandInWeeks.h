#pragma once

// Week arithmetic in local time: weeks start on Monday and are numbered as
// ISO 8601 does (week 1 holds the year's first Thursday).

#include <string>
#include <vector>

class StandInWeeks
{
public:
    struct Week
    {
        int number = 0;
        int year = 0;
        long start = 0; // Monday 00:00:00
        long end = 0;   // Sunday 23:59:59
    };

    static Week WeekOf(long timeValue);
    // False for a week the year does not have.
    static bool StartOf(int number, int year, Week &week);
    // Every week that the window touches, in order.
    static std::vector<Week> WeeksBetween(long from, long to);
    // "%.2f" in the "C" form.
    static std::string Hours(double hours);
};
