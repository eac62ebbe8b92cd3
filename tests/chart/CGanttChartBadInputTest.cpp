#include "ChartTestSupport.h"

#include "chart/ChartDateText.h"
#include "model/CPriorityTimeScale.h"
#include "model/CServiceActivity.h"
#include "model/CServiceEmployee.h"
#include "model/CSpcPlan.h"
#include "platform/gantt/GanttCallError.h"

namespace {

class ChartBadInputTest : public ChartTest
{
protected:
    void SetUp() override
    {
        ChartTest::SetUp();
        CServiceEmployee engineer;
        engineer.emno = "E1";
        chart.AddEngineerRow(engineer);
    }
};

TEST_F(ChartBadInputTest, ARefusedTimescaleRaisesAndLeavesRedrawOn)
{
    doc.m_settings.cvma = 9; // no such unit: the control refuses (no ticks now shows one column)
    doc.m_settings.cvst = At(2024, 5, 1);
    EXPECT_THROW(chart.ApplyTimescale(5), GanttCallError);
    EXPECT_TRUE(chart.GetControl()->autoRedraw());
}

TEST_F(ChartBadInputTest, ABarIndexOutOfRangeRaisesAndLeavesRedrawOn)
{
    CServiceActivity activity;
    EXPECT_THROW(chart.GetActivityFromBar(7, activity), GanttCallError);
    EXPECT_THROW(chart.RelayoutRowLanes(0, "", "", 9, COleDateTime(), COleDateTime()), GanttCallError);
    EXPECT_TRUE(chart.GetControl()->autoRedraw());
}

TEST_F(ChartBadInputTest, NonNumericUserTextsReadAsZero)
{
    frame.viewMode = ViewMode::ActivitiesByObject;
    chart.SetBlockCount(1);
    chart.SetStyleCount(3);
    chart.SetBlockData(0, 0, ChartDateText::ToText(At(2024, 5, 1, 8)), ChartDateText::ToText(At(2024, 5, 1, 9)), "", 2,
                       0, "O1", "line", "", "x7");
    CServiceActivity activity;
    chart.GetActivityFromBar(0, activity);
    EXPECT_EQ(0, activity.acln);
    EXPECT_EQ(0, activity.asln);
    EXPECT_EQ(At(2024, 5, 1, 8), activity.activityPstm);
}

// The walk over all bars gives each bar the look that reading it back one by one gives.
TEST_F(ChartBadInputTest, RecolourAllBarsMatchesRestylingEachBar)
{
    CPriorityTimeScale scale;
    scale.threshold = 1e9;
    doc.m_priorityTimeScales.AddTimeScale(scale);
    doc.m_settings.cpts = "\x01" "1000000000.00\x02" "4660\x01";
    for (int crla : {0, 1}) {
        for (ViewMode mode : {ViewMode::ActivitiesByEngineer, ViewMode::ActivitiesByObject}) {
            SCOPED_TRACE(testing::Message() << "crla " << crla << " mode " << mode);
            Reset(mode);
            CServiceEmployee engineer;
            engineer.emno = "E1";
            chart.AddEngineerRow(engineer);
            doc.m_settings.crla = 0;
            doc.m_chartActivities.RemoveAll();
            for (int line = 1; line <= 4; ++line) {
                CServiceActivity activity;
                activity.orno = "O1";
                activity.acln = line;
                activity.asln = line % 2;
                activity.asta = 5 * line;
                activity.acdu = 1;
                activity.pstm = At(2024, 5, line, 8);
                activity.pftm = At(2024, 5, line, 9);
                activity.activityPstm = activity.pstm;
                activity.activityPftm = activity.pftm;
                activity.dltm = line == 2 ? At(2024, 4, 1) : COleDateTime::Null();
                if (line != 3) { // line 3 keeps valid zero actual times, which the bar's dates replace
                    activity.astm = COleDateTime::Null();
                    activity.aftm = COleDateTime::Null();
                }
                chart.AddActivityBar(activity);
                activity.asta = 10; // the document has moved on since the bars were drawn
                doc.m_chartActivities.AddActivity(activity);
            }
            doc.m_settings.crla = crla;
            chart.RecolourAllBars(mode);
            std::vector<GanttStyle> walked;
            for (int bar = 0; bar < chart.GetBlockCount(); ++bar)
                walked.push_back(StyleOf(bar));
            for (int bar = 0; bar < chart.GetBlockCount(); ++bar) {
                CServiceActivity activity;
                chart.GetActivityFromBar(bar, activity);
                chart.UpdateActivityBarStyle(bar, activity);
                EXPECT_EQ(walked[static_cast<std::size_t>(bar)].color, StyleOf(bar).color) << bar;
                EXPECT_EQ(walked[static_cast<std::size_t>(bar)].barType, StyleOf(bar).barType) << bar;
            }
            EXPECT_EQ(crla == 1 ? 4660u : static_cast<GanttColor>(doc.m_settings.cplo), walked[0].color);
        }
    }
}

} // namespace
