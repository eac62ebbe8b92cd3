#include "model/TodayGridSnap.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A time as a failure shows it: "2024-01-09 10:15:00", or its status when it holds none.
std::string Text(const COleDateTime &time)
{
    switch (time.GetStatus()) {
    case COleDateTime::valid:
        return time.Format("%Y-%m-%d %H:%M:%S").Str();
    case COleDateTime::invalid:
        return "invalid";
    case COleDateTime::null:
        return "null";
    }
    return "unknown status";
}

// The same time (to the second, as times compare) with the same status; a failure shows both
// as text.
::testing::AssertionResult SameTime(const char *actualExpression, const char *expectedExpression,
                                    const COleDateTime &actual, const COleDateTime &expected)
{
    if (actual.GetStatus() == expected.GetStatus() && (!actual.IsValid() || actual == expected))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actualExpression << " is " << Text(actual) << ", expected "
                                         << Text(expected) << " (" << expectedExpression << ")";
}

COleDateTime At(int hour, int minute, int second)
{
    return COleDateTime(2024, 1, 9, hour, minute, second);
}

// The one snap of a queue item's time: the status bar during a drag and the drop or paste.
TEST(TodayGridSnapTest, SnapsOnlyInTheTodayTimescaleWithAGrid)
{
    struct Case
    {
        COleDateTime time;
        int timescale;
        int grid;
        int snapMinutes;
        COleDateTime snapped;
    };
    const Case cases[] = {
        {At(10, 14, 40), 0, 3, 15, At(10, 0, 0)},   // within the first interval: the full hour
        {At(10, 15, 0), 0, 3, 15, At(10, 0, 0)},    // the interval itself too
        {At(10, 16, 10), 0, 3, 15, At(10, 15, 0)},
        {At(10, 30, 0), 0, 3, 15, At(10, 30, 0)},
        {At(10, 59, 59), 0, 3, 15, At(10, 45, 0)},
        {At(10, 59, 59), 0, 3, 0, At(10, 59, 0)},   // no interval counts as one minute
        {At(10, 59, 59), 0, 0, 15, At(10, 59, 59)}, // grid off
        {At(10, 59, 59), 1, 3, 15, At(10, 59, 59)}, // Week
        {At(10, 59, 59), 2, 3, 15, At(10, 59, 59)}, // Month
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(Text(c.time) + " timescale " + std::to_string(c.timescale) + " grid " + std::to_string(c.grid)
                     + " by " + std::to_string(c.snapMinutes));
        EXPECT_PRED_FORMAT2(SameTime, TodayGridSnap::Snap(c.time, c.timescale, c.grid, c.snapMinutes), c.snapped);
    }
    // No time (the cursor outside the chart's time area) stays no time.
    COleDateTime none;
    none.SetStatus(COleDateTime::invalid);
    EXPECT_PRED_FORMAT2(SameTime, TodayGridSnap::Snap(none, 0, 3, 15), none);
}

// The start of a bar pressed on the chart snaps by the same rule and keeps its seconds.
TEST(TodayGridSnapTest, ABarStartGoesBackToTheIntervalAndKeepsTheSeconds)
{
    struct Case
    {
        COleDateTime start;
        int minutes;
        COleDateTime snapped;
    };
    const Case cases[] = {
        {At(10, 7, 0), 15, At(10, 0, 0)},   {At(10, 15, 0), 15, At(10, 0, 0)}, {At(10, 16, 0), 15, At(10, 15, 0)},
        {At(10, 30, 0), 15, At(10, 30, 0)}, {At(10, 44, 30), 15, At(10, 30, 30)}, {At(10, 1, 0), 1, At(10, 0, 0)},
        {At(10, 2, 0), 1, At(10, 2, 0)},    {At(10, 59, 0), 30, At(10, 30, 0)},   {At(10, 59, 59), 0, At(10, 59, 59)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(Text(c.start) + " by " + std::to_string(c.minutes));
        const COleDateTime snapped =
            TodayGridSnap::Snap(c.start, TodayGridSnap::TodayTimescale, 3, c.minutes, TodayGridSnap::Seconds::Keep);
        EXPECT_PRED_FORMAT2(SameTime, snapped, c.snapped);
    }
}

} // namespace
