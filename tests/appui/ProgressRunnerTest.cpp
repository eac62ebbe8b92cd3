#include "appui/CProgressDlg.h"
#include "appui/CProgressRunner.h"

#include "res/Resource.h"

#include "platform/ui/CProgressCtrl.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/GrabToPng.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

class ProgressRunnerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_main.Create(nullptr, 0, QRect(100, 100, 600, 400), true));
        m_app.m_pMainWnd = &m_main;
    }

    static CString Percent(CProgressRunner &runner)
    {
        return runner.Dialog().GetDlgItemText(IDC_PROGRESS_PERCENT);
    }
    static QWidget *Window(CProgressRunner &runner) { return runner.Dialog().GetWidget(); }

    CWinApp m_app;
    CWnd m_main;
};

TEST_F(ProgressRunnerTest, PercentageAfterEachStepStartsOverPastTheUpperBound)
{
    CProgressRunner runner;
    runner.BeginProgress(100, 10, "Loading orders");
    EXPECT_EQ(Percent(runner), CString("0 %"));
    EXPECT_EQ(runner.Dialog().GetDlgItemText(IDC_PROGRESS_STATUS), CString("Loading orders"));
    auto *status = qobject_cast<QLabel *>(runner.Dialog().GetDlgItemWidget(IDC_PROGRESS_STATUS));
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->textFormat(), Qt::PlainText) << "a status text never turns into markup";

    std::vector<CString> shown;
    for (int step = 1; step <= 11; ++step) {
        EXPECT_TRUE(runner.StepProgress(CString::Formatted("Order %d", step)));
        shown.push_back(Percent(runner));
    }
    EXPECT_EQ(shown[0], CString("10%"));
    EXPECT_EQ(shown[4], CString("50%"));
    EXPECT_EQ(shown[9], CString("100%"));
    EXPECT_EQ(shown[10], CString("10%"));
    EXPECT_EQ(runner.Dialog().GetDlgItemText(IDC_PROGRESS_STATUS), CString("Order 11"));
    auto *bar = static_cast<CProgressCtrl *>(runner.Dialog().GetDlgItem(IDC_PROGRESS_BAR));
    EXPECT_EQ(bar->GetPos(), 10) << "the bar itself started over";
}

TEST_F(ProgressRunnerTest, EmptyRangeShowsAFullBarInsteadOfDividingByZero)
{
    CProgressRunner runner;
    runner.BeginProgress(0, 10, "Nothing to do");
    EXPECT_TRUE(runner.StepProgress("Still nothing"));
    EXPECT_EQ(Percent(runner), CString("100%"));
}

TEST_F(ProgressRunnerTest, CancelPressedTwiceStopsOneStepOnly)
{
    CProgressRunner runner;
    runner.BeginProgress(100, 10, "Working");
    auto *cancel = qobject_cast<QAbstractButton *>(runner.Dialog().GetDlgItemWidget(IDCANCEL));
    ASSERT_NE(cancel, nullptr);
    cancel->click();
    cancel->click();
    EXPECT_FALSE(runner.StepProgress("one"));
    EXPECT_TRUE(runner.StepProgress("two"));
    EXPECT_TRUE(runner.Dialog().IsWindowVisible()) << "Cancel leaves the window open";
}

TEST_F(ProgressRunnerTest, CancelWaitingInTheEventQueueIsSeenByTheNextStep)
{
    CProgressRunner runner;
    runner.BeginProgress(100, 10, "Working");
    auto *cancel = qobject_cast<QAbstractButton *>(runner.Dialog().GetDlgItemWidget(IDCANCEL));
    ASSERT_NE(cancel, nullptr);
    // The loop of the long operation never returns to the event loop; the step itself
    // has to let the waiting click through.
    QTimer::singleShot(0, cancel, [cancel] { cancel->click(); });
    EXPECT_FALSE(runner.StepProgress("one"));
    EXPECT_TRUE(runner.StepProgress("two"));
}

TEST_F(ProgressRunnerTest, EscapeAndCloseBoxOnlyRaiseTheCancelFlag)
{
    CProgressRunner runner;
    runner.BeginProgress(100, 10, "Working");
    QTest::keyClick(Window(runner), Qt::Key_Escape);
    EXPECT_TRUE(runner.Dialog().IsWindowVisible());
    EXPECT_FALSE(runner.StepProgress("after Escape"));

    Window(runner)->close();
    EXPECT_TRUE(runner.Dialog().IsWindowVisible());
    EXPECT_FALSE(runner.StepProgress("after close box"));
    EXPECT_TRUE(runner.StepProgress("goes on"));
}

TEST_F(ProgressRunnerTest, OwnerIsDisabledWhileTheWindowIsOpen)
{
    m_main.MoveWindow(20, 20, 360, 220); // away from the middle of the screen
    EXPECT_TRUE(m_main.IsWindowEnabled());
    {
        CProgressRunner runner;
        runner.BeginProgress(100, 10, "Working");
        EXPECT_FALSE(m_main.IsWindowEnabled());
        QWidget *window = Window(runner);
        EXPECT_EQ(window->parentWidget(), nullptr) << "not a Qt child of the disabled owner";
        EXPECT_TRUE(window->isEnabled());
        ASSERT_NE(window->windowHandle(), nullptr);
        EXPECT_EQ(window->windowHandle()->transientParent(), m_main.GetWidget()->windowHandle());
        EXPECT_EQ(runner.Dialog().GetOwner(), &m_main);
        EXPECT_TRUE(m_main.GetWidget()->frameGeometry().contains(window->frameGeometry().center()))
            << "placed over its owner";
    }
    EXPECT_TRUE(m_main.IsWindowEnabled());
}

TEST_F(ProgressRunnerTest, OwnerDisabledBeforeStaysDisabled)
{
    m_main.EnableWindow(false);
    {
        CProgressRunner runner;
        runner.BeginProgress(100, 10, "Working");
        runner.StepProgress("one");
    }
    EXPECT_FALSE(m_main.IsWindowEnabled());
}

TEST_F(ProgressRunnerTest, ChildWindowParentMeansItsTopLevelOwner)
{
    CWnd child;
    ASSERT_TRUE(child.Create(&m_main, 5, QRect(0, 0, 50, 50)));
    CProgressDlg dialog;
    ASSERT_TRUE(dialog.Create(&child));
    EXPECT_EQ(dialog.GetOwner(), &m_main);
    EXPECT_FALSE(m_main.IsWindowEnabled());
    dialog.Close();
    EXPECT_TRUE(m_main.IsWindowEnabled());
    EXPECT_FALSE(dialog.IsWindow());
}

// A progress window whose creation fails after the owner was disabled.
class FailingProgressDlg : public CProgressDlg
{
protected:
    bool OnInitDialog() override
    {
        DestroyWindow();
        return false;
    }
};

TEST_F(ProgressRunnerTest, FailedCreateEnablesTheOwnerAgain)
{
    FailingProgressDlg dialog;
    EXPECT_FALSE(dialog.Create(nullptr));
    EXPECT_FALSE(dialog.IsWindow());
    EXPECT_TRUE(m_main.IsWindowEnabled());
}

TEST_F(ProgressRunnerTest, SecondCreateKeepsTheOwnerToEnableAgain)
{
    CProgressDlg dialog;
    ASSERT_TRUE(dialog.Create(nullptr));
    EXPECT_FALSE(dialog.Create(nullptr));
    EXPECT_TRUE(dialog.IsWindow());
    dialog.Close();
    EXPECT_TRUE(m_main.IsWindowEnabled());
}

TEST_F(ProgressRunnerTest, CaptionComesFromTheCaptionString)
{
    const struct
    {
        int captionId;
        QString caption;
    } cases[] = {
        {0, QStringLiteral("Progress")},
        {IDS_USER_SETTINGS_TITLE, QStringLiteral("User Settings")},
    };
    for (const auto &c : cases) {
        CProgressDlg dialog(c.captionId);
        ASSERT_TRUE(dialog.Create(nullptr));
        EXPECT_EQ(dialog.GetWidget()->windowTitle(), c.caption) << c.captionId;
    }
}

TEST_F(ProgressRunnerTest, WorkerThreadDrivesTheWindowOnTheUserInterfaceThread)
{
    std::atomic<bool> done{false};
    std::atomic<bool> begun{false};
    std::atomic<bool> ownerLooked{false};
    std::atomic<bool> ownerDisabledMeanwhile{false};
    std::atomic<int> goodSteps{0};
    QThread *windowThread = nullptr;
    std::thread worker([&] {
        {
            CProgressRunner runner;
            runner.BeginProgress(30, 10, "Assistant job");
            windowThread = runner.Dialog().GetWidget()->thread();
            // The UI thread looks at the owner while the window is open; the worker waits
            // for that without blocking the UI thread.
            begun = true;
            while (!ownerLooked)
                std::this_thread::yield();
            for (int i = 0; i < 3; ++i)
                goodSteps += runner.StepProgress("step") ? 1 : 0;
        } // the window goes on the UI thread too, so the UI loop runs until here
        done = true;
    });
    // The UI thread keeps its event loop running until the worker is through; joining a
    // worker that still waits for this thread would hang, so a stuck worker ends the test.
    const bool finished = QTest::qWaitFor(
        [&] {
            if (begun && !ownerLooked) {
                ownerDisabledMeanwhile = !m_main.IsWindowEnabled();
                ownerLooked = true;
            }
            return done.load();
        },
        60000);
    ownerLooked = true; // a worker that never began must not wait for ever
    ASSERT_TRUE(finished) << "the worker's progress calls never ran on the UI thread";
    worker.join();
    EXPECT_EQ(goodSteps, 3);
    EXPECT_EQ(windowThread, qApp->thread());
    EXPECT_TRUE(ownerDisabledMeanwhile);
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_main.IsWindowEnabled(); }, 10000));
}

TEST_F(ProgressRunnerTest, WindowRendersToAnImage)
{
    CProgressRunner runner;
    runner.BeginProgress(100, 10, "Loading service activities");
    for (int i = 0; i < 4; ++i)
        runner.StepProgress("Loading service activities");
    const QString directory = qEnvironmentVariableIsEmpty("PLANDORA_BINARY_DIR")
                                  ? QStringLiteral(".")
                                  : qEnvironmentVariable("PLANDORA_BINARY_DIR");
    const QString path = directory + QStringLiteral("/test-output/progress-window.png");
    ASSERT_TRUE(GrabToPng(Window(runner), path));
    EXPECT_GT(QFileInfo(path).size(), 0);
}

} // namespace
