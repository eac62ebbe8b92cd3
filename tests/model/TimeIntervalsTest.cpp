#include "model/TimeIntervals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

namespace {

using Hours = std::pair<int, int>;

COleDateTime At(int hour)
{
    return COleDateTime(2024, 5, 6, 0, 0, 0) + COleDateTimeSpan(0, hour, 0, 0);
}

CTimeIntervalList ListOf(std::initializer_list<Hours> intervals)
{
    CTimeIntervalList list;
    for (const auto &[from, to] : intervals)
        list.AddTail(CTimeInterval(At(from), At(to)));
    return list;
}

std::vector<Hours> HoursOf(const CTimeIntervalList &list)
{
    std::vector<Hours> hours;
    const COleDateTime base = At(0);
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        const CTimeInterval &interval = list.GetNext(pos);
        hours.emplace_back(static_cast<int>(std::lround((interval.from - base).GetTotalHours())),
                           static_cast<int>(std::lround((interval.to - base).GetTotalHours())));
    }
    return hours;
}

} // namespace

TEST(CTimeIntervalList, InsertSortedPlacesBeforeTheFirstLaterInterval)
{
    struct Case
    {
        Hours inserted;
        std::vector<Hours> expected;
    };
    const Case cases[] = {
        {{8, 9}, {{8, 9}, {10, 11}, {12, 13}}},
        {{11, 12}, {{10, 11}, {11, 12}, {12, 13}}},
        {{14, 15}, {{10, 11}, {12, 13}, {14, 15}}},
        {{9, 11}, {{10, 11}, {9, 11}, {12, 13}}}, // overlapping: not before its neighbour
    };
    for (const Case &c : cases) {
        CTimeIntervalList list = ListOf({{10, 11}, {12, 13}});
        list.InsertSorted(CTimeInterval(At(c.inserted.first), At(c.inserted.second)));
        EXPECT_EQ(HoursOf(list), c.expected) << c.inserted.first;
    }
    CTimeIntervalList empty;
    empty.InsertSorted(CTimeInterval(At(1), At(2)));
    EXPECT_EQ(HoursOf(empty), (std::vector<Hours>{{1, 2}}));
}

TEST(CTimeIntervalList, MergeAdjacentJoinsOnlyTouchingIntervals)
{
    struct Case
    {
        std::vector<Hours> input;
        std::vector<Hours> expected;
    };
    const Case cases[] = {
        {{{8, 9}, {9, 10}, {11, 12}}, {{8, 10}, {11, 12}}},
        {{{8, 9}, {9, 10}, {10, 12}}, {{8, 12}}},
        {{{8, 10}, {9, 11}}, {{8, 10}, {9, 11}}},
        {{{8, 9}}, {{8, 9}}},
    };
    for (const Case &c : cases) {
        CTimeIntervalList list;
        for (const Hours &h : c.input)
            list.AddTail(CTimeInterval(At(h.first), At(h.second)));
        list.MergeAdjacent();
        EXPECT_EQ(HoursOf(list), c.expected);
    }
}

TEST(TimeIntervals, GetFreeIntervalsGivesTheUncoveredParts)
{
    struct Case
    {
        const char *what;
        Hours period;
        std::vector<Hours> covered;
        std::vector<Hours> expected;
    };
    const Case cases[] = {
        {"gaps before and between", {8, 18}, {{9, 10}, {12, 20}}, {{8, 9}, {10, 12}}},
        {"nothing covered", {8, 18}, {}, {{8, 18}}},
        {"covered interval reaching past the period", {8, 10}, {{7, 12}, {13, 14}}, {}},
        {"nested in one interval", {9, 10}, {{8, 12}}, {}},
        {"touching intervals", {8, 12}, {{8, 9}, {9, 10}}, {{10, 12}}},
        {"rest after the last interval", {8, 12}, {{9, 10}}, {{8, 9}, {10, 12}}},
        {"interval wholly before", {8, 12}, {{1, 2}, {10, 11}}, {{8, 10}, {11, 12}}},
        {"interval after the period", {8, 10}, {{11, 12}}, {{8, 10}}},
        {"reversed period", {12, 8}, {{9, 10}}, {{8, 9}, {10, 12}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        CTimeIntervalList covered;
        for (const Hours &h : c.covered)
            covered.AddTail(CTimeInterval(At(h.first), At(h.second)));
        CTimeIntervalList output = ListOf({{0, 1}});
        GetFreeIntervals(At(c.period.first), At(c.period.second), covered, output, At(0), At(24));
        EXPECT_EQ(HoursOf(output), c.expected);
    }
}

TEST(TimeIntervals, GetFreeIntervalsMovesEndsOutsideTheWindow)
{
    CTimeIntervalList output;
    GetFreeIntervals(At(-5), At(30), CTimeIntervalList(), output, At(6), At(20));
    EXPECT_EQ(HoursOf(output), (std::vector<Hours>{{6, 20}}));
}

TEST(TimeIntervals, GetTimeWindowPerMode)
{
    const COleDateTime windowStart = At(0);
    const COleDateTime windowEnd = At(24 * 10);
    const COleDateTime date = At(24 * 3 + 9);
    struct Case
    {
        int mode;
        int before;
        int after;
        COleDateTime from;
        COleDateTime to;
    };
    const Case cases[] = {
        {0, 1, 2, At(24 * 2 + 9), At(24 * 5 + 9)},
        {0, 5, 20, windowStart, windowEnd},
        {0, -3, -1, date, date},
        {1, 2, 0, At(24 * 1 + 9), date},
        {1, 7, 0, windowStart, date},
        {2, 0, 2, date, At(24 * 5 + 9)},
        {2, 0, 9, date, windowEnd},
    };
    for (const Case &c : cases) {
        COleDateTime from, to;
        EXPECT_EQ(GetTimeWindow(date, c.mode, c.before, c.after, from, to, windowStart, windowEnd), 1);
        EXPECT_EQ(from, c.from) << c.mode << "/" << c.before << "/" << c.after;
        EXPECT_EQ(to, c.to) << c.mode << "/" << c.before << "/" << c.after;
    }

    // A date before the window start in mode 1 gives a period that runs backwards.
    COleDateTime from, to;
    GetTimeWindow(At(-30), 1, 1, 0, from, to, windowStart, windowEnd);
    EXPECT_EQ(from, windowStart);
    EXPECT_EQ(to, At(-30));

    from = to = At(5);
    EXPECT_EQ(GetTimeWindow(date, 3, 1, 1, from, to, windowStart, windowEnd), 0);
    EXPECT_EQ(from, At(5));
}

TEST(TimeIntervals, FindEnclosingInterval)
{
    const CTimeIntervalList list = ListOf({{8, 10}, {12, 16}});
    struct Case
    {
        Hours period;
        int expected;
    };
    const Case cases[] = {{{8, 10}, 0}, {{13, 14}, 0}, {{9, 13}, 1}, {{7, 9}, 1}, {{16, 17}, 1}};
    for (const Case &c : cases)
        EXPECT_EQ(FindEnclosingInterval(At(c.period.first), At(c.period.second), list), c.expected) << c.period.first;
    EXPECT_EQ(FindEnclosingInterval(At(1), At(2), CTimeIntervalList()), 1);
}
