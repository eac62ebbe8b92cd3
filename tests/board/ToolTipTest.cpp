// Bar tooltips: the three field formatters, the field lists, the building of the lines
// and the hover logic driven by the view's timer.

#include "BoardTestSupport.h"

#include "board/CToolTipFormatter.h"
#include "model/CSpcPlan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

CServiceOrder SampleOrder()
{
    CServiceOrder order;
    order.orno = "SO1";
    order.ccfg = "CFG1";
    order.osta = 15;
    order.ordu = 2.5;
    order.ityn = 1;
    order.cwoc = "C1";
    order.ordt = COleDateTime::Null();
    return order;
}

CServiceActivity SampleActivity()
{
    CServiceActivity activity;
    activity.orno = "SO7";
    activity.acln = 2;
    activity.asln = 3;
    activity.dsca = "Repair";
    activity.asta = 10;
    activity.shownAddress.nama = "Depot";
    activity.pstm = At(2024, 5, 15, 9, 0);
    activity.activityPstm = At(2024, 5, 16, 9, 0);
    activity.dltm = COleDateTime::Null();
    return activity;
}

struct FieldRow
{
    int viewMode; // -1 order, -2 planned, else the activity table of that stored mode
    int id;
    std::string line;
};

} // namespace

TEST(ToolTipFormatter, EveryTableGivesLabelAndValueAndNothingPastItsRange)
{
    const CServiceOrder order = SampleOrder();
    const CServiceActivity activity = SampleActivity();
    CSpcPlan plan;
    plan.ccfg = "CFG1";
    plan.stat = 15;
    plan.adur = 0.25;
    const std::vector<FieldRow> rows = {
        {-1, 0, "Service Order : SO1"},
        {-1, 3, "Preferred Engineer : "},
        {-1, 11, "Status : Released"},
        {-1, 12, "Service Center : C1"},
        {-1, 16, "Interrupted : Yes"},
        {-1, 17, "Emergency : No"},
        {-1, 18, "Order Duration : 2.50"},
        {-1, 20, "Planned Start Time : "}, // a date that is not valid shows nothing
        {-1, 35, "Interrupt Code : "},
        {-1, 36, ""},
        {-1, -1, ""},
        {ToStored(ViewMode::ActivitiesByEngineer), 1, "Activity : 2"},
        {ToStored(ViewMode::ActivitiesByEngineer), 2, "Assignment Line : 3"},
        {ToStored(ViewMode::ActivitiesByObject), 2, "Description : Repair"},
        {ToStored(ViewMode::ActivitiesByEngineer), 26, std::string("Planned Start Time : ") + At(2024, 5, 15, 9, 0).FormatLocale().Str()},
        {ToStored(ViewMode::ActivitiesByObject), 25, std::string("Planned Start Time : ") + At(2024, 5, 16, 9, 0).FormatLocale().Str()},
        {ToStored(ViewMode::ActivitiesByEngineer), 32, "Object Location : Depot"},
        {ToStored(ViewMode::ActivitiesByObject), 31, "Object Location : Depot"},
        {ToStored(ViewMode::ActivitiesByEngineer), 38, "Downloaded Time : "},
        {ToStored(ViewMode::ActivitiesByEngineer), 39, "Accepted Time : "},
        {ToStored(ViewMode::ActivitiesByEngineer), 40, "Jobsheet Completion Time : "},
        {ToStored(ViewMode::ActivitiesByEngineer), 41, "Rejection Time : "},
        {ToStored(ViewMode::ActivitiesByOrder), 41, "Rejection Time : "},
        {ToStored(ViewMode::ActivitiesByEngineer), 42, ""},
        {ToStored(ViewMode::ActivitiesByObject), 37, ""},
        {-2, 0, "Configuration : CFG1"},
        {-2, 13, "Activity Duration : 0.25"},
        {-2, 20, "Status : Final"},
        {-2, 22, ""},
    };
    for (const FieldRow &row : rows) {
        CString line;
        if (row.viewMode == -1)
            line = CToolTipFormatter::FormatOrder(row.id, order, nullptr);
        else if (row.viewMode == -2)
            line = CToolTipFormatter::FormatPlanned(row.id, plan);
        else
            line = CToolTipFormatter::FormatActivity(row.id, activity, *ViewModeFromStored(row.viewMode));
        EXPECT_EQ(row.line, line.Str()) << "mode " << row.viewMode << " id " << row.id;
    }
}

TEST(ToolTipFormatter, FieldListsReadTwoDigitsAtATime)
{
    using Ids = std::vector<int>;
    EXPECT_EQ((Ids{3, 12}), CToolTipFormatter::ParseFieldList("0312"));
    EXPECT_EQ(Ids{}, CToolTipFormatter::ParseFieldList(""));
    EXPECT_EQ((Ids{0, 7}), CToolTipFormatter::ParseFieldList("ab7")) << "non-digits read 0, an odd tail is one id";
    EXPECT_EQ((Ids{4, 4}), CToolTipFormatter::ParseFieldList("0404"));
}

TEST_F(BoardViewTest, OrderDateComesFromTheChartListWhenTheRecordHasNone)
{
    CServiceOrder listed = SampleOrder();
    listed.ordt = At(2024, 5, 1, 0, 0);
    doc.m_chartOrders.AddOrder(listed);
    const CString line = view.FormatOrderToolTipField(10, SampleOrder());
    EXPECT_EQ(std::string("Order Date : ") + At(2024, 5, 1).FormatLocale().Str(), line.Str());
    CServiceOrder unknown = SampleOrder();
    unknown.orno = "SO9";
    EXPECT_EQ("Order Date : ", view.FormatOrderToolTipField(10, unknown).Str());
}

TEST_F(BoardViewTest, LinesFollowTheViewModesFieldListInItsColours)
{
    const int bar = AddOrder("SO1", 10, At(2024, 5, 15, 9), At(2024, 5, 15, 12));
    doc.m_settings.tobe = "0312";
    CToolTipLines lines;
    view.BuildToolTipLines(bar, lines);
    ASSERT_EQ(2, lines.m_lineCount);
    EXPECT_EQ("Preferred Engineer : ", lines.m_lines[0].Str());
    EXPECT_EQ("Service Center : ", lines.m_lines[1].Str());
    EXPECT_EQ(0xC0FFFF, lines.m_backColor);
    EXPECT_EQ(0x000000, lines.m_textColor);

    doc.m_settings.tobe = "";
    view.BuildToolTipLines(bar, lines);
    EXPECT_EQ(0, lines.m_lineCount);
    EXPECT_TRUE(lines.m_lines.empty());
}

TEST_F(BoardViewTest, HoverShowsTheBoxAfterTheTimerAndTheNextMove)
{
    doc.m_settings.tobe = "00";
    const int first = AddOrder("SO1", 10, At(2024, 5, 15, 9), At(2024, 5, 15, 11));
    const int second = AddOrder("SO2", 10, At(2024, 5, 15, 14), At(2024, 5, 15, 16));
    const QPoint a = BarPoint(first);
    const QPoint b = BarPoint(second);
    auto move = [&](QPoint p) { view.OnGanttMouseMove(0, 0, p.x(), p.y()); };

    move(a);
    EXPECT_FALSE(view.m_toolTip.IsShown()) << "the first move onto a bar only notes it";
    move(a + QPoint(1, 0));
    EXPECT_FALSE(view.m_toolTip.IsShown());
    EXPECT_NE(0u, view.m_hoverTimerId) << "resting on the bar starts the timer";
    view.HandleTimer(CPlandoraView::IDT_TOOLTIP_HOVER);
    EXPECT_FALSE(view.m_toolTip.IsShown()) << "the timer opens nothing while the cursor is off the bar";
    move(a + QPoint(2, 0));
    EXPECT_TRUE(view.m_toolTip.IsShown());
    EXPECT_EQ(a.x() + 2, view.m_hoverX);

    move(b);
    EXPECT_FALSE(view.m_toolTip.IsShown()) << "another bar hides the box and starts over";
    EXPECT_FALSE(view.m_hoverTimerFired);
    move(b + QPoint(1, 0));
    EXPECT_FALSE(view.m_toolTip.IsShown());

    move(EmptyPoint());
    EXPECT_FALSE(view.m_toolTip.IsShown());
    EXPECT_EQ(0u, view.m_hoverTimerId) << "leaving every bar kills the timer";
    EXPECT_EQ(-1, view.m_hoverBar);

    frame.flashCycle = 1;
    move(a);
    EXPECT_FALSE(view.m_toolTip.IsShown());
    move(a + QPoint(1, 0));
    EXPECT_TRUE(view.m_toolTip.IsShown()) << "in a flash cycle the second move opens the box at once";
    EXPECT_EQ(0, frame.busy.Get()) << "every move gives its busy level back";
}

TEST_F(BoardViewTest, HoverLeavesTheSelectedRowAlone)
{
    Reset(ViewMode::ActivitiesByEngineer);
    CServiceEmployee second;
    second.emno = "E2";
    view.m_chart.AddEngineerRow(second);
    CServiceActivity activity = SampleActivity();
    activity.emno = "E2";
    activity.pstm = At(2024, 5, 15, 9);
    activity.pftm = At(2024, 5, 15, 12);
    doc.m_chartActivities.AddActivity(activity);
    view.m_chart.AddActivityBarToRow(1, activity);
    const int bar = view.m_chart.m_currentBar;
    doc.m_settings.tabe = "0002";
    view.m_selectedRow = 0; // the planner's row A

    CToolTipLines lines;
    view.BuildToolTipLines(bar, lines);
    ASSERT_EQ(2, lines.m_lineCount);
    EXPECT_EQ("Service Order : SO7", lines.m_lines[0].Str());
    EXPECT_EQ(0, view.m_selectedRow) << "a paste still goes to the row the planner chose";
}
