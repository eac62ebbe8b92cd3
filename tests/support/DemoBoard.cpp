#include "DemoBoard.h"

#include "db/demo/CDemoDataGenerator.h"
#include "db/planning/AuditTime.h"
#include "platform/com/AutomationRegistry.h"
#include "platform/com/AutomationRuntime.h"
#include "platform/ui/CMessageBoxService.h"

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sys/stat.h>

std::unique_ptr<TestDatabase> CreateDemoCompany(const std::string &engine)
{
    std::unique_ptr<TestDatabase> database = TestDatabase::Create(engine);
    if (!database)
        return nullptr;
    const COleDateTime today = COleDateTime::GetCurrentTime();
    CDemoDataGenerator(DemoSize::Demo(), 20240105, today.GetYear(), today.GetMonth(), today.GetDay())
        .Generate(*database->Connect());
    return database;
}

void OpenDemoDocument(CPlandoraDoc &doc, const TestDatabase &database,
                      const std::function<void(CPlandoraDoc &)> &adjust)
{
    const std::string connection = database.ConnectionString();
    CDataAccess &access = doc.m_dataAccess;
    ASSERT_EQ(1, access.OpenCommunication(CUserSettings(), ConnectionValue(connection, "uid").c_str(),
                                          ConnectionValue(connection, "pwd").c_str(), database.Dsn().c_str(), "",
                                          "1"));
    access.SetDialect(CDataAccessCore::SqlServer);
    access.ChangeSettingsForDatabase("");
    ASSERT_EQ(1, access.LoadSettingCodeDetails("DEMO", &doc.m_settings));
    doc.m_settings.seco = "DEMO";
    if (adjust) {
        ASSERT_NO_FATAL_FAILURE(adjust(doc));
    }
    doc.ReloadMasterData();
    doc.m_fontName = "Arial";
}

void StartViews(CMainFrame &frame, bool queueUpdate)
{
    frame.FindViewsAndShowHost();
    frame.GetChartView()->SetBoardFrame(&frame);
    frame.GetChartView()->OnInitialUpdate();
    frame.GetQueueView()->SetFrame(&frame);
    if (queueUpdate)
        frame.GetQueueView()->OnInitialUpdate();
}

void ServeByErpStandIn(const TestDatabase &database, const std::string &standIn)
{
    const std::string file = AutomationRuntime::Directory() + "/erp-database";
    std::ofstream(file, std::ios::trunc) << database.ConnectionString() << "\n";
    ::chmod(file.c_str(), 0600);
    ::setenv("PLANDORA_ERP_STANDIN_DB_FILE", file.c_str(), 1);
    AutomationRegistry::Instance().RegisterLocalServer("Vorn.Application", standIn);
    AutomationRegistry::Instance().RegisterLocalServer("Vorn.Configuration", standIn);
}

// --- The company ----------------------------------------------------------------------------

void DemoCompanyTest::TearDown()
{
    CMessageBoxService::Install(nullptr);
}

void DemoCompanyTest::MakeCompany(const std::string &engine)
{
    m_boxes = std::make_shared<CScriptedMessageBox>();
    CMessageBoxService::Install(m_boxes);
    m_dir = std::make_unique<ScopedTempDir>();
    m_database = CreateDemoCompany(engine);
    ASSERT_TRUE(m_database);
}

// --- One board ------------------------------------------------------------------------------

void DemoBoardTest::SetUp()
{
    ASSERT_NO_FATAL_FAILURE(OpenDocument());
    ASSERT_NO_FATAL_FAILURE(StartBoard());
}

void DemoBoardTest::TearDown()
{
    m_frame.reset();
    DemoCompanyTest::TearDown();
}

void DemoBoardTest::OpenDocument()
{
    ASSERT_NO_FATAL_FAILURE(MakeCompany(Engine()));
    OpenDemoDocument(m_doc, *m_database, [this](CPlandoraDoc &) { AdjustDocument(); });
}

void DemoBoardTest::StartBoard(std::unique_ptr<CMainFrame> frame, bool child, bool queueUpdate)
{
    m_frame = frame ? std::move(frame) : std::make_unique<CMainFrame>();
    ASSERT_TRUE(m_frame->CreateFrame(&m_doc, child, false));
    StartViews(*m_frame, queueUpdate);
}

// --- Several boards -------------------------------------------------------------------------

void DemoBoardsTest::SetUp()
{
    ASSERT_NO_FATAL_FAILURE(MakeCompany(GetParam()));
    m_now = std::make_shared<std::int64_t>(static_cast<std::int64_t>(std::time(nullptr)) + 600);
}

void DemoBoardsTest::Open(DemoBoard &board)
{
    ASSERT_NO_FATAL_FAILURE(OpenDemoDocument(board.doc, *m_database, [](CPlandoraDoc &doc) {
        doc.m_settings.aurf = 0;
        doc.m_settings.flyn = 0;
    }));
    const std::shared_ptr<std::int64_t> now = m_now;
    board.doc.m_dataAccess.SetClock([now] { return *now; });
    board.frame = std::make_unique<CMainFrame>();
    ASSERT_TRUE(board.frame->CreateFrame(&board.doc, false, false));
    board.doc.SetViewState(board.frame.get());
    board.frame->SetLatestDataClock([now] { return AuditTime::UtcToLocal(*now); });
    StartViews(*board.frame, false);
}

void DemoBoardsTest::Load(DemoBoard &board, ViewMode mode)
{
    board.frame->RunViewModeCommand(mode);
    board.doc.m_lastLoadTime = Now();
}

COleDateTime DemoBoardsTest::Now() const
{
    return AuditTime::UtcToLocal(*m_now);
}
