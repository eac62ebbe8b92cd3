#include "BoardTestSupport.h"

#include "platform/gantt/GanttControl.h"
#include "platform/gantt/GanttModel.h"

#include <QTest>

// The control's events as they reach the view from real mouse input: selection, clicks on
// the chart, row heights, the length-change flags, and the press that records and snaps a
// bar's start.

TEST_F(BoardViewTest, SelectingABarSelectsItsRowAndHighlightsIt)
{
    const int first = AddOrder("SO1", 10, At(2024, 5, 15, 9), At(2024, 5, 15, 11));
    const int empty = AddOrder("SO2", 10, At(2024, 5, 15, 13), At(2024, 5, 15, 13));
    const COleDateTime before = COleDateTime::GetCurrentTime();
    QTest::mouseClick(Control(), Qt::LeftButton, {}, BarPoint(first));
    EXPECT_EQ(view.m_selectedBar, first);
    EXPECT_EQ(view.m_selectedRow, 0);
    EXPECT_EQ(view.m_chart.m_selectedBar, first);
    EXPECT_GE(view.m_selectedTime, before);
    const int firstStyle = view.m_chart.GetBlockStyle(first);
    EXPECT_EQ(view.m_highlightedStyle, firstStyle);
    const int highlighted = view.m_chart.GetStylePattern(firstStyle);
    EXPECT_NE(highlighted, 0);

    // An item without length keeps the old highlight, yet becomes the highlighted style.
    view.OnBarSelected(15, empty);
    EXPECT_EQ(view.m_chart.GetStylePattern(firstStyle), highlighted);
    EXPECT_EQ(view.m_highlightedStyle, view.m_chart.GetBlockStyle(empty));
    EXPECT_EQ(view.m_selectedBar, empty);
}

TEST_F(BoardViewTest, AClickOnTheChartTakesRowAndTimeOfThePressPoint)
{
    AddOrder("SO1", 10, At(2024, 5, 15, 9), At(2024, 5, 15, 10));
    const QPoint point = EmptyPoint();
    QTest::mouseClick(Control(), Qt::LeftButton, {}, point);
    EXPECT_EQ(view.m_selectedRow, 0);
    COleDateTime expected;
    ASSERT_TRUE(expected.ParseDateTime(view.m_chart.GetDateAtPoint(point.x(), point.y()).GetString()));
    EXPECT_EQ(view.m_selectedTime, expected);

    // Event 43 disables Cut; 42 leaves the states alone.
    view.m_canCut = true;
    view.OnChartClicked(42, "ignored", 5, 1);
    EXPECT_TRUE(view.m_canCut);
    view.OnChartClicked(43, "ignored", 5, 2);
    EXPECT_FALSE(view.m_canCut);

    // A point outside the time area gives no date: the time is invalid, not kept.
    view.m_downX = 2;
    view.m_downY = 2;
    view.OnChartClicked(42, "", 0, 1);
    EXPECT_FALSE(view.m_selectedTime.IsValid());
    EXPECT_EQ(view.m_selectedRow, -1);
}

TEST_F(BoardViewTest, ARowClickSelectsTheRowAtThePresentMoment)
{
    view.m_selectedTime = At(2000, 1, 1);
    const COleDateTime before = COleDateTime::GetCurrentTime();
    view.OnRowClicked(21, 0, 0);
    EXPECT_EQ(view.m_selectedRow, 0);
    EXPECT_GE(view.m_selectedTime, before);
}

TEST_F(BoardViewTest, ATallerRowGetsASmallerFont)
{
    const std::pair<int, int> cases[] = {{21, 85}, {30, 60}, {40, 45}, {50, 36}};
    for (const auto &[height, percent] : cases) {
        view.OnRowHeightChanged(0, height);
        EXPECT_EQ(view.m_chart.GetControl()->model().row(0).fontSize, percent) << height;
    }
    view.OnRowHeightChanged(0, 20);
    EXPECT_EQ(view.m_chart.GetControl()->model().row(0).fontSize, 36);
}

TEST_F(BoardViewTest, LengthChangeFlagsAreSetOnly)
{
    view.OnBarStretched(44, 0, "x");
    EXPECT_TRUE(view.m_event44Seen);
    EXPECT_FALSE(view.m_event48Seen);
    view.OnBarStretched(48, 0, "x");
    EXPECT_TRUE(view.m_event48Seen);
    view.OnBarStretched(44, 0, "x");
    EXPECT_TRUE(view.m_event44Seen && view.m_event48Seen);
}

namespace {

struct SnapCase
{
    const char *name;
    ViewMode viewMode;
    int timescale;
    int grid;
    COleDateTime start;
    COleDateTime snapped; // the start while the button is down
};

} // namespace

TEST_F(BoardViewTest, APressRecordsTheStartAndSnapsItInToday)
{
    const SnapCase cases[] = {
        {"10:07 by 15", ViewMode::OrdersByEngineer, 0, 3, At(2024, 5, 15, 10, 7), At(2024, 5, 15, 10, 0)},
        {"10:15 by 15", ViewMode::OrdersByEngineer, 0, 3, At(2024, 5, 15, 10, 15), At(2024, 5, 15, 10, 0)},
        {"10:16 by 15", ViewMode::OrdersByConfiguration, 0, 3, At(2024, 5, 15, 10, 16), At(2024, 5, 15, 10, 15)},
        {"seconds stay", ViewMode::OrdersByEngineer, 0, 3, At(2024, 5, 15, 10, 44, 30), At(2024, 5, 15, 10, 30, 30)},
        {"grid 6 gives a minute", ViewMode::OrdersByEngineer, 0, 6, At(2024, 5, 15, 10, 1), At(2024, 5, 15, 10, 0)},
        {"grid 6 keeps 10:02", ViewMode::OrdersByEngineer, 0, 6, At(2024, 5, 15, 10, 2), At(2024, 5, 15, 10, 2)},
        {"planned view snaps", ViewMode::PlannedActivitiesByConfiguration, 0, 2, At(2024, 5, 15, 10, 25), At(2024, 5, 15, 10, 20)},
        {"activities do not snap", ViewMode::ActivitiesByEngineer, 0, 3, At(2024, 5, 15, 10, 7), At(2024, 5, 15, 10, 7)},
        {"not Today", ViewMode::OrdersByEngineer, 1, 3, At(2024, 5, 15, 10, 7), At(2024, 5, 15, 10, 7)},
        {"grid 0", ViewMode::OrdersByEngineer, 0, 0, At(2024, 5, 15, 10, 7), At(2024, 5, 15, 10, 7)},
    };
    for (const SnapCase &c : cases) {
        Reset(ViewMode::OrdersByEngineer);
        doc.m_settings.grid = c.grid;
        frame.timescaleMode = c.timescale;
        const int bar = AddOrder("SO1", 10, c.start, c.start + COleDateTimeSpan(0, 2, 0, 0));
        frame.viewMode = c.viewMode;
        const QPoint point = BarPoint(bar);
        view.m_moveSaved = true;
        QTest::mousePress(Control(), Qt::LeftButton, {}, point);
        EXPECT_EQ(view.m_downStartText, c.start.FormatLocale()) << c.name;
        EXPECT_EQ(view.m_chart.GetBlockStart(bar), c.snapped.FormatLocale()) << c.name;
        QTest::mouseRelease(Control(), Qt::LeftButton, {}, point);
        EXPECT_EQ(frame.busy.Get(), 0) << c.name;
    }
}

TEST_F(BoardViewTest, APlainClickLeavesTheStartInEverySnappingMode)
{
    // Orders by engineer and by configuration, planned activities by configuration and by
    // object: a click that moved nothing shows the start from before the press again.
    for (ViewMode mode : {ViewMode::OrdersByEngineer, ViewMode::OrdersByConfiguration, ViewMode::PlannedActivitiesByConfiguration, ViewMode::PlannedActivitiesByObject}) {
        Reset(ViewMode::OrdersByEngineer);
        doc.m_settings.grid = 3;
        frame.timescaleMode = 0;
        const int bar = AddOrder("SO1", 10, At(2024, 5, 15, 10, 7), At(2024, 5, 15, 12));
        frame.viewMode = mode;
        QTest::mouseClick(Control(), Qt::LeftButton, {}, BarPoint(bar));
        EXPECT_EQ(view.m_chart.GetBlockStart(bar), At(2024, 5, 15, 10, 7).FormatLocale()) << "mode " << mode;
    }
    // A saved move keeps its start.
    Reset(ViewMode::OrdersByEngineer);
    doc.m_settings.grid = 3;
    const int bar = AddOrder("SO1", 10, At(2024, 5, 15, 10, 7), At(2024, 5, 15, 12));
    const QPoint point = BarPoint(bar);
    QTest::mousePress(Control(), Qt::LeftButton, {}, point);
    view.m_moveSaved = true;
    QTest::mouseRelease(Control(), Qt::LeftButton, {}, point);
    EXPECT_EQ(view.m_chart.GetBlockStart(bar), At(2024, 5, 15, 10, 0).FormatLocale());
}

TEST_F(BoardViewTest, APressOnEmptySpaceSelectsNoBar)
{
    const int bar = AddOrder("SO1", 10, At(2024, 5, 15, 9), At(2024, 5, 15, 10));
    QTest::mouseClick(Control(), Qt::LeftButton, {}, BarPoint(bar));
    ASSERT_EQ(view.m_selectedBar, bar);
    QTest::mouseClick(Control(), Qt::LeftButton, Qt::ShiftModifier, EmptyPoint());
    EXPECT_EQ(view.m_selectedBar, -1);
    EXPECT_EQ(frame.busy.Get(), 0);
}
