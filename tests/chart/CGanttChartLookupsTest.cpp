#include "ChartTestSupport.h"

#include "model/CServiceActivity.h"
#include "model/CServiceEmployee.h"
#include "model/CServiceOrder.h"
#include "model/CSpcPlan.h"
#include "model/CodeLookup.h"
#include "model/ValueConversions.h"
#include "platform/afx/COleDateTimeSpan.h"

#include <random>
#include <vector>

namespace {

class ChartLookupsTest : public ChartTest
{
protected:
    void SetUp() override
    {
        ChartTest::SetUp();
        doc.m_settings.obdc = "0";
        doc.m_settings.abdc = "0";
        AddRows();
    }

    void AddRows()
    {
        for (const char *code : {"E1", "E2", "E3"}) {
            CServiceEmployee engineer;
            engineer.emno = code;
            chart.AddEngineerRow(engineer);
        }
    }

    int OrderBar(int row, const char *number, int hour = 8)
    {
        CServiceOrder order;
        order.orno = number;
        order.osta = 10;
        order.pstm = At(2024, 5, 15, hour);
        order.pftm = At(2024, 5, 15, hour + 1);
        chart.AddOrderBarToRow(row, order);
        return chart.m_currentBar;
    }

    static CServiceActivity Activity(const char *number, int line, int assignment, int hour = 8)
    {
        CServiceActivity activity;
        activity.orno = number;
        activity.acln = line;
        activity.asln = assignment;
        activity.asta = 10;
        activity.pstm = activity.activityPstm = At(2024, 5, 15, hour);
        activity.pftm = activity.activityPftm = At(2024, 5, 15, hour + 1);
        return activity;
    }

    int ActivityBar(int row, const char *number, int line, int assignment, int hour = 8)
    {
        chart.AddActivityBarToRow(row, Activity(number, line, assignment, hour));
        return chart.m_currentBar;
    }

    static CServiceOrder Order(const char *number)
    {
        CServiceOrder order;
        order.orno = number;
        return order;
    }

    std::vector<int> Twins(int count)
    {
        std::vector<int> bars;
        for (int index = 0; index < count; ++index)
            bars.push_back(chart.GetTwinBar(index));
        return bars;
    }

    // The same answers by reading every bar of the control.
    std::vector<int> WalkOrder(const CString &number)
    {
        std::vector<int> bars;
        for (int bar = 0; bar < chart.GetBlockCount(); ++bar) {
            if (WithoutTrailingBlanks(chart.GetBlockUser1(bar)) == WithoutTrailingBlanks(number))
                bars.push_back(bar);
        }
        return bars;
    }
    std::vector<int> WalkLine(const CString &number, long line, long assignment, bool withAssignment)
    {
        std::vector<int> bars;
        for (int bar : WalkOrder(number)) {
            if (StringToLong(chart.GetBlockUser2(bar)) != line)
                continue;
            if (withAssignment && StringToLong(chart.GetBlockUser4(bar)) != assignment)
                continue;
            bars.push_back(bar);
        }
        return bars;
    }
};

TEST_F(ChartLookupsTest, OrderOnTwoRowsGivesTheLowerBarFirst)
{
    OrderBar(0, "SO1");
    const int first = OrderBar(1, "SO2");
    const int second = OrderBar(2, "SO2");
    EXPECT_EQ(first, chart.FindOrderBar(Order("SO2")));
    ASSERT_EQ(2, chart.FindBarByOrder(Order("SO2")));
    EXPECT_EQ((std::vector<int>{first, second}), Twins(2));
    EXPECT_EQ(-1, chart.GetTwinBar(2));
}

TEST_F(ChartLookupsTest, KeysAndBlanks)
{
    OrderBar(0, "SO1  ");
    const int a1 = ActivityBar(0, "SO7", 10, 1);
    const int a2 = ActivityBar(1, "SO7", 10, 2);
    ActivityBar(1, "SO7", 20, 1);
    struct Case
    {
        const char *number;
        int found;
    } orders[] = {{"SO1", 0}, {"SO1   ", 0}, {" SO1", -1}, {"so1", -1}, {"SO", -1}};
    for (const Case &c : orders)
        EXPECT_EQ(c.found, chart.FindOrderBar(Order(c.number))) << "'" << c.number << "'";

    EXPECT_EQ(2, chart.FindBarByOrderLine(Activity("SO7 ", 10, 0)));
    EXPECT_EQ((std::vector<int>{a1, a2}), Twins(2));
    EXPECT_EQ(a2, chart.FindActivityBar(Activity("SO7", 10, 2)));
    EXPECT_EQ(-1, chart.FindActivityBar(Activity("SO7", 10, 3)));
    EXPECT_EQ(-1, chart.FindActivityBar(Activity(" SO7", 10, 1)));
}

TEST_F(ChartLookupsTest, EmptyChartFindsNothing)
{
    EXPECT_EQ(-1, chart.FindOrderBar(Order("SO1")));
    EXPECT_EQ(-1, chart.FindActivityBar(Activity("SO1", 10, 1)));
    EXPECT_EQ(0, chart.FindBarByOrder(Order("SO1")));
    EXPECT_EQ(0, chart.FindBarByOrderLine(Activity("SO1", 10, 1)));
    CSpcPlan plan;
    EXPECT_EQ(-1, chart.FindPlannedBarOnRow(0, plan));
}

TEST_F(ChartLookupsTest, PlannedBarOnlyOnItsRow)
{
    CSpcPlan plan;
    plan.ccfg = "CFG ";
    plan.crac = "ACT";
    plan.aseq = 3;
    plan.psct = At(2024, 5, 15, 8);
    plan.pfct = At(2024, 5, 15, 9);
    chart.m_currentRow = 1;
    chart.AddPlannedBar(plan);
    const int bar = chart.m_currentBar;
    plan.ccfg = "CFG";
    EXPECT_EQ(bar, chart.FindPlannedBarOnRow(1, plan));
    EXPECT_EQ(-1, chart.FindPlannedBarOnRow(0, plan));
    plan.aseq = 4;
    EXPECT_EQ(-1, chart.FindPlannedBarOnRow(1, plan));
}

// Hundreds of bars of one order all come back, in ascending order, past the old limit.
TEST_F(ChartLookupsTest, FourHundredBarsOfOneOrder)
{
    std::vector<int> expected;
    for (int line = 1; line <= 400; ++line)
        expected.push_back(ActivityBar(line % 3, "SO9", line, 1));
    ASSERT_EQ(400, chart.FindBarByOrder(Order("SO9")));
    EXPECT_EQ(expected, Twins(400));
    EXPECT_EQ(-1, chart.GetTwinBar(400));
    EXPECT_EQ(-1, chart.GetTwinBar(-1));
}

// After random adds, removals and resets every indexed look-up equals a full walk.
TEST_F(ChartLookupsTest, IndexAgreesWithAFullWalk)
{
    std::mt19937 random(20240515);
    const char *numbers[] = {"A", "B ", "C", " A", "D"};
    for (int step = 0; step < 600; ++step) {
        const int action = static_cast<int>(random() % 20);
        if (action == 0) {
            Reset(ViewMode::OrdersByEngineer);
            AddRows();
            continue;
        }
        if (action < 6 && chart.GetBlockCount() > 0) {
            chart.RemoveBar(static_cast<int>(random() % static_cast<unsigned>(chart.GetBlockCount())));
            continue;
        }
        ActivityBar(static_cast<int>(random() % 3), numbers[random() % 5], static_cast<int>(random() % 3),
                    static_cast<int>(random() % 3), 8 + static_cast<int>(random() % 5));
        if (step % 7 != 0)
            continue;
        for (const char *number : numbers) {
            const std::vector<int> all = WalkOrder(number);
            EXPECT_EQ(all.empty() ? -1 : all.front(), chart.FindOrderBar(Order(number)));
            EXPECT_EQ(static_cast<int>(all.size()), chart.FindBarByOrder(Order(number)));
            EXPECT_EQ(all, Twins(static_cast<int>(all.size())));
            for (int line = 0; line < 3; ++line) {
                const std::vector<int> lines = WalkLine(number, line, 0, false);
                EXPECT_EQ(static_cast<int>(lines.size()), chart.FindBarByOrderLine(Activity(number, line, 0)));
                EXPECT_EQ(lines, Twins(static_cast<int>(lines.size())));
                for (int assignment = 0; assignment < 3; ++assignment) {
                    const std::vector<int> exact = WalkLine(number, line, assignment, true);
                    EXPECT_EQ(exact.empty() ? -1 : exact.front(),
                              chart.FindActivityBar(Activity(number, line, assignment)));
                }
            }
        }
    }
}

} // namespace
