#include "ChartTestSupport.h"

#include "chart/ChartDateText.h"
#include "model/CServiceActivity.h"
#include "model/CServiceEmployee.h"
#include "model/CServiceOrder.h"
#include "model/CSpcPlan.h"
#include "tests/support/TestEnvironment.h"

#include <functional>
#include <optional>
#include <set>

namespace {

const COleDateTime PlannedStart = At(2024, 5, 15, 8);
const COleDateTime PlannedEnd = At(2024, 5, 15, 10);
const COleDateTime ActualStart = At(2024, 5, 15, 9);
const COleDateTime ActualEnd = At(2024, 5, 15, 11);
const COleDateTime OwnStart = At(2024, 5, 16, 8);
const COleDateTime OwnEnd = At(2024, 5, 16, 12);
const COleDateTime MovedStart = At(2024, 5, 20, 7);
const COleDateTime MovedEnd = At(2024, 5, 20, 9, 30);

CServiceOrder Order(const char *number, bool actual)
{
    CServiceOrder order;
    order.orno = number;
    order.emno = "E1";
    order.osta = 10;
    order.ordu = 1.5;
    order.pstm = PlannedStart;
    order.pftm = PlannedEnd;
    order.astm = actual ? ActualStart : COleDateTime::Null();
    order.aftm = actual ? ActualEnd : COleDateTime::Null();
    order.stna = "Sold To";
    order.name = "City";
    return order;
}

CServiceActivity Activity(const char *number, int line, int assignment, bool actual)
{
    CServiceActivity activity;
    activity.orno = number;
    activity.acln = line;
    activity.asln = assignment;
    activity.asta = 10;
    activity.dsca = "Description";
    activity.acdu = 2;
    activity.pstm = PlannedStart;
    activity.pftm = PlannedEnd;
    activity.astm = actual ? ActualStart : COleDateTime::Null();
    activity.aftm = actual ? ActualEnd : COleDateTime::Null();
    activity.activityPstm = OwnStart;
    activity.activityPftm = OwnEnd;
    return activity;
}

class ChartBarsTest : public ChartTest
{
protected:
    void SetUp() override
    {
        ChartTest::SetUp();
        ResetRows(ViewMode::OrdersByEngineer);
    }

    // A reset that rebuilds the rows, then the two engineer rows again.
    void ResetRows(ViewMode mode)
    {
        Reset(mode);
        CServiceEmployee engineer;
        engineer.emno = "E1";
        chart.AddEngineerRow(engineer);
        engineer.emno = "E2";
        chart.AddEngineerRow(engineer);
    }

    void ExpectBar(int bar, const COleDateTime &start, const COleDateTime &end)
    {
        EXPECT_EQ(start, ChartDateText::FromText(chart.GetBlockStart(bar)));
        EXPECT_EQ(end, ChartDateText::FromText(chart.GetBlockEnd(bar)));
    }

    void Move(int bar)
    {
        chart.SetBlockStart(bar, ChartDateText::ToText(MovedStart));
        chart.SetBlockEnd(bar, ChartDateText::ToText(MovedEnd));
    }
};

// Which pair an order bar shows and which pair its read-back fills.
TEST_F(ChartBarsTest, OrderBarDatesFollowModeActualTimesAndPlannedProgress)
{
    enum Pair { PlannedPair, ActualPair };
    struct Case
    {
        ViewMode mode;
        bool actual;
        bool plannedProgress;
        Pair shown;
    } cases[] = {
        {ViewMode::OrdersByEngineer, true, false, ActualPair},  {ViewMode::OrdersByEngineer, true, true, PlannedPair}, {ViewMode::OrdersByEngineer, false, false, PlannedPair},
        {ViewMode::OrdersByConfiguration, true, false, PlannedPair},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " actual " << c.actual << " flag " << c.plannedProgress);
        ResetRows(c.mode);
        frame.plannedProgress = c.plannedProgress;
        doc.m_chartOrders.RemoveAll();
        CServiceOrder order = Order("O1", c.actual);
        doc.m_chartOrders.AddOrder(order);
        chart.AddOrderBarToRow(1, order);
        ASSERT_EQ(1, chart.GetBlockCount());
        EXPECT_EQ(1, chart.GetBlockRow(0));
        ExpectBar(0, c.shown == ActualPair ? ActualStart : PlannedStart, c.shown == ActualPair ? ActualEnd : PlannedEnd);
        Move(0);
        CServiceOrder back;
        chart.GetOrderFromBar(0, back);
        EXPECT_EQ("O1", back.orno);
        EXPECT_EQ(MovedStart, c.shown == ActualPair ? back.astm : back.pstm);
        EXPECT_EQ(MovedEnd, c.shown == ActualPair ? back.aftm : back.pftm);
        EXPECT_EQ("O1", chart.GetBlockUser1(0));
        EXPECT_EQ("E1", chart.GetBlockUser2(0));
        EXPECT_EQ("1.50", chart.GetBlockUser4(0));
    }
    frame.plannedProgress = false;
}

TEST_F(ChartBarsTest, AnOrderWithoutActualFinishShowsAndReadsBackThePlannedPair)
{
    CServiceOrder order = Order("O1", true);
    order.aftm = COleDateTime::Null();
    doc.m_chartOrders.AddOrder(order);
    chart.AddOrderBar(order);
    ExpectBar(0, PlannedStart, PlannedEnd);
    Move(0);
    CServiceOrder back;
    chart.GetOrderFromBar(0, back);
    EXPECT_EQ(MovedStart, back.pstm);
    EXPECT_EQ(ActualStart, back.astm);
}

TEST_F(ChartBarsTest, ActivityBarDatesFollowModeAdderAndActualTimes)
{
    enum Pair { Assignment, Actual, Own };
    struct Case
    {
        ViewMode mode;
        bool actual;
        bool plannedProgress;
        bool givenRow;
        Pair shown;
    } cases[] = {
        {ViewMode::ActivitiesByEngineer, true, false, false, Actual},     {ViewMode::ActivitiesByEngineer, true, true, false, Assignment}, {ViewMode::ActivitiesByEngineer, false, false, false, Assignment},
        {ViewMode::ActivitiesByOrder, false, false, true, Own},        {ViewMode::ActivitiesByOrder, true, false, true, Actual},     {ViewMode::ActivitiesByObject, false, false, false, Own},
        {ViewMode::ActivitiesByObject, true, false, false, Own},        {ViewMode::ActivitiesByEngineer, false, false, true, Own},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " actual " << c.actual << " flag " << c.plannedProgress
                                        << " given row " << c.givenRow);
        ResetRows(c.mode);
        frame.plannedProgress = c.plannedProgress;
        doc.m_chartActivities.RemoveAll();
        CServiceActivity activity = Activity("O1", 10, 3, c.actual);
        doc.m_chartActivities.AddActivity(activity);
        if (c.givenRow)
            chart.AddActivityBarToRow(1, activity);
        else
            chart.AddActivityBar(activity);
        ASSERT_EQ(1, chart.GetBlockCount());
        EXPECT_EQ(1, chart.m_currentRow);
        const COleDateTime start = c.shown == Actual ? ActualStart : c.shown == Own ? OwnStart : PlannedStart;
        const COleDateTime end = c.shown == Actual ? ActualEnd : c.shown == Own ? OwnEnd : PlannedEnd;
        ExpectBar(0, start, end);
        EXPECT_EQ("10", chart.GetBlockUser2(0));
        EXPECT_EQ("3", chart.GetBlockUser4(0));
        if (c.givenRow)
            continue; // the read-back follows the current-row adder's rule
        Move(0);
        CServiceActivity back;
        chart.GetActivityFromBar(0, back);
        EXPECT_EQ("Description", back.dsca);
        const COleDateTime &readStart = c.shown == Actual ? back.astm : c.shown == Own ? back.activityPstm : back.pstm;
        EXPECT_EQ(MovedStart, readStart);
    }
    frame.plannedProgress = false;
}

TEST_F(ChartBarsTest, ActivityReadBackInActivitiesByObjectFindsTheActivityWithoutAssignmentLine)
{
    ResetRows(ViewMode::ActivitiesByObject);
    CServiceActivity activity = Activity("O1", 10, 0, false);
    doc.m_chartActivities.AddActivity(activity);
    chart.AddActivityBar(activity);
    CServiceActivity back;
    chart.GetActivityFromBar(0, back);
    EXPECT_EQ("Description", back.dsca);
    EXPECT_EQ("0", chart.GetBlockUser4(0));
}

TEST_F(ChartBarsTest, PlannedBarsAndItemsWithoutStart)
{
    ResetRows(ViewMode::PlannedActivitiesByConfiguration);
    CSpcPlan plan;
    plan.ccfg = "CFG ";
    plan.crac = "ACT";
    plan.aseq = 4;
    plan.adur = 2.25;
    plan.stat = 5;
    plan.dsca = "Plan";
    plan.psct = PlannedStart;
    plan.pfct = COleDateTime::Null();
    doc.m_plannedActivities.AddPlan(plan);
    chart.AddPlannedBar(plan);
    ASSERT_EQ(1, chart.GetBlockCount());
    ExpectBar(0, PlannedStart, PlannedStart); // no finish: from the start to the start
    EXPECT_EQ("2.25", chart.GetBlockUser4(0));
    EXPECT_EQ("Plan", StyleOf(0).label.toStdString());
    Move(0);
    CSpcPlan back;
    chart.GetPlannedFromBar(0, back);
    EXPECT_EQ("Plan", back.dsca);
    EXPECT_EQ(MovedStart, back.psct);

    plan.psct = COleDateTime::Null();
    chart.AddPlannedBar(plan);
    EXPECT_EQ(1, chart.GetBlockCount());
    EXPECT_EQ(3, chart.GetStyleCount());
    EXPECT_EQ(3, chart.m_styleCount);
}

TEST_F(ChartBarsTest, ARecordMissingFromTheListGivesKeysAndDatesOnly)
{
    chart.AddOrderBar(Order("O7", false));
    CServiceOrder back;
    back.cwoc = "kept";
    back.astm = COleDateTime::Null();
    back.aftm = COleDateTime::Null();
    chart.GetOrderFromBar(0, back);
    EXPECT_EQ("O7", back.orno);
    EXPECT_EQ("kept", back.cwoc);
    EXPECT_EQ(PlannedStart, back.pstm);
}

TEST_F(ChartBarsTest, OrderLabelsByTheSettingsChoice)
{
    struct Case
    {
        const char *choice;
        const char *label;
    } cases[] = {{"0", "City"}, {"2", "Sold To"}, {"4", "E1"}, {"7", "Sold To"}, {"1", ""}};
    for (const Case &c : cases) {
        doc.m_settings.obdc = c.choice;
        chart.AddOrderBar(Order("O1", false));
        EXPECT_EQ(c.label, chart.GetBlockUser3(chart.m_currentBar)) << c.choice;
        EXPECT_EQ(c.label, StyleOf(chart.m_currentBar).label.toStdString()) << c.choice;
    }
    // An order without configuration reads nothing for its label.
    EXPECT_EQ(0, chart.GetLookupReadCount());
}

// A date crosses the control and comes back the same, in every locale.
TEST_F(ChartBarsTest, DatesRoundTripThroughTheControlInEveryLocale)
{
    const COleDateTime dates[] = {At(1999, 12, 31, 23, 59, 59), At(2031, 1, 1, 0, 0, 1)};
    for (const char *name : {"C", "en_US.utf8", "de_DE.utf8", "ja_JP.utf8"}) {
        ScopedLocale locale(name);
        if (!locale.ok()) {
            ADD_FAILURE() << "locale " << name << " is not installed";
            continue;
        }
        for (const COleDateTime &date : dates) {
            ResetRows(ViewMode::OrdersByEngineer);
            CServiceOrder order = Order("O1", false);
            order.pstm = date;
            order.pftm = date;
            doc.m_chartOrders.RemoveAll();
            doc.m_chartOrders.AddOrder(order);
            chart.AddOrderBar(order);
            CServiceOrder back;
            chart.GetOrderFromBar(0, back);
            EXPECT_EQ(date, back.pstm) << name << " " << chart.GetBlockStart(0).Str();
            EXPECT_TRUE(back.pstm.IsValid());
        }
    }
}

// Styles never wrap: a board that adds and removes bars all day keeps one style per bar.
TEST_F(ChartBarsTest, StylesStayDistinctPastSixteenBits)
{
    doc.m_settings.obdc = "0";
    chart.SetAutoRedraw(false);
    for (int i = 0; i < 12000; ++i)
        chart.AddOrderBar(Order("KEEP", false));
    for (int i = 0; i < 21000; ++i) {
        chart.AddOrderBar(Order("GONE", false));
        chart.SetBlockDeleted(chart.m_currentBar, 1);
        --chart.m_barCount;
    }
    chart.SetAutoRedraw(true);
    ASSERT_EQ(12000, chart.GetBlockCount());
    EXPECT_EQ(33002, chart.GetStyleCount());
    std::set<int> styles;
    for (int bar = 0; bar < chart.GetBlockCount(); ++bar) {
        const int style = chart.GetBlockStyle(bar);
        EXPECT_GT(style, 1);
        styles.insert(style);
    }
    EXPECT_EQ(12000u, styles.size());
    CServiceOrder closed = Order("KEEP", false);
    closed.osta = 25;
    chart.UpdateOrderBarStyle(5, closed);
    EXPECT_EQ(static_cast<GanttColor>(doc.m_settings.cclo), StyleOf(5).color);
    EXPECT_EQ(static_cast<GanttColor>(doc.m_settings.cplo), StyleOf(4).color);
    EXPECT_EQ(static_cast<GanttColor>(doc.m_settings.cplo), StyleOf(6).color);
}

// Labels read from the database, once per bar outside a bulk run and once per key inside.
class ChartLabelReadTest : public ChartBarsTest, public testing::WithParamInterface<std::string>
{
};

TEST_P(ChartLabelReadTest, LabelsReadOncePerKeyInABulkRun)
{
    ConnectDatabase(GetParam());
    database->Execute("INSERT INTO tscfg220 (ccfg, dsca) VALUES ('CFG1', 'Boiler room')");
    doc.m_settings.obdc = "1";
    CServiceOrder order = Order("O1", false);
    order.ccfg = "CFG1";
    chart.AddOrderBar(order);
    chart.AddOrderBar(order);
    EXPECT_EQ("Boiler room", chart.GetBlockUser3(1));
    EXPECT_EQ(2, chart.GetLookupReadCount());
    {
        CGanttChart::LookupRun run(chart);
        for (int i = 0; i < 5; ++i)
            chart.AddOrderBar(order);
        order.ccfg = "MISSING";
        chart.AddOrderBar(order);
        chart.AddOrderBar(order);
        EXPECT_EQ(2, chart.GetLookupReadCount());
    }
    EXPECT_EQ("Boiler room", chart.GetBlockUser3(6));
    EXPECT_EQ("", chart.GetBlockUser3(8));
    EXPECT_EQ("", dir->ErrorLog());
}

// Label choice 8 names the engineer of each bar's own line, also inside a bulk run, where
// the look-ups are kept per key.
TEST_P(ChartLabelReadTest, EachLineOfAnActivityIsLabelledWithItsOwnEngineer)
{
    ConnectDatabase(GetParam());
    database->ExecuteScript("INSERT INTO tsmdm140 (emno, dsca, cwoc, csar) VALUES ('E1', 'Anna', 'C1', 'A1');"
                            "INSERT INTO tsmdm140 (emno, dsca, cwoc, csar) VALUES ('E2', 'Bert', 'C1', 'A1');"
                            "INSERT INTO tssoc206 (orno, asln, acln, emno) VALUES ('O1', 1, 10, 'E1');"
                            "INSERT INTO tssoc206 (orno, asln, acln, emno) VALUES ('O1', 2, 10, 'E2')");
    ResetRows(ViewMode::ActivitiesByEngineer);
    doc.m_settings.abdc = "8";
    for (const bool bulk : {false, true}) {
        SCOPED_TRACE(bulk ? "bulk run" : "one bar at a time");
        std::optional<CGanttChart::LookupRun> run;
        if (bulk)
            run.emplace(chart);
        const int first = chart.GetBlockCount();
        chart.AddActivityBarToRow(1, Activity("O1", 10, 2, false));
        chart.AddActivityBarToRow(0, Activity("O1", 10, 1, false));
        EXPECT_EQ("Bert", chart.GetBlockUser3(first));
        EXPECT_EQ("Anna", chart.GetBlockUser3(first + 1));
    }
    EXPECT_EQ("", dir->ErrorLog());
}

TEST_P(ChartLabelReadTest, AFailedLabelReadGivesAnEmptyLabelAndOneLogEntry)
{
    ConnectDatabase(GetParam());
    database->Execute("DROP TABLE tscfg220");
    doc.m_settings.obdc = "1";
    CServiceOrder order = Order("O1", false);
    order.ccfg = "CFG1";
    chart.AddOrderBar(order);
    EXPECT_EQ("", chart.GetBlockUser3(0));
    const std::string log = dir->ErrorLog();
    EXPECT_EQ(1, std::count(log.begin(), log.end(), '\n') + (log.empty() || log.back() == '\n' ? 0 : 1)) << log;
}

INSTANTIATE_TEST_SUITE_P(Engines, ChartLabelReadTest, testing::ValuesIn(TestEngines()), TestEngineName());

} // namespace
