// Synchronize Planning Data on the real main frame against the synchronisation-server
// stand-in in its own process, scripted to stay busy:
// - the question "...not yet complete. Wait a little longer?" belongs to the main window, so
//   that the window manager keeps it in front of it, and blocks nothing: a click on the main
//   window works there while the box stays open; on a screen with a window manager
//   (sync-question-on-screen.sh) the box still stands above the main window after a real
//   click on the main window;
// - the real program as a process, closed while its synchronisation runs, leaves no planning
//   table marked in use once it and its outside programs have ended, and Reload All Data on a
//   board afterwards shows no "incomplete" note.

#include "FrameInputFixture.h"

#include "platform/com/AutomationRegistry.h"
#include "platform/com/AutomationRuntime.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CListCtrl.h"
#include "platform/ui/CQtMessageBoxService.h"
#include "platform/ui/CStatusBar.h"
#include "platform/ui/CWinApp.h"
#include "services/ISyncServer.h"
#include "services/UiDispatcher.h"
#include "tests/support/TestEnvironment.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

namespace {

using namespace std::chrono_literals;

const QString WaitLonger = "The task of synchronizing planning data is not yet complete.\nWait a little longer?";

// Every table task stays running: the stand-in answers 2 to every poll.
constexpr const char *BusyScenario = "states.12 = 2\nstates.15 = 2\nstates.14 = 2\n";

bool EventuallyTrue(const std::function<bool()> &done, int milliseconds = 30000)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < milliseconds)
        QTest::qWait(20);
    return done();
}

// The frame of the real input tests with what the program adds around it for the
// synchronisation: the application's main window, the real non-modal message boxes and the
// user-interface thread's dispatcher for the workers; the synchronisation server is the
// stand-in, found on this machine, polled every tenth of a second.
class SyncQuestionInput : public FrameInput
{
protected:
    void SetUp() override
    {
        FrameInput::SetUp();
        if (HasFatalFailure())
            return;
        m_app.m_pMainWnd = m_frame.get();
        CMessageBoxService::Install(std::make_shared<CQtMessageBoxService>());
        m_dispatcher = std::make_unique<UiDispatcher>();
        // One scenario file for the run's stand-in, which reads it anew for every client.
        const std::string scenario = AutomationRuntime::Directory() + "/sync-scenario";
        std::ofstream(scenario, std::ios::trunc) << BusyScenario;
        m_environment.Set("PLANDORA_SYNC_SCENARIO", scenario);
        AutomationRegistry::Instance().RegisterLocalServer(ISyncServer::ProgId, PLANDORA_SYNC_STANDIN);
        std::ofstream(m_dir->Path() / "ZARIRA.INI") << "localhost 1\n";
        m_doc.m_startDirectory = m_dir->Path().string().c_str();
    }
    void TearDown() override
    {
        CDialog::SetModalHook(nullptr);
        if (m_dispatcher)
            m_dispatcher->BeginShutdown();
        if (m_frame)
            m_frame->GetJobRegistry().Shutdown();
        m_app.m_pMainWnd = nullptr;
        AutomationRegistry::Instance().Unregister(ISyncServer::ProgId);
        FrameInput::TearDown();
    }

    // F7, and OK in the Synchronize Planning Data dialog clicked with the mouse.
    void StartSynchronisation()
    {
        int opened = 0;
        CDialog::SetModalHook([&](CDialog &dialog) {
            ++opened;
            QTimer::singleShot(0, [&dialog] {
                auto *ok = qobject_cast<QAbstractButton *>(dialog.GetDlgItemWidget(IDOK));
                ASSERT_TRUE(ok);
                QTest::mouseClick(ok, Qt::LeftButton);
            });
        });
        Input().Keys(QKeySequence(Qt::Key_F7));
        CDialog::SetModalHook(nullptr);
        ASSERT_EQ(opened, 1) << "F7 opened no dialog";
    }

    // The question, once ten polls have found the tasks running.
    static QMessageBox *Question()
    {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *box = qobject_cast<QMessageBox *>(widget);
            if (box && box->isVisible() && box->text() == WaitLonger)
                return box;
        }
        return nullptr;
    }
    QMessageBox *WaitForQuestion()
    {
        QMessageBox *box = nullptr;
        EventuallyTrue([&] { return (box = Question()) != nullptr; });
        return box;
    }

    CString StatusPane() { return m_frame->GetStatusBar().GetPaneText(CMainFrame::PaneStatusText); }

    CWinApp m_app;
    ScopedEnvironment m_environment;
    std::unique_ptr<UiDispatcher> m_dispatcher;
};

TEST_P(SyncQuestionInput, TheQuestionBelongsToTheMainWindowAndBlocksNothing)
{
    ASSERT_NO_FATAL_FAILURE(StartSynchronisation());
    QMessageBox *box = WaitForQuestion();
    ASSERT_TRUE(box) << "no question after ten polls of running tasks";
    QMainWindow *main = m_frame->GetMainWindow();

    // Owned by the main window: the window manager keeps it in front of that window.
    EXPECT_EQ(box->parentWidget(), main);
    ASSERT_TRUE(box->windowHandle());
    EXPECT_EQ(box->windowHandle()->transientParent(), main->windowHandle());
    // And non-modal: the main window takes the planner's clicks meanwhile.
    EXPECT_EQ(box->windowModality(), Qt::NonModal);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    const int row = std::min(2, Queue().GetItemCount() - 1);
    ASSERT_GE(row, 0);
    Input().ClickRow(row);
    EXPECT_TRUE(Queue().GetListCtrl().GetItemState(row, LVIS_SELECTED) & LVIS_SELECTED);
    EXPECT_EQ(Question(), box) << "the question went away";

    // No: the planner stops waiting.
    QTest::mouseClick(box->button(QMessageBox::No), Qt::LeftButton);
    EXPECT_TRUE(EventuallyTrue([&] { return StatusPane() == CString("Synchronization Timeout"); })) << StatusPane().Str();
}

// Only on a screen with a window manager, which sync-question-on-screen.sh provides: the
// stacking is the window manager's.
TEST_P(SyncQuestionInput, TheQuestionStaysAboveTheMainWindowAfterAClickOnIt)
{
    if (qEnvironmentVariableIsEmpty("PLANDORA_TEST_WINDOW_MANAGER"))
        GTEST_SKIP() << "needs an X screen with a window manager: ctest -R sync_question_on_screen";
    const auto runTool = [](const QString &program, const QStringList &arguments) {
        QProcess tool;
        tool.start(program, arguments);
        EXPECT_TRUE(tool.waitForFinished(20000)) << program.toStdString();
        EXPECT_EQ(tool.exitCode(), 0) << program.toStdString();
        return QString::fromLocal8Bit(tool.readAllStandardOutput());
    };
    // The window manager's stacking of its clients, bottom to top.
    const auto stacking = [&] {
        const QString text = runTool("xprop", {"-root", "_NET_CLIENT_LIST_STACKING"});
        std::vector<WId> windows;
        for (const QString &word : text.section('#', 1).split(',', Qt::SkipEmptyParts))
            windows.push_back(word.trimmed().toULongLong(nullptr, 16));
        return windows;
    };
    const auto position = [](const std::vector<WId> &order, WId window) {
        return std::find(order.begin(), order.end(), window) - order.begin();
    };
    const auto managed = [&](WId window) {
        const std::vector<WId> order = stacking();
        return position(order, window) != std::ssize(order);
    };
    const auto above = [&](WId upper, WId lower) {
        const std::vector<WId> order = stacking();
        const auto up = position(order, upper), down = position(order, lower);
        return up != std::ssize(order) && down != std::ssize(order) && up > down;
    };
    const auto described = [&](const std::vector<std::pair<const char *, WId>> &windows) {
        std::ostringstream text;
        for (const auto &[name, window] : windows)
            text << name << " " << std::hex << window << ", ";
        text << "the window manager's stacking, bottom to top:";
        for (const WId window : stacking())
            text << " " << std::hex << window;
        return text.str();
    };

    // On a loaded machine the window manager may take a while to take the main window in; the
    // question's stacking means something only once it has.
    QMainWindow *main = m_frame->GetMainWindow();
    ASSERT_TRUE(EventuallyTrue([&] { return managed(main->winId()); }, 60000))
        << "the window manager did not take the main window in; " << described({{"main window", main->winId()}});

    ASSERT_NO_FATAL_FAILURE(StartSynchronisation());
    QMessageBox *box = WaitForQuestion();
    ASSERT_TRUE(box) << "no question after ten polls of running tasks";
    const std::vector<std::pair<const char *, WId>> windows{{"question", box->winId()}, {"main window", main->winId()}};
    ASSERT_TRUE(EventuallyTrue([&] { return above(box->winId(), main->winId()); }, 30000))
        << "the question did not show above the main window; " << described(windows);

    // A real click of the X server on the main window, beside the box: the window manager
    // raises the main window, and the box goes up with it.
    const QRect boxArea = box->frameGeometry();
    const QRect mainArea = main->frameGeometry();
    QPoint point(mainArea.left() + 60, mainArea.bottom() - 60);
    ASSERT_FALSE(boxArea.contains(point));
    runTool("xdotool", {"mousemove", "--sync", QString::number(point.x()), QString::number(point.y()), "click", "1"});
    QTest::qWait(1000);
    EXPECT_TRUE(EventuallyTrue([&] { return above(box->winId(), main->winId()); }, 5000))
        << "the question went behind the main window; " << described(windows);
    EXPECT_TRUE(box->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Sqlite, SyncQuestionInput, ::testing::Values(std::string("sqlite")), TestEngineName());

// The real program, a further view on this test's demo company, in a folder of its own with its
// own outside programs (the ERP client stand-in, the synchronisation-server stand-in). The
// test's own frame is a second board on the same database.
class SyncExitInput : public FrameInput
{
protected:
    void SetUp() override
    {
        FrameInput::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(m_folder.isValid());
        for (const char *sub : {"demo", "run", "com"})
            ASSERT_TRUE(QDir(m_folder.path()).mkpath(sub));
        ::chmod(Path("run").c_str(), 0700);
        ::chmod(Path("com").c_str(), 0700);
        const std::string standIn = Path("demo/standin-connection");
        std::ofstream(standIn) << m_database->ConnectionString() << "\n";
        ::chmod(standIn.c_str(), 0600);
        m_configuration = Path("demo/plandora.vxc");
        std::ofstream(m_configuration) << "host=demo-erp\nprogid=Vorn.Application\n";
        std::ofstream(Path("demo/ZARIRA.INI")) << "localhost 20\n";
        std::ofstream(Path("demo/sync-scenario")) << BusyScenario;

        m_environment = QProcessEnvironment::systemEnvironment();
        m_environment.insert("PLANDORA_ERP_STANDIN_DB_FILE", QString::fromStdString(standIn));
        m_environment.insert("PLANDORA_SYNC_SCENARIO", QString::fromStdString(Path("demo/sync-scenario")));
        m_environment.insert("XDG_RUNTIME_DIR", QString::fromStdString(Path("run")));
        m_environment.insert("PLANDORA_COM_RUNTIME_DIR", QString::fromStdString(Path("com")));
        m_environment.insert("QT_QPA_PLATFORM", "offscreen");
    }
    void TearDown() override
    {
        if (m_program.state() != QProcess::NotRunning) {
            m_program.kill();
            m_program.waitForFinished(5000);
        }
        for (const int pid : OutsidePrograms())
            ::kill(pid, SIGKILL);
        FrameInput::TearDown();
    }

    std::string Path(const char *name) const { return m_folder.filePath(name).toStdString(); }

    // The program as a further view (login values on its command line, the password on its
    // standard input) following script.
    void Start(const std::string &script)
    {
        std::ofstream(Path("script")) << script;
        QProcessEnvironment environment = m_environment;
        environment.insert("PLANDORA_UI_SCRIPT", QString::fromStdString(Path("script")));
        m_program.setProcessEnvironment(environment);
        m_program.setWorkingDirectory(QString::fromStdString(Path("demo")));
        m_program.setProcessChannelMode(QProcess::ForwardedChannels);
        const std::string connection = m_database->ConnectionString();
        std::string user = ConnectionValue(connection, "uid");
        if (user.empty())
            user = "demo";
        m_program.start(PLANDORA_PATH, {QString::fromStdString(user), QString::fromStdString(m_database->Dsn()),
                                        "plandora", "___|STDIN|___", "0", "DEMO",
                                        QString::fromStdString(m_configuration), "localhost"});
        ASSERT_TRUE(m_program.waitForStarted(10000));
        m_program.write(QByteArray::fromStdString(ConnectionValue(connection, "pwd")));
        m_program.closeWriteChannel();
    }

    // The processes that the program started: they listen on sockets in its folder.
    std::vector<int> OutsidePrograms() const
    {
        std::vector<int> found;
        const QByteArray folder = QByteArray::fromStdString(Path("com"));
        for (const QString &entry : QDir("/proc").entryList(QDir::Dirs)) {
            bool number = false;
            const int pid = entry.toInt(&number);
            QFile command("/proc/" + entry + "/cmdline");
            if (number && command.open(QIODevice::ReadOnly) && command.readAll().contains(folder))
                found.push_back(pid);
        }
        return found;
    }

    // The planning tables that tstables marks in use.
    long TablesInUse()
    {
        return Count("SELECT COUNT(*) FROM tstables WHERE in_use = 1 "
                     "AND tablename IN ('tssoc200', 'tssoc210', 'tssoc206')");
    }

    QTemporaryDir m_folder;
    std::string m_configuration;
    QProcessEnvironment m_environment;
    QProcess m_program;
};

TEST_P(SyncExitInput, ClosedDuringABusySynchronisationLeavesNoTableInUseAndReloadWarnsOfNothing)
{
    ASSERT_EQ(TablesInUse(), 0);
    // The run asks its question only after ten polls of two seconds: the board is closed
    // long before, while the server writes all three tables.
    ASSERT_NO_FATAL_FAILURE(Start("wait maximised\nwait 1000\nmenu \"General\" \"Synchronize Planning Data\"\n"
                                  "dialog 209: press 1\nwait 6000\nmenu \"General\" \"Exit\"\n"));
    long mostInUse = 0;
    QElapsedTimer clock;
    clock.start();
    while (m_program.state() != QProcess::NotRunning && clock.elapsed() < 120000) {
        mostInUse = std::max(mostInUse, TablesInUse());
        m_program.waitForFinished(100);
    }
    ASSERT_EQ(m_program.state(), QProcess::NotRunning) << "the program still runs after its Exit";
    EXPECT_EQ(m_program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(m_program.exitCode(), 0);
    ASSERT_EQ(mostInUse, 3) << "the synchronisation never had the three tables in work";
    EXPECT_TRUE(EventuallyTrue([&] { return OutsidePrograms().empty(); }, 30000))
        << "an outside program of the closed board still runs";

    EXPECT_EQ(TablesInUse(), 0) << "a table stays marked in use after the board and its servers ended";
    // Reload All Data on the other board: no note of an incomplete data set, and the data
    // read again.
    m_frame->SetStatusPaneText(CMainFrame::PaneMessage, "");
    const COleDateTime before = m_doc.m_lastLoadTime;
    QTest::qWait(1100);
    Input().Keys(QKeySequence(Qt::Key_F5));
    EXPECT_GT(m_doc.m_lastLoadTime, before) << "F5 reloaded nothing";
    EXPECT_EQ(m_frame->GetStatusBar().GetPaneText(CMainFrame::PaneMessage), CString());
}

INSTANTIATE_TEST_SUITE_P(Engines, SyncExitInput, ::testing::ValuesIn(TestEngines()), TestEngineName());

} // namespace
