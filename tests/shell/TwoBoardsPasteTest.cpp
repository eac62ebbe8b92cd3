// Two boards on one database share the clipboard: board A cuts an order from its engineer
// row, board B pastes it onto another engineer's row; the ERP stand-in reschedules it, B
// stores it with its audit row and draws it, and A's Get Latest Data then shows it there.

#include "board/CPlandoraView.h"
#include "db/demo/CDemoDataGenerator.h"
#include "db/planning/AuditTime.h"
#include "doc/CPlandoraDoc.h"
#include "model/CServiceEmployee.h"
#include "platform/afx/COleDateTimeSpan.h"
#include "platform/com/AutomationRegistry.h"
#include "platform/com/AutomationRuntime.h"
#include "platform/ui/CClipboard.h"
#include "platform/ui/CMessageBoxService.h"
#include "platform/ui/CScriptedMessageBox.h"
#include "platform/ui/WindowConstants.h"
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
#include <vector>

namespace {

struct PasteBoard
{
    CPlandoraDoc doc{CPlandoraDoc::NoStartup{}};
    std::unique_ptr<CMainFrame> frame;

    CPlandoraView &Chart() { return *frame->GetChartView(); }
    CGanttChart &Gantt() { return Chart().m_chart; }
};

class TwoBoardsPaste : public ::testing::TestWithParam<std::string>
{
protected:
    void SetUp() override
    {
        static std::string folder = [] {
            char name[] = "/tmp/pltwo-XXXXXX";
            return std::string(::mkdtemp(name) ? name : "/tmp");
        }();
        ::setenv("PLANDORA_COM_RUNTIME_DIR", folder.c_str(), 1);
        ::setenv("PLANDORA_COM_SERVER_LINGER_MS", "500", 1);
        m_boxes = std::make_shared<CScriptedMessageBox>();
        CMessageBoxService::Install(m_boxes);
        m_dir = std::make_unique<ScopedTempDir>();
        m_database = TestDatabase::Create(GetParam());
        ASSERT_TRUE(m_database);
        const COleDateTime today = COleDateTime::GetCurrentTime();
        CDemoDataGenerator(DemoSize::Demo(), 20240105, today.GetYear(), today.GetMonth(), today.GetDay())
            .Generate(*m_database->Connect());
        const std::string file = AutomationRuntime::Directory() + "/erp-database";
        {
            std::ofstream out(file, std::ios::trunc);
            out << m_database->ConnectionString() << "\n";
        }
        ::chmod(file.c_str(), 0600);
        ::setenv("PLANDORA_ERP_STANDIN_DB_FILE", file.c_str(), 1);
        AutomationRegistry::Instance().RegisterLocalServer("Vorn.Application", PLANDORA_ERP_STANDIN);
        m_now = std::make_shared<std::int64_t>(static_cast<std::int64_t>(std::time(nullptr)) + 600);
        for (PasteBoard *board : {&m_a, &m_b})
            Open(*board);
    }
    void TearDown() override
    {
        for (PasteBoard *board : {&m_a, &m_b}) {
            board->doc.m_erpSession.Disconnect();
            board->frame.reset();
        }
        CClipboard::Empty();
        CMessageBoxService::Install(nullptr);
    }

    void Open(PasteBoard &board)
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
        ASSERT_EQ(board.doc.m_erpSession.Connect("Vorn.Application"), 0);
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
    void Step() { *m_now += 60; }
    void Load(PasteBoard &board)
    {
        board.frame->RunViewModeCommand(ViewMode::OrdersByEngineer);
        board.doc.m_lastLoadTime = Now();
    }
    std::string Value(const std::string &sql)
    {
        CAdoRecordsetPtr result = m_database->Connect()->Execute(sql.c_str());
        if (result->IsEOF() || result->IsNull(0))
            return {};
        CString text = result->GetText(0);
        return text.Trim().Str();
    }
    static std::string RowEngineer(CGanttChart &chart, int row)
    {
        CServiceEmployee engineer;
        chart.GetEngineerFromRow(row, engineer);
        return engineer.emno.Str();
    }
    // The engineers of the rows that hold a bar of the order.
    static std::vector<std::string> EngineersOf(CGanttChart &chart, const CString &order)
    {
        std::vector<std::string> engineers;
        for (int bar = 0; bar < chart.GetBlockCount(); ++bar) {
            if (chart.GetBlockUser1(bar) == order)
                engineers.push_back(RowEngineer(chart, chart.GetBlockRow(bar)));
        }
        return engineers;
    }

    std::shared_ptr<CScriptedMessageBox> m_boxes;
    std::unique_ptr<ScopedTempDir> m_dir;
    std::unique_ptr<TestDatabase> m_database;
    std::shared_ptr<std::int64_t> m_now;
    PasteBoard m_a;
    PasteBoard m_b;
};

TEST_P(TwoBoardsPaste, ACutOnOneBoardPastedOnTheOtherReachesTheFirstByGetLatestData)
{
    Load(m_a);
    Load(m_b);
    CGanttChart &chartA = m_a.Gantt();
    // The first bar of an order the ERP may move: planned or released, not blocked.
    int bar = -1;
    for (int candidate = 0; candidate < chartA.GetBlockCount() && bar < 0; ++candidate) {
        CServiceOrder probe;
        probe.orno = chartA.GetBlockUser1(candidate);
        if (m_a.doc.m_chartOrders.FindOrder(probe) && probe.osta <= 10 && !probe.blyn && !probe.orno.IsEmpty())
            bar = candidate;
    }
    ASSERT_GE(bar, 0);
    const CString order = chartA.GetBlockUser1(bar);
    const std::string from = RowEngineer(chartA, chartA.GetBlockRow(bar));
    // The target: the first row of board B whose engineer is another one.
    CGanttChart &chartB = m_b.Gantt();
    int target = -1;
    for (int row = 0; row < chartB.GetRowCount() && target < 0; ++row) {
        if (RowEngineer(chartB, row) != from && !RowEngineer(chartB, row).empty())
            target = row;
    }
    ASSERT_GE(target, 0);
    const std::string to = RowEngineer(chartB, target);
    const std::string auditsBefore = Value("SELECT COUNT(*) FROM tssoc200_audit");

    m_a.Chart().m_selectedBar = bar;
    m_a.frame->OnCut();
    ASSERT_EQ(m_b.frame->IsPasteAvailable(), true);

    Step();
    const COleDateTime day = Now();
    m_b.Chart().m_selectedRow = target;
    m_b.Chart().m_selectedTime = COleDateTime(day.GetYear(), day.GetMonth(), day.GetDay(), 14, 0, 0);
    m_boxes->PlanAnswer(IDYES);
    m_b.frame->OnPaste();

    ASSERT_EQ(m_boxes->Count(), 1) << m_boxes->Last().request.text.Str();
    EXPECT_EQ(Value("SELECT emno FROM tssoc200 WHERE orno = '" + order.Str() + "'"), to);
    EXPECT_EQ(std::stoi(Value("SELECT COUNT(*) FROM tssoc200_audit")), std::stoi(auditsBefore) + 1);
    EXPECT_EQ(EngineersOf(chartB, order), std::vector<std::string>{to});
    // A cut item is pasted once.
    EXPECT_FALSE(m_b.frame->IsPasteAvailable());

    Step();
    m_a.frame->GetLatestData(false);
    EXPECT_EQ(EngineersOf(chartA, order), std::vector<std::string>{to});
}

INSTANTIATE_TEST_SUITE_P(Engines, TwoBoardsPaste, ::testing::ValuesIn(TestEngines()), TestEngineName());

} // namespace
