// The assistant jobs end to end: the job's worker runs on a thread of its own and asks
// the assistant's engine stand-in (its own process) and wizard program, which writes its
// proposal to the shared test database as the ERP would; the proposal comes back to this
// thread and is applied with the ERP stand-in serving the read-back.

#include "JobTestWorld.h"

#include "platform/com/AutomationRegistry.h"
#include "res/Resource.h"
#include "services/CAssistantWizardCommand.h"
#include "services/JobRegistry.h"
#include "services/jobs/CZEFThread.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMetaObject>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#if defined(PLANDORA_ASSISTANT_ENGINE) && defined(PLANDORA_ASSISTANT_WIZARD_DIR)

namespace {

using Outcome = CAssistantJobApply::Outcome;

// True while a child of this process runs the wizard program (read from /proc: the parent
// of each process and the program it runs).
bool WizardRuns()
{
    const std::filesystem::path program =
        CAssistantWizardCommand::ProgramPath(PLANDORA_ASSISTANT_WIZARD_DIR).GetString();
    const std::string self = std::to_string(::getpid());
    std::error_code error;
    for (std::filesystem::directory_iterator it("/proc", error), end; !error && it != end; it.increment(error)) {
        std::ifstream file(it->path() / "stat");
        std::string stat;
        if (!std::getline(file, stat) || stat.rfind(')') == std::string::npos)
            continue;
        // "pid (name) state ppid ..."
        std::istringstream fields(stat.substr(stat.rfind(')') + 1));
        std::string state, parent;
        fields >> state >> parent;
        std::error_code unreadable;
        if (parent == self && state != "Z" && std::filesystem::equivalent(it->path() / "exe", program, unreadable))
            return true;
    }
    return false;
}

class JobEndToEndTest : public ::testing::TestWithParam<std::string>, public JobTestWorld
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Open(GetParam()));
        AutomationRegistry::Instance().RegisterLocalServer("ZefAssistant.Engine", PLANDORA_ASSISTANT_ENGINE);
        // E3: an engineer of the company without a row on the chart.
        m_database->ExecuteScript(
            "INSERT INTO tsmdm140 (emno, dsca, cwoc, csar, ccal) VALUES ('E3', 'Cleo', 'C1', 'A1', 'CAL1')");
    }
    void TearDown() override
    {
        std::remove(ScenarioPath().c_str());
        Close();
    }

    static std::string ScenarioPath() { return std::getenv("PLANDORA_ASSISTANT_SCENARIO"); }
    // The wizard answers with this line (and commits it).
    static void Answer(const std::string &line)
    {
        std::ofstream file(ScenarioPath(), std::ios::trunc);
        file << "answer = " << line << "\nanswer =\n";
    }

    // The context the frame copies from the document, for the test database.
    void Fill(AssistantJob &job)
    {
        const std::string connection = m_database->ConnectionString();
        job.context.login = ConnectionValue(connection, "uid").c_str();
        job.context.password = ConnectionValue(connection, "pwd").c_str();
        job.context.dataSource = m_database->Dsn().c_str();
        job.context.zefpath = PLANDORA_ASSISTANT_WIZARD_DIR;
        job.context.scse = "^C1";
        job.context.sase = "^A1";
        job.context.showMessage = [this](int id, const CString &) { workerMessages.push_back(id); };
    }

    // Runs the job as the frame does: the worker on its own thread, the proposal posted
    // back to this thread and applied there.
    std::optional<Outcome> RunJob(AssistantJob job)
    {
        Fill(job);
        std::optional<Outcome> outcome;
        bool ended = false;
        QObject receiver;
        std::thread worker([&] {
            CZEFThread::Run(job, CZEFThread::DefaultAssistant(),
                            [&](const AssistantJob &done, const AssistantProposal &proposal) {
                                QMetaObject::invokeMethod(&receiver, [&, done, proposal] {
                                    outcome = Apply(done, proposal);
                                });
                            });
            QMetaObject::invokeMethod(&receiver, [&] { ended = true; });
        });
        QElapsedTimer timer;
        timer.start();
        while (!ended && timer.elapsed() < 60000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        worker.join();
        QCoreApplication::processEvents();
        EXPECT_TRUE(ended) << "the worker ends";
        return outcome;
    }

    std::vector<int> workerMessages;
};

} // namespace

TEST_P(JobEndToEndTest, ScheduleNewEngineerWithTheSameEngineerRestylesTheBar)
{
    Reset(ViewMode::OrdersByEngineer);
    PlaceOrder("SO1", 0);
    const int barsBefore = view.m_chart.GetBlockCount();
    Answer("SO1;0;2024/01/08 10:00:00;2024/01/08 12:00:00;E1");

    EXPECT_EQ(Outcome::Applied, RunJob(Job(AssistantJob::EngineerForBar, "SO1", 0, 0, "E1")));

    EXPECT_EQ(barsBefore, view.m_chart.GetBlockCount());
    EXPECT_EQ(1, Bars("SO1", 0));
    EXPECT_EQ("2024-01-08 10:00:00", Value("SELECT pstm FROM tssoc200 WHERE orno = 'SO1'").substr(0, 19));
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(workerMessages.empty());
}

TEST_P(JobEndToEndTest, ScheduleNewEngineerForAnEngineerWithoutARowGivesTheMessage)
{
    Reset(ViewMode::OrdersByEngineer);
    PlaceOrder("SO1", 0);
    Answer("SO1;0;2024/01/08 10:00:00;2024/01/08 12:00:00;E3");

    EXPECT_EQ(Outcome::NotVisible, RunJob(Job(AssistantJob::EngineerForBar, "SO1", 0, 0, "E1")));

    EXPECT_EQ(std::vector<int>{IDS_ENGINEER_NOT_SHOWN}, messages);
    EXPECT_EQ(1, Bars("SO1", 0)) << "the selected bar is unchanged";
    EXPECT_EQ("E3", Value("SELECT emno FROM tssoc200 WHERE orno = 'SO1'"));
}

TEST_P(JobEndToEndTest, ScheduleNewEngineerOnAnUnplannedQueueOrderReplacesTheRowInPlace)
{
    Reset(ViewMode::OrdersByEngineer);
    // The queue (in order of order number) shows the order between two others.
    QueueOrder("SO1");
    QueueOrder("SO6");
    QueueOrder("SO9");
    // The ERP gives the order the proposed engineer and no planned times: it stays unplanned.
    m_database->ExecuteScript("UPDATE tssoc200 SET emno = 'E2' WHERE orno = 'SO6'");
    {
        std::ofstream file(ScenarioPath(), std::ios::trunc);
        file << "answer = SO6;0;2024/01/08 10:00:00;2024/01/08 12:00:00;E2\nanswer =\ncommit = 0\n";
    }

    EXPECT_EQ(Outcome::Applied, RunJob(Job(AssistantJob::EngineerForQueueRow, "SO6")));

    EXPECT_EQ((std::vector<std::string>{"SO1", "SO6", "SO9"}), queue.Keys());
    EXPECT_EQ("E2", queue.rows[1].emno);
    EXPECT_EQ(1, queue.selected);
    EXPECT_EQ("E2", Value("SELECT emno FROM tssoc200 WHERE orno = 'SO6'"));
}

// A wizard that ends with a failure code proposes nothing: its message, and the board
// applies nothing (whatever the wizard itself may have written).
TEST_P(JobEndToEndTest, AWizardFailureEndsTheJobWithItsMessage)
{
    Reset(ViewMode::OrdersByEngineer);
    PlaceOrder("SO1", 0);
    {
        std::ofstream file(ScenarioPath(), std::ios::trunc);
        file << "exit = 7\n";
    }
    EXPECT_EQ(std::nullopt, RunJob(Job(AssistantJob::EngineerForBar, "SO1", 0, 0, "E1")));
    EXPECT_EQ(std::vector<int>{IDS_ZEF_WIZARD_ERROR}, workerMessages);
    EXPECT_TRUE(steps.empty()) << "no proposal reached the board";
    EXPECT_EQ(1, Bars("SO1", 0));
}

// The board closes while a job's wizard is open: the registry cancels the job, whose
// worker ends the wizard and ends at once, handing nothing back; the proposal the wizard
// showed was never accepted and is not stored.
TEST_P(JobEndToEndTest, ExitWithAnOpenWizardEndsCleanly)
{
    Reset(ViewMode::OrdersByEngineer);
    PlaceOrder("SO1", 0);
    {
        std::ofstream file(ScenarioPath(), std::ios::trunc);
        file << "answer = SO1;0;2024/01/08 10:00:00;2024/01/08 12:00:00;E2\nanswer =\nwizard-hang-ms = 8000\n";
    }
    AssistantJob job = Job(AssistantJob::EngineerForBar, "SO1", 0, 0, "E1");
    Fill(job);
    std::atomic<int> delivered{0};
    {
        JobRegistry registry;
        ASSERT_TRUE(CZEFThread::Start(registry, job, CZEFThread::DefaultAssistant(),
                                      [&](const AssistantJob &, const AssistantProposal &) { ++delivered; }));
        // The wizard is up: the engine prepared, the program started (and open for 8 s).
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!WizardRuns() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        ASSERT_TRUE(WizardRuns()) << "the wizard did not start";
        EXPECT_EQ(1, registry.GetRunningCount());
        // The wizard stays open for 8 s: only a shutdown that ends it leaves no job running
        // within the 5 s it is given.
        EXPECT_EQ(0, registry.Shutdown(std::chrono::milliseconds(5000))) << "every job ended in time";
        EXPECT_FALSE(WizardRuns()) << "the wizard outlives the board";
    }
    EXPECT_EQ(0, delivered.load());
    EXPECT_EQ(1, Bars("SO1", 0));
    EXPECT_EQ("E1", Value("SELECT emno FROM tssoc200 WHERE orno = 'SO1'"));
}

INSTANTIATE_TEST_SUITE_P(Engines, JobEndToEndTest, testing::ValuesIn(TestEngines()), TestEngineName());

#endif
