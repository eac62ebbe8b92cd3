#include "BoardOpsTestSupport.h"

#include "chart/ChartDateText.h"
#include "model/CTimeInterval.h"

#include <QAbstractSlider>
#include <QScrollBar>

// The calendar blocks of the periods the planner scrolls to: each part of a window is
// read once, whatever the way it comes into view.

namespace {

CString Text(const COleDateTime &date)
{
    return ChartDateText::ToText(date);
}

} // namespace

class CalendarWindowTest : public BoardOpsTest
{
protected:
    void SetUp() override
    {
        BoardOpsTest::SetUp();
        // The window of the view-mode load: 2 to 28 May.
        doc.m_loadedIntervals.InsertSorted(CTimeInterval(At(2024, 5, 2), At(2024, 5, 28)));
        reads.clear();
    }

    int Scroll(const COleDateTime &date, int code)
    {
        const std::size_t before = reads.size();
        view.m_chart.SetScaleStart(0, Text(date));
        view.OnTimescaleScrolled(Text(date), 1, code);
        return static_cast<int>(reads.size() - before);
    }
};

TEST_F(CalendarWindowTest, TwoScrollsIntoOnePeriodLoadItsCalendarsOnce)
{
    // Later, to the loaded window's end: the load days after the new first visible date.
    ASSERT_EQ(2, Scroll(At(2024, 5, 28), 1));
    EXPECT_EQ(At(2024, 5, 28), reads[0].from);
    EXPECT_EQ(At(2024, 6, 10), reads[0].to);
    EXPECT_EQ(0, Scroll(At(2024, 5, 28, 12), 1));
    EXPECT_EQ(0, Scroll(At(2024, 5, 30), 3));
    // Back and then a jump into the same period.
    EXPECT_EQ(0, Scroll(At(2024, 5, 20), 0));
    EXPECT_EQ(0, Scroll(At(2024, 5, 25), 4));
    // The loaded periods are one again.
    EXPECT_EQ(1, doc.m_loadedIntervals.GetCount());
    EXPECT_TRUE(NoPeriodReadTwice());
}

TEST_F(CalendarWindowTest, EachScrollCodeLoadsOnlyTheUncoveredPartOfItsWindow)
{
    struct Case
    {
        const char *name;
        COleDateTime date;
        int code;
        COleDateTime from;
        COleDateTime to;
    };
    // The chart shows a day (12 columns of 2 hours): a window that ends before the shown
    // day's end runs on to it.
    const Case cases[] = {
        {"a line earlier", At(2024, 4, 30), 0, At(2024, 4, 17), At(2024, 5, 1)},
        {"a page earlier", At(2024, 4, 30), 2, At(2024, 4, 17), At(2024, 5, 1)},
        {"a page back onto the horizon start", At(2024, 1, 1), 2, At(2024, 1, 1), At(2024, 1, 2)},
        {"a line later", At(2024, 5, 30), 1, At(2024, 5, 30), At(2024, 6, 12)},
        {"a page later", At(2024, 5, 30), 3, At(2024, 5, 30), At(2024, 6, 12)},
        {"a jump", At(2024, 8, 1), 4, At(2024, 7, 19), At(2024, 8, 14)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        doc.m_loadedIntervals.RemoveAll();
        doc.m_loadedIntervals.InsertSorted(CTimeInterval(At(2024, 5, 2), At(2024, 5, 28)));
        reads.clear();
        ASSERT_EQ(2, Scroll(c.date, c.code));
        EXPECT_EQ(c.from, reads.at(0).from);
        EXPECT_EQ(c.to, reads.at(0).to);
        EXPECT_EQ(frame.busy.Get(), 0);
    }
}

TEST_F(CalendarWindowTest, NothingLoadsAtTheHorizonOrOutsideTheEngineerViews)
{
    // Earlier while already at the horizon start, its first day loaded as the scroll that
    // reached it left it; later at its end.
    doc.m_loadedIntervals.InsertSorted(CTimeInterval(At(2024, 1, 1), At(2024, 1, 3)));
    EXPECT_EQ(0, Scroll(At(2024, 1, 1), 0));
    EXPECT_EQ(0, Scroll(At(2024, 12, 31), 1));
    // Configuration, object and planned views show no calendars.
    for (ViewMode mode : {ViewMode::OrdersByConfiguration, ViewMode::ActivitiesByObject, ViewMode::PlannedActivitiesByConfiguration, ViewMode::PlannedActivitiesByObject}) {
        frame.viewMode = mode;
        EXPECT_EQ(0, Scroll(At(2024, 8, 1), 4)) << mode;
    }
    frame.viewMode = ViewMode::OrdersByEngineer;
    // An unknown code and a date that does not parse load nothing.
    EXPECT_EQ(0, Scroll(At(2024, 8, 1), 5));
    view.OnTimescaleScrolled("no date", 1, 4);
    EXPECT_TRUE(reads.empty());
}

TEST_F(CalendarWindowTest, AScrollHoldsTheFrameBusyWhileItLoads)
{
    int busyDuringRead = -1;
    view.m_chart.SetCalendarReader([&](const CString &, CCalendarLineList &, const COleDateTime &,
                                       const COleDateTime &) {
        busyDuringRead = frame.busy.Get();
        return 1;
    });
    Scroll(At(2024, 8, 1), 4);
    EXPECT_EQ(1, busyDuringRead);
    EXPECT_EQ(0, frame.busy.Get());
}

TEST_F(CalendarWindowTest, AGapWhoseCalendarsCannotBeReadIsReadAgainLater)
{
    int failures = 1;
    view.m_chart.SetCalendarReader([&](const CString &code, CCalendarLineList &, const COleDateTime &from,
                                       const COleDateTime &to) {
        reads.push_back({code.Str(), from, to});
        return failures-- > 0 ? 0 : 1;
    });
    Scroll(At(2024, 8, 1), 4);
    EXPECT_EQ(1, doc.m_loadedIntervals.GetCount());
    reads.clear();
    EXPECT_EQ(2, Scroll(At(2024, 8, 1), 4));
    EXPECT_EQ(2, doc.m_loadedIntervals.GetCount());
}

TEST_F(CalendarWindowTest, TheControlsOwnScrollingReachesTheView)
{
    // Scroll the control's own bar one line at a time past the loaded window's end.
    view.m_chart.SetScaleStart(0, Text(At(2024, 5, 26)));
    QScrollBar *bar = nullptr;
    for (QScrollBar *candidate : view.m_chart.GetControl()->findChildren<QScrollBar *>()) {
        if (candidate->orientation() == Qt::Horizontal)
            bar = candidate;
    }
    ASSERT_NE(bar, nullptr);
    for (int step = 0; step < 60 && reads.empty(); ++step)
        bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    ASSERT_FALSE(reads.empty());
    const std::size_t first = reads.size();
    for (int step = 0; step < 3; ++step)
        bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(first, reads.size());
    EXPECT_TRUE(NoPeriodReadTwice());
}

TEST_F(CalendarWindowTest, TheWindowAroundTheFirstVisibleDateIsLoadedGapByGap)
{
    // The chart's own window: half the load days before, one and a half after.
    view.m_chart.SetScaleStart(0, Text(At(2024, 5, 30)));
    view.LoadCalendarsForWindow();
    ASSERT_EQ(2, static_cast<int>(reads.size()));
    EXPECT_EQ(At(2024, 5, 28), reads[0].from);
    reads.clear();
    view.LoadCalendarsForWindow();
    EXPECT_TRUE(reads.empty());
}
