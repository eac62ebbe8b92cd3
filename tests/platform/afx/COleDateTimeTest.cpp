#include "platform/afx/COleDateTime.h"

#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <ctime>

namespace {

class COleDateTimeTest : public ::testing::Test
{
protected:
    void SetUp() override { PinBerlinTime(); }
};

struct Parts
{
    int y, mo, d, h, mi, s;
};

TEST_F(COleDateTimeTest, PartsMapToTheOleDayNumber)
{
    struct Case
    {
        Parts parts;
        double ole;
    } cases[] = {
        {{1899, 12, 30, 0, 0, 0}, 0.0},
        {{1899, 12, 31, 0, 0, 0}, 1.0},
        {{1900, 1, 1, 12, 0, 0}, 2.5},
        {{2000, 1, 1, 0, 0, 0}, 36526.0},
        {{1899, 12, 29, 6, 0, 0}, -1.25}, // before day 0 the day counts back, the time forward
        {{1899, 12, 28, 18, 0, 0}, -2.75},
        {{100, 1, 1, 0, 0, 0}, -657434.0},
        {{9999, 12, 31, 0, 0, 0}, 2958465.0},
    };
    for (const Case &c : cases) {
        const COleDateTime dt(c.parts.y, c.parts.mo, c.parts.d, c.parts.h, c.parts.mi, c.parts.s);
        ASSERT_EQ(dt.GetStatus(), COleDateTime::valid) << c.ole;
        EXPECT_DOUBLE_EQ(dt.GetOleDate(), c.ole);
        const COleDateTime back(c.ole);
        Parts p{};
        back.GetDateTimeParts(p.y, p.mo, p.d, p.h, p.mi, p.s);
        EXPECT_EQ((std::tuple{p.y, p.mo, p.d, p.h, p.mi, p.s}),
                  (std::tuple{c.parts.y, c.parts.mo, c.parts.d, c.parts.h, c.parts.mi, c.parts.s}))
            << c.ole;
    }
}

TEST_F(COleDateTimeTest, ImpossiblePartsGiveAnInvalidDate)
{
    const Parts cases[] = {
        {2023, 2, 29, 0, 0, 0}, {2024, 2, 30, 0, 0, 0}, {1900, 2, 29, 0, 0, 0}, {2024, 13, 1, 0, 0, 0},
        {2024, 0, 1, 0, 0, 0},  {2024, 1, 0, 0, 0, 0},  {2024, 4, 31, 0, 0, 0}, {2024, 1, 1, 24, 0, 0},
        {2024, 1, 1, 0, 60, 0}, {2024, 1, 1, 0, 0, 60}, {2024, 1, 1, -1, 0, 0}, {99, 12, 31, 0, 0, 0},
        {10000, 1, 1, 0, 0, 0}, {0, 0, 0, 0, 0, 0},
    };
    for (const Parts &p : cases) {
        COleDateTime dt;
        EXPECT_EQ(dt.SetDateTime(p.y, p.mo, p.d, p.h, p.mi, p.s), 1);
        EXPECT_EQ(dt.GetStatus(), COleDateTime::invalid);
        EXPECT_EQ(dt.GetYear(), -1);
        EXPECT_EQ(dt.GetSecond(), -1);
        EXPECT_EQ(dt.Format("%Y"), "");
    }
    EXPECT_EQ(COleDateTime(2024, 2, 29, 0, 0, 0).GetStatus(), COleDateTime::valid);
    EXPECT_EQ(COleDateTime(1e9).GetStatus(), COleDateTime::invalid);
}

TEST_F(COleDateTimeTest, WeekdayAndDayOfYear)
{
    struct Case
    {
        COleDateTime dt;
        int weekday;
        int dayOfYear;
    } cases[] = {
        {COleDateTime(1899, 12, 30, 0, 0, 0), 7, 364},
        {COleDateTime(1899, 12, 29, 23, 0, 0), 6, 363},
        {COleDateTime(2024, 3, 5, 14, 0, 0), 3, 65},
        {COleDateTime(2024, 12, 31, 0, 0, 0), 3, 366},
        {COleDateTime(2023, 12, 31, 0, 0, 0), 1, 365},
        {COleDateTime(1970, 1, 1, 0, 0, 0), 5, 1},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(c.dt.GetDayOfWeek(), c.weekday) << c.dt.Format("%Y-%m-%d");
        EXPECT_EQ(c.dt.GetDayOfYear(), c.dayOfYear) << c.dt.Format("%Y-%m-%d");
    }
}

TEST_F(COleDateTimeTest, ArithmeticWithSpans)
{
    const COleDateTime start(2024, 2, 28, 22, 30, 0);
    EXPECT_EQ((start + COleDateTimeSpan(1, 2, 0, 0)).Format("%Y-%m-%d %H:%M:%S"), "2024-03-01 00:30:00");
    EXPECT_EQ((start - COleDateTimeSpan(0, 0, 0, 1)).Format("%Y-%m-%d %H:%M:%S"), "2024-02-28 22:29:59");
    // Across day 0, where the OLE value changes its reading.
    const COleDateTime dayZero(1899, 12, 30, 0, 0, 0);
    const COleDateTime before = dayZero - COleDateTimeSpan(0, 18, 0, 0);
    EXPECT_DOUBLE_EQ(before.GetOleDate(), -1.25);
    EXPECT_DOUBLE_EQ((dayZero - before).GetTotalHours(), 18.0);
    EXPECT_EQ(before + COleDateTimeSpan(0, 18, 0, 0), dayZero);

    const COleDateTimeSpan span = COleDateTime(2024, 3, 2, 3, 4, 5) - COleDateTime(2024, 3, 1, 0, 0, 0);
    EXPECT_EQ((std::tuple{span.GetDays(), span.GetHours(), span.GetMinutes(), span.GetSeconds()}), (std::tuple{1L, 3, 4, 5}));
    EXPECT_NEAR(span.GetTotalSeconds(), 97445.0, 1e-3);
    const COleDateTimeSpan negative = -span;
    EXPECT_EQ((std::tuple{negative.GetDays(), negative.GetHours()}), (std::tuple{-1L, -3}));

    COleDateTime invalid;
    invalid.SetStatus(COleDateTime::invalid);
    EXPECT_EQ((invalid + COleDateTimeSpan(1.0)).GetStatus(), COleDateTime::invalid);
    EXPECT_EQ((COleDateTime(9999, 12, 31, 0, 0, 0) + COleDateTimeSpan(1.0)).GetStatus(), COleDateTime::invalid);
}

TEST_F(COleDateTimeTest, ComparisonIsByPointInTime)
{
    const COleDateTime a(2024, 1, 1, 10, 0, 0);
    const COleDateTime b = COleDateTime(2024, 1, 1, 9, 0, 0) + COleDateTimeSpan(0, 1, 0, 0);
    EXPECT_TRUE(a == b);
    EXPECT_TRUE(COleDateTime(1899, 12, 29, 6, 0, 0) < COleDateTime(1899, 12, 29, 18, 0, 0)); // -1.25 < -1.75
    EXPECT_TRUE(COleDateTime(1899, 12, 29, 23, 0, 0) < COleDateTime(1899, 12, 30, 1, 0, 0));
    EXPECT_TRUE(a > COleDateTime(2023, 12, 31, 23, 59, 59));
}

TEST_F(COleDateTimeTest, FormatPatterns)
{
    const COleDateTime dt(2007, 3, 1, 9, 5, 0);
    EXPECT_EQ(dt.Format("%Y-%m-%d %H:%M:%S"), "2007-03-01 09:05:00");
    EXPECT_EQ(dt.Format("%Y/%m/%d %H:%M:%S"), "2007/03/01 09:05:00");
    EXPECT_EQ(dt.Format("%d.%m.%y %j %%"), "01.03.07 060 %");
    EXPECT_EQ(dt.Format("%a %b"), "Thu Mar");
    EXPECT_EQ(COleDateTime(1899, 12, 29, 6, 0, 0).Format("%Y-%m-%d %H:%M:%S"), "1899-12-29 06:00:00");
}

TEST_F(COleDateTimeTest, IsoTextIsReadStrictly)
{
    struct Case
    {
        const char *text;
        const char *expected; // nullptr: rejected
    } cases[] = {
        {"2024-01-05 10:00:00", "2024-01-05 10:00:00"},
        {"2024-01-05", "2024-01-05 00:00:00"},
        {"2024/01/05 10:00:00", "2024-01-05 10:00:00"},
        {"2024-01-05T10:00:00.250", "2024-01-05 10:00:00"},
        {" 2024-01-05 10:00:00 ", "2024-01-05 10:00:00"},
        {"2024-02-30", nullptr},
        {"2024-01-05 10:00", nullptr},
        {"2024-01-05 10:00:00x", nullptr},
        {"24-01-05", nullptr},
        {"", nullptr},
    };
    for (const Case &c : cases) {
        COleDateTime dt;
        const bool ok = COleDateTime::ParseIsoDateTime(c.text, dt);
        EXPECT_EQ(ok, c.expected != nullptr) << c.text;
        if (c.expected)
            EXPECT_EQ(dt.Format("%Y-%m-%d %H:%M:%S"), c.expected) << c.text;
        else
            EXPECT_EQ(dt.GetStatus(), COleDateTime::invalid) << c.text;
    }
}

TEST_F(COleDateTimeTest, KnownTimeValuesInBerlin)
{
    struct Case
    {
        std::int64_t time;
        const char *local;
    } cases[] = {
        {1719828000, "2024-07-01 12:00:00"}, // summer time
        {0, "1970-01-01 01:00:00"},
        {-143463600, "1965-06-15 14:00:00"}, // before 1970
        {4102441200, "2100-01-01 00:00:00"}, // after 2038
        {1711846799, "2024-03-31 01:59:59"}, // last second before the spring change
        {1711846800, "2024-03-31 03:00:00"}, // first second after it
    };
    for (const Case &c : cases) {
        const COleDateTime dt = COleDateTime::FromTimeValue(c.time);
        EXPECT_EQ(dt.Format("%Y-%m-%d %H:%M:%S"), c.local);
        EXPECT_EQ(dt.GetAsTimeValue(), c.time) << c.local;
        EXPECT_EQ(COleDateTime(CTime(c.time)), dt);
        EXPECT_EQ(dt.GetAsCTime().GetTime(), c.time);
    }
    COleDateTime invalid;
    invalid.SetStatus(COleDateTime::invalid);
    EXPECT_EQ(invalid.GetAsTimeValue(), -1);
    // Beyond 9999 the local date cannot be held.
    EXPECT_EQ(COleDateTime::FromTimeValue(253402300800LL).GetStatus(), COleDateTime::invalid);
}

// Every quarter hour for three hours around both daylight-saving changes of 2024, plus
// points far before 1970 and after 2038: date -> time value -> date is exact; time value ->
// date -> time value is exact except in the hour that autumn repeats (a wall-clock date
// cannot tell its two occurrences apart).
TEST_F(COleDateTimeTest, TimeValueRoundTripsAcrossDaylightSavingChanges)
{
    const std::int64_t springChange = 1711846800; // 2024-03-31 01:00 UTC
    const std::int64_t autumnChange = 1729990800; // 2024-10-27 01:00 UTC
    std::vector<std::int64_t> times;
    for (std::int64_t change : {springChange, autumnChange}) {
        for (std::int64_t t = change - 3 * 3600; t <= change + 3 * 3600; t += 900)
            times.push_back(t);
    }
    for (std::int64_t t : {-2208992400LL, -1000000000LL, -1LL, 2147483647LL, 2147483648LL, 32503676400LL})
        times.push_back(t);
    for (std::int64_t t : times) {
        const COleDateTime dt = COleDateTime::FromTimeValue(t);
        ASSERT_EQ(dt.GetStatus(), COleDateTime::valid) << t;
        const std::int64_t back = dt.GetAsTimeValue();
        EXPECT_EQ(COleDateTime::FromTimeValue(back), dt) << t;
        const bool repeatedHour = t >= autumnChange && t < autumnChange + 3600;
        if (!repeatedHour) {
            EXPECT_EQ(back, t) << dt.Format("%Y-%m-%d %H:%M:%S");
        }
    }
}

TEST_F(COleDateTimeTest, CurrentTimeIsLocalTime)
{
    const std::int64_t before = std::time(nullptr);
    const COleDateTime now = COleDateTime::GetCurrentTime();
    const std::int64_t after = std::time(nullptr);
    const std::int64_t t = now.GetAsTimeValue();
    EXPECT_GE(t, before);
    EXPECT_LE(t, after);
}

} // namespace
