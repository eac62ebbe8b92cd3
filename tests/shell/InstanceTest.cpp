// Single instance and further views across processes: the program itself as a second main
// instance, the instance service's peer program as a main that died and as further views.
#include "document/CPlandoraDoc.h"
#include "document/CStartupExit.h"
#include "platform/ui/CInstanceService.h"
#include "platform/ui/CMessageBoxService.h"
#include "platform/ui/CScriptedMessageBox.h"
#include "shell/CMainFrame.h"
#include "shell/CPlandoraApp.h"
#include "tests/support/InstanceChildAnswer.h"
#include "tests/support/ProcessWait.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

// The application with its login dialog answered (Cancel) by the test.
class CountingApp : public CPlandoraApp
{
public:
    int RunLoginDialog(DocumentLoginValues &, int) override
    {
        ++m_loginDialogs;
        return IDCANCEL;
    }
    int m_loginDialogs = 0;
};

std::unique_ptr<QProcess> Start(const QString &program, const QStringList &arguments)
{
    auto process = std::make_unique<QProcess>();
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->start(program, arguments);
    EXPECT_TRUE(process->waitForStarted(5000));
    return process;
}

bool WaitForReady(QProcess &process)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 10000) {
        if (process.canReadLine())
            return process.readLine().trimmed() == "ready";
        if (process.state() == QProcess::NotRunning)
            return false;
        process.waitForReadyRead(50);
    }
    return false;
}

// Runs this process's event loop (it may have to answer) until the other one ends.
bool WaitForEnd(QProcess &process, int timeoutMs = 30000)
{
    QElapsedTimer clock;
    clock.start();
    while (process.state() != QProcess::NotRunning && clock.elapsed() < timeoutMs)
        QTest::qWait(20);
    return process.state() == QProcess::NotRunning;
}

// Every process of a test in a runtime folder of its own.
class Instances : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_runtime.isValid());
        m_savedRuntime = std::getenv("XDG_RUNTIME_DIR") ? std::getenv("XDG_RUNTIME_DIR") : "";
        ::setenv("XDG_RUNTIME_DIR", m_runtime.path().toLocal8Bit().constData(), 1);
        CString error;
        m_folder = CInstanceService::DefaultFolder(error);
        ASSERT_TRUE(error.IsEmpty()) << error.GetString();
        ASSERT_TRUE(CInstanceService::PrepareFolder(m_folder, error)) << error.GetString();
        m_boxes = std::make_shared<CScriptedMessageBox>();
        CMessageBoxService::Install(m_boxes);
    }
    void TearDown() override
    {
        CMessageBoxService::Install(nullptr);
        if (m_savedRuntime.empty())
            ::unsetenv("XDG_RUNTIME_DIR");
        else
            ::setenv("XDG_RUNTIME_DIR", m_savedRuntime.c_str(), 1);
    }

    // This process as the running main instance with its main window.
    CMainFrame &BecomeMain(CPlandoraApp &app)
    {
        EXPECT_TRUE(app.ActivateRunningInstance());
        m_frame = std::make_unique<CMainFrame>();
        EXPECT_TRUE(m_frame->CreateFrame(&m_doc, false, false));
        app.m_pMainWnd = m_frame.get();
        return *m_frame;
    }

    std::unique_ptr<QProcess> StartChild(bool ignoreClose)
    {
        QStringList arguments{"child", m_folder};
        if (ignoreClose)
            arguments << "ignore";
        auto child = Start(INSTANCE_PEER_PATH, arguments);
        EXPECT_TRUE(WaitForReady(*child));
        return child;
    }

    QTemporaryDir m_runtime;
    QString m_folder;
    std::string m_savedRuntime;
    std::shared_ptr<CScriptedMessageBox> m_boxes;
    CPlandoraDoc m_doc{CPlandoraDoc::NoStartup{}};
    std::unique_ptr<CMainFrame> m_frame;
};

TEST_F(Instances, ASecondMainProgramEndsWithZeroAndRestoresAndRaisesTheRunningOne)
{
    CPlandoraApp app;
    CMainFrame &frame = BecomeMain(app);
    QMainWindow *window = frame.GetMainWindow();
    window->showMinimized();
    QApplication::processEvents();
    ASSERT_TRUE(window->isMinimized());

    auto second = Start(PLANDORA_PATH, {});
    ASSERT_TRUE(WaitForEnd(*second));
    EXPECT_EQ(second->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second->exitCode(), 0);
    QApplication::processEvents();
    EXPECT_FALSE(window->isMinimized());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(QApplication::activeWindow(), window);
    EXPECT_EQ(m_boxes->Count(), 0);
}

TEST_F(Instances, TheLockOfADeadMainIsTaken)
{
    auto dead = Start(INSTANCE_PEER_PATH, {"main", m_folder});
    ASSERT_TRUE(WaitForReady(*dead));
    const int pid = static_cast<int>(dead->processId());
    ::kill(pid, SIGKILL);
    ASSERT_TRUE(TestProcess::WaitUntilEnded(pid));
    dead->waitForFinished(5000);

    // The new main goes on to its login dialog instead of handing over; Cancel there
    // ends it with 1 and no message.
    CountingApp app;
    int code = -1;
    try {
        code = app.InitInstance() ? -1 : app.GetStartupExitCode();
    } catch (const CStartupExit &exit) {
        code = exit.ExitCode();
    }
    app.ExitInstance();
    EXPECT_EQ(code, 1);
    EXPECT_EQ(app.m_loginDialogs, 1);
    EXPECT_EQ(m_boxes->Count(), 0);
}

TEST_F(Instances, NoAtCloseKeepsEveryFurtherView)
{
    CPlandoraApp app;
    CMainFrame &frame = BecomeMain(app);
    auto first = StartChild(false);
    auto second = StartChild(false);

    m_boxes->PlanAnswer(IDNO);
    frame.GetMainWindow()->close();
    QApplication::processEvents();
    EXPECT_EQ(m_boxes->Count(), 1);
    EXPECT_TRUE(frame.IsWindow());
    // Each further view still answers a message after whatever the close sent it ("close"
    // from the main ends it; any other message is refused).
    for (auto *child : {first.get(), second.get()}) {
        EXPECT_EQ(AskInstanceChild(m_folder, child->processId(), "activate"), QByteArray("refused"));
        EXPECT_EQ(child->state(), QProcess::Running);
    }

    for (auto *child : {first.get(), second.get()}) {
        child->kill();
        child->waitForFinished(5000);
    }
}

TEST_F(Instances, YesAtCloseEndsEveryFurtherViewAndKillsOneThatStays)
{
    CPlandoraApp app;
    CMainFrame &frame = BecomeMain(app);
    auto polite = StartChild(false);
    auto stubborn = StartChild(true);

    m_boxes->PlanAnswer(IDYES);
    frame.GetMainWindow()->close();
    EXPECT_FALSE(frame.IsWindow());
    ASSERT_TRUE(WaitForEnd(*polite, 5000));
    EXPECT_EQ(polite->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(polite->exitCode(), 0);
    ASSERT_TRUE(WaitForEnd(*stubborn, 5000));
    EXPECT_EQ(stubborn->exitStatus(), QProcess::CrashExit);
}

} // namespace
