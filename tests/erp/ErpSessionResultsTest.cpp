#include "RecordingErpClient.h"

#include "erp/CErpServiceSession.h"
#include "platform/com/AutomationRegistry.h"

#include <atomic>
#include <gtest/gtest.h>
#include <stdexcept>
#include <thread>

namespace {

class ErpSessionResultTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_client = RecordingErpClient::Register();
        ASSERT_EQ(m_session.Connect("Test.Recorder"), 0);
        m_session.SetCompany(100);
        m_order.orno = "SO1";
        m_order.osta = 10;
    }

    std::shared_ptr<RecordingErpClient> m_client;
    CErpServiceSession m_session;
    CServiceOrder m_order;
    CServiceEmployee m_engineer;
};

// Right after its first call has run, a second thread starts to grab the
// session's lock as soon as it comes free, and then calls for another order.
class InterleavingSession : public CErpServiceSession
{
public:
    long Execute(CErpRequest &request) override
    {
        const long code = CErpServiceSession::Execute(request);
        if (!m_started.exchange(true)) {
            m_other = std::thread([this] {
                m_waiting = true;
                while (!CallMutex().try_lock()) {
                }
                CServiceOrder order;
                order.orno = "SO2";
                m_otherResult = GetFullOrderDetails(order, &m_otherText);
                CallMutex().unlock();
            });
            while (!m_waiting)
                std::this_thread::yield();
        }
        return code;
    }

    std::atomic<bool> m_started{false};
    std::atomic<bool> m_waiting{false};
    std::thread m_other;
    CString m_otherResult;
    CString m_otherText;
};

// Writes down every hook the session runs.
class HookRecordingSession : public CErpSession
{
public:
    void OnRetry(int attempt) override { m_hooks.push_back("retry " + std::to_string(attempt)); }
    void OnSuccess(const CString &, const CString &) override { m_hooks.push_back("success"); }
    void OnError(const CString &, const CString &, long code) override
    {
        m_hooks.push_back("error " + std::to_string(code));
    }
    void OnTimeout(const CString &, const CString &, long timeout) override
    {
        m_hooks.push_back("timeout " + std::to_string(timeout));
    }
    void OnConnectionLost() override { m_hooks.push_back("lost"); }

    std::vector<std::string> m_hooks;
};

} // namespace

TEST(ErpSessionHookTest, HooksFollowTheCodeOfTheCall)
{
    struct Case
    {
        const char *name;
        std::int32_t code;
        AutomationStatus failure;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"done", 0, AutomationStatus::Ok, {"success"}},
        {"the client's time-out", -10, AutomationStatus::Ok, {"timeout 600000", "error -10"}},
        {"another code", 5, AutomationStatus::Ok, {"error 5"}},
        {"failing twice", 0, AutomationStatus::NotConnected, {"retry 1", "lost", "error -20"}},
    };
    auto client = RecordingErpClient::Register();
    for (const Case &c : cases) {
        HookRecordingSession session;
        ASSERT_EQ(session.Connect("Test.Recorder"), 0) << c.name;
        client->code = c.code;
        client->failure = c.failure;
        CErpRequest request;
        request.m_callText = "vodeveve400021.f(1)";
        request.m_timeout = 600000;
        session.Execute(request);
        EXPECT_EQ(session.m_hooks, c.expected) << c.name;
    }
    // A client found gone as the call starts that cannot be reached again: the call is not
    // made, and no hook runs.
    {
        HookRecordingSession session;
        ASSERT_EQ(session.Connect("Test.Recorder"), 0);
        client->failure = AutomationStatus::NotConnected;
        client->alive = false;
        AutomationRegistry::Instance().Unregister("Test.Recorder");
        CErpRequest request;
        request.m_callText = "vodeveve400021.f(1)";
        request.m_timeout = 600000;
        EXPECT_EQ(session.Execute(request), -20);
        EXPECT_EQ(session.GetReturnValue(), "-20");
        EXPECT_EQ(session.m_hooks, std::vector<std::string>{});
        client = RecordingErpClient::Register();
    }
    // A fresh session on no ProgID reaches "Vorn.Application".
    AutomationRegistry::Instance().RegisterInProcess("Vorn.Application", [client] { return client; });
    HookRecordingSession session;
    EXPECT_EQ(session.Connect(""), 0);
    EXPECT_EQ(session.GetProgId(), "Vorn.Application");
    AutomationRegistry::Instance().Unregister("Vorn.Application");
}

TEST(ErpSessionLockTest, ACallFromAnotherThreadWaitsUntilThisCallHasReadItsAnswer)
{
    auto client = RecordingErpClient::Register();
    client->outputs = {{2, "\"rec\""}};
    // The other thread's chance to slip in is a matter of scheduling, so
    // the race is run a few times.
    for (int round = 0; round < 10; ++round) {
        InterleavingSession session;
        ASSERT_EQ(session.Connect("Test.Recorder"), 0);
        CServiceOrder order;
        order.orno = "SO1";
        CString text;
        EXPECT_EQ(session.GetFullOrderDetails(order, &text), "0") << round;
        EXPECT_EQ(text, "rec") << round;
        session.m_other.join();
        EXPECT_EQ(session.m_otherResult, "0") << round;
        EXPECT_EQ(session.m_otherText, "rec") << round;
    }
}

TEST_F(ErpSessionResultTest, OnlyACompletedCallThatSaysDoneYieldsItsRecord)
{
    struct Case
    {
        const char *name;
        std::int32_t code;
        std::string returnValue;
        std::map<int, std::string> outputs;
        std::string outputCall;
        std::string expectedResult;
        std::string expectedRecord;
    };
    const std::string stale = "vodeveve400021.rescheduleorder(100,\"SO1\",10,\"\",\"\",1,2,0,\"stale\",\"\")";
    const Case cases[] = {
        {"done", 0, "0", {{8, "\"rec \"\"q\"\"\x01x\x02y\""}}, "", "0", "rec \"q\"\x01x\x02y"},
        {"refused", 0, "1", {{8, "\"rec\""}}, "", "1", ""},
        {"client failure code", 5, "0", {}, stale, "-20", ""},
        {"client time-out", -10, "0", {}, stale, "-10", ""},
        {"empty return value", 0, "", {{8, "\"rec\""}}, "", "-20", ""},
        {"non-numeric return value", 0, "ok", {{8, "\"rec\""}}, "", "-20", ""},
        {"answer of another order", 0, "0", {},
         "vodeveve400021.rescheduleorder(100,\"SO2\",10,\"\",\"\",1,2,0,\"rec\",\"\")", "-20", ""},
        {"answer of another function", 0, "0", {},
         "vodeveve400021.releaseorder(100,\"SO1\",10,\"\",1,2,\"rec\",\"\",\"\",\"\")", "-20", ""},
        {"fewer output arguments", 0, "0", {}, "vodeveve400021.rescheduleorder(100,\"SO1\",10,\"\",\"\",1,2,0)", "-20", ""},
        {"answer ends inside quotes", 0, "0", {{8, "\"rec"}}, "", "-20", ""},
    };
    for (const Case &c : cases) {
        m_client->code = c.code;
        m_client->returnValue = c.returnValue;
        m_client->outputs = c.outputs;
        m_client->outputCall = c.outputCall;
        CString record = "previous record";
        CString reason = "previous reason";
        EXPECT_EQ(m_session.RescheduleOrder(m_order, m_engineer, m_engineer, 1, 2, 0, &record, &reason),
                  c.expectedResult.c_str())
            << c.name;
        EXPECT_EQ(record.Str(), c.expectedRecord) << c.name;
    }
}

TEST_F(ErpSessionResultTest, ScreenRecordsComeOnlyFromACompletedAnswerWithTheKeysSent)
{
    struct Case
    {
        const char *name;
        std::int32_t code;
        std::string returnValue;
        std::map<int, std::string> outputs;
        std::string outputCall;
        std::string expectedResult;
        std::string expectedRecord;
    };
    const std::string blanks(199, ' ');
    const Case cases[] = {
        {"done", 0, "0", {{2, "\"rec\x01x\""}}, "", "0", "rec\x01x"},
        // The screen's return value says nothing about the record it leaves.
        {"other return value", 0, "1", {{2, "\"rec\""}}, "", "1", "rec"},
        {"non-numeric return value", 0, "ok", {{2, "\"rec\""}}, "", "-20", "rec"},
        {"placeholder as sent", 0, "1", {}, "", "1", blanks},
        {"client time-out", -10, "0", {{2, "\"rec\""}}, "", "-10", ""},
        {"client failure code", 5, "0", {{2, "\"rec\""}}, "", "-20", ""},
        {"answer for another order", 0, "0", {},
         "vodeveve400021.show.order.details(100,\"SO2\", \"rec\")", "-20", ""},
        {"answer for another company", 0, "0", {},
         "vodeveve400021.show.order.details(101,\"SO1\", \"rec\")", "-20", ""},
        {"answer of another function", 0, "0", {}, "vodeveve400021.show.GSRP(100,\"SO1\", \"rec\")", "-20", ""},
        {"answer without the output", 0, "0", {}, "vodeveve400021.show.order.details(100,\"SO1\")", "0", ""},
        {"answer ends inside quotes", 0, "0", {{2, "\"rec"}}, "", "-20", ""},
    };
    for (const Case &c : cases) {
        m_client->code = c.code;
        m_client->returnValue = c.returnValue;
        m_client->outputs = c.outputs;
        m_client->outputCall = c.outputCall;
        CString record = "previous record";
        EXPECT_EQ(m_session.ShowOrderDetails(m_order, &record).Str(), c.expectedResult) << c.name;
        EXPECT_EQ(record.Str(), c.expectedRecord) << c.name;
    }
}

TEST_F(ErpSessionResultTest, ActivityAndPlanScreensCheckEveryKeySent)
{
    CServiceActivity activity;
    activity.orno = "SO1";
    activity.acln = 2;
    activity.asln = 3;
    CSpcPlan plan;
    plan.ccfg = "CFG";
    plan.crac = "ACT";
    plan.aseq = 4;
    CString text = "previous";
    m_client->outputCall = "vodeveve400021.show.activity.details(100,\"SO1\",2,4,\"rec\")";
    EXPECT_EQ(m_session.ShowActivityDetails(activity, &text), "-20");
    EXPECT_TRUE(text.IsEmpty());
    m_client->outputCall = "vodeveve400021.show.activity.details(100,\"SO1\",2,3,\"rec\")";
    EXPECT_EQ(m_session.ShowActivityDetails(activity, &text), "0");
    EXPECT_EQ(text, "rec");
    m_client->outputCall = "vodeveve400021.show.planned.activity.details(100,\"CFG\",\"ACX\",4, \"rec\")";
    EXPECT_EQ(m_session.ShowPlannedActivityDetails(plan, &text), "-20");
    EXPECT_TRUE(text.IsEmpty());
    m_client->outputCall = "vodeveve400021.show.planned.activity.details(100,\"CFG\",\"ACT\",4, \"rec\")";
    EXPECT_EQ(m_session.ShowPlannedActivityDetails(plan, &text), "0");
    EXPECT_EQ(text, "rec");
    m_client->outputCall = "vodeveve400021.show.GSRP(100,\"\", \"  \")";
    CServiceOrder noOrder;
    EXPECT_EQ(m_session.ShowGlobalSrp(noOrder, &text), "0");
    EXPECT_EQ(text, "  ");
}

TEST_F(ErpSessionResultTest, InterruptOrderAnswersTheNewStateOrRefused)
{
    // An answer that is no number is no answer of the ERP: the call reads as not made (-20),
    // as it does for every other function, and so does a call that failed.
    const std::pair<std::string, std::string> cases[] = {
        {"1", "1"}, {"0", "0"}, {" 1", "1"}, {"2", "-1"}, {"", "-20"}, {"-1", "-1"}, {"x", "-20"}, {"-10", "-10"}};
    for (const auto &[answer, expected] : cases) {
        m_client->returnValue = answer;
        EXPECT_EQ(m_session.InterruptOrder(m_order, 15, 1), expected.c_str()) << answer;
    }
    m_client->returnValue = "1";
    m_client->code = 3;
    EXPECT_EQ(m_session.InterruptOrder(m_order, 15, 1), "-20");
}

TEST_F(ErpSessionResultTest, FailedCallsLeaveNumberOutputsAlone)
{
    double hours = 7.5;
    double planned = 12.5;
    double actual = 3;
    long method = 5;
    m_client->returnValue = "1";
    m_session.GetActivityProgress(CServiceActivity(), &planned, &actual);
    EXPECT_EQ(planned, 12.5);
    EXPECT_EQ(actual, 3);
    m_client->returnValue = "";
    m_session.GetMaximumInterruption(&hours);
    m_session.GetPlanningMethod(&method);
    EXPECT_EQ(hours, 7.5);
    EXPECT_EQ(method, 5);

    m_client->returnValue = "0";
    m_client->outputs = {{3, "4.25"}, {4, "42.5   "}};
    EXPECT_EQ(m_session.GetActivityProgress(CServiceActivity(), &planned, &actual), "0");
    EXPECT_EQ(planned, 4.25);
    EXPECT_EQ(actual, 42.5);
    m_client->returnValue = "36.5";
    m_client->outputs.clear();
    m_session.GetMaximumInterruption(&hours);
    EXPECT_EQ(hours, 36.5);
}

// releaseorder's return value is not looked at: a completed call hands back its record text
// whatever it answers, and a blank text as blank (the caller keeps the order as it holds it).
TEST_F(ErpSessionResultTest, ReleaseOrderHandsBackItsRecordWhateverItAnswers)
{
    struct Case
    {
        const char *returnValue;
        const char *output;
        const char *record;
    };
    const Case cases[] = {{"0", "\"   \"", "   "}, {"0", "\"C1\x01" "15\"", "C1\x01" "15"},
                          {"1", "\"C1\x01" "15\"", "C1\x01" "15"}};
    for (const Case &c : cases) {
        m_client->returnValue = c.returnValue;
        m_client->outputs = {{6, c.output}};
        CString record = "previous";
        EXPECT_EQ(m_session.ReleaseOrder(m_order, m_engineer, 1, 2, &record, nullptr), c.returnValue) << c.output;
        EXPECT_EQ(record, c.record) << c.output;
    }
}

TEST_F(ErpSessionResultTest, CallTimeoutHoldsDuringTheCallAndIsPutBackAfterIt)
{
    m_client->timeout = 1234;
    m_session.TransferPlansToServiceOrder();
    ASSERT_EQ(m_client->timeoutsDuringCalls.size(), 1u);
    EXPECT_EQ(m_client->timeoutsDuringCalls[0], 600000);
    EXPECT_EQ(m_client->timeout, 1234);
}

TEST_F(ErpSessionResultTest, AutomationFailuresBecomeMinusTwentyWithoutOutputs)
{
    m_client->failure = AutomationStatus::Exception;
    CString text = "previous";
    EXPECT_EQ(m_session.GetFullOrderDetails(m_order, &text), "-20");
    EXPECT_TRUE(text.IsEmpty());
    EXPECT_EQ(m_session.GetLastCode(), -20);
    EXPECT_EQ(m_session.GetOutputCallText(), "");
}

TEST_F(ErpSessionResultTest, ReadRepeatedOnANewConnectionSetsItsTimeOutThere)
{
    m_client->failure = AutomationStatus::ConnectionLost;
    m_client->failureCount = 1;
    m_client->outputs = {{2, "\"rec\""}};
    CString text;
    EXPECT_EQ(m_session.GetFullOrderDetails(m_order, &text), "0");
    EXPECT_EQ(text, "rec");
    ASSERT_EQ(m_client->timeoutsDuringCalls.size(), 2u);
    EXPECT_EQ(m_client->timeoutsDuringCalls[1], 600000);
}

TEST_F(ErpSessionResultTest, OnlyCallsThatCannotHaveChangedDataAreRepeated)
{
    struct Case
    {
        const char *name;
        bool change;
        AutomationStatus failure;
        int failures;
        std::size_t expectedCalls;
        const char *expectedResult;
        std::size_t expectedMessages;
    };
    const Case cases[] = {
        {"change not sent", true, AutomationStatus::NotConnected, 1, 2, "0", 0},
        {"change sent without an answer", true, AutomationStatus::ConnectionLost, 1, 1, "-20", 1},
        {"change timed out", true, AutomationStatus::TimedOut, 1, 1, "-10", 0},
        {"read sent without an answer", false, AutomationStatus::ConnectionLost, 1, 2, "0", 0},
        {"read failing twice", false, AutomationStatus::ConnectionLost, -1, 2, "-20", 1},
        {"change not sent twice", true, AutomationStatus::NotConnected, -1, 2, "-20", 1},
    };
    std::vector<CString> messages;
    m_session.SetConnectionLostHandler([&messages](const CString &message) { messages.push_back(message); });
    m_client->outputs = {{2, "\"rec\""}};
    for (const Case &c : cases) {
        m_client->calls.clear();
        m_client->failure = c.failure;
        m_client->failureCount = c.failures;
        messages.clear();
        CString text;
        const CString result = c.change ? m_session.TransferPlansToServiceOrder()
                                        : m_session.GetFullOrderDetails(m_order, &text);
        EXPECT_EQ(result.Str(), std::string(c.expectedResult)) << c.name;
        EXPECT_EQ(m_client->calls.size(), c.expectedCalls) << c.name;
        EXPECT_EQ(messages.size(), c.expectedMessages) << c.name;
        if (c.expectedMessages > 0) {
            EXPECT_EQ(messages[0], CErpServiceSession::ConnectionLostMessage) << c.name;
        }
        // The caller learns whether the planner has been told: only about this call.
        EXPECT_EQ(m_session.ConnectionLossTold(), c.expectedMessages > 0) << c.name;
        m_client->failure = AutomationStatus::Ok;
        ASSERT_EQ(m_session.Connect("Test.Recorder"), 0) << c.name;
        m_session.GetFullOrderDetails(m_order, &text);
        EXPECT_FALSE(m_session.ConnectionLossTold()) << c.name << ": the next call";
    }
}

TEST_F(ErpSessionResultTest, ThrowingHandlersNeverLetAnExceptionOut)
{
    m_session.SetConnectionLostHandler([](const CString &) { throw std::runtime_error("message box failed"); });
    m_session.SetBusyHandler([](bool busy) {
        if (!busy)
            throw std::runtime_error("cursor failed");
    });
    CErpSession::SetLogHandler([](const CString &) { throw std::runtime_error("log failed"); });
    m_client->failure = AutomationStatus::ConnectionLost;
    CString text = "previous";
    EXPECT_EQ(m_session.RescheduleOrder(m_order, m_engineer, m_engineer, 1, 2, 0, &text, nullptr), "-20");
    EXPECT_TRUE(text.IsEmpty());
    EXPECT_FALSE(m_session.ConnectionLossTold()) << "a message box that failed told nobody";
    CErpSession::SetLogHandler({});
}

TEST(ErpSessionTest, ConnectAnswersByCase)
{
    CErpSession session;
    EXPECT_EQ(session.Disconnect(), 1);
    EXPECT_EQ(session.Connect("Not.Registered.Anywhere"), 1);
    AutomationRegistry::Instance().RegisterLocalServer("Test.NeverStarts", "/nonexistent/erp-client");
    EXPECT_EQ(session.Connect("Test.NeverStarts"), 3);
    CErpRequest request;
    request.m_callText = "vodeveve400021.f(1)";
    EXPECT_EQ(session.Execute(request), -20);
    EXPECT_EQ(session.GetReturnValue(), "-20");

    auto client = RecordingErpClient::Register();
    ASSERT_EQ(session.Connect("Test.Recorder"), 0);
    // A live connection is kept, whatever ProgID is asked for.
    EXPECT_EQ(session.Connect("Test.NeverStarts"), 0);
    EXPECT_EQ(session.GetProgId(), "Test.Recorder");
    request.m_timeout = -1;
    client->timeout = 77;
    EXPECT_EQ(session.Execute(request), 0);
    EXPECT_EQ(client->libraries.back(), "otssocdll2705");
    EXPECT_EQ(client->timeoutsDuringCalls.back(), 77);
}
