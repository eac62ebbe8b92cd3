#include "ErpStandInFixture.h"

#include "erp/CErpConfiguration.h"
#include "platform/com/AutomationDriver.h"
#include "platform/com/AutomationRegistry.h"
#include "platform/com/AutomationRuntime.h"
#include "platform/com/AutomationWire.h"
#include "tests/support/FrameRelay.h"
#include "tests/support/TestEnvironment.h"

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sys/stat.h>

namespace {

class ErpStandInFaultTest : public ::testing::Test, public ErpStandInFixture
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(SetUpWorld("sqlite"));
        m_order.orno = "SO1";
        m_order.osta = 10;
        m_activity.orno = "SO1";
        m_activity.acln = 1;
        m_activity.asln = 2;
        m_activity.asta = 10;
        m_to.emno = "E2";
    }
    void TearDown() override
    {
        TearDownWorld();
        KillServer();
        AutomationRegistry::Instance().RegisterLocalServer("Vorn.Application", PLANDORA_ERP_STANDIN);
    }

    std::string LinesOfActivity() { return Value("SELECT COUNT(*) FROM tssoc206 WHERE orno = 'SO1' AND acln = 1"); }
    CString CopyActivity(CString *text)
    {
        return m_session.RescheduleActivityWithCopy(m_activity, CServiceEmployee(), m_to,
                                                    LocalTime("2024-01-09 08:00:00"), LocalTime("2024-01-09 12:00:00"),
                                                    text, nullptr);
    }

    CServiceOrder m_order;
    CServiceActivity m_activity;
    CServiceEmployee m_to;
};

// Field n of a record text whose fields are separated by 0x01.
std::string Field(const CString &record, int n)
{
    std::string text = record.Str();
    for (int i = 0; i < n; ++i)
        text.erase(0, text.find('\x01') + 1);
    return text.substr(0, text.find('\x01'));
}

} // namespace

TEST_F(ErpStandInFaultTest, ChangeWhoseRecordCannotBeWrittenIsRolledBack)
{
    // A value holding a separator byte cannot travel in record text.
    m_database->Execute("UPDATE tssoc200 SET crit = 'A' || char(1) || 'B' WHERE orno = 'SO1'");
    CServiceEmployee from;
    from.emno = "E1";
    CString text = "previous";
    EXPECT_EQ(m_session.RescheduleOrder(m_order, from, m_to, LocalTime("2024-01-09 08:00:00"),
                                        LocalTime("2024-01-09 12:00:00"), 0, &text, nullptr),
              "1");
    EXPECT_TRUE(text.IsEmpty());
    EXPECT_EQ(Value("SELECT emno FROM tssoc200 WHERE orno = 'SO1'"), "E1");
}

// Scripted to place the work later, the stand-in carries the change out as an ERP whose own
// rules put it that much later than asked; a further script of the call (an unreadable
// record) goes with it.
TEST_F(ErpStandInFaultTest, WorkPlacedLaterStartsAndEndsLaterAndTakesTheCallsOtherScript)
{
    CServiceEmployee from;
    from.emno = "E1";
    Script("rescheduleorder", "later", "1800");
    Script("rescheduleorder", "output", "8=broken");
    CString text;
    EXPECT_EQ(m_session.RescheduleOrder(m_order, from, m_to, LocalTime("2024-01-09 08:00:00"),
                                        LocalTime("2024-01-09 12:00:00"), 0, &text, nullptr),
              "0");
    EXPECT_EQ(text, "broken");
    EXPECT_EQ(ScriptsLeft(), 0);
    EXPECT_EQ(Value("SELECT emno FROM tssoc200 WHERE orno = 'SO1'"), "E2");
    EXPECT_EQ(LocalTime(Value("SELECT pstm FROM tssoc200 WHERE orno = 'SO1'").c_str()),
              LocalTime("2024-01-09 08:30:00"));
    EXPECT_EQ(LocalTime(Value("SELECT pftm FROM tssoc200 WHERE orno = 'SO1'").c_str()),
              LocalTime("2024-01-09 12:30:00"));
}

TEST_F(ErpStandInFaultTest, EachConnectionIsAnErpSessionOfItsOwn)
{
    CErpSession other;
    ASSERT_EQ(other.Connect("Vorn.Application"), 0);
    m_session.SetTimeout(600000);
    other.SetTimeout(1234);
    EXPECT_EQ(m_session.GetTimeout(), 600000);
    EXPECT_EQ(other.GetTimeout(), 1234);
    // Closing one session leaves the other's as it was (a new session would
    // start with the client's own time-out).
    EXPECT_EQ(other.Disconnect(), 0);
    EXPECT_EQ(m_session.GetTimeout(), 600000);
    CString text;
    EXPECT_EQ(m_session.GetFullOrderDetails(m_order, &text), "0");
}

TEST_F(ErpStandInFaultTest, LongAnswersAreNeverCutToThePlaceholder)
{
    // Some 700 assignment lines make a list far longer than its placeholder
    // and than any fixed token buffer.
    m_database->Execute("WITH RECURSIVE n(i) AS (SELECT 3 UNION ALL SELECT i + 1 FROM n WHERE i < 700) "
                        "INSERT INTO tssoc206 (orno, asln, acln, emno, pstm, pftm) SELECT 'SO2', i, 1, 'E2', "
                        "'2024-01-09 08:00:00', '2024-01-09 16:00:00' FROM n");
    CServiceOrder order;
    order.orno = "SO2";
    CString text;
    ASSERT_EQ(m_session.GetAllAssignmentsDetails(order, &text), "0");
    EXPECT_GT(text.GetLength(), 24680);
    const std::string last = "700\x02" "1\x02" "E2\x02";
    EXPECT_NE(text.Str().rfind(last), std::string::npos);
}

TEST_F(ErpStandInFaultTest, StandInReadsTimesInTheTimeZoneOfItsCreator)
{
    // A zone no test machine runs in: a stand-in on its own clock would be
    // hours and minutes off.
    KillServer();
    m_session.Disconnect();
    CString text;
    CString result;
    long expected = 0;
    {
        const ScopedTimeZone zone("PLD-5:45");
        result = m_session.GetFullOrderDetails(m_order, &text);
        expected = LocalTime("2024-01-08 08:00:00");
        KillServer();
    }
    ASSERT_EQ(result, "0");
    EXPECT_EQ(Field(text, 10), std::to_string(expected));
}

TEST_F(ErpStandInFaultTest, ServerKilledBetweenCallsIsReachedAgainSilently)
{
    CString text;
    ASSERT_EQ(m_session.GetFullOrderDetails(m_order, &text), "0");
    KillServer();
    EXPECT_EQ(CopyActivity(&text), "0");
    EXPECT_EQ(LinesOfActivity(), "2");
    EXPECT_FALSE(text.IsEmpty());
    EXPECT_TRUE(m_messages.empty());
}

TEST_F(ErpStandInFaultTest, EachCallIsOneRequestThatCarriesItsTimeOutAndBringsBackItsResults)
{
    // A second client reaches the running stand-in through a relay that counts the frames.
    const std::string relayed = "/nonexistent/relayed-erp-client";
    FrameRelay relay(AutomationRuntime::SocketPathFor(relayed), AutomationRuntime::SocketPathFor(PLANDORA_ERP_STANDIN));
    ASSERT_TRUE(relay.IsListening());
    AutomationRegistry::Instance().RegisterLocalServer("Test.Relayed", relayed);
    CErpServiceSession session;
    ASSERT_EQ(session.Connect("Test.Relayed"), 0);
    session.SetCompany(100);
    relay.Reset();

    CString text;
    EXPECT_EQ(session.GetFullOrderDetails(m_order, &text), "0");
    EXPECT_EQ(text.Left(5), "CFG1\x01");
    ASSERT_EQ(relay.Requests().size(), 1u);
    EXPECT_EQ(relay.Answers().size(), 1u);
    const auto request = AutomationWire::Decode(relay.Requests()[0].substr(4));
    ASSERT_TRUE(request);
    const std::vector<std::pair<int, AutomationValue>> during = {{1, AutomationValue::FromInt(600000)}};
    EXPECT_EQ(request->scope.during, during);
    EXPECT_EQ(request->scope.readAfter, (std::vector<int>{2, 4, 3}));

    relay.Reset();
    EXPECT_EQ(session.RescheduleActivityWithCopy(m_activity, CServiceEmployee(), m_to, LocalTime("2024-01-09 08:00:00"),
                                                 LocalTime("2024-01-09 12:00:00"), &text, nullptr),
              "0");
    EXPECT_EQ(LinesOfActivity(), "2");
    EXPECT_EQ(relay.Requests().size(), 1u);
    // The time-out held for the calls alone: the client's own is back.
    EXPECT_EQ(session.GetTimeout(), 0);
}

TEST_F(ErpStandInFaultTest, ChangeCommittedBeforeTheServerDiedIsNotMadeTwice)
{
    Script("rescheduleactivitywithcopy", "commit-die");
    CString text = "previous";
    EXPECT_EQ(CopyActivity(&text), "-20");
    EXPECT_TRUE(text.IsEmpty());
    EXPECT_EQ(LinesOfActivity(), "2"); // one new line, not two
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(m_messages[0], "Lost connection with server. Can not perform operation.");
}

TEST_F(ErpStandInFaultTest, ReadCutOffByADyingServerIsRetried)
{
    Script("Get.Full.Order.Details", "die");
    CString text;
    EXPECT_EQ(m_session.GetFullOrderDetails(m_order, &text), "0");
    EXPECT_EQ(text.Left(5), "CFG1\x01");
    EXPECT_TRUE(m_messages.empty());
}

TEST_F(ErpStandInFaultTest, HangingServerTimesOutAndItsLateAnswerIsNeverRead)
{
    m_session.SetCallTimeout(200);
    m_session.SetDeadlineMargin(std::chrono::milliseconds(200));
    Script("rescheduleactivitywithcopy", "hang", "1500");
    CString text = "previous";
    EXPECT_EQ(CopyActivity(&text), "-10");
    EXPECT_TRUE(text.IsEmpty());
    m_session.SetCallTimeout(CErpServiceSession::DefaultCallTimeout);
    EXPECT_EQ(m_session.GetFullOrderDetails(m_order, &text), "0");
    EXPECT_EQ(text.Left(5), "CFG1\x01");
}

TEST_F(ErpStandInFaultTest, CallOutlastingTheClientsTimeOutIsRolledBack)
{
    m_session.SetCallTimeout(100);
    Script("rescheduleactivitywithcopy", "slow", "400");
    CString text;
    EXPECT_EQ(CopyActivity(&text), "-10");
    EXPECT_EQ(LinesOfActivity(), "1");
}

TEST_F(ErpStandInFaultTest, ScriptedAnswersAreJudgedAsFailures)
{
    struct Case
    {
        const char *action;
        const char *parameter;
        const char *expected;
    };
    const Case cases[] = {
        {"code", "5", "-20"},  {"return", "", "-20"}, {"return", "done", "-20"},
        {"foreign", "", "-20"}, {"drop-outputs", "", "-20"}, {"fail", "", "-20"},
    };
    for (const Case &c : cases) {
        CString text;
        ASSERT_EQ(m_session.GetFullOrderDetails(m_order, &text), "0"); // leaves properties behind
        Script("Get.Full.Order.Details", c.action, c.parameter);
        text = "previous";
        EXPECT_EQ(m_session.GetFullOrderDetails(m_order, &text), c.expected) << c.action;
        EXPECT_TRUE(text.IsEmpty()) << c.action;
    }
    EXPECT_TRUE(m_messages.empty());
}

TEST_F(ErpStandInFaultTest, ServerThatNeverStartsGivesMinusTwentyAndTheMessage)
{
    CString text;
    ASSERT_EQ(m_session.GetFullOrderDetails(m_order, &text), "0");
    // The client dies inside the call and cannot be started again for the retry.
    Script("Get.Full.Order.Details", "die");
    AutomationRegistry::Instance().RegisterLocalServer("Vorn.Application", "/nonexistent/erp-client");
    text = "previous";
    EXPECT_EQ(m_session.GetFullOrderDetails(m_order, &text), "-20");
    EXPECT_TRUE(text.IsEmpty());
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(m_messages[0], "Lost connection with server. Can not perform operation.");
    // Without a client a call is not made, and nothing is shown.
    EXPECT_EQ(m_session.GetFullOrderDetails(m_order, &text), "-20");
    EXPECT_EQ(m_messages.size(), 1u);
}

// The client ends between two calls. The next call finds it gone before its request leaves and
// reaches a client anew without a message: a new one when it can be started, and when none
// can, the call is not made (-20, nothing changed) and the session tells nothing; the caller
// tells the planner through the failure value.
TEST_F(ErpStandInFaultTest, AClientGoneBetweenTwoCallsIsReachedAnewWithoutAMessage)
{
    for (const bool startsAgain : {true, false}) {
        SCOPED_TRACE(startsAgain ? "a client starts again" : "no client can be started");
        CString text;
        ASSERT_EQ(m_session.GetFullOrderDetails(m_order, &text), "0");
        KillServer();
        if (!startsAgain)
            AutomationRegistry::Instance().RegisterLocalServer("Vorn.Application", "/nonexistent/erp-client");
        m_messages.clear();
        const long lines = std::stol(LinesOfActivity());
        text = "previous";
        EXPECT_EQ(CopyActivity(&text), startsAgain ? "0" : "-20");
        EXPECT_EQ(std::stol(LinesOfActivity()), lines + (startsAgain ? 1 : 0));
        EXPECT_TRUE(m_messages.empty()) << m_messages.front().Str();
        EXPECT_FALSE(m_session.ConnectionLossTold());
    }
}

// A session that counts its retries and, when asked, finds no client it could start from its
// retry on.
class RetryCountingSession : public CErpServiceSession
{
public:
    void OnRetry(int) override
    {
        ++retries;
        if (noClientFromTheRetry)
            AutomationRegistry::Instance().RegisterLocalServer("Vorn.Application", "/nonexistent/erp-client");
    }

    int retries = 0;
    bool noClientFromTheRetry = false;
};

// The client ends between two calls, and the client the next call reaches anew without a
// message is lost on that call too: the call still has its one disconnect, reconnect and
// retry, and only when that cannot be made is the lost connection told, once. A change that
// may have been made on the lost client is not sent again.
TEST_F(ErpStandInFaultTest, ACallOnAClientReachedAnewStillHasItsRetry)
{
    struct Case
    {
        const char *name;
        bool change;              // rescheduleactivitywithcopy, else Get.Full.Order.Details
        const char *action;       // what the client reached anew does with the call
        bool noClientFromTheRetry;
        const char *expected;
        int retries;
        long newLines;            // lines the call adds to the activity
        std::size_t told;         // lost-connection messages
    };
    const Case cases[] = {
        {"a read, a further client starting for the retry", false, "die", false, "0", 1, 0, 0},
        {"a read, no further client", false, "die", true, "-20", 1, 0, 1},
        {"a change made before the client died", true, "commit-die", false, "-20", 0, 1, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        RetryCountingSession session;
        std::vector<CString> told;
        session.SetConnectionLostHandler([&told](const CString &message) { told.push_back(message); });
        ASSERT_EQ(session.Connect("Vorn.Application"), 0);
        session.SetCompany(100);
        CString text;
        ASSERT_EQ(session.GetFullOrderDetails(m_order, &text), "0");
        KillServer();
        // Another program starts a client, which the session's next call reaches anew and
        // which is lost on that call.
        AutomationDriver other;
        ASSERT_EQ(other.CreateDispatch("Vorn.Application"), AutomationStatus::Ok);
        Script(c.change ? "rescheduleactivitywithcopy" : "Get.Full.Order.Details", c.action);
        session.noClientFromTheRetry = c.noClientFromTheRetry;
        const long lines = std::stol(LinesOfActivity());
        text = "previous";
        const CString result = c.change
            ? session.RescheduleActivityWithCopy(m_activity, CServiceEmployee(), m_to, LocalTime("2024-01-09 08:00:00"),
                                                 LocalTime("2024-01-09 12:00:00"), &text, nullptr)
            : session.GetFullOrderDetails(m_order, &text);

        EXPECT_EQ(result.Str(), c.expected);
        EXPECT_EQ(text.IsEmpty(), std::string(c.expected) != "0");
        EXPECT_EQ(session.retries, c.retries);
        EXPECT_EQ(std::stol(LinesOfActivity()), lines + c.newLines);
        ASSERT_EQ(told.size(), c.told);
        if (c.told)
            EXPECT_EQ(told[0], "Lost connection with server. Can not perform operation.");
        AutomationRegistry::Instance().RegisterLocalServer("Vorn.Application", PLANDORA_ERP_STANDIN);
    }
}

TEST_F(ErpStandInFaultTest, ConfigurationFileNamesARegisteredProgId)
{
    const std::string folder = AutomationRuntime::Directory();
    const std::string good = folder + "/good.vxc";
    const std::string bad = folder + "/bad.vxc";
    std::ofstream(good) << "# test\nhost=erp01\nprogid=Vorn.Application\n";
    std::ofstream(bad) << "host=erp01\nprogid=/bin/sh\n";
    {
        CErpConfiguration configuration;
        ASSERT_TRUE(configuration.OpenConfigFile(good.c_str()));
        EXPECT_EQ(configuration.GetServerProgId(), "Vorn.Application");
        EXPECT_EQ(configuration.GetHostName(), "erp01");
        EXPECT_TRUE(configuration.ShowConfigDialog());
        Script("Configuration.Edit", "return", "0");
        EXPECT_FALSE(configuration.ShowConfigDialog());
        EXPECT_TRUE(configuration.SaveConfigFile((folder + "/saved.vxc").c_str()));
    }
    CErpConfiguration configuration;
    EXPECT_FALSE(configuration.OpenConfigFile(bad.c_str()));
    EXPECT_FALSE(configuration.OpenConfigFile((folder + "/missing.vxc").c_str()));
    EXPECT_TRUE(configuration.OpenConfigFile((folder + "/saved.vxc").c_str()));
}

// A second board on another database whose ERP client stand-in is named by its own
// connection file: it gets a client of its own and never the one that serves the first
// board's database, and the first board keeps its own.
TEST_F(ErpStandInFaultTest, ABoardOnAnotherDatabaseGetsTheClientOfItsOwnDatabase)
{
    auto other = TestDatabase::Create("sqlite");
    ASSERT_TRUE(other);
    other->ExecuteScript(
        "INSERT INTO tsparameters (comp, nama, cntr, ccur) VALUES (100, 'Other', 'DE', 'EUR');"
        "INSERT INTO tssoc200 (orno, ccfg, osta, cwoc, csar, emno, blyn, ordu, tvdu, pstm, pftm) VALUES ('SO9', 'CFG9', "
        "10, 'C1', 'A1', 'E1', 0, 1, 0, '2024-01-08 08:00:00', '2024-01-08 16:00:00')");
    const std::string otherFile = AutomationRuntime::Directory() + "/other-erp-database";
    std::ofstream(otherFile, std::ios::trunc) << other->ConnectionString() << "\n";
    ::chmod(otherFile.c_str(), 0600);
    CServiceOrder ninth;
    ninth.orno = "SO9";
    CString text;
    {
        ScopedEnvironment environment;
        environment.Set("PLANDORA_ERP_STANDIN_DB_FILE", otherFile);
        CErpServiceSession otherBoard;
        ASSERT_EQ(otherBoard.Connect("Vorn.Application"), 0);
        otherBoard.SetCompany(100);
        EXPECT_EQ(otherBoard.GetFullOrderDetails(ninth, &text), "0");
        EXPECT_EQ(Field(text, 0), "CFG9");
        EXPECT_EQ(otherBoard.GetFullOrderDetails(m_order, &text), "1") << "the other board's client serves SO1";
        otherBoard.Disconnect();
    }
    // The first board's client still serves its own database.
    EXPECT_EQ(m_session.GetFullOrderDetails(m_order, &text), "0");
    EXPECT_EQ(Field(text, 0), "CFG1");
    EXPECT_EQ(m_session.GetFullOrderDetails(ninth, &text), "1");
}
