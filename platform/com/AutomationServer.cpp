#include "platform/com/AutomationServer.h"

#include "platform/com/AutomationSecret.h"
#include "platform/com/AutomationWire.h"
#include "platform/com/FrameConnection.h"

#include <arpa/inet.h>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace {

std::int64_t NowMilliseconds()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

constexpr auto SendTimeout = std::chrono::seconds(30);
constexpr const char *LoopbackAddress = "127.0.0.1";
// A week: any longer rest is no rest but a session left behind.
constexpr std::chrono::milliseconds MaxIdleTimeout = std::chrono::hours(24 * 7);

// The loopback address itself, in either family; any other address (even another one
// of the loopback network) counts as reachable by others.
bool IsLoopbackAddress(const std::string &address)
{
    return address.empty() || address == LoopbackAddress || address == "::1" || address == "localhost";
}

bool ParseCount(const std::string &text, long &value)
{
    char *end = nullptr;
    errno = 0;
    value = std::strtol(text.c_str(), &end, 10);
    return !text.empty() && end != nullptr && *end == '\0' && errno == 0;
}

} // namespace

bool AutomationServer::ParseArguments(int argc, char **argv, Options &options, std::string &errorText)
{
    if (const char *linger = std::getenv("PLANDORA_COM_SERVER_LINGER_MS"); linger && *linger)
        options.linger = std::chrono::milliseconds(std::atol(linger));
    if (const char *secret = std::getenv(AutomationSecret::FileVariable); secret && *secret)
        options.secretPath = secret;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (i + 1 >= argc) {
            errorText = "missing value for " + option;
            return false;
        }
        const std::string value = argv[++i];
        long number = 0;
        const bool numeric = ParseCount(value, number);
        if (option == "--automation-socket")
            options.socketPath = value;
        else if (option == "--ready-fd")
            options.readyFd = std::atoi(value.c_str());
        else if (option == "--tcp-port")
            options.tcpPort = std::atoi(value.c_str());
        else if (option == "--tcp-address")
            options.tcpAddress = value;
        else if (option == "--secret-file")
            options.secretPath = value;
        else if (option == "--linger-ms")
            options.linger = std::chrono::milliseconds(std::atol(value.c_str()));
        else if (option == "--pid-file")
            options.pidPath = value;
        else if (option == "--max-connections" && numeric && number > 0 && number <= 10000)
            options.maxConnections = static_cast<int>(number);
        else if (option == "--receive-timeout-ms" && numeric && number > 0)
            options.receiveTimeout = std::chrono::milliseconds(number);
        else if (option == "--idle-timeout-ms" && numeric && number > 0 && number <= MaxIdleTimeout.count())
            options.idleTimeout = std::chrono::milliseconds(number);
        else if (option == "--max-connections" || option == "--receive-timeout-ms" || option == "--idle-timeout-ms") {
            errorText = "invalid value for " + option + ": " + value;
            return false;
        } else {
            errorText = "unknown option " + option;
            return false;
        }
    }
    return true;
}

AutomationServer::AutomationServer(Factory factory) : m_factory(std::move(factory)) {}

AutomationServer::~AutomationServer()
{
    for (int listener : m_listeners)
        ::close(listener);
    EndSessions();
    ReleaseSocketPath();
}

void AutomationServer::ReleaseSocketPath()
{
    if (!m_pathReleased && !m_options.socketPath.empty())
        ::unlink(m_options.socketPath.c_str());
    m_pathReleased = true;
}

bool AutomationServer::ListenUnix(const Options &options, std::string &errorText)
{
    sockaddr_un address{};
    if (options.socketPath.size() >= sizeof address.sun_path) {
        errorText = "socket path too long";
        return false;
    }
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, options.socketPath.c_str(), options.socketPath.size() + 1);
    const int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const mode_t previous = ::umask(077);
    const bool bound = listener >= 0
        && ::bind(listener, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0
        && ::listen(listener, 64) == 0;
    ::umask(previous);
    if (!bound) {
        errorText = std::string("cannot listen on ") + options.socketPath + ": " + std::strerror(errno);
        if (listener >= 0)
            ::close(listener);
        return false;
    }
    m_listeners.push_back(listener);
    return true;
}

bool AutomationServer::ListenTcp(const Options &options, std::string &errorText)
{
    const std::string host = options.tcpAddress.empty() ? LoopbackAddress : options.tcpAddress;
    if (!options.secretPath.empty() && !AutomationSecret::Read(options.secretPath, m_secret, errorText))
        return false;
    if (!IsLoopbackAddress(options.tcpAddress) && m_secret.empty()) {
        errorText = "a TCP listener on " + host + " needs a secret file (--secret-file or "
                    + AutomationSecret::FileVariable + ")";
        return false;
    }
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_PASSIVE | (host == "localhost" ? 0 : AI_NUMERICHOST);
    addrinfo *found = nullptr;
    const std::string service = std::to_string(options.tcpPort);
    if (::getaddrinfo(host.c_str(), service.c_str(), &hints, &found) != 0 || found == nullptr) {
        errorText = "not an address to listen on: " + host;
        return false;
    }
    const int listener = ::socket(found->ai_family, SOCK_STREAM | SOCK_CLOEXEC, 0);
    int reuse = 1;
    if (listener >= 0)
        ::setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse);
    const bool bound = listener >= 0 && ::bind(listener, found->ai_addr, found->ai_addrlen) == 0
                       && ::listen(listener, 64) == 0;
    ::freeaddrinfo(found);
    if (!bound) {
        errorText = "cannot listen on TCP " + host + ": " + std::strerror(errno);
        if (listener >= 0)
            ::close(listener);
        return false;
    }
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    ::getsockname(listener, reinterpret_cast<sockaddr *>(&address), &length);
    char text[INET6_ADDRSTRLEN] = {};
    if (address.ss_family == AF_INET6) {
        const auto &inet6 = reinterpret_cast<const sockaddr_in6 &>(address);
        m_tcpPort = ntohs(inet6.sin6_port);
        ::inet_ntop(AF_INET6, &inet6.sin6_addr, text, sizeof text);
    } else {
        const auto &inet = reinterpret_cast<const sockaddr_in &>(address);
        m_tcpPort = ntohs(inet.sin_port);
        ::inet_ntop(AF_INET, &inet.sin_addr, text, sizeof text);
    }
    m_boundAddress = text;
    m_tcpListener = listener;
    m_listeners.push_back(listener);
    return true;
}

bool AutomationServer::Listen(const Options &options, std::string &errorText)
{
    m_options = options;
    if (!options.socketPath.empty() && !ListenUnix(options, errorText))
        return false;
    if (options.tcpPort >= 0 && !ListenTcp(options, errorText))
        return false;
    if (m_listeners.empty()) {
        errorText = "nothing to listen on";
        return false;
    }
    if (!options.pidPath.empty())
        std::ofstream(options.pidPath) << ::getpid() << '\n';
    if (options.readyFd >= 0) {
        const char ready = 'R';
        [[maybe_unused]] const ssize_t written = ::write(options.readyFd, &ready, 1);
        ::close(options.readyFd);
    }
    m_lastActivity = NowMilliseconds();
    return true;
}

int AutomationServer::Run()
{
    int exitCode = 0;
    while (!m_stop) {
        std::vector<pollfd> pollers;
        for (int listener : m_listeners)
            pollers.push_back(pollfd{listener, POLLIN, 0});
        const int ready = ::poll(pollers.data(), pollers.size(), 100);
        if (ready < 0 && errno != EINTR) {
            exitCode = 1;
            break;
        }
        for (const pollfd &poller : pollers) {
            if (poller.revents & POLLIN)
                Accept(poller.fd);
        }
        if (m_clients == 0 && NowMilliseconds() - m_lastActivity > m_options.linger.count()) {
            // The path goes first, so that a creator from now on starts a new
            // server rather than reach this one as it ends (and so that this
            // one never removes the path of its successor). A client that
            // connected just before is accepted by one more round.
            if (!m_pathReleased) {
                ReleaseSocketPath();
                continue;
            }
            break;
        }
    }
    EndSessions();
    return exitCode;
}

void AutomationServer::Accept(int listener)
{
    const int client = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
    if (client < 0)
        return;
    {
        std::lock_guard lock(m_sessionMutex);
        if (static_cast<int>(m_sessionSockets.size()) >= m_options.maxConnections) {
            // Over the cap: the client sees its connection closed before any answer.
            ::close(client);
            return;
        }
        m_sessionSockets.insert(client);
        ++m_clients;
    }
    m_lastActivity = NowMilliseconds();
    const bool needsSecret = listener == m_tcpListener && !m_secret.empty();
    std::thread([this, client, needsSecret] {
        auto connection = std::make_unique<FrameConnection>(client);
        connection->SetMaxFrameSize(m_options.maxFrameSize);
        Serve(*connection, needsSecret);
        {
            // Off the list before the socket closes, so that EndSessions never
            // touches a descriptor number that has been handed out again.
            std::lock_guard lock(m_sessionMutex);
            m_sessionSockets.erase(client);
            connection.reset();
            m_lastActivity = NowMilliseconds();
            --m_clients;
            // Under the lock: once it is released, the server may be gone.
            m_sessionEnded.notify_all();
        }
    }).detach();
}

void AutomationServer::EndSessions()
{
    std::unique_lock lock(m_sessionMutex);
    for (int socket : m_sessionSockets)
        ::shutdown(socket, SHUT_RDWR);
    m_sessionEnded.wait(lock, [this] { return m_sessionSockets.empty(); });
}

void AutomationServer::Serve(FrameConnection &connection, bool needsSecret)
{
    const auto frameTime = std::chrono::duration_cast<FrameConnection::Clock::duration>(m_options.receiveTimeout);
    const auto idleTime = std::chrono::duration_cast<FrameConnection::Clock::duration>(
        std::min(m_options.idleTimeout, MaxIdleTimeout));
    std::shared_ptr<AutomationObject> object;
    bool introduced = !needsSecret;
    for (;;) {
        // Until the session has its object, it must keep talking; afterwards it may
        // rest between calls up to the idle time, but a frame once begun must come
        // whole in time.
        const auto deadline = FrameConnection::Clock::now() + (object ? idleTime : frameTime);
        std::string payload;
        if (connection.Receive(payload, deadline, frameTime) != FrameConnection::ReceiveResult::Received)
            return;
        const auto request = AutomationWire::Decode(payload);
        if (!request)
            return; // a peer that speaks something else is dropped
        if (!introduced && (request->kind != AutomationMessage::Kind::Hello
                            || !AutomationSecret::Matches(m_secret, request->secret)))
            return; // no call runs for a peer that does not know the secret

        AutomationMessage answer;
        answer.kind = AutomationMessage::Kind::Reply;
        answer.requestId = request->requestId;
        if (request->kind == AutomationMessage::Kind::Hello) {
            introduced = true;
        } else if (request->kind == AutomationMessage::Kind::Create) {
            object = object ? object : m_factory(request->progId);
            if (!object)
                answer.reply = AutomationReply::Failure(AutomationStatus::ClassNotRegistered,
                                                        "the server does not serve " + request->progId);
        } else if (request->kind == AutomationMessage::Kind::Invoke) {
            answer.reply = object ? object->InvokeScoped(request->call, request->scope, std::chrono::milliseconds::max())
                                  : AutomationReply::Failure(AutomationStatus::NotConnected, "no object created");
        } else {
            return;
        }
        if (connection.Send(AutomationWire::Encode(answer), FrameConnection::Clock::now() + SendTimeout)
            != FrameConnection::SendResult::Sent)
            return;
    }
}
