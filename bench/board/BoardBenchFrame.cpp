#include "BoardBenchFrame.h"

#include "ChartDemoLoad.h"
#include "LargeDemoDatabase.h"

#include "platform/com/AutomationRegistry.h"
#include "platform/com/AutomationRuntime.h"
#include "platform/ui/CMessageBoxService.h"
#include "platform/ui/CScriptedMessageBox.h"

#include <cstdlib>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <sys/stat.h>

BoardBench::BoardBench(const std::string &dataSource, ViewMode viewMode, int width, int height)
{
    OpenDemoDocument(doc, dataSource, "DEMO");
    frame.viewMode = viewMode;
    view.SetBoardFrame(&frame);
    if (!view.Create(nullptr, 0, QRect(0, 0, width, height)))
        throw std::runtime_error("cannot create the board view");
    view.SetDocument(&doc);
    view.OnInitialUpdate();
    view.GetWidget()->resize(width, height);
    ToolFrameState state;
    LoadChartForMode(view.m_chart, doc, state, viewMode);
    loadedAtStart = doc.m_loadedIntervals;
}

BoardBench::~BoardBench()
{
    view.SetDocument(nullptr);
}

void StartLargeStandIn(const char *dsn, const char *folderName, const char *standInProgram)
{
    static const bool started = [&] {
        PrepareLargeDemoDatabase(dsn, folderName);
        const std::string file = AutomationRuntime::Directory() + "/erp-database";
        std::ofstream(file, std::ios::trunc) << "dsn=" << dsn << ";uid=;pwd=\n";
        ::chmod(file.c_str(), 0600);
        ::setenv("PLANDORA_ERP_STANDIN_DB_FILE", file.c_str(), 1);
        AutomationRegistry::Instance().RegisterLocalServer("Vorn.Application", standInProgram);
        auto boxes = std::make_shared<CScriptedMessageBox>();
        boxes->SetDefaultAnswer(IDYES);
        CMessageBoxService::Install(boxes);
        return true;
    }();
    (void)started;
}

void ConnectToStandIn(CPlandoraDoc &doc)
{
    if (doc.m_erpSession.Connect("Vorn.Application") != 0)
        throw std::runtime_error("the ERP stand-in does not start");
    doc.m_erpSession.SetCompany(100);
}
