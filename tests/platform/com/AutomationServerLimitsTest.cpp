// The automation server facing clients it cannot trust: who may reach the TCP listener,
// and how many connections, how long and how large frames it keeps.

#include "EchoServer.h"

#include "platform/com/AutomationDriver.h"
#include "platform/com/AutomationObject.h"
#include "platform/com/AutomationSecret.h"
#include "platform/com/AutomationServer.h"
#include "platform/com/AutomationWire.h"
#include "platform/com/FrameConnection.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <atomic>
#include <cstdlib>
#include <fstream>
#include <future>
#include <netinet/in.h>
#include <optional>
#include <sys/socket.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

using Clock = FrameConnection::Clock;

// Ceiling for anything the tests wait for; the server's own time-outs are far shorter.
constexpr auto Ceiling = std::chrono::seconds(20);

const std::string Secret = "a-secret-of-more-than-sixteen-characters";

// A server run on a thread of the test, serving "Test.Echo" and counting the objects
// it creates (a call can only run on one).
class ServerUnderTest
{
public:
    explicit ServerUnderTest(AutomationServer::Options options)
        : m_server([this](const std::string &progId) -> std::shared_ptr<AutomationObject> {
              if (progId != "Test.Echo")
                  return nullptr;
              ++m_created;
              return CreateEchoObject();
          })
    {
        std::string error;
        m_listening = m_server.Listen(options, error);
        m_error = error;
        if (m_listening)
            m_exit = std::async(std::launch::async, [this] { return m_server.Run(); });
    }
    ~ServerUnderTest()
    {
        m_server.Stop();
        if (m_exit.valid())
            m_exit.wait();
    }

    bool Listening() const { return m_listening; }
    const std::string &Error() const { return m_error; }
    std::uint16_t Port() const { return static_cast<std::uint16_t>(m_server.GetTcpPort()); }
    const std::string &Address() const { return m_server.GetTcpAddress(); }
    int Created() const { return m_created; }
    bool Exited() { return m_exit.wait_for(Ceiling) == std::future_status::ready; }

private:
    std::atomic<int> m_created{0};
    AutomationServer m_server;
    bool m_listening = false;
    std::string m_error;
    std::future<int> m_exit;
};

std::string Encode(AutomationMessage message)
{
    message.requestId = 7;
    return AutomationWire::Encode(message);
}

std::string CreateRequest()
{
    AutomationMessage message;
    message.kind = AutomationMessage::Kind::Create;
    message.progId = "Test.Echo";
    return Encode(message);
}

std::string EchoRequest(const std::string &text)
{
    AutomationMessage message;
    message.kind = AutomationMessage::Kind::Invoke;
    message.call.dispId = 1;
    message.call.arguments = {AutomationValue::FromText(text)};
    return Encode(message);
}

std::string HelloRequest(const std::string &secret)
{
    AutomationMessage message;
    message.kind = AutomationMessage::Kind::Hello;
    message.secret = secret;
    return Encode(message);
}

// Sends one request and answers the reply, or nothing when the server closed the
// connection instead.
std::optional<AutomationReply> Ask(FrameConnection &connection, const std::string &request)
{
    if (connection.Send(request, Clock::now() + Ceiling) != FrameConnection::SendResult::Sent)
        return std::nullopt;
    std::string payload;
    if (connection.Receive(payload, Clock::now() + Ceiling) != FrameConnection::ReceiveResult::Received)
        return std::nullopt;
    const auto answer = AutomationWire::Decode(payload);
    if (!answer)
        return std::nullopt;
    return answer->reply;
}

// True when the server closes the connection (before the ceiling, and without answering).
bool ClosedByServer(FrameConnection &connection)
{
    std::string payload;
    return connection.Receive(payload, Clock::now() + Ceiling) == FrameConnection::ReceiveResult::Closed;
}

// Writes raw bytes: a frame's length and only part of the frame, for instance.
void SendRaw(FrameConnection &connection, const std::string &bytes, int socket)
{
    ASSERT_TRUE(connection.IsOpen());
    ASSERT_EQ(::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL), static_cast<ssize_t>(bytes.size()));
}

std::string FrameHead(std::uint32_t size)
{
    std::string head;
    for (int i = 0; i < 4; ++i)
        head.push_back(static_cast<char>(size >> (8 * i)));
    return head;
}

// A TCP connection whose socket the test may also write to directly.
struct RawClient
{
    int socket = -1;
    std::unique_ptr<FrameConnection> connection;
};

RawClient ConnectRaw(const std::string &host, std::uint16_t port)
{
    RawClient client;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    if (::inet_pton(AF_INET, host.c_str(), &address.sin_addr) != 1)
        return client;
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0)
        return client;
    if (::connect(socket, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0) {
        ::close(socket);
        return client;
    }
    client.socket = socket;
    client.connection = std::make_unique<FrameConnection>(socket); // owns the socket
    return client;
}

class SecretFile
{
public:
    explicit SecretFile(mode_t mode, const std::string &text = Secret)
    {
        char path[] = "/tmp/plcom-secret-XXXXXX";
        const int fd = ::mkstemp(path);
        m_path = path;
        [[maybe_unused]] const ssize_t written = ::write(fd, (text + "\n").data(), text.size() + 1);
        ::fchmod(fd, mode);
        ::close(fd);
    }
    ~SecretFile() { ::unlink(m_path.c_str()); }
    const std::string &Path() const { return m_path; }

private:
    std::string m_path;
};

AutomationServer::Options TcpOptions()
{
    AutomationServer::Options options;
    options.tcpPort = 0;
    options.linger = std::chrono::milliseconds(60000);
    return options;
}

} // namespace

TEST(AutomationServerAccessTest, TcpListenerBindsTheLoopbackAddressUnlessToldOtherwise)
{
    ServerUnderTest server(TcpOptions());
    ASSERT_TRUE(server.Listening()) << server.Error();
    EXPECT_EQ(server.Address(), "127.0.0.1");
}

TEST(AutomationServerAccessTest, ListenerOnAnotherAddressNeedsAPrivateSecretFile)
{
    const SecretFile shared(0640);
    const SecretFile shortOne(0600, "too short");
    const SecretFile owned(0600);
    const struct
    {
        const char *name;
        std::string secretPath;
        bool listens;
    } cases[] = {
        {"no secret file", "", false},
        {"missing file", "/nonexistent/secret", false},
        {"readable by the group", shared.Path(), false},
        {"too short a secret", shortOne.Path(), false},
        {"owner-only file", owned.Path(), true},
    };
    for (const auto &c : cases) {
        AutomationServer::Options options = TcpOptions();
        options.tcpAddress = "127.0.0.2";
        options.secretPath = c.secretPath;
        ServerUnderTest server(options);
        EXPECT_EQ(server.Listening(), c.listens) << c.name << ": " << server.Error();
        if (c.listens) {
            EXPECT_EQ(server.Address(), "127.0.0.2");
        }
    }
}

TEST(AutomationServerAccessTest, ConnectionWithoutTheSecretIsClosedBeforeAnyCall)
{
    const SecretFile secret(0600);
    AutomationServer::Options options = TcpOptions();
    options.tcpAddress = "127.0.0.2";
    options.secretPath = secret.Path();
    ServerUnderTest server(options);
    ASSERT_TRUE(server.Listening()) << server.Error();

    const struct
    {
        const char *name;
        std::string first;
    } strangers[] = {
        {"create at once", CreateRequest()},
        {"call at once", EchoRequest("x")},
        {"wrong secret", HelloRequest(Secret + "x")},
        {"empty secret", HelloRequest("")},
    };
    for (const auto &c : strangers) {
        auto connection = FrameConnection::ConnectTcp("127.0.0.2", server.Port(), std::chrono::seconds(5));
        ASSERT_TRUE(connection) << c.name;
        EXPECT_EQ(Ask(*connection, c.first), std::nullopt) << c.name;
        EXPECT_TRUE(ClosedByServer(*connection)) << c.name;
    }
    EXPECT_EQ(server.Created(), 0);

    // The driver without the secret is turned away; with it, calls run.
    ::unsetenv(AutomationSecret::FileVariable);
    AutomationDriver stranger;
    EXPECT_NE(stranger.CreateRemote("Test.Echo", "127.0.0.2", server.Port()), AutomationStatus::Ok);
    EXPECT_EQ(server.Created(), 0);

    ::setenv(AutomationSecret::FileVariable, secret.Path().c_str(), 1);
    AutomationDriver client;
    const AutomationStatus created = client.CreateRemote("Test.Echo", "127.0.0.2", server.Port());
    ::unsetenv(AutomationSecret::FileVariable);
    ASSERT_EQ(created, AutomationStatus::Ok) << client.GetLastErrorText();
    AutomationValue result;
    ASSERT_EQ(client.InvokeMethod(1, {AutomationValue::FromText("known")}, &result), AutomationStatus::Ok);
    EXPECT_EQ(result.AsText(), "known");
    EXPECT_EQ(server.Created(), 1);
}

TEST(AutomationServerLimitsTest, IdleHalfSentAndOversizedConnectionsAreDropped)
{
    AutomationServer::Options options = TcpOptions();
    options.receiveTimeout = std::chrono::milliseconds(300);
    ServerUnderTest server(options);
    ASSERT_TRUE(server.Listening()) << server.Error();

    RawClient idle = ConnectRaw("127.0.0.1", server.Port());
    RawClient halfSent = ConnectRaw("127.0.0.1", server.Port());
    RawClient oversized = ConnectRaw("127.0.0.1", server.Port());
    ASSERT_TRUE(idle.connection && halfSent.connection && oversized.connection);
    ASSERT_GE(halfSent.socket, 0);
    SendRaw(*halfSent.connection, FrameHead(100) + "0123456789", halfSent.socket);
    SendRaw(*oversized.connection, FrameHead(options.maxFrameSize + 1), oversized.socket);

    // A well-formed session is served meanwhile.
    auto session = FrameConnection::ConnectTcp("127.0.0.1", server.Port(), std::chrono::seconds(5));
    ASSERT_TRUE(session);
    ASSERT_NE(Ask(*session, CreateRequest()), std::nullopt);
    const auto echoed = Ask(*session, EchoRequest("still answered"));
    ASSERT_NE(echoed, std::nullopt);
    EXPECT_EQ(echoed->value.AsText(), "still answered");

    EXPECT_TRUE(ClosedByServer(*idle.connection));
    EXPECT_TRUE(ClosedByServer(*halfSent.connection));
    EXPECT_TRUE(ClosedByServer(*oversized.connection));

    // A session that has its object stops half-way through a frame: dropped after the
    // time-out. The other session, idle longer than that by then, keeps its object.
    RawClient stalled = ConnectRaw("127.0.0.1", server.Port());
    ASSERT_TRUE(stalled.connection);
    ASSERT_NE(Ask(*stalled.connection, CreateRequest()), std::nullopt);
    const std::string request = EchoRequest("cut");
    SendRaw(*stalled.connection, (FrameHead(static_cast<std::uint32_t>(request.size())) + request).substr(0, 9),
            stalled.socket);
    EXPECT_TRUE(ClosedByServer(*stalled.connection));
    const auto later = Ask(*session, EchoRequest("after a rest"));
    ASSERT_NE(later, std::nullopt);
    EXPECT_EQ(later->value.AsText(), "after a rest");
    EXPECT_EQ(server.Created(), 2);
}

TEST(AutomationServerLimitsTest, ConnectionsOverTheCapAreClosedAtOnce)
{
    AutomationServer::Options options = TcpOptions();
    options.maxConnections = 2;
    options.receiveTimeout = std::chrono::milliseconds(60000); // only the cap can close early
    ServerUnderTest server(options);
    ASSERT_TRUE(server.Listening()) << server.Error();

    std::vector<std::unique_ptr<FrameConnection>> sessions;
    for (int i = 0; i < 2; ++i) {
        sessions.push_back(FrameConnection::ConnectTcp("127.0.0.1", server.Port(), std::chrono::seconds(5)));
        ASSERT_TRUE(sessions.back());
        ASSERT_NE(Ask(*sessions.back(), CreateRequest()), std::nullopt);
    }
    auto refused = FrameConnection::ConnectTcp("127.0.0.1", server.Port(), std::chrono::seconds(5));
    ASSERT_TRUE(refused);
    EXPECT_EQ(Ask(*refused, CreateRequest()), std::nullopt);
    EXPECT_EQ(server.Created(), 2);

    // A place that frees up is given to the next client.
    sessions.front().reset();
    std::optional<AutomationReply> created;
    for (const auto until = Clock::now() + Ceiling; !created && Clock::now() < until;) {
        auto next = FrameConnection::ConnectTcp("127.0.0.1", server.Port(), std::chrono::seconds(5));
        if (next && (created = Ask(*next, CreateRequest())))
            sessions.push_back(std::move(next));
    }
    ASSERT_NE(created, std::nullopt);
    EXPECT_EQ(created->status, AutomationStatus::Ok);
}

// Sessions that create their object and then send nothing take every place; after the
// idle time they are closed (their objects released), and a new client is served.
TEST(AutomationServerLimitsTest, SessionsIdleWithTheirObjectsAreClosedAndFreeTheirPlaces)
{
    const struct
    {
        const char *what;
        int maxConnections;
        std::chrono::milliseconds idleTimeout;
    } cases[] = {
        {"a small cap", 3, std::chrono::milliseconds(400)},
        {"the default cap", AutomationServer::Options().maxConnections, std::chrono::milliseconds(800)},
    };
    for (const auto &c : cases) {
        AutomationServer::Options options = TcpOptions();
        options.maxConnections = c.maxConnections;
        options.idleTimeout = c.idleTimeout;
        ServerUnderTest server(options);
        ASSERT_TRUE(server.Listening()) << server.Error();

        std::vector<std::unique_ptr<FrameConnection>> idle;
        for (int i = 0; i < c.maxConnections; ++i) {
            idle.push_back(FrameConnection::ConnectTcp("127.0.0.1", server.Port(), std::chrono::seconds(5)));
            ASSERT_TRUE(idle.back()) << c.what;
            ASSERT_NE(Ask(*idle.back(), CreateRequest()), std::nullopt) << c.what;
        }
        for (auto &connection : idle)
            ASSERT_TRUE(ClosedByServer(*connection)) << c.what;

        std::optional<AutomationReply> created;
        std::unique_ptr<FrameConnection> next;
        for (const auto until = Clock::now() + Ceiling; !created && Clock::now() < until;) {
            next = FrameConnection::ConnectTcp("127.0.0.1", server.Port(), std::chrono::seconds(5));
            if (next)
                created = Ask(*next, CreateRequest());
        }
        ASSERT_NE(created, std::nullopt) << c.what;
        EXPECT_EQ(created->status, AutomationStatus::Ok) << c.what;
        const auto echoed = Ask(*next, EchoRequest("served"));
        ASSERT_NE(echoed, std::nullopt) << c.what;
        EXPECT_EQ(echoed->value.AsText(), "served") << c.what;
        EXPECT_EQ(server.Created(), c.maxConnections + 1) << c.what;
    }
}

TEST(AutomationServerLimitsTest, IdleConnectionsDoNotKeepTheServerFromItsIdleExit)
{
    AutomationServer::Options options = TcpOptions();
    options.linger = std::chrono::milliseconds(100);
    options.receiveTimeout = std::chrono::milliseconds(300);
    ServerUnderTest server(options);
    ASSERT_TRUE(server.Listening()) << server.Error();
    std::vector<std::unique_ptr<FrameConnection>> idle;
    for (int i = 0; i < 5; ++i)
        idle.push_back(FrameConnection::ConnectTcp("127.0.0.1", server.Port(), std::chrono::seconds(5)));
    EXPECT_TRUE(server.Exited());
}

TEST(AutomationServerLimitsTest, CommandLineSetsAddressSecretAndLimits)
{
    const struct
    {
        std::vector<std::string> arguments;
        bool accepted;
    } cases[] = {
        {{"--tcp-port", "0", "--tcp-address", "10.1.2.3", "--secret-file", "/etc/plandora/secret", "--max-connections",
          "8", "--receive-timeout-ms", "2500", "--idle-timeout-ms", "300000"},
         true},
        {{"--max-connections", "0"}, false},
        {{"--idle-timeout-ms", "0"}, false},
        {{"--idle-timeout-ms", "604800001"}, false},
        {{"--max-connections", "many"}, false},
        {{"--receive-timeout-ms", "-5"}, false},
        {{"--secret-file"}, false},
    };
    for (const auto &c : cases) {
        std::vector<char *> argv = {const_cast<char *>("server")};
        for (const std::string &argument : c.arguments)
            argv.push_back(const_cast<char *>(argument.c_str()));
        AutomationServer::Options options;
        std::string error;
        EXPECT_EQ(AutomationServer::ParseArguments(static_cast<int>(argv.size()), argv.data(), options, error), c.accepted)
            << c.arguments.front() << ": " << error;
        if (!c.accepted)
            continue;
        EXPECT_EQ(options.tcpAddress, "10.1.2.3");
        EXPECT_EQ(options.secretPath, "/etc/plandora/secret");
        EXPECT_EQ(options.maxConnections, 8);
        EXPECT_EQ(options.receiveTimeout, std::chrono::milliseconds(2500));
        EXPECT_EQ(options.idleTimeout, std::chrono::milliseconds(300000));
    }
}
