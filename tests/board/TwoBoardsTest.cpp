#include "BoardOpsTestSupport.h"

#include "db/demo/CDemoDataGenerator.h"
#include "model/CChangeKeyList.h"
#include "model/CCalendarLineList.h"
#include "model/CServiceOrder.h"
#include "platform/afx/COleDateTimeSpan.h"
#include "tests/support/TestDatabase.h"

#include <filesystem>

// Two boards on one database: board B moves an order as a peer does (the new planned
// start with its audit row); board A reruns its view mode and locates the order.

namespace {

void Connect(CPlandoraDoc &doc, const TestDatabase &database)
{
    const std::string text = database.ConnectionString();
    ASSERT_EQ(1, doc.m_dataAccess.OpenCommunication(CUserSettings(), ConnectionValue(text, "uid").c_str(),
                                                     ConnectionValue(text, "pwd").c_str(), database.Dsn().c_str(),
                                                     "", "1"));
    doc.m_dataAccess.SetDialect(CDataAccessCore::SqlServer);
    ASSERT_EQ(1, doc.m_dataAccess.ChangeSettingsForDatabase(""));
    doc.m_dataAccess.LoadSettingCodeDetails("DEMO", &doc.m_settings);
    doc.m_settings.seco = "DEMO";
    doc.m_settings.obdc = "0";
    doc.m_settings.pbst = At(2024, 1, 1);
    doc.m_settings.pbet = At(2024, 12, 31);
    doc.ReloadMasterData();
}

class TwoBoardsTest : public BoardOpsTest, public testing::WithParamInterface<std::string>
{
protected:
    void SetUp() override
    {
        BoardOpsTest::SetUp();
        m_previous = std::filesystem::current_path();
        m_dir = std::filesystem::temp_directory_path()
            / ("plandora-two-boards-" + std::to_string(::getpid()) + "-" + GetParam());
        std::filesystem::create_directories(m_dir);
        std::filesystem::current_path(m_dir);
        database = TestDatabase::Create(GetParam());
        ASSERT_TRUE(database);
        CAdoConnectionPtr connection = database->Connect();
        CDemoDataGenerator(DemoSize::Demo(), 20240105, 2024, 3, 4).Generate(*connection);
        Connect(doc, *database);
        // Board A reads its calendars from the database, every read recorded.
        view.m_chart.SetCalendarReader([this](const CString &code, CCalendarLineList &lines,
                                              const COleDateTime &from, const COleDateTime &to) {
            reads.push_back({code.Str(), from, to});
            return doc.m_dataAccess.LoadCalendarLines(code, doc.m_settings, &lines, from, to);
        });
    }
    void TearDown() override
    {
        std::filesystem::current_path(m_previous);
        std::error_code ignored;
        std::filesystem::remove_all(m_dir, ignored);
    }

    // What the view-mode command of orders by engineer does on board A.
    void RunOrdersByEngineer()
    {
        frame.viewMode = 0;
        doc.m_reloadPending = 1;
        doc.m_getLatest = 0;
        doc.m_loadedIntervals.RemoveAll();
        doc.m_timescale = 1;
        view.ResetViewState();
        doc.LoadOrdersByEngineerData();
        view.m_chart.SetupEngineerOrderView();
        view.m_chart.LoadEngineersWithOrders();
        view.m_chart.ApplyTimescale(doc.m_timescale);
        doc.m_reloadPending = 0;
        view.m_chart.SetAutoRedraw(true);
    }

    std::unique_ptr<TestDatabase> database;
    std::filesystem::path m_previous;
    std::filesystem::path m_dir;
};

TEST_P(TwoBoardsTest, ALocatedOrderFollowsThePeersNewPlannedStart)
{
    RunOrdersByEngineer();
    ASSERT_GT(view.m_chart.GetBlockCount(), 0);
    // The order of the chart's last bar that has not started yet.
    CServiceOrder target;
    for (int bar = view.m_chart.GetBlockCount() - 1; bar >= 0 && target.orno.IsEmpty(); --bar) {
        CServiceOrder order;
        order.orno = view.m_chart.GetBlockUser1(bar);
        if (doc.m_chartOrders.FindOrder(order) && order.astm.GetStatus() != COleDateTime::valid)
            target = order;
    }
    ASSERT_FALSE(target.orno.IsEmpty());
    ASSERT_EQ(1, view.LocateItem(target.orno, "", ""));
    EXPECT_EQ(target.pstm, VisibleStart());

    // Board B: the order five weeks later, written with its audit row.
    CPlandoraDoc peer{CPlandoraDoc::NoStartup{}};
    Connect(peer, *database);
    CServiceOrder moved = target;
    ASSERT_EQ(1, peer.m_dataAccess.GetOrder(moved));
    const COleDateTime written = COleDateTime::GetCurrentTime() - COleDateTimeSpan(0, 0, 1, 0);
    moved.pstm = target.pstm + COleDateTimeSpan(35, 0, 0, 0);
    moved.pftm = target.pftm + COleDateTimeSpan(35, 0, 0, 0);
    ASSERT_EQ(1, peer.m_dataAccess.Update(moved));
    CChangeKeyList changed;
    peer.m_dataAccess.GetOrderAuditList(&changed, written);
    bool audited = false;
    for (POSITION pos = changed.GetHeadPosition(); pos;)
        audited = audited || changed.GetNext(pos).orno.Trim() == target.orno.Trim();
    EXPECT_TRUE(audited);

    // Board A: the view mode again, then the order located.
    reads.clear();
    RunOrdersByEngineer();
    ASSERT_EQ(1, view.LocateItem(target.orno, "", ""));
    CServiceOrder reloaded;
    reloaded.orno = target.orno;
    ASSERT_TRUE(doc.m_chartOrders.FindOrder(reloaded));
    EXPECT_EQ(moved.pstm, reloaded.pstm);
    EXPECT_EQ(moved.pstm, VisibleStart());
    const int bar = view.m_selectedBar;
    ASSERT_GE(bar, 0);
    EXPECT_EQ(target.orno.Trim(), view.m_chart.GetBlockUser1(bar).Trim());
    EXPECT_EQ(bar, view.m_chart.m_selectedBar);
    EXPECT_EQ(view.m_chart.GetBlockStyle(bar), view.m_highlightedStyle);
    // The enables are those of the record read again.
    EXPECT_EQ(reloaded.osta < 15, view.m_canRelease);
    EXPECT_EQ(reloaded.osta == 15 && !reloaded.ityn, view.m_canInterrupt);
    EXPECT_FALSE(reads.empty());
    EXPECT_TRUE(NoPeriodReadTwice());
}

INSTANTIATE_TEST_SUITE_P(Engines, TwoBoardsTest, testing::ValuesIn(TestEngines()), TestEngineName());

} // namespace
