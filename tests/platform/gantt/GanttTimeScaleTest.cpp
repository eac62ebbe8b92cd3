#include "platform/gantt/GanttTimeScale.h"

#include <QDate>

#include <gtest/gtest.h>

namespace {

GanttTime civilAt(int y, int mo, int d, int h = 0, int mi = 0, int s = 0)
{
    return GanttTimeMath::fromCivil(GanttCivil{y, mo, d, h, mi, s});
}

} // namespace

TEST(GanttTimeScale, CivilConversionRoundTripsAcrossYears)
{
    for (GanttTime t : {civilAt(1899, 12, 30), civilAt(1969, 12, 31, 23, 59, 59), civilAt(2024, 2, 29, 12, 30, 1),
                        civilAt(2038, 1, 19, 3, 14, 8), civilAt(9999, 12, 31, 23, 59, 59)}) {
        const GanttCivil c = GanttTimeMath::toCivil(t);
        EXPECT_EQ(GanttTimeMath::fromCivil(c), t);
    }
    EXPECT_EQ(GanttTimeMath::addUnits(civilAt(2024, 1, 31), GanttUnit::Month, 1), civilAt(2024, 2, 29));
    EXPECT_EQ(GanttTimeMath::floorToUnit(civilAt(2024, 5, 17, 9), GanttUnit::Quarter, 0), civilAt(2024, 4, 1));
    EXPECT_EQ(GanttTimeMath::floorToUnit(civilAt(2024, 5, 17, 9), GanttUnit::Week, 0), civilAt(2024, 5, 12)); // Sunday
}

TEST(GanttTimeScale, VisibleRangeStaysWithinMinimumAndMaximum)
{
    GanttTimeScale scale;
    scale.setMinorUnit(GanttUnit::Hour);
    scale.setTicks(12);
    scale.setCount(2); // one day visible
    scale.setMinDate(civilAt(2024, 5, 1));
    scale.setMaxDate(civilAt(2024, 5, 10));

    scale.setStart(civilAt(2024, 4, 20));
    EXPECT_EQ(scale.start(), civilAt(2024, 5, 1));
    scale.setStart(civilAt(2024, 5, 20));
    EXPECT_EQ(scale.start(), civilAt(2024, 5, 9));
    EXPECT_EQ(scale.end(), civilAt(2024, 5, 10));
    EXPECT_FALSE(scale.scrollColumns(1));
    scale.setStart(civilAt(2024, 5, 5, 8));
    EXPECT_TRUE(scale.scrollColumns(-1));
    EXPECT_EQ(scale.start(), civilAt(2024, 5, 5, 6));
}

TEST(GanttTimeScale, MapsTimeToPixelsAndBack)
{
    GanttTimeScale scale;
    scale.setMinorUnit(GanttUnit::Hour);
    scale.setTicks(10);
    scale.setCount(1);
    scale.setStart(civilAt(2024, 5, 1, 8));
    EXPECT_DOUBLE_EQ(scale.xForTime(civilAt(2024, 5, 1, 13), 1000), 500.0);
    EXPECT_EQ(scale.timeForX(250, 1000), civilAt(2024, 5, 1, 10, 30));
}

TEST(GanttTimeScale, StartSetBeforeTheSpanShrinksIsShownOnceItFits)
{
    // A year in view and a horizon of two months; then the week preset's order of calls:
    // first visible date, then columns, units per column and units.
    GanttTimeScale scale;
    scale.setMinorUnit(GanttUnit::Quarter);
    scale.setTicks(4);
    scale.setCount(1);
    scale.setMinDate(civilAt(2024, 5, 1));
    scale.setMaxDate(civilAt(2024, 7, 1));
    scale.setStart(civilAt(2024, 6, 9));
    EXPECT_EQ(scale.start(), civilAt(2024, 5, 1)); // the year does not fit: kept civilAt the minimum
    scale.setTicks(7);
    scale.setCount(1);
    scale.setMinorUnit(GanttUnit::Day);
    EXPECT_EQ(scale.start(), civilAt(2024, 6, 9));
    EXPECT_EQ(scale.end(), civilAt(2024, 6, 16));
}

// A relative planning horizon starts civilAt the time of day of the board's start: a first visible
// date asked for before it moves on by whole columns to the column that holds the start, so
// the column lines stay civilAt midnight (or on the month) where the preset put them; a span
// longer than the horizon shows the horizon's start in its first column.
TEST(GanttTimeScale, AFirstDateBeforeTheMinimumKeepsItsColumnGrid)
{
    struct Case
    {
        const char *name;
        GanttUnit minor;
        int ticks;
        GanttTime wanted;
        GanttTime shown;
    };
    const GanttTime minimum = civilAt(2026, 12, 7, 5, 50);
    const Case cases[] = {
        // Weeks begin on Sunday here (the scale's own first day): the week that holds the
        // minimum begins on 6 December, whatever weekday the 1st is.
        {"month in weeks from the 1st", GanttUnit::Week, 5, civilAt(2026, 12, 1), civilAt(2026, 12, 6)},
        {"weeks from a month earlier", GanttUnit::Week, 5, civilAt(2026, 11, 1), civilAt(2026, 12, 6)},
        {"quarter in months", GanttUnit::Month, 3, civilAt(2026, 10, 1), civilAt(2026, 12, 1)},
        {"year in quarters", GanttUnit::Quarter, 4, civilAt(2026, 1, 1), civilAt(2026, 10, 1)},
        {"days", GanttUnit::Day, 7, civilAt(2026, 11, 29), civilAt(2026, 12, 7)},
        {"two-hour columns", GanttUnit::Hour, 12, civilAt(2026, 12, 6), civilAt(2026, 12, 7, 4)},
        {"after the minimum", GanttUnit::Day, 7, civilAt(2026, 12, 8, 3), civilAt(2026, 12, 8, 3)},
    };
    for (const Case &c : cases) {
        GanttTimeScale scale;
        scale.setMinorUnit(c.minor);
        scale.setTicks(c.ticks);
        scale.setCount(c.minor == GanttUnit::Hour ? 2 : 1);
        scale.setMinDate(minimum);
        scale.setMaxDate(civilAt(2027, 1, 4, 23, 59, 59));
        scale.setStart(c.wanted);
        EXPECT_EQ(scale.start(), c.shown) << c.name;
    }
}

// Columns of weeks keep to the first day of the week: a first visible date inside a week
// gives a first column of the rest of that week, and the view ends in the start of a week.
TEST(GanttTimeScale, WeekColumnsBeginOnTheFirstDayOfTheWeek)
{
    GanttTimeScale scale;
    scale.setWeekStartDay(1); // Monday
    scale.setMinorUnit(GanttUnit::Week);
    scale.setTicks(5);
    scale.setCount(1);
    scale.setStart(civilAt(2026, 12, 1)); // a Tuesday
    EXPECT_EQ(scale.end(), civilAt(2027, 1, 5));
    const GanttTime starts[] = {civilAt(2026, 11, 30), civilAt(2026, 12, 1), civilAt(2026, 12, 7), civilAt(2026, 12, 14),
                                civilAt(2026, 12, 21), civilAt(2026, 12, 28), civilAt(2027, 1, 4), civilAt(2027, 1, 11)};
    for (int column = -1; column <= 6; ++column)
        EXPECT_EQ(scale.columnStart(column), starts[column + 1]) << column;
    EXPECT_EQ(scale.visibleColumns(), 6);
    EXPECT_EQ(scale.columnOf(civilAt(2026, 12, 6, 23)), 0);
    EXPECT_EQ(scale.columnOf(civilAt(2026, 12, 7)), 1);
    EXPECT_EQ(scale.columnOf(civilAt(2026, 11, 30, 12)), -1);

    // A step forward lands on the week's first day; from there the weeks are whole.
    EXPECT_TRUE(scale.scrollColumns(1));
    EXPECT_EQ(scale.start(), civilAt(2026, 12, 7));
    EXPECT_EQ(scale.visibleColumns(), 5);
    // Another first day moves the lines, not the first visible date.
    scale.setStart(civilAt(2026, 12, 1));
    scale.setWeekStartDay(0);
    EXPECT_EQ(scale.start(), civilAt(2026, 12, 1));
    EXPECT_EQ(scale.columnStart(1), civilAt(2026, 12, 6));
}

// Week numbers as the ERP counts them: the first day of the week and the rule of week 1
// (1 the week of 1 January, 2 the first week with four days, 3 the first whole week). Monday
// with rule 2 numbers every day as ISO 8601 does.
TEST(GanttTimeScale, WeeksAreNumberedByTheirFirstDayAndTheRuleOfWeekOne)
{
    struct Case
    {
        GanttTime day;
        int startDay;
        int rule;
        int number;
        int year;
    };
    const Case cases[] = {
        {civilAt(2026, 12, 14), 1, 2, 51, 2026},  {civilAt(2026, 12, 14), 0, 2, 50, 2026},
        {civilAt(2026, 12, 13), 0, 2, 50, 2026},  {civilAt(2027, 1, 3), 1, 2, 53, 2026},
        {civilAt(2027, 1, 4), 1, 2, 1, 2027},     {civilAt(2026, 12, 31), 0, 1, 1, 2027},
        {civilAt(2027, 1, 3), 1, 3, 52, 2026},    {civilAt(2027, 1, 4), 1, 3, 1, 2027},
        {civilAt(2027, 1, 1), 5, 3, 1, 2027},     {civilAt(2026, 12, 31), 5, 2, 52, 2026},
    };
    for (const Case &c : cases) {
        const GanttWeek week = GanttTimeMath::weekOf(c.day, c.startDay, c.rule);
        const GanttCivil day = GanttTimeMath::toCivil(c.day);
        EXPECT_EQ(week.number, c.number) << day.year << "-" << day.month << "-" << day.day << " " << c.startDay << "/" << c.rule;
        EXPECT_EQ(week.year, c.year) << day.year << "-" << day.month << "-" << day.day << " " << c.startDay << "/" << c.rule;
    }
    for (GanttTime day = civilAt(2019, 12, 20); day < civilAt(2032, 1, 10); day += GanttTimeMath::secondsPerDay) {
        const GanttCivil c = GanttTimeMath::toCivil(day);
        int isoYear = 0;
        const int isoWeek = QDate(c.year, c.month, c.day).weekNumber(&isoYear);
        const GanttWeek week = GanttTimeMath::weekOf(day + 13 * 3600, 1, 2);
        ASSERT_EQ(week.number, isoWeek) << c.year << "-" << c.month << "-" << c.day;
        ASSERT_EQ(week.year, isoYear) << c.year << "-" << c.month << "-" << c.day;
    }
}
