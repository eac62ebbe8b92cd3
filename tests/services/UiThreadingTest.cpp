// The threading pieces: posting to the user-interface thread, asking from a worker, the
// job registry and the thread checks.

#include "platform/afx/UiThreadCheck.h"
#include "platform/ui/CMessageBoxService.h"
#include "platform/ui/CQtMessageBoxService.h"
#include "platform/ui/CScriptedMessageBox.h"
#include "services/JobRegistry.h"
#include "services/UiAsk.h"
#include "services/UiDispatcher.h"
#include "services/UiPost.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QThread>
#include <QWidget>

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <thread>

using namespace std::chrono_literals;

namespace {

// Pumps the user-interface thread's events until done holds or five seconds pass.
template <typename Predicate>
bool PumpUntil(Predicate done)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > 5000)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

QMessageBox *FindOpenBox(const QString &text)
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *box = qobject_cast<QMessageBox *>(widget); box && box->isVisible() && box->text() == text)
            return box;
    }
    return nullptr;
}

class UiThreadingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_boxes = std::make_shared<CScriptedMessageBox>();
        CMessageBoxService::Install(m_boxes);
        m_dispatcher = std::make_unique<UiDispatcher>();
    }
    void TearDown() override
    {
        m_dispatcher.reset();
        CMessageBoxService::Install(nullptr);
        UiThreadCheck::SetViolationHandler(nullptr);
        UiThreadCheck::Reset();
    }

    std::shared_ptr<CScriptedMessageBox> m_boxes;
    std::unique_ptr<UiDispatcher> m_dispatcher;
};

} // namespace

TEST_F(UiThreadingTest, PostedClosureRunsOnTheUserInterfaceThread)
{
    std::atomic<bool> ran{false};
    std::thread::id ranOn;
    const std::thread::id uiThread = std::this_thread::get_id();
    std::thread worker([&] {
        EXPECT_TRUE(UiPost([&] {
            ranOn = std::this_thread::get_id();
            ran = true;
        }));
    });
    worker.join();
    ASSERT_TRUE(PumpUntil([&] { return ran.load(); }));
    EXPECT_EQ(ranOn, uiThread);
}

TEST_F(UiThreadingTest, PostIsANoOpAfterShutdownAndQueuedClosuresAreDropped)
{
    std::atomic<int> runs{0};
    std::thread([&] { UiPost([&] { ++runs; }); }).join();
    m_dispatcher->BeginShutdown();
    bool posted = true;
    std::thread([&] { posted = UiPost([&] { ++runs; }); }).join();
    QCoreApplication::processEvents();
    EXPECT_FALSE(posted);
    EXPECT_EQ(runs.load(), 0);
    m_dispatcher.reset();
    std::thread([&] { posted = UiPost([&] { ++runs; }); }).join();
    EXPECT_FALSE(posted);
}

TEST_F(UiThreadingTest, PostWithGuardSkipsAGoneTarget)
{
    auto target = std::make_shared<int>(1);
    std::weak_ptr<int> guard = target;
    std::atomic<int> seen{0};
    std::thread([&] {
        UiPost<int>(guard, [&](int &value) { seen = value; });
    }).join();
    target.reset();
    QCoreApplication::processEvents();
    EXPECT_EQ(seen.load(), 0);

    auto living = std::make_shared<int>(7);
    std::atomic<bool> done{false};
    std::thread([&, weak = std::weak_ptr<int>(living)] {
        UiPost<int>(weak, [&](int &value) {
            seen = value;
            done = true;
        });
    }).join();
    ASSERT_TRUE(PumpUntil([&] { return done.load(); }));
    EXPECT_EQ(seen.load(), 7);
}

TEST_F(UiThreadingTest, AskShowsOnTheUserInterfaceThreadAndTheWorkerGetsTheAnswer)
{
    m_boxes->PlanAnswer(IDNO);
    auto answer = std::async(std::launch::async, [] { return UiAsk("Wait a little longer?  \n", 2, MB_YESNO); });
    ASSERT_TRUE(PumpUntil([&] { return answer.wait_for(0s) == std::future_status::ready; }));
    EXPECT_EQ(answer.get(), IDNO);
    ASSERT_EQ(m_boxes->Count(), 1);
    const CScriptedMessageBox::Shown shown = m_boxes->Last();
    EXPECT_EQ(shown.thread, std::this_thread::get_id());
    EXPECT_EQ(shown.request.text, CString("Wait a little longer?"));
    EXPECT_EQ(shown.request.owner, nullptr);
    EXPECT_EQ(shown.request.Buttons(), static_cast<unsigned>(MB_YESNO));
    EXPECT_EQ(shown.request.Icon(), static_cast<unsigned>(MB_ICONASTERISK));
}

TEST_F(UiThreadingTest, AskDuringShutdownAnswersAtOnce)
{
    struct Case
    {
        unsigned buttons;
        int answer;
    };
    m_dispatcher->BeginShutdown();
    for (const Case &c : {Case{MB_OK, IDOK}, Case{MB_YESNO, IDNO}, Case{MB_YESNOCANCEL, IDNO}, Case{MB_OKCANCEL, IDCANCEL}}) {
        auto answer = std::async(std::launch::async, [&] { return UiAsk("question", 2, c.buttons); });
        ASSERT_EQ(answer.wait_for(2s), std::future_status::ready);
        EXPECT_EQ(answer.get(), c.answer) << c.buttons;
    }
    EXPECT_EQ(m_boxes->Count(), 0);
}

TEST_F(UiThreadingTest, ShutdownReleasesAWorkerWaitingForAnOpenBox)
{
    // The real non-modal box: it stays open until the planner answers.
    CMessageBoxService::Install(std::make_shared<CQtMessageBoxService>());
    auto answer = std::async(std::launch::async, [] { return UiAsk("still running?", 2, MB_YESNO); });
    QMessageBox *open = nullptr;
    ASSERT_TRUE(PumpUntil([&] { return (open = FindOpenBox("still running?")) != nullptr; }));
    // The box blocks no other window.
    EXPECT_EQ(open->windowModality(), Qt::NonModal);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(answer.wait_for(50ms), std::future_status::timeout);
    m_dispatcher->BeginShutdown();
    ASSERT_EQ(answer.wait_for(2s), std::future_status::ready);
    EXPECT_EQ(answer.get(), IDNO);
    QCoreApplication::processEvents();
}

TEST_F(UiThreadingTest, NonModalBoxAnswersWithTheButtonPressed)
{
    CMessageBoxService::Install(std::make_shared<CQtMessageBoxService>());
    auto answer = std::async(std::launch::async, [] { return UiAsk("go on?", 2, MB_YESNO); });
    QMessageBox *open = nullptr;
    ASSERT_TRUE(PumpUntil([&] { return (open = FindOpenBox("go on?")) != nullptr; }));
    open->button(QMessageBox::Yes)->click();
    ASSERT_TRUE(PumpUntil([&] { return answer.wait_for(0s) == std::future_status::ready; }));
    EXPECT_EQ(answer.get(), IDYES);
}

TEST(JobRegistryTest, ShutdownCancelsWaitsClosesConnectionsAndJoins)
{
    JobRegistry registry;
    std::atomic<bool> closed{false};
    std::atomic<bool> waitCut{false};
    std::atomic<bool> started{false};
    auto context = registry.Start("waiting", [&](JobContext &job) {
        job.AddCloser([&] { closed = true; });
        started = true;
        waitCut = !job.WaitFor(60s);
    });
    ASSERT_NE(context, nullptr);
    while (!started)
        std::this_thread::sleep_for(1ms);
    EXPECT_EQ(registry.GetRunningCount(), 1);
    const auto begin = std::chrono::steady_clock::now();
    EXPECT_EQ(registry.Shutdown(5s), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - begin, 2s);
    EXPECT_TRUE(closed);
    EXPECT_TRUE(waitCut);
    EXPECT_TRUE(context->IsCancelled());
    EXPECT_EQ(registry.GetRunningCount(), 0);
    EXPECT_EQ(registry.Start("late", [](JobContext &) {}), nullptr);
}

TEST(JobRegistryTest, AJobThatIgnoresTheCancelIsLetGoAfterTheTimeOut)
{
    auto release = std::make_shared<std::promise<void>>();
    std::shared_future<void> released = release->get_future().share();
    {
        JobRegistry registry;
        registry.Start("stubborn", [released](JobContext &) { released.wait(); });
        const auto begin = std::chrono::steady_clock::now();
        EXPECT_EQ(registry.Shutdown(100ms), 1);
        EXPECT_LT(std::chrono::steady_clock::now() - begin, 2s);
    }
    // The thread let go ends later without touching the gone registry.
    release->set_value();
    std::this_thread::sleep_for(20ms);
}

TEST(JobRegistryTest, EachJobRunsItsOwnWorkAndFinishedOnesAreJoined)
{
    JobRegistry registry;
    std::atomic<int> sum{0};
    for (int code = 1; code <= 4; ++code)
        registry.Start("job" + std::to_string(code), [&sum, code](JobContext &) { sum += code; });
    ASSERT_TRUE(registry.WaitIdle(5s));
    EXPECT_EQ(sum.load(), 10);
    EXPECT_EQ(registry.GetRunningCount(), 0);
    EXPECT_TRUE(registry.GetRunningNames().empty());
}

TEST(JobContextTest, ACloserAddedAfterTheCancelRunsAtOnce)
{
    JobContext context("late closer");
    context.Cancel();
    bool closed = false;
    EXPECT_EQ(context.AddCloser([&] { closed = true; }), 0);
    EXPECT_TRUE(closed);
    EXPECT_FALSE(context.WaitFor(10s));
}

TEST(UiThreadCheckTest, ReportsTouchesFromOtherThreadsOnly)
{
    std::vector<std::string> violations;
    std::mutex mutex;
    UiThreadCheck::SetViolationHandler([&](const char *what) {
        std::lock_guard lock(mutex);
        violations.emplace_back(what);
    });
    UiThreadCheck::MarkUiThread();
    UiThreadCheck::SetEnabled(true);
    AssertUiThread("document");
    std::thread([] { AssertUiThread("ERP session"); }).join();
    UiThreadCheck::SetEnabled(false);
    std::thread([] { AssertUiThread("chart"); }).join();
    UiThreadCheck::SetViolationHandler(nullptr);
    UiThreadCheck::Reset();
    ASSERT_EQ(violations.size(), 1u);
    EXPECT_EQ(violations[0], "ERP session");
}
