#include "EchoServer.h"

#include "platform/com/AutomationDriver.h"
#include "platform/com/AutomationRegistry.h"
#include "platform/com/AutomationServer.h"
#include "platform/com/AutomationWire.h"
#include "platform/com/FrameConnection.h"
#include "platform/com/RemoteObject.h"
#include "tests/support/ProcessWait.h"

#include <clocale>
#include <cstdlib>
#include <csignal>
#include <fstream>
#include <string>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace {

std::string SelfExecutable()
{
    char buffer[4096];
    const ssize_t length = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    return std::string(buffer, length > 0 ? static_cast<std::size_t>(length) : 0);
}

class LocalServerTest : public ::testing::Test
{
protected:
    void SetUp() override { AutomationRegistry::Instance().RegisterLocalServer("Test.Echo", SelfExecutable()); }

    void TearDown() override
    {
        // Only the server this test started is ended, by its process id.
        AutomationDriver driver;
        if (driver.AttachActive("Test.Echo") == AutomationStatus::Ok) {
            AutomationValue pid;
            // Waited for, so that the next test cannot reach the server while it dies.
            if (driver.GetProperty(4, pid) == AutomationStatus::Ok && pid.AsInt() > 0) {
                ::kill(pid.AsInt(), SIGKILL);
                TestProcess::WaitUntilEnded(pid.AsInt());
            }
        }
    }

    static int ServerPid(AutomationDriver &driver)
    {
        AutomationValue pid;
        EXPECT_EQ(driver.GetProperty("ProcessId", pid), AutomationStatus::Ok);
        return pid.AsInt();
    }
};

} // namespace

TEST(AutomationValueTest, CoercesNumbersInTheCFormWhateverTheLocale)
{
    const char *previous = std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    struct Case
    {
        AutomationValue value;
        std::string text;
        bool isInt;
        std::int32_t intValue;
    };
    const Case cases[] = {
        {AutomationValue::FromDouble(12.5), "12.5", true, 12},
        {AutomationValue::FromText(" 42 "), " 42 ", true, 42},
        {AutomationValue::FromText("1,5"), "1,5", false, 0},
        {AutomationValue::FromText(""), "", false, 0},
        {AutomationValue::FromInt(-5), "-5", true, -5},
        {AutomationValue::FromBool(true), "-1", true, -1},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(c.value.AsText(), c.text);
        std::int32_t number = 0;
        EXPECT_EQ(c.value.ToInt(number), c.isInt) << c.text;
        if (c.isInt) {
            EXPECT_EQ(number, c.intValue) << c.text;
        }
    }
    std::setlocale(LC_NUMERIC, previous ? previous : "C");
}

TEST(AutomationWireTest, InvokeAndReplySurviveEncoding)
{
    AutomationMessage message;
    message.kind = AutomationMessage::Kind::Invoke;
    message.requestId = 0x1122334455667788ull;
    message.call.dispId = 8;
    message.call.name = "CallFunction";
    message.call.arguments = {AutomationValue::FromText(std::string("a\"\x01\0b", 5)), AutomationValue::FromInt(-7),
                              AutomationValue::FromDouble(0.1), AutomationValue::FromBool(true),
                              AutomationValue::FromDate(45000.25), AutomationValue()};
    const auto decoded = AutomationWire::Decode(AutomationWire::Encode(message));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->requestId, message.requestId);
    EXPECT_EQ(decoded->call.arguments, message.call.arguments);

    message.scope.during = {{1, AutomationValue::FromInt(600000)}};
    message.scope.readAfter = {2, 4, 3};
    const auto scoped = AutomationWire::Decode(AutomationWire::Encode(message));
    ASSERT_TRUE(scoped);
    EXPECT_EQ(scoped->scope.during, message.scope.during);
    EXPECT_EQ(scoped->scope.readAfter, message.scope.readAfter);
    AutomationMessage answer;
    answer.kind = AutomationMessage::Kind::Reply;
    answer.reply.readValues = {AutomationValue::FromInt(0), AutomationValue::FromText("out"), AutomationValue()};
    const auto reply = AutomationWire::Decode(AutomationWire::Encode(answer));
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->reply.readValues, answer.reply.readValues);

    std::string truncated = AutomationWire::Encode(message);
    truncated.pop_back();
    EXPECT_FALSE(AutomationWire::Decode(truncated));
}

TEST_F(LocalServerTest, StartsTheServerOnFirstCreationAndCallsByIdAndName)
{
    AutomationDriver driver;
    ASSERT_EQ(driver.CreateDispatch("Test.Echo"), AutomationStatus::Ok) << driver.GetLastErrorText();
    AutomationValue result;
    ASSERT_EQ(driver.InvokeMethod(1, {AutomationValue::FromText("x\"y")}, &result), AutomationStatus::Ok);
    EXPECT_EQ(result.AsText(), "x\"y");
    ASSERT_EQ(driver.InvokeMethod("echo", {AutomationValue::FromDouble(2.5)}, &result), AutomationStatus::Ok);
    EXPECT_EQ(result.AsDouble(), 2.5);
    EXPECT_EQ(driver.SetProperty(6, AutomationValue::FromInt(600000)), AutomationStatus::Ok);
    ASSERT_EQ(driver.GetProperty("Value", result), AutomationStatus::Ok);
    EXPECT_EQ(result.AsInt(), 600000);
    EXPECT_EQ(driver.InvokeMethod(99, {}), AutomationStatus::UnknownMember);
    EXPECT_EQ(driver.InvokeMethod(5, {}), AutomationStatus::Exception);
    EXPECT_EQ(driver.GetLastErrorText(), "asked to fail");

    // Each connection is its own session; a second client reaches the running server.
    AutomationDriver second;
    ASSERT_EQ(second.AttachActive("Test.Echo"), AutomationStatus::Ok);
    EXPECT_EQ(ServerPid(second), ServerPid(driver));
    ASSERT_EQ(second.GetProperty(6, result), AutomationStatus::Ok);
    EXPECT_TRUE(result.IsEmpty());
}

TEST_F(LocalServerTest, ScopeOfACallTravelsWithItAndIsUndoneAfterIt)
{
    AutomationDriver driver;
    ASSERT_EQ(driver.CreateDispatch("Test.Echo"), AutomationStatus::Ok) << driver.GetLastErrorText();
    ASSERT_EQ(driver.SetProperty(6, AutomationValue::FromText("before")), AutomationStatus::Ok);
    AutomationCallScope scope;
    scope.during = {{6, AutomationValue::FromText("during")}};
    scope.readAfter = {6, 4};
    AutomationValue result;
    std::vector<AutomationValue> read;
    ASSERT_EQ(driver.InvokeMethod(1, {AutomationValue::FromText("x")}, scope, result, read, std::chrono::seconds(5)),
              AutomationStatus::Ok);
    EXPECT_EQ(result.AsText(), "x");
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0].AsText(), "during");
    EXPECT_GT(read[1].AsInt(), 0);
    ASSERT_EQ(driver.GetProperty(6, result), AutomationStatus::Ok);
    EXPECT_EQ(result.AsText(), "before");

    // A scope that cannot be set fails the whole, and the call does not run.
    scope.during = {{99, AutomationValue::FromInt(1)}};
    EXPECT_EQ(driver.InvokeMethod(3, {}, scope, result, read, std::chrono::seconds(5)), AutomationStatus::UnknownMember);
    EXPECT_EQ(driver.InvokeMethod(1, {AutomationValue::FromInt(7)}, &result), AutomationStatus::Ok);
}

TEST_F(LocalServerTest, TellsNotSentFromSentWithoutAnswer)
{
    AutomationDriver driver;
    ASSERT_EQ(driver.CreateDispatch("Test.Echo"), AutomationStatus::Ok);
    const int pid = ServerPid(driver);

    // Killed between calls: the next call is not sent.
    ::kill(pid, SIGKILL);
    ASSERT_TRUE(TestProcess::WaitUntilEnded(pid));
    EXPECT_EQ(driver.InvokeMethod(1, {AutomationValue::FromInt(1)}), AutomationStatus::NotConnected);
    EXPECT_FALSE(WasSent(AutomationStatus::NotConnected));

    // A new creation starts a new server; dying during a call is "sent, no answer".
    ASSERT_EQ(driver.CreateDispatch("Test.Echo"), AutomationStatus::Ok) << driver.GetLastErrorText();
    EXPECT_NE(ServerPid(driver), pid);
    EXPECT_EQ(driver.InvokeMethod(3, {}), AutomationStatus::ConnectionLost);
    EXPECT_TRUE(WasSent(AutomationStatus::ConnectionLost));
    EXPECT_EQ(driver.InvokeMethod(1, {}), AutomationStatus::NotConnected);
}

TEST_F(LocalServerTest, CallWithoutAnswerTimesOutAndClosesItsConnection)
{
    AutomationDriver driver;
    ASSERT_EQ(driver.CreateDispatch("Test.Echo"), AutomationStatus::Ok);
    AutomationValue result;
    EXPECT_EQ(driver.InvokeMethod(2, {AutomationValue::FromInt(1000)}, &result, std::chrono::milliseconds(100)),
              AutomationStatus::TimedOut);
    EXPECT_FALSE(driver.IsAlive());
    // The late answer is never read as a later call's.
    EXPECT_EQ(driver.InvokeMethod(1, {AutomationValue::FromInt(1)}, &result), AutomationStatus::NotConnected);
}

// A board and its further views reach one server whatever else their environments hold;
// only the values that decide what a server serves (its data source, say) choose another.
TEST_F(LocalServerTest, OnlyTheServedVariablesChooseTheServer)
{
    AutomationDriver first;
    ASSERT_EQ(first.CreateDispatch("Test.Echo"), AutomationStatus::Ok) << first.GetLastErrorText();
    const int pid = ServerPid(first);

    ::setenv("PLANDORA_UI_SCRIPT", "/tmp/a-further-view.uiscript", 1);
    AutomationDriver unrelated;
    const AutomationStatus reached = unrelated.CreateDispatch("Test.Echo");
    const int unrelatedPid = reached == AutomationStatus::Ok ? ServerPid(unrelated) : 0;
    ::unsetenv("PLANDORA_UI_SCRIPT");
    ASSERT_EQ(reached, AutomationStatus::Ok) << unrelated.GetLastErrorText();
    EXPECT_EQ(unrelatedPid, pid) << "an unrelated variable started a server of its own";
    if (unrelatedPid != pid && unrelatedPid > 0) {
        ::kill(unrelatedPid, SIGKILL);
        TestProcess::WaitUntilEnded(unrelatedPid);
    }

    const char *odbc = std::getenv("ODBCINI");
    const std::string savedOdbc = odbc ? odbc : "";
    ::setenv("ODBCINI", "/tmp/another-data-source/odbc.ini", 1);
    AutomationDriver otherData;
    const AutomationStatus started = otherData.CreateDispatch("Test.Echo");
    const int otherPid = started == AutomationStatus::Ok ? ServerPid(otherData) : 0;
    if (odbc)
        ::setenv("ODBCINI", savedOdbc.c_str(), 1);
    else
        ::unsetenv("ODBCINI");
    ASSERT_EQ(started, AutomationStatus::Ok) << otherData.GetLastErrorText();
    EXPECT_NE(otherPid, pid) << "another data source reached the first server";
    if (otherPid != pid && otherPid > 0) {
        ::kill(otherPid, SIGKILL);
        TestProcess::WaitUntilEnded(otherPid);
    }
}

TEST_F(LocalServerTest, RunningObjectLookUpDoesNotStartTheServer)
{
    AutomationDriver driver;
    EXPECT_EQ(driver.AttachActive("Test.Echo"), AutomationStatus::NotConnected);
    EXPECT_EQ(driver.AttachActive("Test.Unknown"), AutomationStatus::ClassNotRegistered);
}

TEST(AutomationRegistryTest, ServerThatNeverStartsOrIsNotRegistered)
{
    AutomationRegistry::Instance().RegisterLocalServer("Test.Missing", "/nonexistent/server");
    AutomationRegistry::Instance().RegisterLocalServer("Test.Quits", "/bin/false");
    AutomationDriver driver;
    EXPECT_EQ(driver.CreateDispatch("Test.Missing"), AutomationStatus::ServerStartFailed);
    EXPECT_EQ(driver.CreateDispatch("Test.Quits"), AutomationStatus::ServerStartFailed);
    EXPECT_EQ(driver.CreateDispatch("Not.Registered"), AutomationStatus::ClassNotRegistered);
    EXPECT_EQ(driver.InvokeMethod(1, {}), AutomationStatus::NotConnected);
}

TEST(AutomationRegistryTest, RegistryFileMapsProgIdsToExecutablesBesideIt)
{
    const std::string folder = std::getenv("PLANDORA_COM_RUNTIME_DIR");
    const std::string path = folder + "/servers.reg";
    std::ofstream(path) << "# servers\nFile.Server = bin/server\nFile.Absolute=/opt/x/server # note\n";
    std::string error;
    ASSERT_TRUE(AutomationRegistry::Instance().LoadFile(path, error)) << error;
    EXPECT_EQ(AutomationRegistry::Instance().GetLocalServer("File.Server"), folder + "/bin/server");
    EXPECT_EQ(AutomationRegistry::Instance().GetLocalServer("File.Absolute"), "/opt/x/server");

    std::ofstream(path) << "Bad/ProgId = server\n";
    EXPECT_FALSE(AutomationRegistry::Instance().LoadFile(path, error));
    EXPECT_FALSE(AutomationRegistry::Instance().IsRegistered("Bad/ProgId"));
}

TEST(AutomationRegistryTest, InProcessFactoryAndActiveObject)
{
    AutomationRegistry::Instance().RegisterInProcess("Test.InProcess", [] { return CreateEchoObject(); });
    AutomationDriver driver;
    EXPECT_EQ(driver.AttachActive("Test.InProcess"), AutomationStatus::NotConnected);
    ASSERT_EQ(driver.CreateDispatch("Test.InProcess"), AutomationStatus::Ok);
    AutomationRegistry::Instance().RegisterActiveObject("Test.InProcess", CreateEchoObject());
    EXPECT_EQ(driver.AttachActive("Test.InProcess"), AutomationStatus::Ok);
    AutomationRegistry::Instance().RevokeActiveObject("Test.InProcess");
}

TEST(RemoteServerTest, ServesOverTcpToANamedMachine)
{
    AutomationServer server([](const std::string &progId) -> std::shared_ptr<AutomationObject> {
        return progId == "Test.Echo" ? CreateEchoObject() : nullptr;
    });
    AutomationServer::Options options;
    options.tcpPort = 0;
    options.linger = std::chrono::milliseconds(60000);
    std::string error;
    ASSERT_TRUE(server.Listen(options, error)) << error;
    std::thread serving([&server] { server.Run(); });

    AutomationDriver driver;
    ASSERT_EQ(driver.CreateRemote("Test.Echo", "localhost", static_cast<std::uint16_t>(server.GetTcpPort())),
              AutomationStatus::Ok)
        << driver.GetLastErrorText();
    AutomationValue result;
    ASSERT_EQ(driver.InvokeMethod(1, {AutomationValue::FromText("remote")}, &result), AutomationStatus::Ok);
    EXPECT_EQ(result.AsText(), "remote");
    AutomationDriver other;
    EXPECT_EQ(other.CreateRemote("Test.Other", "localhost", static_cast<std::uint16_t>(server.GetTcpPort())),
              AutomationStatus::ClassNotRegistered);
    driver.Release();
    server.Stop();
    serving.join();
}

TEST(RemoteObjectTest, StaleAnswerIsNeverTakenForThisCall)
{
    int sockets[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, sockets), 0);
    std::thread fakeServer([socket = sockets[1]] {
        FrameConnection connection(socket);
        std::string payload;
        connection.Receive(payload, FrameConnection::Clock::now() + std::chrono::seconds(5));
        const auto request = AutomationWire::Decode(payload);
        AutomationMessage answer;
        answer.kind = AutomationMessage::Kind::Reply;
        answer.requestId = request->requestId - 1; // left over from an earlier call
        answer.reply = AutomationReply::Success(AutomationValue::FromText("stale"));
        connection.Send(AutomationWire::Encode(answer), FrameConnection::Clock::now() + std::chrono::seconds(5));
        answer.requestId = request->requestId;
        answer.reply = AutomationReply::Success(AutomationValue::FromText("fresh"));
        connection.Send(AutomationWire::Encode(answer), FrameConnection::Clock::now() + std::chrono::seconds(5));
        connection.Receive(payload, FrameConnection::Clock::now() + std::chrono::seconds(5));
    });
    RemoteObject proxy(std::make_unique<FrameConnection>(sockets[0]));
    AutomationCall call;
    call.dispId = 1;
    const AutomationReply reply = proxy.Invoke(call, std::chrono::seconds(5));
    EXPECT_EQ(reply.status, AutomationStatus::Ok);
    EXPECT_EQ(reply.value.AsText(), "fresh");
    proxy.Invoke(call, std::chrono::milliseconds(1)); // lets the fake server end
    fakeServer.join();
}
