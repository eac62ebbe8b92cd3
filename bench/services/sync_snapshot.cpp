// Pictures of the synchronisation:
//   sync_snapshot dialog out.png   Synchronize Planning Data (dialog 209) as it opens
//   sync_snapshot status out.png   a frame's status bar after a table synchronisation against
//                                  the synchronisation-server stand-in (in its own process)
#include "platform/com/AutomationRegistry.h"
#include "platform/ui/CFrameWnd.h"
#include "platform/ui/CStatusBar.h"
#include "platform/ui/GrabToPng.h"
#include "res/Resource.h"
#include "res/Resources.h"
#include "services/CSyncPlanningDataDlg.h"
#include "services/ISyncServer.h"
#include "services/JobRegistry.h"
#include "services/SyncRunner.h"
#include "services/SyncUiReporter.h"
#include "services/UiDispatcher.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace {

class ShownDialog : public CSyncPlanningDataDlg
{
public:
    bool Open() { return CreateModeless(IDD_SYNC_PLANNING_DATA, nullptr, nullptr); }
};

// A frame with the main window's status bar panes.
class StatusFrame : public CFrameWnd
{
public:
    CStatusBar m_statusBar;

protected:
    int OnCreate() override
    {
        static const int indicators[] = {ID_SEPARATOR, ID_SEPARATOR, IDS_STATUS_TEXT_PANE};
        return m_statusBar.Create(this) && m_statusBar.SetIndicators(indicators, 3) ? 0 : -1;
    }
};

bool TakeDialog(const QString &path)
{
    ShownDialog dialog;
    if (!dialog.Open())
        return false;
    const bool written = GrabToPng(dialog.GetWidget(), path);
    dialog.DestroyWindow();
    return written;
}

bool TakeStatus(const QString &path)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "plandora-sync-snapshot";
    std::filesystem::create_directories(folder / "runtime");
    std::filesystem::permissions(folder / "runtime", std::filesystem::perms::owner_all);
    ::setenv("PLANDORA_COM_RUNTIME_DIR", (folder / "runtime").c_str(), 1);
    ::setenv("PLANDORA_SYNC_SCENARIO", (folder / "scenario").c_str(), 1);
    std::ofstream(folder / "ZARIRA.INI") << "localhost 1\n";
    std::ofstream(folder / "scenario") << "states.12 = 2 2 4\nstates.15 = 2 12\nstates.14 = 4\n";
    AutomationRegistry::Instance().RegisterLocalServer(ISyncServer::ProgId, PLANDORA_SYNC_STANDIN);

    UiDispatcher dispatcher;
    StatusFrame frame;
    if (!frame.LoadFrame(IDR_MAINFRAME))
        return false;
    frame.GetMainWindow()->resize(900, 120);
    frame.GetMainWindow()->show();
    frame.m_statusBar.SetPaneText(1, "localhost / 400");

    JobRegistry registry;
    SyncJob job;
    job.startDirectory = folder.string();
    job.databaseName = "plandora";
    job.databaseServerName = "localhost";
    job.company = 400;
    auto reporter = std::make_shared<SyncUiReporter>([&frame](const CString &text) {
        frame.m_statusBar.SetPaneText(2, text);
    });
    SyncRunner::Start(registry, job, reporter);
    QElapsedTimer timer;
    timer.start();
    while (!registry.WaitIdle(std::chrono::milliseconds(0)) && timer.elapsed() < 20000)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    QApplication::processEvents();
    const bool written = GrabToPng(frame.GetMainWindow(), path);
    dispatcher.BeginShutdown();
    return written;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3 || (std::strcmp(argv[1], "dialog") != 0 && std::strcmp(argv[1], "status") != 0)) {
        std::fprintf(stderr, "usage: %s dialog|status out.png\n", argc > 0 ? argv[0] : "sync_snapshot");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    RegisterResources();
    const QString path = QString::fromLocal8Bit(argv[2]);
    const bool written = std::strcmp(argv[1], "dialog") == 0 ? TakeDialog(path) : TakeStatus(path);
    if (!written) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    std::printf("%s written\n", argv[2]);
    return 0;
}
