#include "ChartTestSupport.h"

#include "model/CServiceActivity.h"
#include "model/CServiceEmployee.h"
#include "model/CServiceOrder.h"
#include "model/CSpcPlan.h"
#include "platform/afx/COleDateTimeSpan.h"
#include "platform/ui/CMenu.h"
#include "res/Resource.h"

#include <QPoint>

#include <string>
#include <vector>

namespace {

struct MenuItem
{
    int id;
    std::string text;
    bool checked;
    bool operator==(const MenuItem &other) const
    {
        return id == other.id && text == other.text && checked == other.checked;
    }
};

std::vector<MenuItem> Items(const CMenu &menu)
{
    std::vector<MenuItem> items;
    for (int position = 0; position < menu.GetMenuItemCount(); ++position) {
        const unsigned state = menu.GetMenuState(position, MF_BYPOSITION);
        items.push_back({menu.GetMenuItemID(position), menu.GetMenuString(position, MF_BYPOSITION).Str(),
                         (state & MF_CHECKED) != 0});
    }
    return items;
}

class ChartMenuBarsTest : public ChartTest
{
protected:
    void SetUp() override
    {
        ChartTest::SetUp();
        doc.m_settings.obdc = "0";
        doc.m_settings.abdc = "0";
        for (const char *code : {"E1", "E2"}) {
            CServiceEmployee engineer;
            engineer.emno = code;
            chart.AddEngineerRow(engineer);
        }
    }
    void TearDown() override { CMenu::SetTrackHook(nullptr); }

    int OrderBar(int row, const char *number, COleDateTime from, COleDateTime to)
    {
        CServiceOrder order;
        order.orno = number;
        order.osta = 10;
        order.pstm = from;
        order.pftm = to;
        chart.AddOrderBarToRow(row, order);
        return chart.m_currentBar;
    }

    std::vector<int> Collected()
    {
        std::vector<int> bars;
        for (POSITION pos = chart.m_menuBars.GetHeadPosition(); pos;)
            bars.push_back(chart.m_menuBars.GetNext(pos));
        return bars;
    }
};

// The clicked bar runs 10:00 to 12:00 on row 0.
TEST_F(ChartMenuBarsTest, BarsMeetingTheInterval)
{
    struct Case
    {
        const char *what;
        int fromHour, fromMinute, toHour, toMinute;
        bool listed;
    } cases[] = {
        {"ends where it starts", 9, 0, 10, 0, true},
        {"starts where it ends", 12, 0, 13, 0, false},
        {"inside", 10, 30, 11, 0, true},
        {"covering", 9, 0, 13, 0, true},
        {"before", 8, 0, 9, 59, false},
        {"overlapping the end", 11, 0, 12, 30, true},
    };
    for (const Case &c : cases) {
        Reset(ViewMode::OrdersByEngineer);
        CServiceEmployee engineer;
        engineer.emno = "E1";
        chart.AddEngineerRow(engineer);
        const int clicked = OrderBar(0, "CLICKED", Hour(10), Hour(12));
        const int other = OrderBar(0, "OTHER", Hour(c.fromHour, c.fromMinute), Hour(c.toHour, c.toMinute));
        chart.ClearMenuBars();
        EXPECT_TRUE(chart.CollectBarsInInterval(0, Hour(10), Hour(12)));
        const std::vector<int> expected = c.listed ? std::vector<int>{clicked, other} : std::vector<int>{clicked};
        EXPECT_EQ(expected, Collected()) << c.what;
    }
}

TEST_F(ChartMenuBarsTest, ListIsNotEmptiedAndOtherRowsStayOut)
{
    OrderBar(1, "ELSEWHERE", Hour(10), Hour(12));
    const int first = OrderBar(0, "A", Hour(10), Hour(12));
    EXPECT_FALSE(chart.CollectBarsInInterval(0, Hour(14), Hour(15)));
    EXPECT_TRUE(chart.CollectBarsInInterval(0, Hour(10), Hour(12)));
    EXPECT_TRUE(chart.CollectBarsInInterval(0, Hour(10), Hour(12)));
    EXPECT_EQ((std::vector<int>{first, first}), Collected());
    chart.ClearMenuBars();
    EXPECT_TRUE(Collected().empty());
}

TEST_F(ChartMenuBarsTest, OrderItemsThroughTheTrackHook)
{
    const int a = OrderBar(0, "SO1", Hour(10), Hour(12));
    const int b = OrderBar(0, "SO2", Hour(11), Hour(13));
    const int c = OrderBar(0, "SO3", Hour(9), Hour(11));
    chart.ClearMenuBars();
    ASSERT_TRUE(chart.CollectBarsInInterval(0, Hour(10), Hour(12)));
    CMenu menu;
    ASSERT_TRUE(menu.CreatePopupMenu());
    chart.AppendOrderMenuItems(&menu, b);
    EXPECT_EQ((std::vector<MenuItem>{{ID_FIRST_OVERLAP_BAR, "SO1", false},
                                     {ID_FIRST_OVERLAP_BAR + 1, "SO2", true},
                                     {ID_FIRST_OVERLAP_BAR + 2, "SO3", false}}),
              Items(menu));
    CMenu::SetTrackHook([](CMenu &shown, QPoint) { return shown.GetMenuItemID(2); });
    const int chosen = menu.TrackPopupMenu(TPM_RETURNCMD, 0, 0, nullptr);
    EXPECT_EQ(c, chart.GetMenuBar(chosen));
    EXPECT_EQ(a, chart.GetMenuBar(ID_FIRST_OVERLAP_BAR));
    for (int id : {ID_FIRST_OVERLAP_ITEM, ID_FIRST_OVERLAP_BAR + 3, 0, -1, ID_LAST_OVERLAP_ITEM})
        EXPECT_EQ(-1, chart.GetMenuBar(id)) << id;
}

TEST_F(ChartMenuBarsTest, ActivityAndPlannedTexts)
{
    frame.viewMode = ViewMode::ActivitiesByEngineer;
    CServiceActivity activity;
    activity.orno = "SO7";
    activity.acln = 20;
    activity.asln = 1;
    activity.pstm = Hour(10);
    activity.pftm = Hour(11);
    chart.m_currentRow = 0;
    chart.AddActivityBar(activity);
    const int bar = chart.m_currentBar;
    chart.ClearMenuBars();
    ASSERT_TRUE(chart.CollectBarsInInterval(0, Hour(10), Hour(11)));
    CMenu menu;
    ASSERT_TRUE(menu.CreatePopupMenu());
    chart.AppendActivityMenuItems(&menu, bar);
    EXPECT_EQ((std::vector<MenuItem>{{ID_FIRST_OVERLAP_BAR, "SO7/20", true}}), Items(menu));

    Reset(ViewMode::PlannedActivitiesByConfiguration);
    chart.AddPlainRow("Configuration", "CFG");
    CSpcPlan plan;
    plan.ccfg = "CFG";
    plan.crac = "ACT";
    plan.aseq = 3;
    plan.psct = Hour(10);
    plan.pfct = Hour(11);
    chart.m_currentRow = 0;
    chart.AddPlannedBar(plan);
    chart.ClearMenuBars();
    ASSERT_TRUE(chart.CollectBarsInInterval(0, Hour(10), Hour(11)));
    CMenu planned;
    ASSERT_TRUE(planned.CreatePopupMenu());
    chart.AppendPlannedMenuItems(&planned, -1);
    EXPECT_EQ((std::vector<MenuItem>{{ID_FIRST_OVERLAP_BAR, "CFG/ACT/3", false}}), Items(planned));
}

} // namespace
