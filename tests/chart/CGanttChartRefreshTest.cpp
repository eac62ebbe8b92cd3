#include "ChartTestSupport.h"

#include "chart/ChartDateText.h"
#include "model/CChangeKey.h"
#include "model/CServiceActivity.h"
#include "model/CServiceActivityList.h"
#include "model/CServiceEmployee.h"
#include "model/CServiceObject.h"
#include "model/CServiceOrder.h"
#include "model/CServiceOrderList.h"
#include "model/CSpcPlan.h"
#include "platform/afx/COleDateTimeSpan.h"

#include <string>
#include <vector>

namespace {

class ChartRefreshTest : public ChartTest
{
protected:
    void SetUp() override
    {
        ChartTest::SetUp();
        doc.m_settings.obdc = "0";
        doc.m_settings.abdc = "0";
        chart.SetLogWriter([this](const CString &line) { log.push_back(line.Str()); });
        AddEngineers();
    }

    void AddEngineers()
    {
        for (const char *code : {"E1", "E2"}) {
            CServiceEmployee engineer;
            engineer.emno = code;
            chart.AddEngineerRow(engineer);
        }
    }

    static CServiceOrder Order(const char *number, const char *engineer, int from, int to)
    {
        CServiceOrder order;
        order.orno = number;
        order.emno = engineer;
        order.osta = 10;
        order.pstm = Hour(from);
        order.pftm = Hour(to);
        return order;
    }

    static CServiceActivity Activity(const char *number, int line, int assignment, const char *engineer, int from,
                                     int to)
    {
        CServiceActivity activity;
        activity.orno = number;
        activity.acln = line;
        activity.asln = assignment;
        activity.emno = engineer;
        activity.asta = 10;
        activity.pstm = activity.activityPstm = Hour(from);
        activity.pftm = activity.activityPftm = Hour(to);
        return activity;
    }

    int AddActivity(int row, const CServiceActivity &activity)
    {
        chart.m_currentRow = row;
        chart.AddActivityBar(activity);
        doc.m_chartActivities.AddActivity(activity);
        return chart.m_currentBar;
    }

    std::string Dates(int bar)
    {
        return chart.GetBlockStart(bar).Str() + " - " + chart.GetBlockEnd(bar).Str();
    }

    std::vector<std::string> log;
};

TEST_F(ChartRefreshTest, TwinsFollowAndOtherAssignmentLinesKeepTheirTimes)
{
    frame.viewMode = ViewMode::ActivitiesByEngineer;
    const int bar = AddActivity(0, Activity("SO1", 10, 1, "E1", 8, 9));
    const int twin = AddActivity(1, Activity("SO1", 10, 1, "E2", 8, 9));
    const int other = AddActivity(1, Activity("SO1", 10, 2, "E2", 8, 9));
    CServiceActivity moved = Activity("SO1", 10, 1, "E1", 14, 16);
    moved.asta = 15;
    chart.UpdateActivityBar(bar, moved);
    EXPECT_EQ(ChartDateText::ToText(Hour(14)), chart.GetBlockStart(bar));
    EXPECT_EQ(Dates(bar), Dates(twin));
    EXPECT_EQ(StyleOf(bar).color, StyleOf(twin).color);
    EXPECT_EQ(ChartDateText::ToText(Hour(8)), chart.GetBlockStart(other));
}

TEST_F(ChartRefreshTest, PlannedProgressShowsPlannedTimes)
{
    frame.viewMode = ViewMode::OrdersByEngineer;
    CServiceOrder order = Order("SO1", "E1", 8, 10);
    order.astm = Hour(9);
    order.aftm = Hour(12);
    doc.m_chartOrders.AddOrder(order);
    chart.AddOrderBarToRow(0, order);
    ASSERT_EQ(ChartDateText::ToText(Hour(9)), chart.GetBlockStart(0));
    frame.plannedProgress = true;
    chart.RefreshOrderBars();
    EXPECT_EQ(ChartDateText::ToText(Hour(8)), chart.GetBlockStart(0));
    EXPECT_EQ(ChartDateText::ToText(Hour(10)), chart.GetBlockEnd(0));
    frame.plannedProgress = false;
    chart.RefreshOrderBars();
    EXPECT_EQ(ChartDateText::ToText(Hour(12)), chart.GetBlockEnd(0));
}

// A cleared planned start keeps the bar where it was; a cleared finish takes the start.
TEST_F(ChartRefreshTest, UnsetDatesFollowThePickRule)
{
    frame.viewMode = ViewMode::OrdersByConfiguration;
    CServiceOrder order = Order("SO1", "E1", 8, 10);
    chart.AddOrderBarToRow(0, order);
    const std::string before = Dates(0);
    order.pstm = COleDateTime();
    order.osta = 15;
    ASSERT_NO_THROW(chart.UpdateOrderBar(0, order));
    EXPECT_EQ(before, Dates(0));
    order.pstm = Hour(14);
    order.pftm = COleDateTime();
    chart.UpdateOrderBar(0, order);
    EXPECT_EQ(ChartDateText::ToText(Hour(14)), chart.GetBlockStart(0));
    EXPECT_EQ(ChartDateText::ToText(Hour(14)), chart.GetBlockEnd(0));
}

TEST_F(ChartRefreshTest, RemoveChangedOrdersTakesNeighboursOff)
{
    frame.viewMode = ViewMode::OrdersByEngineer;
    for (const char *number : {"SO1", "SO2", "SO3", "SO4"}) {
        const CServiceOrder order = Order(number, "E1", 8, 9);
        doc.m_chartOrders.AddOrder(order);
        chart.AddOrderBarToRow(0, order);
    }
    for (const char *number : {"SO2", "SO3", "GONE"}) {
        CChangeKey key;
        key.orno = number;
        doc.m_changedOrderKeys.AddKey(key);
    }
    chart.StartFlashing(3);
    EXPECT_EQ(1, chart.RemoveChangedBars(ViewMode::OrdersByEngineer));
    ASSERT_EQ(2, chart.GetBlockCount());
    EXPECT_EQ(CString("SO1"), chart.GetBlockUser1(0));
    EXPECT_EQ(CString("SO4"), chart.GetBlockUser1(1));
    EXPECT_TRUE(chart.IsFlashing(1));
    EXPECT_EQ(2, doc.m_chartOrders.GetCount());
    EXPECT_EQ(-1, chart.FindOrderBar(Order("SO2", "", 0, 0)));
    EXPECT_EQ(1, chart.FindOrderBar(Order("SO4", "", 0, 0)));
    EXPECT_EQ(1, chart.RemoveChangedBars(ViewMode::PlannedActivitiesByConfiguration));
    EXPECT_EQ(2, chart.GetBlockCount());
}

// An assignment-line entry concerns every line of its activity (the change-key rule);
// another order's line with the same numbers stays.
TEST_F(ChartRefreshTest, RemoveChangedActivitiesByAssignmentLine)
{
    frame.viewMode = ViewMode::ActivitiesByEngineer;
    AddActivity(0, Activity("SO1", 10, 1, "E1", 8, 9));
    AddActivity(1, Activity("SO1", 10, 2, "E2", 8, 9));
    AddActivity(1, Activity("SO2", 10, 1, "E2", 8, 9));
    CChangeKey key;
    key.orno = "SO1";
    key.acln = 10;
    key.asln = 2;
    doc.m_changedActivityKeys.AddKey(key);
    AddActivity(1, Activity("SO1", 20, 1, "E2", 8, 9));
    chart.RemoveChangedBars(ViewMode::ActivitiesByEngineer);
    ASSERT_EQ(2, chart.GetBlockCount());
    EXPECT_EQ(CString("SO2"), chart.GetBlockUser1(0));
    EXPECT_EQ(CString("20"), chart.GetBlockUser2(1));
    ASSERT_EQ(2, doc.m_chartActivities.GetCount());
    EXPECT_EQ(CString("SO2"), doc.m_chartActivities.GetHead().orno);
}

TEST_F(ChartRefreshTest, AddedTwiceGivesOneBar)
{
    frame.viewMode = ViewMode::ActivitiesByEngineer;
    CServiceActivityList changed;
    changed.AddActivity(Activity("SO1", 10, 1, "E2", 8, 9));
    changed.AddActivity(Activity("SO1", 10, 1, "E2", 8, 9));
    chart.AddChangedActivityBars(changed, ViewMode::ActivitiesByEngineer);
    chart.AddChangedActivityBars(changed, ViewMode::ActivitiesByEngineer);
    ASSERT_EQ(1, chart.GetBlockCount());
    EXPECT_EQ(1, chart.GetBlockRow(0));
    EXPECT_EQ(1, doc.m_chartActivities.GetCount());

    frame.viewMode = ViewMode::OrdersByEngineer;
    Reset(ViewMode::OrdersByEngineer);
    AddEngineers();
    doc.m_getLatest = 1;
    CServiceOrderList orders;
    orders.AddOrder(Order("SO5", "E1", 8, 9));
    orders.AddOrder(Order("SO5", "E1", 8, 9));
    chart.AddChangedOrderBars(orders, ViewMode::OrdersByEngineer);
    EXPECT_EQ(1, chart.GetBlockCount());
    EXPECT_EQ(0, doc.m_getLatest);
}

// An engineer without a row: no bar, not listed, one log line.
TEST_F(ChartRefreshTest, ActivityOfAnEngineerWithoutARow)
{
    frame.viewMode = ViewMode::ActivitiesByEngineer;
    CServiceActivityList changed;
    changed.AddActivity(Activity("SO1", 10, 1, "NOBODY", 8, 9));
    chart.AddChangedActivityBars(changed, ViewMode::ActivitiesByEngineer);
    EXPECT_EQ(0, chart.GetBlockCount());
    EXPECT_EQ(0, doc.m_chartActivities.GetCount());
    ASSERT_EQ(1u, log.size());
}

// An activity with a configuration but no object comes back on "All Objects", as the
// loader placed it.
TEST_F(ChartRefreshTest, ChangedActivityWithoutObjectReturnsOnAllObjects)
{
    frame.viewMode = ViewMode::ActivitiesByObject;
    Reset(ViewMode::ActivitiesByObject);
    chart.AddPlainRow("All Objects", " ");
    CServiceObject object;
    object.ccfg = "CFG";
    object.crob = "OBJ";
    object.oseq = 1;
    chart.AddObjectRow(object);
    CServiceActivityList changed;
    CServiceActivity loose = Activity("SO1", 10, 0, "", 8, 9);
    loose.ccfg = "CFG";
    changed.AddActivity(loose);
    CServiceActivity placed = Activity("SO2", 10, 0, "", 8, 9);
    placed.ccfg = " CFG ";
    placed.crob = "OBJ ";
    placed.oseq = 1;
    changed.AddActivity(placed);
    chart.AddChangedActivityBars(changed, ViewMode::ActivitiesByObject);
    ASSERT_EQ(2, chart.GetBlockCount());
    EXPECT_EQ(0, chart.GetBlockRow(0));
    EXPECT_EQ(1, chart.GetBlockRow(1));
    EXPECT_EQ(2, doc.m_chartActivities.GetCount());
}

TEST_F(ChartRefreshTest, PlannedBarTakesNewDatesAndDuration)
{
    Reset(ViewMode::PlannedActivitiesByConfiguration);
    chart.AddPlainRow("Configuration", "CFG");
    CSpcPlan plan;
    plan.ccfg = "CFG";
    plan.crac = "ACT";
    plan.aseq = 1;
    plan.psct = Hour(8);
    plan.pfct = Hour(9);
    plan.adur = 0.04;
    chart.m_currentRow = 0;
    chart.AddPlannedBar(plan);
    // Stretched to two hours: the bar shows the new length as a load gives it.
    plan.psct = Hour(20);
    plan.pfct = Hour(22);
    plan.adur = 0.0833;
    chart.UpdatePlannedBar(0, plan);
    EXPECT_EQ(ChartDateText::ToText(Hour(20)), chart.GetBlockStart(0));
    EXPECT_EQ(ChartDateText::ToText(Hour(22)), chart.GetBlockEnd(0));
    EXPECT_EQ(CString("0.08"), chart.GetBlockUser4(0));
    EXPECT_EQ(CString("1"), chart.GetBlockUser3(0));
    CServiceOrder keys;
    keys.orno = "CFG";
    EXPECT_EQ(1, chart.FindBarByOrder(keys)) << "the key index still finds the bar";
}

// Get Latest takes the changed activities off without stamping them: a stamp would make
// the other boards list the same items again, and those boards' stamps this one, for ever.
class ChartRefreshDatabaseTest : public ChartRefreshTest, public testing::WithParamInterface<std::string>
{
protected:
    // Every audit row as "orno/acln action time", in key order.
    std::vector<std::string> AuditRows()
    {
        CAdoConnectionPtr connection = database->Connect();
        CAdoRecordsetPtr rows = connection->Execute("SELECT orno, acln, action, time FROM tssoc210_audit ORDER BY orno, acln");
        std::vector<std::string> result;
        for (; !rows->IsEOF(); rows->MoveNext()) {
            std::string row = rows->GetText(0).Str() + "/" + rows->GetText(1).Str() + " " + rows->GetText(2).Str();
            row += " " + (rows->IsNull(3) ? std::string("<null>") : rows->GetText(3).Str());
            result.push_back(row);
        }
        return result;
    }
};

TEST_P(ChartRefreshDatabaseTest, RemoveChangedBarsLeavesTheAuditTableUntouched)
{
    ConnectDatabase(GetParam());
    database->Execute("INSERT INTO tssoc210_audit (orno, acln, time, action) VALUES ('SO1', 10, '2024-05-15 06:00:00', 'U')");
    const std::vector<std::string> before = AuditRows();
    ASSERT_EQ(1u, before.size());
    for (const ViewMode viewMode : {ViewMode::ActivitiesByEngineer, ViewMode::ActivitiesByObject, ViewMode::ActivitiesByOrder}) {
        SCOPED_TRACE("view mode " + std::to_string(ToStored(viewMode)));
        frame.viewMode = viewMode;
        Reset(viewMode);
        AddEngineers();
        doc.m_chartActivities.RemoveAll();
        doc.m_changedActivityKeys.RemoveAll();
        AddActivity(0, Activity("SO1", 10, 1, "E1", 8, 9));
        AddActivity(1, Activity("SO2", 20, 1, "E2", 8, 9));
        AddActivity(1, Activity("SO3", 10, 1, "E2", 10, 11));
        for (const char *number : {"SO1", "SO2"}) {
            CChangeKey key;
            key.orno = number;
            key.acln = std::string(number) == "SO1" ? 10 : 20;
            key.asln = 1;
            doc.m_changedActivityKeys.AddKey(key);
        }
        EXPECT_EQ(1, chart.RemoveChangedBars(viewMode));
        ASSERT_EQ(1, chart.GetBlockCount());
        EXPECT_EQ(CString("SO3"), chart.GetBlockUser1(0));
        EXPECT_EQ(before, AuditRows());
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, ChartRefreshDatabaseTest, testing::ValuesIn(TestEngines()), TestEngineName());

} // namespace
