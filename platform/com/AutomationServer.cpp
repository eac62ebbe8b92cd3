#include "platform/com/AutomationServer.h"

#include "platform/com/AutomationWire.h"
#include "platform/com/FrameConnection.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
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

} // namespace

bool AutomationServer::ParseArguments(int argc, char **argv, Options &options, std::string &errorText)
{
    if (const char *linger = std::getenv("PLANDORA_COM_SERVER_LINGER_MS"); linger && *linger)
        options.linger = std::chrono::milliseconds(std::atol(linger));
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (i + 1 >= argc) {
            errorText = "missing value for " + option;
            return false;
        }
        const std::string value = argv[++i];
        if (option == "--automation-socket")
            options.socketPath = value;
        else if (option == "--ready-fd")
            options.readyFd = std::atoi(value.c_str());
        else if (option == "--tcp-port")
            options.tcpPort = std::atoi(value.c_str());
        else if (option == "--linger-ms")
            options.linger = std::chrono::milliseconds(std::atol(value.c_str()));
        else if (option == "--pid-file")
            options.pidPath = value;
        else {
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
    ReleaseSocketPath();
}

void AutomationServer::ReleaseSocketPath()
{
    if (!m_pathReleased && !m_options.socketPath.empty())
        ::unlink(m_options.socketPath.c_str());
    m_pathReleased = true;
}

bool AutomationServer::Listen(const Options &options, std::string &errorText)
{
    m_options = options;
    if (!options.socketPath.empty()) {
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
    }
    if (options.tcpPort >= 0) {
        const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        int reuse = 1;
        ::setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_ANY);
        address.sin_port = htons(static_cast<std::uint16_t>(options.tcpPort));
        if (listener < 0 || ::bind(listener, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0
            || ::listen(listener, 64) != 0) {
            errorText = std::string("cannot listen on TCP port: ") + std::strerror(errno);
            if (listener >= 0)
                ::close(listener);
            return false;
        }
        socklen_t length = sizeof address;
        ::getsockname(listener, reinterpret_cast<sockaddr *>(&address), &length);
        m_tcpPort = ntohs(address.sin_port);
        m_listeners.push_back(listener);
    }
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
    while (!m_stop) {
        std::vector<pollfd> pollers;
        for (int listener : m_listeners)
            pollers.push_back(pollfd{listener, POLLIN, 0});
        const int ready = ::poll(pollers.data(), pollers.size(), 100);
        if (ready < 0 && errno != EINTR)
            return 1;
        for (const pollfd &poller : pollers) {
            if (!(poller.revents & POLLIN))
                continue;
            const int client = ::accept4(poller.fd, nullptr, nullptr, SOCK_CLOEXEC);
            if (client < 0)
                continue;
            ++m_clients;
            m_lastActivity = NowMilliseconds();
            std::thread([this, client] {
                Serve(std::make_unique<FrameConnection>(client));
                m_lastActivity = NowMilliseconds();
                --m_clients;
            }).detach();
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
    return 0;
}

void AutomationServer::Serve(std::unique_ptr<FrameConnection> connection)
{
    std::shared_ptr<AutomationObject> object;
    for (;;) {
        std::string payload;
        const auto received = connection->Receive(payload, FrameConnection::Clock::time_point::max());
        if (received != FrameConnection::ReceiveResult::Received)
            return;
        const auto request = AutomationWire::Decode(payload);
        if (!request)
            return; // a peer that speaks something else is dropped

        AutomationMessage answer;
        answer.kind = AutomationMessage::Kind::Reply;
        answer.requestId = request->requestId;
        if (request->kind == AutomationMessage::Kind::Create) {
            object = object ? object : m_factory(request->progId);
            if (!object)
                answer.reply = AutomationReply::Failure(AutomationStatus::ClassNotRegistered,
                                                        "the server does not serve " + request->progId);
        } else if (request->kind == AutomationMessage::Kind::Invoke) {
            answer.reply = object ? object->Invoke(request->call, std::chrono::milliseconds::max())
                                  : AutomationReply::Failure(AutomationStatus::NotConnected, "no object created");
        } else {
            return;
        }
        if (connection->Send(AutomationWire::Encode(answer), FrameConnection::Clock::now() + SendTimeout)
            != FrameConnection::SendResult::Sent)
            return;
    }
}
