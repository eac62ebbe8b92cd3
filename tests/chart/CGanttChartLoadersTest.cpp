#include "ChartTestSupport.h"

#include "chart/IChartProgress.h"
#include "chart/IChartView.h"
#include "model/CConfiguration.h"
#include "model/CServiceActivity.h"
#include "model/CServiceActivityList.h"
#include "model/CServiceEmployee.h"
#include "model/CServiceObject.h"
#include "model/CServiceOrder.h"
#include "model/CServiceOrderList.h"
#include "model/CSpcPlan.h"
#include "model/CodeLookup.h"
#include "platform/afx/COleDateTimeSpan.h"
#include "res/Resource.h"
#include "tests/support/LanguageStrings.h"
#include "tests/support/TestEnvironment.h"

#include <set>
#include <utility>
#include <string>
#include <vector>

namespace {

// Answers Cancel at the step given (counting from 1); records the texts.
class FakeProgress : public IChartProgress
{
public:
    FakeProgress(std::vector<std::string> &texts, int cancelAt) : m_texts(texts), m_cancelAt(cancelAt) {}
    void Begin(int upper, int, const CString &text) override
    {
        m_texts.push_back("begin " + std::to_string(upper) + " " + text.Str());
    }
    bool Step(const CString &text) override
    {
        m_texts.push_back(text.Str());
        return ++m_steps != m_cancelAt;
    }

private:
    std::vector<std::string> &m_texts;
    int m_cancelAt;
    int m_steps = 0;
};

class ShownItemsView : public IChartView
{
public:
    void BarsRemoved(const std::vector<int> &, int) override {}
    void ShowItemAfterLoad(const CString &order, const CString &line) override
    {
        shown.push_back(order.Str() + "|" + line.Str());
    }
    std::vector<std::string> shown;
};

class ChartLoadersTest : public ChartTest
{
protected:
    void SetUp() override
    {
        ChartTest::SetUp();
        doc.m_settings.obdc = "0";
        doc.m_settings.abdc = "0";
        chart.SetLogWriter([this](const CString &line) { log.push_back(line.Str()); });
        chart.SetProgressFactory([this] { return std::make_unique<FakeProgress>(progress, cancelAt); });
        chart.SetView(&view);
    }

    std::vector<int> BarsOfRow(int row)
    {
        std::vector<int> bars;
        for (int bar = chart.NextBlockOfRow(-1, row); bar != -1; bar = chart.NextBlockOfRow(bar, row))
            bars.push_back(bar);
        return bars;
    }

    void Configurations(std::initializer_list<const char *> codes)
    {
        for (const char *code : codes) {
            CConfiguration configuration;
            configuration.ccfg = code;
            configuration.dsca = CString("Configuration ") + code;
            doc.m_configurations.AddTail(configuration);
        }
    }

    std::vector<std::string> log;
    std::vector<std::string> progress;
    int cancelAt = -1;
    ShownItemsView view;
};

// Empty or unknown configurations land on "Empty Configuration"; the bars of a row share
// its lanes, wherever they stand in the list.
TEST_F(ChartLoadersTest, OrdersByConfiguration)
{
    frame.viewMode = ViewMode::OrdersByConfiguration;
    Configurations({"C1", "C2"});
    struct Item
    {
        const char *number, *configuration;
        int row;
    } items[] = {{"SO1", "C1", 1}, {"SO2", "", 0}, {"SO3", "  C2", 2}, {"SO4", "C9", 0}, {"SO5", "C1", 1}};
    for (const Item &item : items) {
        CServiceOrder order;
        order.orno = item.number;
        order.ccfg = item.configuration;
        order.osta = 10;
        order.pstm = Hour(8);
        order.pftm = Hour(10);
        doc.m_chartOrders.AddOrder(order);
    }
    doc.m_getLatest = 1;
    chart.SetupConfigurationOrderView();
    chart.LoadConfigurationsWithOrders();
    ASSERT_EQ(3, chart.GetRowCount());
    EXPECT_EQ(CString("Empty Configuration"), chart.GetRowName(0));
    EXPECT_EQ(CString(" "), chart.GetRowUser1(0));
    ASSERT_EQ(5, chart.GetBlockCount());
    for (int bar = 0; bar < 5; ++bar) {
        EXPECT_EQ(CString(items[bar].number), chart.GetBlockUser1(bar));
        EXPECT_EQ(items[bar].row, chart.GetBlockRow(bar)) << items[bar].number;
    }
    // SO1 and SO5 share a row and their times, apart in the list: two lanes all the same;
    // so do SO2 and SO4, one without configuration, one of an unknown one.
    for (const auto &[first, second] : {std::pair{0, 4}, std::pair{1, 3}}) {
        EXPECT_EQ(30, StyleOf(first).height);
        EXPECT_EQ(30, StyleOf(second).height);
        EXPECT_NE(StyleOf(first).offset, StyleOf(second).offset);
    }
    EXPECT_EQ(0, doc.m_getLatest);
    EXPECT_TRUE(chart.GetControl()->autoRedraw());
}

TEST_F(ChartLoadersTest, ActivitiesByObjectPlacement)
{
    frame.viewMode = ViewMode::ActivitiesByObject;
    CServiceObject object;
    object.ccfg = "C1";
    object.crob = "OBJ";
    object.oseq = 2;
    doc.m_objects.AddTail(object);
    struct Item
    {
        const char *number, *configuration, *object;
        int sequence, row;
    } items[] = {{"SO1", " C1 ", "OBJ ", 2, 1}, {"SO2", "C1", "", 0, 0}, {"SO3", "", "OBJ", 2, 0},
                 {"SO4", "C1", "OBJ", 3, 0}};
    for (const Item &item : items) {
        CServiceActivity activity;
        activity.orno = item.number;
        activity.acln = 10;
        activity.ccfg = item.configuration;
        activity.crob = item.object;
        activity.oseq = item.sequence;
        activity.activityPstm = Hour(8);
        activity.activityPftm = Hour(9);
        doc.m_chartActivities.AddActivity(activity);
    }
    chart.SetupObjectActivityView();
    chart.LoadObjectsWithActivities();
    ASSERT_EQ(2, chart.GetRowCount());
    EXPECT_EQ(CString("All Objects"), chart.GetRowName(0));
    ASSERT_EQ(4, chart.GetBlockCount());
    for (int bar = 0; bar < 4; ++bar)
        EXPECT_EQ(items[bar].row, chart.GetBlockRow(bar)) << items[bar].number;
}

TEST_F(ChartLoadersTest, PlannedViews)
{
    Configurations({"C1", "C2"});
    CServiceObject object;
    object.ccfg = "C1";
    object.crob = "OBJ";
    object.oseq = 1;
    doc.m_objects.AddTail(object);
    struct Item
    {
        const char *configuration, *object;
        int sequence, configurationRow, objectRow;
    } items[] = {{"C2", "", 0, 1, 0}, {"C1", "OBJ", 1, 0, 1}, {"C1", "  ", 0, 0, 0}, {"C9", "X", 1, -1, 0}};
    int number = 0;
    for (const Item &item : items) {
        CSpcPlan plan;
        plan.ccfg = item.configuration;
        plan.crac = "ACT";
        plan.aseq = ++number;
        plan.crob = item.object;
        plan.oseq = item.sequence;
        plan.psct = Hour(8);
        plan.pfct = Hour(9);
        doc.m_plannedActivities.AddTail(plan);
    }
    frame.viewMode = ViewMode::PlannedActivitiesByConfiguration;
    doc.m_reloadPending = 1;
    chart.SetupConfigurationPlannedView();
    chart.LoadConfigurationsWithPlanned();
    EXPECT_EQ(2, chart.GetRowCount());
    // The planned activity of a configuration without a row is skipped with a log line.
    ASSERT_EQ(3, chart.GetBlockCount());
    for (int bar = 0; bar < 3; ++bar)
        EXPECT_EQ(items[bar].configurationRow, chart.GetBlockRow(bar));
    ASSERT_EQ(1u, log.size());

    frame.viewMode = ViewMode::PlannedActivitiesByObject;
    doc.m_reloadPending = 1;
    chart.SetupObjectPlannedView();
    chart.LoadObjectsWithPlanned();
    ASSERT_EQ(2, chart.GetRowCount());
    ASSERT_EQ(4, chart.GetBlockCount());
    for (int bar = 0; bar < 4; ++bar)
        EXPECT_EQ(items[bar].objectRow, chart.GetBlockRow(bar));
}

// The engineer loaders on the demo company.
class ChartEngineerLoadersTest : public ChartLoadersTest, public testing::WithParamInterface<std::string>
{
protected:
    void OpenDemo()
    {
        ConnectDatabase(GetParam(), true);
        doc.m_dataAccess.LoadSettingCodeDetails("DEMO", &doc.m_settings);
        doc.m_settings.seco = "DEMO";
        doc.m_settings.obdc = "0";
        doc.m_settings.abdc = "0";
        doc.ReloadMasterData();
    }
};

TEST_P(ChartEngineerLoadersTest, OrdersBarsEqualTheDocumentsList)
{
    OpenDemo();
    frame.viewMode = ViewMode::OrdersByEngineer;
    doc.m_reloadPending = 1;
    doc.LoadOrdersByEngineerData();
    ASSERT_GT(doc.m_engineers.GetCount(), 3);
    chart.SetupEngineerOrderView();
    chart.LoadEngineersWithOrders();
    EXPECT_EQ(doc.m_engineers.GetCount(), chart.GetRowCount());
    EXPECT_EQ(0, doc.m_reloadPending);
    EXPECT_EQ("begin " + std::to_string(doc.m_engineers.GetCount()) + " Loading Engineers . . .", progress.front());
    EXPECT_EQ("Loading Orders for Engineer : " + doc.m_engineers.GetHead().dsca.Str(), progress.at(1));
    ASSERT_GT(chart.GetBlockCount(), 0);
    std::multiset<std::string> bars, listed;
    for (int bar = 0; bar < chart.GetBlockCount(); ++bar) {
        bars.insert(chart.GetBlockUser1(bar).Str());
        CString key, name;
        chart.GetRowKeyAndName(chart.GetBlockRow(bar), key, name);
        EXPECT_EQ(WithoutTrailingBlanks(key), WithoutTrailingBlanks(chart.GetBlockUser2(bar)));
    }
    for (POSITION pos = doc.m_chartOrders.GetHeadPosition(); pos;)
        listed.insert(doc.m_chartOrders.GetNext(pos).orno.Str());
    EXPECT_EQ(listed, bars);
    EXPECT_EQ(std::vector<std::string>{}, log);

    // A second load without a pending reload keeps the rows.
    const int rows = chart.GetRowCount();
    const int count = chart.GetBlockCount();
    chart.SetupEngineerOrderView();
    chart.LoadEngineersWithOrders();
    EXPECT_EQ(rows, chart.GetRowCount());
    EXPECT_EQ(count, chart.GetBlockCount());
}

TEST_P(ChartEngineerLoadersTest, CancelAfterThreeEngineersKeepsTheirBars)
{
    OpenDemo();
    frame.viewMode = ViewMode::ActivitiesByEngineer;
    doc.m_reloadPending = 1;
    doc.LoadActivitiesByEngineerData();
    cancelAt = 4;
    chart.SetupEngineerActivityView();
    chart.LoadEngineersWithActivities();
    EXPECT_EQ(doc.m_engineers.GetCount(), chart.GetRowCount());
    for (int row = 3; row < chart.GetRowCount(); ++row) {
        EXPECT_TRUE(BarsOfRow(row).empty()) << row;
    }
    EXPECT_EQ(5u, progress.size());
    EXPECT_GT(chart.GetBlockCount(), 0);
    EXPECT_TRUE(chart.GetControl()->autoRedraw());
}

// The progress window's texts are the language's, as its language library gives them.
TEST_P(ChartEngineerLoadersTest, TheProgressTextsAreTheLanguages)
{
    OpenDemo();
    frame.viewMode = ViewMode::ActivitiesByEngineer;
    doc.m_reloadPending = 1;
    doc.LoadActivitiesByEngineerData();
    cancelAt = 1;
    chart.SetupEngineerActivityView();
    const LanguageCase<> place = {
        "the window's title, then the first engineer's step",
        {{IDS_LOADING_ENGINEERS, "Lade Techniker"}, {IDS_LOADING_ENGINEER_ACTIVITIES, "Lade Tätigkeiten von %s"}},
        [this](ShownTexts &shown) {
            chart.LoadEngineersWithActivities();
            shown = progress;
        },
        {"begin " + std::to_string(doc.m_engineers.GetCount()) + " Lade Techniker",
         "Lade Tätigkeiten von " + doc.m_engineers.GetHead().dsca.Str()}};
    ExpectTheLanguagesTexts(place);
}

// A stale engineer list (no reload pending): the engineer without a row is skipped with
// one log line, every other engineer loads.
TEST_P(ChartEngineerLoadersTest, StaleEngineerListLoadsTheOthers)
{
    OpenDemo();
    frame.viewMode = ViewMode::ActivitiesByEngineer;
    doc.m_reloadPending = 1;
    doc.LoadActivitiesByEngineerData();
    chart.SetupEngineerActivityView();
    chart.LoadEngineersWithActivities();
    ASSERT_GT(chart.GetBlockCount(), 0);
    // An engineer with bars leaves the list; the rows are rebuilt without him.
    const int row = chart.GetBlockRow(0);
    const int his = static_cast<int>(BarsOfRow(row).size());
    const int full = chart.GetBlockCount();
    POSITION at = doc.m_engineers.FindIndex(row);
    ASSERT_TRUE(at);
    const CServiceEmployee engineer = doc.m_engineers.GetAt(at);
    doc.m_engineers.RemoveAt(at);
    doc.m_reloadPending = 1;
    chart.SetupEngineerActivityView();
    chart.LoadEngineersWithActivities();
    EXPECT_EQ(full - his, chart.GetBlockCount());
    EXPECT_TRUE(log.empty());
    // He comes back to the list without a pending reload: no row, so no bars.
    doc.m_engineers.AddTail(engineer);
    chart.SetupEngineerActivityView();
    chart.LoadEngineersWithActivities();
    EXPECT_EQ(full - his, chart.GetBlockCount());
    EXPECT_EQ(-1, chart.FindRow(engineer.emno));
    EXPECT_EQ(1u, log.size());
}

TEST_P(ChartEngineerLoadersTest, ActivitiesByOrderShowsTheFirstItemOrNoOrders)
{
    OpenDemo();
    frame.viewMode = ViewMode::ActivitiesByOrder;
    doc.m_reloadPending = 1;
    doc.LoadActivitiesByEngineerData();
    chart.SetupEngineerActivityView();
    chart.LoadEngineersWithActivities();
    ASSERT_EQ(1u, view.shown.size());
    ASSERT_GT(chart.GetBlockCount(), 0);
    EXPECT_EQ(chart.GetBlockUser1(0).Str() + "|" + chart.GetBlockUser2(0).Str(), view.shown.front());

    CServiceEmployee nobody;
    nobody.emno = "NOBODY";
    nobody.dsca = "Nobody";
    doc.m_engineers.RemoveAll();
    doc.m_engineers.AddTail(nobody);
    doc.m_reloadPending = 1;
    chart.SetupEngineerActivityView();
    chart.LoadEngineersWithActivities();
    EXPECT_EQ("NoOrders|", view.shown.back());
}

INSTANTIATE_TEST_SUITE_P(Engines, ChartEngineerLoadersTest, testing::ValuesIn(TestEngines()), TestEngineName());

} // namespace
