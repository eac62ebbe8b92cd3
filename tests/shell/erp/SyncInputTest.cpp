// Synchronize Planning Data on the real main frame against the synchronisation-server
// stand-in in its own process, scripted to stay busy:
// - the question "...not yet complete. Wait a little longer?" belongs to the main window, so
//   that the window manager keeps it in front of it, and blocks nothing: a click on the main
//   window works there while the box stays open; on a screen with a window manager
//   (sync-question-on-screen.sh) the box still stands above the main window after a real
//   click on the main window.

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
#include <QElapsedTimer>
#include <QMessageBox>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <fstream>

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
    ASSERT_NO_FATAL_FAILURE(StartSynchronisation());
    QMessageBox *box = WaitForQuestion();
    ASSERT_TRUE(box) << "no question after ten polls of running tasks";
    QMainWindow *main = m_frame->GetMainWindow();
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
    const auto above = [&](WId upper, WId lower) {
        const std::vector<WId> order = stacking();
        const auto up = std::find(order.begin(), order.end(), upper);
        const auto down = std::find(order.begin(), order.end(), lower);
        return up != order.end() && down != order.end() && up > down;
    };
    ASSERT_TRUE(EventuallyTrue([&] { return above(box->winId(), main->winId()); }, 10000))
        << "the question did not show above the main window";

    // A real click of the X server on the main window, beside the box: the window manager
    // raises the main window, and the box goes up with it.
    const QRect boxArea = box->frameGeometry();
    const QRect mainArea = main->frameGeometry();
    QPoint point(mainArea.left() + 60, mainArea.bottom() - 60);
    ASSERT_FALSE(boxArea.contains(point));
    runTool("xdotool", {"mousemove", "--sync", QString::number(point.x()), QString::number(point.y()), "click", "1"});
    QTest::qWait(1000);
    EXPECT_TRUE(EventuallyTrue([&] { return above(box->winId(), main->winId()); }, 5000))
        << "the question went behind the main window";
    EXPECT_TRUE(box->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Sqlite, SyncQuestionInput, ::testing::Values(std::string("sqlite")), TestEngineName());

} // namespace
