#include "board/CPlandoraView.h"
#include "db/demo/CDemoDataGenerator.h"
#include "db/planning/AuditTime.h"
#include "doc/CPlandoraDoc.h"
#include "gantt/ChartDateText.h"
#include "platform/afx/COleDateTimeSpan.h"
#include "platform/com/AutomationRegistry.h"
#include "platform/com/AutomationRuntime.h"
#include "platform/ui/CMessageBoxService.h"
#include "platform/ui/CScriptedMessageBox.h"
#include "shell/CMainFrame.h"
#include "tests/support/ScopedTempDir.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <memory>
#include <string>
#include <sys/stat.h>

// Two boards on one database, each with its own document and main window, moving the same
// order through the ERP stand-in (its own process, on that database). What one board saves
// reaches the other through Get Latest Data; a change the other board makes while this
// board's question is open is overtaken by this board's save, and afterwards the database,
// the ERP and both boards agree.

namespace {

struct MoveBoardFrame
{
    CPlandoraDoc doc{CPlandoraDoc::NoStartup{}};
    std::unique_ptr<CMainFrame> frame;

    CPlandoraView &Chart() { return *frame->GetChartView(); }
};

std::string Trim(const CString &text)
{
    CString copy = text;
    return copy.Trim().Str();
}

class TwoBoardMove : public ::testing::TestWithParam<std::string>
{
protected:
    void SetUp() override
    {
        // The stand-in of this test listens in a folder of its own.
        const char *previous = std::getenv("PLANDORA_COM_RUNTIME_DIR");
        m_previousRuntime = previous ? previous : "";
        char folder[] = "/tmp/pltwomove-XXXXXX";
        ASSERT_NE(::mkdtemp(folder), nullptr);
        m_runtime = folder;
        ::setenv("PLANDORA_COM_RUNTIME_DIR", folder, 1);
        ::setenv("PLANDORA_COM_SERVER_LINGER_MS", "500", 1);

        m_boxes = std::make_shared<CScriptedMessageBox>();
        // Every question is answered Yes (a date warning or an overlap question included).
        m_boxes->SetDefaultAnswer(IDYES);
        CMessageBoxService::Install(m_boxes);
        m_dir = std::make_unique<ScopedTempDir>();
        m_database = TestDatabase::Create(GetParam());
        ASSERT_TRUE(m_database);
        const COleDateTime today = COleDateTime::GetCurrentTime();
        CDemoDataGenerator(DemoSize::Demo(), 20240105, today.GetYear(), today.GetMonth(), today.GetDay())
            .Generate(*m_database->Connect());

        const std::string file = m_runtime + "/erp-database";
        std::ofstream(file, std::ios::trunc) << m_database->ConnectionString() << "\n";
        ::chmod(file.c_str(), 0600);
        ::setenv("PLANDORA_ERP_STANDIN_DB_FILE", file.c_str(), 1);
        AutomationRegistry::Instance().RegisterLocalServer("Vorn.Application", PLANDORA_ERP_STANDIN);

        m_now = std::make_shared<std::int64_t>(static_cast<std::int64_t>(std::time(nullptr)) + 600);
        for (MoveBoardFrame *board : {&m_a, &m_b})
            Open(*board);
    }

    void TearDown() override
    {
        for (MoveBoardFrame *board : {&m_a, &m_b}) {
            board->doc.m_erpSession.Disconnect();
            board->frame.reset();
        }
        CMessageBoxService::Install(nullptr);
        if (m_previousRuntime.empty())
            ::unsetenv("PLANDORA_COM_RUNTIME_DIR");
        else
            ::setenv("PLANDORA_COM_RUNTIME_DIR", m_previousRuntime.c_str(), 1);
        const std::string cleanup = "rm -rf " + m_runtime;
        [[maybe_unused]] const int removed = std::system(cleanup.c_str());
    }

    void Open(MoveBoardFrame &board)
    {
        const std::string text = m_database->ConnectionString();
        CDataAccess &access = board.doc.m_dataAccess;
        ASSERT_EQ(1, access.OpenCommunication(CUserSettings(), ConnectionValue(text, "uid").c_str(),
                                              ConnectionValue(text, "pwd").c_str(), m_database->Dsn().c_str(), "",
                                              "1"));
        access.SetDialect(CDataAccessCore::SqlServer);
        access.ChangeSettingsForDatabase("");
        ASSERT_EQ(1, access.LoadSettingCodeDetails("DEMO", &board.doc.m_settings));
        board.doc.m_settings.seco = "DEMO";
        board.doc.m_settings.aurf = 0;
        board.doc.m_settings.flyn = 0;
        board.doc.ReloadMasterData();
        board.doc.m_fontName = "Arial";
        const std::shared_ptr<std::int64_t> now = m_now;
        access.SetClock([now] { return *now; });
        ASSERT_EQ(0, board.doc.m_erpSession.Connect("Vorn.Application"));
        board.doc.m_erpSession.SetCompany(100);
        board.frame = std::make_unique<CMainFrame>();
        ASSERT_TRUE(board.frame->CreateFrame(&board.doc, false, false));
        board.frame->FindViewsAndShowHost();
        board.doc.SetViewState(board.frame.get());
        board.frame->SetLatestDataClock([now] { return AuditTime::UtcToLocal(*now); });
        board.Chart().SetBoardFrame(board.frame.get());
        board.Chart().OnInitialUpdate();
    }

    COleDateTime Now() const { return AuditTime::UtcToLocal(*m_now); }
    void Step(int seconds = 60) { *m_now += seconds; }

    void Load(MoveBoardFrame &board)
    {
        board.frame->RunViewModeCommand(ViewMode::OrdersByEngineer);
        board.doc.m_lastLoadTime = Now();
    }

    void Refresh(MoveBoardFrame &board)
    {
        Step();
        board.frame->GetLatestData(false);
    }

    static int BarOf(MoveBoardFrame &board, const CString &order)
    {
        CGanttChart &chart = board.Chart().m_chart;
        for (int bar = 0; bar < chart.GetBlockCount(); ++bar) {
            if (Trim(chart.GetBlockUser1(bar)) == Trim(order))
                return bar;
        }
        return -1;
    }

    static int RowOf(MoveBoardFrame &board, const CString &engineer)
    {
        CGanttChart &chart = board.Chart().m_chart;
        for (int row = 0; row < chart.GetRowCount(); ++row) {
            if (Trim(chart.GetRowUser1(row)) == Trim(engineer))
                return row;
        }
        return -1;
    }

    // Where a board shows an order: the engineer of its bar's row, its start and its end.
    static std::string Shown(MoveBoardFrame &board, const CString &order)
    {
        const int bar = BarOf(board, order);
        if (bar < 0)
            return "no bar";
        CGanttChart &chart = board.Chart().m_chart;
        return Trim(chart.GetRowUser1(chart.GetBlockRow(bar))) + " " + chart.GetBlockStart(bar).Str() + " - "
            + chart.GetBlockEnd(bar).Str();
    }

    // The control's move of a bar on a board: onto a row, by hours.
    static void Move(MoveBoardFrame &board, int bar, int row, int hours)
    {
        CPlandoraView &view = board.Chart();
        CGanttChart &chart = view.m_chart;
        view.m_downStartText = chart.GetBlockStart(bar);
        view.OnBarMoveBegin(bar, chart.GetBlockRow(bar), 0);
        const COleDateTimeSpan shift(0, hours, 0, 0);
        chart.SetBlockRow(bar, row);
        chart.SetBlockStart(bar, ChartDateText::ToText(ChartDateText::FromText(chart.GetBlockStart(bar)) + shift));
        chart.SetBlockEnd(bar, ChartDateText::ToText(ChartDateText::FromText(chart.GetBlockEnd(bar)) + shift));
        view.OnBarMoved(bar);
    }

    // A planned order of A's chart that the ERP moves, and two further engineers' rows.
    bool PickOrder(CString &order, CString &e1, CString &e2, CString &e3)
    {
        CGanttChart &chart = m_a.Chart().m_chart;
        for (POSITION pos = m_a.doc.m_chartOrders.GetHeadPosition(); pos;) {
            const CServiceOrder &candidate = m_a.doc.m_chartOrders.GetNext(pos);
            if (candidate.osta != 10 || candidate.blyn || candidate.ityn)
                continue;
            const int bar = BarOf(m_a, candidate.orno);
            if (bar < 0 || chart.GetRowCount() < 3)
                continue;
            const int row = chart.GetBlockRow(bar);
            order = candidate.orno;
            e1 = chart.GetRowUser1(row);
            e2 = chart.GetRowUser1((row + 1) % chart.GetRowCount());
            e3 = chart.GetRowUser1((row + 2) % chart.GetRowCount());
            return true;
        }
        return false;
    }

    std::string Value(const std::string &sql)
    {
        CAdoConnectionPtr connection = m_database->Connect();
        CAdoRecordsetPtr result = connection->Execute(sql.c_str());
        if (result->IsEOF() || result->IsNull(0))
            return {};
        return result->GetText(0).Str();
    }

    std::shared_ptr<CScriptedMessageBox> m_boxes;
    std::unique_ptr<ScopedTempDir> m_dir;
    std::unique_ptr<TestDatabase> m_database;
    std::shared_ptr<std::int64_t> m_now;
    std::string m_runtime;
    std::string m_previousRuntime;
    MoveBoardFrame m_a;
    MoveBoardFrame m_b;
};

} // namespace

TEST_P(TwoBoardMove, ASavedMoveReachesTheOtherBoardAndTheLastSaveWins)
{
    Load(m_a);
    Load(m_b);
    CString order, e1, e2, e3;
    ASSERT_TRUE(PickOrder(order, e1, e2, e3)) << "the demo company has a planned order";
    const std::string key = Trim(order);

    // A moves the order from E1 to E2.
    Step();
    Move(m_a, BarOf(m_a, order), RowOf(m_a, e2), 0);
    ASSERT_TRUE(m_a.Chart().m_moveSaved);
    EXPECT_EQ(Value("SELECT emno FROM tssoc200 WHERE orno = '" + key + "'"), Trim(e2));
    Refresh(m_b);
    EXPECT_EQ(Shown(m_b, order), Shown(m_a, order)) << "B shows the order where A put it";
    EXPECT_EQ(Shown(m_b, order).rfind(Trim(e2) + " ", 0), 0u) << Shown(m_b, order);

    // A moves it an hour later; while A's "Save Order?" is open, B moves it to E3 (B's own
    // question answered first, as it is answered first). A then answers Yes.
    Step();
    bool bMoved = false;
    m_boxes->SetOnShow([&](const MessageBoxRequest &, int) {
        if (bMoved)
            return;
        bMoved = true;
        Move(m_b, BarOf(m_b, order), RowOf(m_b, e3), 0);
    });
    Move(m_a, BarOf(m_a, order), RowOf(m_a, e2), 1);
    m_boxes->SetOnShow(nullptr);
    ASSERT_TRUE(bMoved);
    EXPECT_TRUE(m_b.Chart().m_moveSaved);
    EXPECT_TRUE(m_a.Chart().m_moveSaved);
    EXPECT_EQ(m_a.frame->GetBusyCount().Get(), 0);
    EXPECT_EQ(m_b.frame->GetBusyCount().Get(), 0);

    // The database row is what the ERP holds, and the audit table marks the order changed.
    CServiceOrder stored;
    stored.orno = order;
    ASSERT_EQ(1, m_a.doc.m_dataAccess.GetOrder(stored));
    CString erpText;
    ASSERT_EQ(m_a.doc.m_erpSession.GetFullOrderDetails(stored, &erpText), CString("0"));
    CServiceOrder held = stored;
    held.FromString(erpText);
    EXPECT_EQ(Trim(stored.emno), Trim(e2));
    EXPECT_EQ(Trim(held.emno), Trim(stored.emno));
    EXPECT_EQ(held.pstm.Format("%Y-%m-%d %H:%M:%S").Str(), stored.pstm.Format("%Y-%m-%d %H:%M:%S").Str());
    EXPECT_EQ(held.pftm.Format("%Y-%m-%d %H:%M:%S").Str(), stored.pftm.Format("%Y-%m-%d %H:%M:%S").Str());
    EXPECT_EQ(Value("SELECT action FROM tssoc200_audit WHERE orno = '" + key + "'"), "U");

    // After Get Latest Data both boards show the same bar.
    Refresh(m_a);
    Refresh(m_b);
    EXPECT_EQ(Shown(m_a, order), Shown(m_b, order));
    EXPECT_EQ(Shown(m_a, order).rfind(Trim(e2) + " ", 0), 0u) << Shown(m_a, order);
}

INSTANTIATE_TEST_SUITE_P(Engines, TwoBoardMove, testing::ValuesIn(TestEngines()), TestEngineName());
