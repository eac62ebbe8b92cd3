#include "ErpCommandsFixture.h"

#include "db/demo/CDemoDataGenerator.h"
#include "gantt/ChartDateText.h"
#include "model/ViewMode.h"
#include "platform/com/AutomationRegistry.h"
#include "platform/com/AutomationRuntime.h"
#include "platform/afx/COleDateTimeSpan.h"
#include "platform/ui/CListCtrl.h"
#include "platform/ui/CMessageBoxService.h"
#include "res/Resource.h"

#include <fstream>
#include <sstream>
#include <sys/stat.h>

void ErpCommandsFixture::SetUp()
{
    m_boxes = std::make_shared<CScriptedMessageBox>();
    CMessageBoxService::Install(m_boxes);
    m_dir = std::make_unique<ScopedTempDir>();
    m_database = TestDatabase::Create(Engine());
    ASSERT_TRUE(m_database);
    const COleDateTime today = COleDateTime::GetCurrentTime();
    CDemoDataGenerator(DemoSize::Demo(), 20240105, today.GetYear(), today.GetMonth(), today.GetDay())
        .Generate(*m_database->Connect());

    // The stand-in reads its connection from a file only the user can read.
    const std::string connectionFile = AutomationRuntime::Directory() + "/erp-database";
    {
        std::ofstream file(connectionFile, std::ios::trunc);
        file << m_database->ConnectionString() << "\n";
    }
    ::chmod(connectionFile.c_str(), 0600);
    ::setenv("PLANDORA_ERP_STANDIN_DB_FILE", connectionFile.c_str(), 1);
    AutomationRegistry::Instance().RegisterLocalServer("Vorn.Application", PLANDORA_ERP_STANDIN);
    AutomationRegistry::Instance().RegisterLocalServer("Vorn.Configuration", PLANDORA_ERP_STANDIN);

    const std::string text = m_database->ConnectionString();
    CDataAccess &access = m_doc.m_dataAccess;
    ASSERT_EQ(1, access.OpenCommunication(CUserSettings(), ConnectionValue(text, "uid").c_str(),
                                          ConnectionValue(text, "pwd").c_str(), m_database->Dsn().c_str(), "", "1"));
    access.SetDialect(CDataAccessCore::SqlServer);
    access.ChangeSettingsForDatabase("");
    ASSERT_EQ(1, access.LoadSettingCodeDetails("DEMO", &m_doc.m_settings));
    m_doc.m_settings.seco = "DEMO";
    m_doc.m_settings.vidt = 0;
    m_doc.ReloadMasterData();
    m_doc.m_fontName = "Arial";
    m_doc.m_company = 100;

    CErpServiceSession &erp = m_doc.m_erpSession;
    erp.SetConnectionLostHandler([this](const CString &message) { m_messages.push_back(message); });
    erp.SetDeadlineMargin(std::chrono::milliseconds(2000));
    ASSERT_EQ(erp.Connect("Vorn.Application"), 0) << "the ERP stand-in does not start";
    erp.SetCompany(100);

    m_frame = std::make_unique<CMainFrame>();
    ASSERT_TRUE(m_frame->CreateFrame(&m_doc, false, false));
    m_frame->FindViewsAndShowHost();
    Chart().SetBoardFrame(m_frame.get());
    Chart().OnInitialUpdate();
    Queue().SetFrame(m_frame.get());
    Queue().OnInitialUpdate();
    ASSERT_EQ(m_frame->m_viewMode, ViewMode::OrdersByEngineer);
    ClearScreenLog();
}

void ErpCommandsFixture::TearDown()
{
    m_frame.reset();
    m_doc.m_erpSession.Disconnect();
    CMessageBoxService::Install(nullptr);
}

void ErpCommandsFixture::Mode(ViewMode mode)
{
    // The object views show the objects of the settings' configuration: the one with the
    // most activities.
    if (HasObjectRows(mode) && m_doc.m_settings.cfse.IsEmpty())
        m_doc.m_settings.cfse = Value("SELECT ccfg FROM tssoc210 WHERE ccfg <> '' GROUP BY ccfg "
                                      "ORDER BY COUNT(*) DESC, ccfg").c_str();
    m_frame->RunViewModeCommand(mode);
    ASSERT_EQ(m_frame->m_viewMode, mode);
}

void ErpCommandsFixture::SelectBar(int bar)
{
    Chart().m_selectedBar = bar;
    m_frame->SetActiveView(&Chart());
}

void ErpCommandsFixture::SelectRow(int row)
{
    CListCtrl &list = Queue().GetListCtrl();
    for (int i = 0; i < list.GetItemCount(); ++i)
        list.SetItemState(i, i == row ? LVIS_SELECTED : 0, LVIS_SELECTED);
    m_frame->SetActiveView(&Queue());
}

void ErpCommandsFixture::NoActiveView()
{
    m_frame->SetActiveView(nullptr);
}

int ErpCommandsFixture::FindBar(const std::function<bool(int)> &test)
{
    for (int bar = 0; bar < Gantt().GetBlockCount(); ++bar) {
        if (test(bar))
            return bar;
    }
    return -1;
}

int ErpCommandsFixture::FindRow(const std::function<bool(int)> &test)
{
    for (int row = 0; row < Queue().GetItemCount(); ++row) {
        if (test(row))
            return row;
    }
    return -1;
}

void ErpCommandsFixture::Run(int command)
{
    ASSERT_TRUE(m_frame->RunFrameCommand(command)) << command;
}

std::vector<std::string> ErpCommandsFixture::ScreenLines()
{
    std::vector<std::string> lines;
    std::istringstream log(ScreenLog());
    for (std::string line; std::getline(log, line);)
        lines.push_back(line);
    return lines;
}

long ErpCommandsFixture::Count(const std::string &sql)
{
    return std::stol("0" + Value(sql));
}

std::string ErpCommandsFixture::DateText(const COleDateTime &date)
{
    return date.Format("%Y-%m-%d %H:%M:%S").Str();
}

void ErpCommandsFixture::MoveBarBySignals(int bar, int row)
{
    CPlandoraView &view = Chart();
    CGanttChart &chart = view.m_chart;
    view.m_downStartText = chart.GetBlockStart(bar);
    view.OnBarMoveBegin(bar, chart.GetBlockRow(bar), 0);
    const COleDateTimeSpan hour(0, 1, 0, 0);
    chart.SetBlockRow(bar, row);
    chart.SetBlockEnd(bar, ChartDateText::ToText(ChartDateText::FromText(chart.GetBlockEnd(bar)) + hour));
    chart.SetBlockStart(bar, ChartDateText::ToText(ChartDateText::FromText(chart.GetBlockStart(bar)) + hour));
    view.OnBarMoved(bar);
}
