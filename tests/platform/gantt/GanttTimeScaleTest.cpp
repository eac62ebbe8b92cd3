#include "platform/gantt/GanttTimeScale.h"
#include "tests/platform/gantt/ScaleSetup.h"

#include <QDate>
#include <QDateTime>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace {

GanttTime civilAt(int y, int mo, int d, int h = 0, int mi = 0, int s = 0)
{
    return GanttTimeMath::fromCivil(GanttCivil{y, mo, d, h, mi, s});
}

std::string timeText(GanttTime time)
{
    const GanttCivil c = GanttTimeMath::toCivil(time);
    return QDateTime(QDate(c.year, c.month, c.day), QTime(c.hour, c.minute, c.second), Qt::UTC)
        .toString(Qt::ISODate)
        .toStdString();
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
    // A range from 1 May to 9 May: its first and its last second.
    scale.setMinDate(civilAt(2024, 5, 1));
    scale.setMaxDate(civilAt(2024, 5, 9, 23, 59, 59));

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
    EXPECT_EQ(scale.pixelOf(civilAt(2024, 5, 1, 13), 1000), 500);
    EXPECT_EQ(scale.timeAtPixel(250, 1000), civilAt(2024, 5, 1, 10, 30));
}

// What a planner reads at a pixel: at every column line, every start of a major unit and
// every edge of the date range in view (the horizon's first second, and the first second past
// its last), the first pixel that reads a time at or after it reads exactly its time and is
// the pixel it is drawn on, and the pixel before reads a time before it. Every pixel reads a
// time of its own stretch of the period, later than the pixel before it, and a time read at
// a pixel is drawn at that pixel. The timescales of the presets, a first visible date at an
// odd minute, minutes over more pixels than seconds, and both edges of a short horizon, over
// the widths of the chart at 1366 and 1920 and a narrow one.
TEST(GanttTimeScale, EachLinesPixelReadsTheLinesTime)
{
    struct Case
    {
        const char *name;
        GanttUnit major, minor;
        int ticks, count;
        GanttTime wanted;
        std::optional<GanttTime> minimum, maximum;
        std::vector<GanttTime> marks; // in view, after the first visible date
    };
    std::vector<GanttTime> twoHours;
    for (int hour = 2; hour < 24; hour += 2)
        twoHours.push_back(civilAt(2026, 12, 8, hour));
    const Case cases[] = {
        {"Today: a day in columns of two hours", GanttUnit::Day, GanttUnit::Hour, 12, 2, civilAt(2026, 12, 8),
         std::nullopt, std::nullopt, twoHours},
        {"Today from 07:00 in hours", GanttUnit::Day, GanttUnit::Hour, 11, 1, civilAt(2026, 12, 8, 7), std::nullopt,
         std::nullopt,
         {civilAt(2026, 12, 8, 8), civilAt(2026, 12, 8, 9), civilAt(2026, 12, 8, 10), civilAt(2026, 12, 8, 11),
          civilAt(2026, 12, 8, 12), civilAt(2026, 12, 8, 13), civilAt(2026, 12, 8, 14), civilAt(2026, 12, 8, 15),
          civilAt(2026, 12, 8, 16), civilAt(2026, 12, 8, 17)}},
        {"a week of days from Monday", GanttUnit::Week, GanttUnit::Day, 7, 1, civilAt(2026, 12, 7), std::nullopt,
         std::nullopt,
         {civilAt(2026, 12, 8), civilAt(2026, 12, 9), civilAt(2026, 12, 10), civilAt(2026, 12, 11),
          civilAt(2026, 12, 12), civilAt(2026, 12, 13)}},
        {"a week of days from 13:37", GanttUnit::Week, GanttUnit::Day, 7, 1, civilAt(2026, 12, 8, 13, 37),
         std::nullopt, std::nullopt,
         {civilAt(2026, 12, 9), civilAt(2026, 12, 10), civilAt(2026, 12, 11), civilAt(2026, 12, 12),
          civilAt(2026, 12, 13), civilAt(2026, 12, 14), civilAt(2026, 12, 15)}},
        {"a month of weeks from a Tuesday", GanttUnit::Month, GanttUnit::Week, 5, 1, civilAt(2026, 12, 1),
         std::nullopt, std::nullopt,
         {civilAt(2026, 12, 7), civilAt(2026, 12, 14), civilAt(2026, 12, 21), civilAt(2026, 12, 28),
          civilAt(2027, 1, 1), civilAt(2027, 1, 4)}},
        {"a quarter of months", GanttUnit::Quarter, GanttUnit::Month, 3, 1, civilAt(2026, 10, 1), std::nullopt,
         std::nullopt, {civilAt(2026, 11, 1), civilAt(2026, 12, 1)}},
        {"a year of quarters", GanttUnit::Year, GanttUnit::Quarter, 4, 1, civilAt(2026, 1, 1), std::nullopt,
         std::nullopt, {civilAt(2026, 4, 1), civilAt(2026, 7, 1), civilAt(2026, 10, 1)}},
        {"ten minutes, more pixels than seconds", GanttUnit::Hour, GanttUnit::Minute, 10, 1,
         civilAt(2026, 12, 8, 13, 55), std::nullopt, std::nullopt,
         {civilAt(2026, 12, 8, 13, 56), civilAt(2026, 12, 8, 13, 57), civilAt(2026, 12, 8, 13, 58),
          civilAt(2026, 12, 8, 13, 59), civilAt(2026, 12, 8, 14), civilAt(2026, 12, 8, 14, 1),
          civilAt(2026, 12, 8, 14, 2), civilAt(2026, 12, 8, 14, 3), civilAt(2026, 12, 8, 14, 4)}},
        {"weeks over a horizon from Wednesday to Friday a week later", GanttUnit::Month, GanttUnit::Week, 5, 1,
         civilAt(2026, 12, 1), civilAt(2026, 12, 9), civilAt(2026, 12, 18, 23, 59, 59),
         {civilAt(2026, 12, 9), civilAt(2026, 12, 14), civilAt(2026, 12, 19), civilAt(2026, 12, 21),
          civilAt(2026, 12, 28), civilAt(2027, 1, 1), civilAt(2027, 1, 4)}},
    };
    for (const Case &c : cases) {
        for (int width : {1097, 1654, 301}) {
            SCOPED_TRACE(std::string(c.name) + " over " + std::to_string(width) + " pixels");
            GanttTimeScale scale;
            SetUpScale(scale, c.major, c.minor, c.ticks, c.count, c.minimum, c.maximum);
            scale.setStart(c.wanted);
            const GanttTime start = scale.start();
            const double perPixel = static_cast<double>(scale.end() - start) / width;
            for (int pixel = 0; pixel < width; ++pixel) {
                const GanttTime time = scale.timeAtPixel(pixel, width);
                ASSERT_GT(static_cast<double>(time - start), pixel * perPixel - 1) << "pixel " << pixel;
                ASSERT_LT(static_cast<double>(time - start), (pixel + 1) * perPixel) << "pixel " << pixel;
                if (pixel > 0)
                    ASSERT_LE(scale.timeAtPixel(pixel - 1, width), time) << "pixel " << pixel;
                if (perPixel >= 1) {
                    ASSERT_LT(scale.timeAtPixel(pixel - 1, width), time) << "pixel " << pixel;
                    ASSERT_EQ(scale.pixelOf(time, width), pixel) << "pixel " << pixel;
                }
            }
            for (GanttTime mark : c.marks) {
                const GanttCivil m = GanttTimeMath::toCivil(mark);
                SCOPED_TRACE(std::to_string(m.month) + "/" + std::to_string(m.day) + " " + std::to_string(m.hour) + ":"
                             + std::to_string(m.minute));
                int pixel = 0;
                while (pixel < width && scale.timeAtPixel(pixel, width) < mark)
                    ++pixel;
                ASSERT_LT(pixel, width) << "no pixel reads it";
                ASSERT_GT(pixel, 0);
                EXPECT_EQ(scale.timeAtPixel(pixel, width), mark) << "pixel " << pixel;
                EXPECT_LT(scale.timeAtPixel(pixel - 1, width), mark) << "pixel " << pixel - 1;
                EXPECT_EQ(scale.pixelOf(mark, width), pixel);
                EXPECT_LT(scale.pixelOf(mark - 1, width), pixel);
                if (perPixel >= 1)
                    EXPECT_EQ(scale.pixelOf(mark - 1, width), pixel - 1);
            }
        }
    }
}

// At coarse zooms one pixel covers several days, and so the starts of several units: it
// reads an edge of the date range before a column's start, and a column's start before the
// start of a unit of the upper band. So the first dark pixel past the range reads the first
// second past it and the first light pixel the range's first second, a line's pixel reads its
// column's start, and the pixel before each reads a time before; the start it outweighs is
// drawn on the same pixel. Each case puts the two starts on one pixel (checked here by the
// pixels' own arithmetic), in views that begin before the range.
TEST(GanttTimeScale, APixelOfSeveralStartsReadsTheEdgeThenTheColumnsStart)
{
    struct Shared
    {
        GanttTime outweighed;
        GanttTime read;
    };
    struct Case
    {
        const char *name;
        GanttUnit major, minor;
        int ticks;
        int width;
        GanttTime minimum, maximum;
        std::vector<Shared> shared;
    };
    const GanttTime january2027 = civilAt(2027, 1, 1);
    const Case cases[] = {
        {"days over years", GanttUnit::Day, GanttUnit::Year, 4, 1097, civilAt(2026, 12, 13),
         civilAt(2026, 12, 16, 23, 59, 59),
         {{civilAt(2026, 12, 12), civilAt(2026, 12, 13)},
          {civilAt(2026, 12, 16), civilAt(2026, 12, 17)},
          {civilAt(2028, 12, 31), civilAt(2029, 1, 1)}}},
        {"days over years", GanttUnit::Day, GanttUnit::Year, 4, 301, civilAt(2026, 12, 13),
         civilAt(2026, 12, 17, 23, 59, 59),
         {{civilAt(2026, 12, 12), civilAt(2026, 12, 13)},
          {civilAt(2026, 12, 17), civilAt(2026, 12, 18)},
          {civilAt(2027, 12, 31), civilAt(2028, 1, 1)}}},
        {"years over 120 months", GanttUnit::Year, GanttUnit::Month, 120, 1097, civilAt(2026, 12, 14),
         civilAt(2027, 5, 1, 23, 59, 59), {{civilAt(2027, 5, 1), civilAt(2027, 5, 2)}}},
        {"years over 120 months", GanttUnit::Year, GanttUnit::Month, 120, 1654, civilAt(2026, 12, 14),
         civilAt(2027, 5, 1, 23, 59, 59), {{civilAt(2027, 5, 1), civilAt(2027, 5, 2)}}},
        {"years over 120 months", GanttUnit::Year, GanttUnit::Month, 120, 301, civilAt(2026, 12, 14),
         civilAt(2027, 5, 1, 23, 59, 59), {{civilAt(2027, 5, 1), civilAt(2027, 5, 2)}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.name) + " over " + std::to_string(c.width) + " pixels");
        GanttTimeScale scale;
        SetUpScale(scale, c.major, c.minor, c.ticks, 1, c.minimum, c.maximum);
        scale.setStart(january2027 - 365 * GanttTimeMath::secondsPerDay);
        ASSERT_LT(scale.start(), c.minimum) << "the view begins before the range";
        ASSERT_LT(c.maximum + 1, scale.end()) << "the view ends after the range";
        // The pixel a time lies on, by the pixels' own arithmetic.
        const auto pixelCovering = [&](GanttTime time) {
            return (time - scale.start()) * c.width / (scale.end() - scale.start());
        };
        for (const Shared &shared : c.shared) {
            SCOPED_TRACE(timeText(shared.outweighed) + " and " + timeText(shared.read));
            const qint64 pixel = pixelCovering(shared.read);
            ASSERT_EQ(pixelCovering(shared.outweighed), pixel) << "the case puts both on one pixel";
            ASSERT_LT(shared.outweighed, shared.read);
            EXPECT_EQ(timeText(scale.timeAtPixel(pixel, c.width)), timeText(shared.read)) << "pixel " << pixel;
            EXPECT_LT(scale.timeAtPixel(pixel - 1, c.width), shared.outweighed) << "pixel " << pixel - 1;
            EXPECT_GT(scale.timeAtPixel(pixel + 1, c.width), shared.read) << "pixel " << pixel + 1;
            EXPECT_EQ(scale.pixelOf(shared.read, c.width), pixel) << "what begins at the time read is drawn there";
            EXPECT_EQ(scale.pixelOf(shared.outweighed, c.width), pixel) << "and what begins at the other";
        }
    }
}

// The pixels' times are kept between changes of the scale: after every kind of change a scale
// that was read before it reads as one set up afresh with the same changes.
TEST(GanttTimeScale, ThePixelsFollowEveryChangeOfTheScale)
{
    using Change = std::pair<const char *, std::function<void(GanttTimeScale &)>>;
    // Columns of five hours from the first visible hour over days, then the changes; each
    // moves a start in view or the period.
    const std::vector<Change> changes = {
        {"columns of five hours", [](GanttTimeScale &s) { s.setCount(5); }},
        {"first visible date", [](GanttTimeScale &s) { s.setStart(civilAt(2026, 12, 8, 13, 37)); }},
        {"major unit", [](GanttTimeScale &s) { s.setMajorUnit(GanttUnit::Week); }},
        {"first day of the week", [](GanttTimeScale &s) { s.setWeekStartDay(3); }},
        {"minor unit", [](GanttTimeScale &s) { s.setMinorUnit(GanttUnit::Day); }},
        {"columns", [](GanttTimeScale &s) { s.setTicks(9); }},
        {"units per column", [](GanttTimeScale &s) { s.setCount(2); }},
        {"minimum", [](GanttTimeScale &s) { s.setMinDate(civilAt(2026, 12, 10, 6)); }},
        {"maximum", [](GanttTimeScale &s) { s.setMaxDate(civilAt(2026, 12, 20, 11, 59, 59)); }},
        {"a column scrolled", [](GanttTimeScale &s) { s.scrollColumns(1); }},
        {"the scroll bar", [](GanttTimeScale &s) { s.setScrollPosition(3); }},
    };
    const int width = 487;
    GanttTimeScale read;
    for (size_t done = 0; done < changes.size(); ++done) {
        SCOPED_TRACE(changes[done].first);
        changes[done].second(read);
        GanttTimeScale afresh;
        for (size_t change = 0; change <= done; ++change)
            changes[change].second(afresh);
        ASSERT_EQ(read.end(), afresh.end());
        for (int pixel = 0; pixel < width; ++pixel) {
            ASSERT_EQ(read.timeAtPixel(pixel, width), afresh.timeAtPixel(pixel, width)) << "pixel " << pixel;
            const GanttTime time = afresh.start() + (afresh.end() - afresh.start()) * pixel / width + 1234;
            ASSERT_EQ(read.pixelOf(time, width), afresh.pixelOf(time, width)) << "pixel " << pixel;
        }
    }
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

// Columns lie on their unit's boundaries, whatever the first visible date: a first visible
// date at an odd minute only scrolls the view, which then shows the column that holds it in
// part (the part before it is column -1). Groups of units that divide the next larger unit
// count from its start; other groups from the unit that holds the first visible date set.
// Scrolling keeps the grid.
TEST(GanttTimeScale, ColumnsLieOnTheirUnitsBoundariesWhateverTheFirstVisibleDate)
{
    struct Case
    {
        const char *name;
        GanttUnit unit;
        int count;
        // The grid's column that holds the first visible date, and the next two.
        GanttTime column0, column1, column2;
    };
    const GanttTime start = civilAt(2026, 12, 8, 13, 37); // a Tuesday
    const Case cases[] = {
        {"minutes", GanttUnit::Minute, 1, civilAt(2026, 12, 8, 13, 37), civilAt(2026, 12, 8, 13, 38), civilAt(2026, 12, 8, 13, 39)},
        {"quarter hours from the hour", GanttUnit::Minute, 15, civilAt(2026, 12, 8, 13, 30), civilAt(2026, 12, 8, 13, 45), civilAt(2026, 12, 8, 14)},
        {"seven minutes from the first visible minute", GanttUnit::Minute, 7, civilAt(2026, 12, 8, 13, 37), civilAt(2026, 12, 8, 13, 44), civilAt(2026, 12, 8, 13, 51)},
        {"hours", GanttUnit::Hour, 1, civilAt(2026, 12, 8, 13), civilAt(2026, 12, 8, 14), civilAt(2026, 12, 8, 15)},
        {"two hours from midnight", GanttUnit::Hour, 2, civilAt(2026, 12, 8, 12), civilAt(2026, 12, 8, 14), civilAt(2026, 12, 8, 16)},
        {"six hours from midnight", GanttUnit::Hour, 6, civilAt(2026, 12, 8, 12), civilAt(2026, 12, 8, 18), civilAt(2026, 12, 9)},
        {"five hours from the first visible hour", GanttUnit::Hour, 5, civilAt(2026, 12, 8, 13), civilAt(2026, 12, 8, 18), civilAt(2026, 12, 8, 23)},
        {"days", GanttUnit::Day, 1, civilAt(2026, 12, 8), civilAt(2026, 12, 9), civilAt(2026, 12, 10)},
        {"two days from the first visible day", GanttUnit::Day, 2, civilAt(2026, 12, 8), civilAt(2026, 12, 10), civilAt(2026, 12, 12)},
        {"seven days from the first day of the week", GanttUnit::Day, 7, civilAt(2026, 12, 7), civilAt(2026, 12, 14), civilAt(2026, 12, 21)},
        {"weeks", GanttUnit::Week, 1, civilAt(2026, 12, 7), civilAt(2026, 12, 14), civilAt(2026, 12, 21)},
        {"two weeks from the first visible week", GanttUnit::Week, 2, civilAt(2026, 12, 7), civilAt(2026, 12, 21), civilAt(2027, 1, 4)},
        {"months", GanttUnit::Month, 1, civilAt(2026, 12, 1), civilAt(2027, 1, 1), civilAt(2027, 2, 1)},
        {"three months from January", GanttUnit::Month, 3, civilAt(2026, 10, 1), civilAt(2027, 1, 1), civilAt(2027, 4, 1)},
        {"five months from the first visible month", GanttUnit::Month, 5, civilAt(2026, 12, 1), civilAt(2027, 5, 1), civilAt(2027, 10, 1)},
        {"quarters", GanttUnit::Quarter, 1, civilAt(2026, 10, 1), civilAt(2027, 1, 1), civilAt(2027, 4, 1)},
        {"half years from January", GanttUnit::Quarter, 2, civilAt(2026, 7, 1), civilAt(2027, 1, 1), civilAt(2027, 7, 1)},
        {"years", GanttUnit::Year, 1, civilAt(2026, 1, 1), civilAt(2027, 1, 1), civilAt(2028, 1, 1)},
        {"two years from the first visible year", GanttUnit::Year, 2, civilAt(2026, 1, 1), civilAt(2028, 1, 1), civilAt(2030, 1, 1)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        GanttTimeScale scale;
        scale.setWeekStartDay(1); // Monday
        scale.setMinorUnit(c.unit);
        scale.setTicks(4);
        scale.setCount(c.count);
        scale.setStart(start);
        EXPECT_EQ(scale.start(), start);
        EXPECT_EQ(scale.end(), GanttTimeMath::addUnits(start, c.unit, 4 * c.count));
        const bool cut = c.column0 != start;
        EXPECT_EQ(scale.columnStart(-1), cut ? c.column0 : GanttTimeMath::addUnits(start, c.unit, -c.count));
        EXPECT_EQ(scale.columnStart(0), start);
        EXPECT_EQ(scale.columnStart(1), c.column1);
        EXPECT_EQ(scale.columnStart(2), c.column2);
        EXPECT_EQ(scale.visibleColumns(), cut ? 5 : 4);
        EXPECT_EQ(scale.columnOf(c.column1 - 1), 0);
        EXPECT_EQ(scale.columnOf(c.column1), 1);
        if (cut)
            EXPECT_EQ(scale.columnOf(start - 1), -1);

        // A step forward lands on the next column's start, a step back on the start of the
        // column the first visible date cut; the grid stays where it was.
        EXPECT_TRUE(scale.scrollColumns(1));
        EXPECT_EQ(scale.start(), c.column1);
        EXPECT_EQ(scale.columnStart(1), c.column2);
        EXPECT_EQ(scale.visibleColumns(), 4);
        EXPECT_TRUE(scale.scrollColumns(-1));
        EXPECT_EQ(scale.start(), c.column0);
        EXPECT_EQ(scale.columnStart(1), c.column1);
    }
}

// Month, quarter and year columns at the bounds: a period pulled back from the maximum
// ends with the maximum's second, counted in calendar units (not by the span measured from
// another start), and
// a first visible date moved forward to the minimum shows the minimum in the first column,
// whatever day of the month was asked for.
TEST(GanttTimeScale, CalendarColumnsKeepTheMinimumAndMaximumInView)
{
    struct Case
    {
        const char *name;
        GanttUnit unit;
        int ticks;
        std::optional<GanttTime> minimum, maximum;
        GanttTime wanted;
        GanttTime shown;
    };
    const Case cases[] = {
        {"months pulled back from the maximum", GanttUnit::Month, 3, std::nullopt, civilAt(2023, 2, 19, 23, 59, 59),
         civilAt(2023, 2, 15), civilAt(2022, 11, 20)},
        {"quarters pulled back from the maximum", GanttUnit::Quarter, 2, std::nullopt,
         civilAt(2023, 2, 19, 23, 59, 59), civilAt(2023, 2, 15), civilAt(2022, 8, 20)},
        {"years pulled back from the maximum", GanttUnit::Year, 1, std::nullopt, civilAt(2025, 2, 28, 11, 59, 59),
         civilAt(2025, 1, 10), civilAt(2024, 2, 28, 12)},
        {"months moved on from the 31st", GanttUnit::Month, 3, civilAt(2024, 3, 29, 6, 50), std::nullopt,
         civilAt(2024, 1, 31), civilAt(2024, 3, 1)},
        {"quarters moved on from the 30th", GanttUnit::Quarter, 4, civilAt(2024, 5, 29, 10), std::nullopt,
         civilAt(2023, 11, 30), civilAt(2024, 4, 1)},
        {"years moved on from the 29th", GanttUnit::Year, 2, civilAt(2024, 2, 28, 12), std::nullopt,
         civilAt(2020, 2, 29), civilAt(2024, 1, 1)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        GanttTimeScale scale;
        scale.setMinorUnit(c.unit);
        scale.setTicks(c.ticks);
        scale.setCount(1);
        if (c.minimum)
            scale.setMinDate(*c.minimum);
        if (c.maximum)
            scale.setMaxDate(*c.maximum);
        scale.setStart(c.wanted);
        EXPECT_EQ(scale.start(), c.shown);
        if (c.maximum)
            EXPECT_EQ(scale.end(), *c.maximum + 1);
        if (c.minimum)
            EXPECT_EQ(scale.columnOf(*c.minimum), 0);
    }
}

// The scroll bar counts columns of the grid: between the minimum and the latest first
// visible date the maximum allows, each position is a column's start, so that a dragged
// thumb shows whole columns and reads back the position it was dragged to.
TEST(GanttTimeScale, ScrollBarPositionsAreTheColumnsStarts)
{
    GanttTimeScale scale;
    scale.setMinorUnit(GanttUnit::Hour);
    scale.setTicks(12);
    scale.setCount(2);
    scale.setMinDate(civilAt(2026, 12, 7, 5, 50));
    scale.setMaxDate(civilAt(2026, 12, 12, 23, 59, 59));
    scale.setStart(civilAt(2026, 12, 8, 13, 37));
    // The column from 12:00 of the 8th, counted from the one from 4:00 of the 7th.
    EXPECT_EQ(scale.scrollPosition(), 16);
    // The last: the period that ends with the maximum's second, from midnight of the 12th
    // (a column of its own, not one second of the 11th).
    const int maximum = scale.scrollMaximum();
    EXPECT_EQ(maximum, 58);
    for (int position : {1, 2, 16, 30, maximum - 1}) {
        scale.setScrollPosition(position);
        EXPECT_EQ(scale.start(), civilAt(2026, 12, 7, 4) + position * 7200) << position;
        EXPECT_EQ(scale.scrollPosition(), position);
    }
    scale.setScrollPosition(maximum);
    EXPECT_EQ(scale.start(), civilAt(2026, 12, 12));
    EXPECT_EQ(scale.end(), civilAt(2026, 12, 13));
    EXPECT_EQ(scale.scrollPosition(), maximum);
    scale.setScrollPosition(0);
    EXPECT_EQ(scale.start(), civilAt(2026, 12, 7, 5, 50));
    EXPECT_EQ(scale.scrollPosition(), 0);
}
