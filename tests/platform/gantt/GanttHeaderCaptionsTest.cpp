#include "platform/gantt/GanttControl.h"

#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

GanttTime may(int day, int hour = 0, int minute = 0, int second = 0)
{
    return GanttTimeMath::fromCivil(GanttCivil{2024, 5, day, hour, minute, second});
}

// Seven day columns in "Day 1, Day 2,..." under weeks in "...Week 2, Week 1", weeks from
// Monday; the scroll bar steps a column at a time.
class GanttHeaderCaptions : public ::testing::Test
{
protected:
    void SetUp() override
    {
        control.resize(1000, 200);
        GanttTimeScale &scale = control.scale();
        scale.setWeekStartDay(1);
        scale.setMajorUnit(GanttUnit::Week);
        scale.setMajorFormat(8);
        scale.setMinorUnit(GanttUnit::Day);
        scale.setMinorFormat(11);
        scale.setTicks(7);
        scale.setCount(1);
        control.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&control));
    }

    void ScrollOneColumn()
    {
        for (QScrollBar *bar : control.findChildren<QScrollBar *>()) {
            if (bar->orientation() == Qt::Horizontal)
                bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        }
    }
    std::vector<std::string> Captions(bool upper) const
    {
        std::vector<std::string> captions;
        const GanttHeaderCells cells = control.timeHeaderCells();
        for (const GanttHeaderCell &cell : upper ? cells.major : cells.minor)
            captions.push_back(cell.caption.toStdString());
        return captions;
    }

    GanttControl control;
};

// The counts run from the day of the chart's first date and down to the week of its last, so
// that a day keeps its number when the planner scrolls.
TEST_F(GanttHeaderCaptions, CountingCaptionsCountFromTheChartsDatesAndKeepTheirNumbersWhileScrolling)
{
    control.scale().setMinDate(may(1, 6, 53));
    control.scale().setMaxDate(may(31, 23, 59, 59));
    control.setScaleStart(may(6));
    using Texts = std::vector<std::string>;
    EXPECT_EQ(Captions(false), (Texts{"Day 6", "Day 7", "Day 8", "Day 9", "Day 10", "Day 11", "Day 12"}));
    EXPECT_EQ(Captions(true), (Texts{"Week 4"})); // 6 May; 31 May lies in the week of 27 May
    ScrollOneColumn();
    ASSERT_EQ(control.scale().start(), may(7));
    EXPECT_EQ(Captions(false), (Texts{"Day 7", "Day 8", "Day 9", "Day 10", "Day 11", "Day 12", "Day 13"}));
    EXPECT_EQ(Captions(true), (Texts{"Week 4", "Week 3"}));
}

// Without dates of its own the chart counts from the first date it was set to show, and
// scrolling keeps that.
TEST_F(GanttHeaderCaptions, WithoutChartDatesTheCountsRunFromTheStartLastSet)
{
    control.setScaleStart(may(6));
    using Texts = std::vector<std::string>;
    EXPECT_EQ(Captions(false), (Texts{"Day 1", "Day 2", "Day 3", "Day 4", "Day 5", "Day 6", "Day 7"}));
    ScrollOneColumn();
    ASSERT_EQ(control.scale().start(), may(7));
    EXPECT_EQ(Captions(false), (Texts{"Day 2", "Day 3", "Day 4", "Day 5", "Day 6", "Day 7", "Day 8"}));
    EXPECT_EQ(Captions(true), (Texts{"Week 1", "Week 0"})); // down to the week of 12 May, the period's last day
}

} // namespace
