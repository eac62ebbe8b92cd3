// Synchronisations against the synchronisation-server stand-in in its own process, one
// table of scenarios: what the server does, what the planner answers, and the messages and
// status the planner sees, in order. The thread checks are on while they run: the workers
// touch nothing of the user interface.

#include "platform/afx/UiThreadCheck.h"
#include "platform/com/AutomationRegistry.h"
#include "platform/ui/CScriptedMessageBox.h"
#include "res/Resource.h"
#include "services/ISyncServer.h"
#include "services/JobRegistry.h"
#include "services/SyncRunner.h"
#include "services/SyncUiReporter.h"
#include "services/UiDispatcher.h"
#include "tests/support/LanguageStrings.h"
#include "tests/support/ScopedTempDir.h"
#include "tests/support/TestEnvironment.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <mutex>
#include <sstream>

using namespace std::chrono_literals;

namespace {

// Records the message ids (0 for a text of the automation layer) and the status texts
// while the real reporter shows them through the user-interface thread.
class RecordingReporter : public ISyncReporter
{
public:
    RecordingReporter()
        : m_ui([this](const CString &text) {
              std::lock_guard lock(m_mutex);
              m_statuses.emplace_back(text.GetString());
          })
    {
    }
    void SetStatus(const CString &text) override { m_ui.SetStatus(text); }
    int ShowId(int stringId, int kind, unsigned buttons) override
    {
        {
            std::lock_guard lock(m_mutex);
            m_messages.push_back(stringId);
        }
        return m_ui.ShowId(stringId, kind, buttons);
    }
    int ShowText(const CString &text, int kind, unsigned buttons) override
    {
        {
            std::lock_guard lock(m_mutex);
            m_messages.push_back(0);
        }
        return m_ui.ShowText(text, kind, buttons);
    }
    std::vector<int> Messages() const
    {
        std::lock_guard lock(m_mutex);
        return m_messages;
    }
    std::vector<std::string> Statuses() const
    {
        std::lock_guard lock(m_mutex);
        return m_statuses;
    }

private:
    mutable std::mutex m_mutex;
    std::vector<int> m_messages;
    std::vector<std::string> m_statuses;
    SyncUiReporter m_ui;
};

std::string ReadFile(const std::filesystem::path &path)
{
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

class SyncScenarioTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_folder = new ScopedTempDir();
        std::filesystem::create_directories(s_folder->Path() / "runtime");
        std::filesystem::permissions(s_folder->Path() / "runtime", std::filesystem::perms::owner_all);
        // The suite's own runtime folder and scenario; the other suites of this program
        // get theirs back when it ends.
        s_environment = new ScopedEnvironment();
        s_environment->Set("PLANDORA_COM_RUNTIME_DIR", (s_folder->Path() / "runtime").string());
        s_environment->Set("PLANDORA_SYNC_SCENARIO", (s_folder->Path() / "scenario").string());
        // "Another machine" that nobody serves.
        s_environment->Set("PLANDORA_SYNC_SERVER_PORT", "1");
        AutomationRegistry::Instance().RegisterLocalServer(ISyncServer::ProgId, PLANDORA_SYNC_STANDIN);
    }
    static void TearDownTestSuite()
    {
        AutomationRegistry::Instance().Unregister(ISyncServer::ProgId);
        delete s_environment;
        s_environment = nullptr;
        delete s_folder;
        s_folder = nullptr;
    }

    void SetUp() override
    {
        m_boxes = std::make_shared<CScriptedMessageBox>();
        CMessageBoxService::Install(m_boxes);
        m_dispatcher = std::make_unique<UiDispatcher>();
        UiThreadCheck::SetEnabled(true);
        UiThreadCheck::SetViolationHandler([this](const char *what) {
            std::lock_guard lock(m_mutex);
            m_violations.emplace_back(what);
        });
        m_start = s_folder->Path() / "start";
        std::filesystem::create_directories(m_start);
        std::filesystem::remove(m_start / "ZARIRA.INI");
        std::filesystem::remove(Log());
    }
    void TearDown() override
    {
        m_dispatcher.reset();
        CMessageBoxService::Install(nullptr);
        UiThreadCheck::SetViolationHandler(nullptr);
        UiThreadCheck::Reset();
        std::lock_guard lock(m_mutex);
        EXPECT_TRUE(m_violations.empty()) << m_violations.front();
    }

    std::filesystem::path Log() const { return s_folder->Path() / "calls.log"; }
    void WriteIni(const std::string &text) { std::ofstream(m_start / "ZARIRA.INI") << text; }
    void WriteScenario(const std::string &text)
    {
        std::ofstream(s_folder->Path() / "scenario") << text << "\nlog = " << Log().string() << "\n";
    }
    SyncJob Job() const
    {
        SyncJob job;
        job.startDirectory = m_start.string();
        job.databaseName = "plandora";
        job.databaseServerName = "dbhost";
        job.company = 400;
        job.callTimeout = 1000ms;
        return job;
    }
    // Runs job as the frame does and pumps the user-interface thread until it ends.
    void Run(const SyncJob &job, RecordingReporter &reporter)
    {
        JobRegistry registry;
        std::shared_ptr<RecordingReporter> shared(&reporter, [](RecordingReporter *) {});
        ASSERT_NE(SyncRunner::Start(registry, job, shared), nullptr);
        QElapsedTimer timer;
        timer.start();
        while (!registry.WaitIdle(0ms) && timer.elapsed() < 30000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        ASSERT_TRUE(registry.WaitIdle(0ms)) << "the synchronisation did not end";
        QCoreApplication::processEvents();
    }

    static ScopedTempDir *s_folder;
    static ScopedEnvironment *s_environment;
    std::filesystem::path m_start;
    std::shared_ptr<CScriptedMessageBox> m_boxes;
    std::unique_ptr<UiDispatcher> m_dispatcher;
    std::mutex m_mutex;
    std::vector<std::string> m_violations;
};

ScopedTempDir *SyncScenarioTest::s_folder = nullptr;
ScopedEnvironment *SyncScenarioTest::s_environment = nullptr;

} // namespace

TEST_F(SyncScenarioTest, EveryRowOfTheFailureTable)
{
    struct Case
    {
        const char *name;
        const char *ini; // nullptr: no file
        const char *scenario;
        SyncJob::Kind kind;
        std::vector<int> ticked; // orders, activities, assignments
        std::vector<int> answers;
        std::vector<int> messages;
        const char *status;
    };
    const std::string tooLong(120, 'm');
    const std::vector<Case> cases = {
        {"no ZARIRA.INI", nullptr, "", SyncJob::Kind::Tables, {1, 1, 1}, {}, {IDS_SYNC_NO_SERVER_NAME}, "Synchronization Failed"},
        {"machine name too long", "", "", SyncJob::Kind::Tables, {1, 1, 1}, {}, {IDS_SYNC_NO_CONNECTION},
         "Synchronization Failed"},
        {"server cannot be reached", "127.0.0.1 1", "", SyncJob::Kind::Tables, {1, 1, 1}, {},
         {0, IDS_SYNC_NO_CONNECTION}, "Synchronization Failed"},
        {"logon refused", "localhost 1", "logon = refuse", SyncJob::Kind::Tables, {1, 1, 1}, {},
         {IDS_SYNC_NO_INSTANCE}, "Synchronization Failed"},
        {"logon hangs past the call time-out", "localhost 1", "logon = hang", SyncJob::Kind::Tables, {1, 1, 1}, {},
         {IDS_SYNC_NO_INSTANCE}, "Synchronization Failed"},
        {"a table task cannot be started", "localhost 1", "start.15 = fail", SyncJob::Kind::Tables, {1, 1, 1}, {},
         {IDS_SYNC_NO_CONNECTION}, "Synchronization Failed"},
        {"server crashes at a start", "localhost 1", "start.14 = crash", SyncJob::Kind::Tables, {1, 1, 1}, {},
         {IDS_SYNC_NO_CONNECTION}, "Synchronization Failed"},
        {"still running after ten polls, No", "localhost 1", "states.12 = 2", SyncJob::Kind::Tables, {1, 1, 1},
         {IDNO}, {IDS_SYNC_WAIT_LONGER}, "Synchronization Timeout"},
        {"Yes waits ten more polls", "localhost 1", "states.12 = 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 4",
         SyncJob::Kind::Tables, {1, 1, 1}, {IDYES, IDYES}, {IDS_SYNC_WAIT_LONGER, IDS_SYNC_WAIT_LONGER},
         "Synchronization Done"},
        {"a task fails (20)", "localhost 1", "states.15 = 2 20", SyncJob::Kind::Tables, {1, 1, 1}, {},
         {IDS_SYNC_ERRORS}, "Synchronization Failed"},
        {"a task fails (28) after a Yes", "localhost 1", "states.14 = 2 2 2 2 2 2 2 2 2 2 28", SyncJob::Kind::Tables,
         {1, 1, 1}, {IDYES}, {IDS_SYNC_WAIT_LONGER, IDS_SYNC_ERRORS}, "Synchronization Failed"},
        {"a task ends in 8", "localhost 1", "states.12 = 2 8", SyncJob::Kind::Tables, {1, 1, 1}, {},
         {IDS_SYNC_TABLES_NOT_COMPLETED}, "Synchronization Failed"},
        {"12 counts as finished", "localhost 1", "states.12 = 12\nstates.15 = 2 4\nstates.14 = 12",
         SyncJob::Kind::Tables, {1, 1, 1}, {}, {}, "Synchronization Done"},
        {"no value keeps the last state", "localhost 1", "states.12 = 2 none none 4", SyncJob::Kind::Tables,
         {1, 1, 1}, {}, {}, "Synchronization Done"},
        {"no value before any state", "localhost 1", "states.12 = none", SyncJob::Kind::Tables, {1, 0, 0}, {},
         {IDS_SYNC_TABLES_NOT_COMPLETED}, "Synchronization Failed"},
        {"no table ticked", "localhost 1", "", SyncJob::Kind::Tables, {0, 0, 0}, {}, {}, "Synchronization Done"},
        {"server crashes while polled", "localhost 1", "states.12 = 2 crash", SyncJob::Kind::Tables, {1, 0, 0},
         {IDNO}, {IDS_SYNC_WAIT_LONGER}, "Synchronization Timeout"},
        {"server hangs while polled", "localhost 1", "states.12 = hang", SyncJob::Kind::Tables, {1, 0, 0}, {},
         {IDS_SYNC_TABLES_NOT_COMPLETED}, "Synchronization Failed"},
        {"calendar done", "localhost 1", "states.calendar = 2 2 4", SyncJob::Kind::Calendar, {}, {}, {},
         "Synchronization Done"},
        {"calendar fails", "localhost 1", "states.calendar = 28", SyncJob::Kind::Calendar, {}, {}, {IDS_SYNC_ERRORS},
         "Synchronization Failed"},
        {"calendar ends in 8", "localhost 1", "states.calendar = 8", SyncJob::Kind::Calendar, {}, {},
         {IDS_SYNC_CALENDAR_NOT_COMPLETED}, "Synchronization Failed"},
        {"calendar still running, No", "localhost 1", "states.calendar = 2", SyncJob::Kind::Calendar, {}, {IDNO},
         {IDS_SYNC_CALENDAR_WAIT_LONGER}, "Synchronization Timeout"},
        {"calendar logon refused", "localhost 1", "logon = refuse", SyncJob::Kind::Calendar, {}, {},
         {IDS_SYNC_NO_INSTANCE}, "Synchronization Failed"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(m_start / "ZARIRA.INI");
        if (c.ini)
            WriteIni(std::string(c.ini).empty() ? tooLong + " 1" : c.ini);
        WriteScenario(c.scenario);
        m_boxes->Clear();
        for (int answer : c.answers)
            m_boxes->PlanAnswer(answer);
        SyncJob job = Job();
        // A row where the server hangs waits out the short call time-out; elsewhere a
        // loaded machine must not turn a slow answer into a time-out.
        if (std::string(c.scenario).find("hang") == std::string::npos)
            job.callTimeout = 10000ms;
        job.kind = c.kind;
        job.engineer = "ENG01";
        if (c.kind == SyncJob::Kind::Tables) {
            job.serviceOrders = c.ticked[0];
            job.serviceOrderActivities = c.ticked[1];
            job.serviceExecutionAssignments = c.ticked[2];
        }
        RecordingReporter reporter;
        Run(job, reporter);
        EXPECT_EQ(reporter.Messages(), c.messages);
        // Every message showed on the user-interface thread, without owner.
        ASSERT_EQ(m_boxes->Count(), static_cast<int>(c.messages.size()));
        for (const CScriptedMessageBox::Shown &shown : m_boxes->Requests()) {
            EXPECT_EQ(shown.thread, std::this_thread::get_id());
            EXPECT_EQ(shown.request.owner, nullptr);
        }
        const std::vector<std::string> statuses = reporter.Statuses();
        ASSERT_EQ(statuses.size(), 2u);
        EXPECT_EQ(statuses[0], "Synchronization Busy");
        EXPECT_EQ(statuses[1], c.status);
    }
}

// The status texts are the language's, as its language library gives them.
TEST_F(SyncScenarioTest, TheStatusTextsAreTheLanguages)
{
    const std::map<int, CString> german = {{IDS_SYNC_BUSY, "Läuft"},
                                           {IDS_SYNC_DONE, "Fertig"},
                                           {IDS_SYNC_FAILED, "Fehlgeschlagen"},
                                           {IDS_SYNC_TIMEOUT, "Zeit abgelaufen"}};
    // A synchronisation with its ini file (nullptr: no file), the server's scenario and the
    // planner's answers; the statuses it showed.
    const auto synchronise = [this](const char *ini, const char *scenario, std::vector<int> answers) {
        return [this, ini, scenario, answers](ShownTexts &shown) {
            std::filesystem::remove(m_start / "ZARIRA.INI");
            if (ini)
                WriteIni(ini);
            WriteScenario(scenario);
            m_boxes->Clear();
            for (int answer : answers)
                m_boxes->PlanAnswer(answer);
            RecordingReporter reporter;
            Run(Job(), reporter);
            shown = reporter.Statuses();
        };
    };
    const LanguageCase<> cases[] = {
        {"done", german, synchronise("localhost 1", "", {}), {"Läuft", "Fertig"}},
        {"without ini file", german, synchronise(nullptr, "", {}), {"Läuft", "Fehlgeschlagen"}},
        {"timed out", german, synchronise("localhost 1", "states.12 = 2", {IDNO}), {"Läuft", "Zeit abgelaufen"}},
    };
    for (const LanguageCase<> &c : cases)
        ExpectTheLanguagesTexts(c);
}

TEST_F(SyncScenarioTest, StartsTheTickedTablesInOrderWithChangedDataAndNeverLogsTheLogonText)
{
    WriteIni("localhost 1");
    WriteScenario("");
    SyncJob job = Job();
    job.serviceOrderActivities = 0;
    RecordingReporter reporter;
    Run(job, reporter);
    const std::string log = ReadFile(Log());
    EXPECT_NE(log.find("Logon plandora dbhost 400 accept\n"
                       "StartTableTask 12 method 2 accept\n"
                       "StartTableTask 14 method 2 accept\n"),
              std::string::npos)
        << log;
    EXPECT_EQ(log.find("StartTableTask 15"), std::string::npos);
    EXPECT_EQ(log.find(ISyncServer::LogonText), std::string::npos);
    EXPECT_EQ(reporter.Statuses().back(), "Synchronization Done");
}

TEST_F(SyncScenarioTest, ExitDuringASyncEndsAtOnceWithoutReporting)
{
    for (const char *scenario : {"states.12 = 2", "states.12 = hang"}) {
        SCOPED_TRACE(scenario);
        WriteIni("localhost 1");
        WriteScenario(scenario);
        auto registry = std::make_unique<JobRegistry>();
        auto reporter = std::make_shared<RecordingReporter>();
        ASSERT_NE(SyncRunner::Start(*registry, Job(), reporter), nullptr);
        // Let it log on and poll a few times.
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 400)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        m_dispatcher->BeginShutdown();
        const auto begin = std::chrono::steady_clock::now();
        EXPECT_EQ(registry->Shutdown(5s), 0);
        EXPECT_LT(std::chrono::steady_clock::now() - begin, 1s);
        registry.reset();
        QCoreApplication::processEvents();
        EXPECT_TRUE(reporter->Messages().empty());
        EXPECT_EQ(m_boxes->Count(), 0);
        m_dispatcher = std::make_unique<UiDispatcher>();
    }
}
