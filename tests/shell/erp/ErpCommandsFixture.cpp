#include "ErpCommandsFixture.h"

#include "chart/ChartDateText.h"
#include "model/ViewMode.h"
#include "platform/afx/COleDateTimeSpan.h"
#include "platform/ui/CListCtrl.h"
#include "platform/ui/CMessageBoxService.h"
#include "res/Resource.h"
#include "tests/support/DemoBoard.h"

#include <cctype>
#include <sstream>

std::vector<std::string> EngineCases(const std::vector<std::string> &cases)
{
    std::vector<std::string> parameters;
    for (const std::string &engine : TestEngines())
        for (const std::string &name : cases)
            parameters.push_back(engine + " " + name);
    return parameters;
}

std::string EngineCaseName::operator()(const ::testing::TestParamInfo<std::string> &info) const
{
    const std::size_t blank = info.param.find(' ');
    std::string name = info.param.substr(0, blank) + "_";
    bool wordStart = true;
    for (std::size_t i = blank == std::string::npos ? info.param.size() : blank + 1; i < info.param.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(info.param[i]);
        if (c == '\'')
            continue; // "item's" is one word
        if (!std::isalnum(c)) {
            wordStart = true;
            continue;
        }
        name += wordStart ? static_cast<char>(std::toupper(c)) : static_cast<char>(c);
        wordStart = false;
    }
    return name;
}

void ErpCommandsFixture::SetUp()
{
    m_boxes = std::make_shared<CScriptedMessageBox>();
    CMessageBoxService::Install(m_boxes);
    m_dir = std::make_unique<ScopedTempDir>();
    m_database = CreateDemoCompany(Engine());
    ASSERT_TRUE(m_database);
    ServeByErpStandIn(*m_database, PLANDORA_ERP_STANDIN);
    ASSERT_NO_FATAL_FAILURE(OpenDemoDocument(m_doc, *m_database, [](CPlandoraDoc &doc) { doc.m_settings.vidt = 0; }));
    m_doc.m_company = 100;

    CErpServiceSession &erp = m_doc.m_erpSession;
    erp.SetDeadlineMargin(std::chrono::milliseconds(2000));
    if (ConnectsErpAsTheProgramDoes()) {
        ASSERT_NO_THROW(m_doc.ConnectErp("Vorn.Application")) << "the ERP stand-in does not start";
    } else {
        erp.SetConnectionLostHandler([this](const CString &message) { m_messages.push_back(message); });
        ASSERT_EQ(erp.Connect("Vorn.Application"), 0) << "the ERP stand-in does not start";
        erp.SetCompany(100);
    }

    m_frame = std::make_unique<CMainFrame>();
    ASSERT_TRUE(m_frame->CreateFrame(&m_doc, false, false));
    StartViews(*m_frame);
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
