#pragma once

// Week arithmetic in local time, as the ERP's week setting numbers the weeks: the first day
// of the week and the rule of week 1 that get.firstday.week answers, which the week
// functions (Get.Week.Numbers, Get.Actual.Weeks, Get.Start.Of.First.Week and the figures
// by week) follow as well.

#include <string>
#include <vector>

class StandInWeeks
{
public:
    // The ERP's setting, in its own count: weeks begin on Monday (1 Sunday .. 7 Saturday),
    // and week 1 is the first whole week of the year (1 the week that holds 1 January, 2 the
    // first week with four days of the year, 3 the first whole week).
    static constexpr int FirstDay = 2;
    static constexpr int Rule = 3;

    struct Week
    {
        int number = 0;
        int year = 0;
        long start = 0; // the first day 00:00:00
        long end = 0;   // the last day 23:59:59
    };

    static Week WeekOf(long timeValue);
    // False for a week the year does not have.
    static bool StartOf(int number, int year, Week &week);
    // Every week that the window touches, in order.
    static std::vector<Week> WeeksBetween(long from, long to);
    // "%.2f" in the "C" form.
    static std::string Hours(double hours);
};
