#include "platform/com/FrameConnection.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

int RemainingMilliseconds(FrameConnection::Clock::time_point deadline)
{
    const auto now = FrameConnection::Clock::now();
    if (deadline <= now)
        return 0;
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - now).count();
    return left > 1000000 ? 1000000 : static_cast<int>(left);
}

void SetCloseOnExec(int socket)
{
    ::fcntl(socket, F_SETFD, FD_CLOEXEC);
}

} // namespace

FrameConnection::FrameConnection(int socket) : m_socket(socket)
{
    if (m_socket < 0)
        return;
    SetCloseOnExec(m_socket);
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    m_local = ::getsockname(m_socket, reinterpret_cast<sockaddr *>(&address), &length) == 0
              && address.ss_family == AF_UNIX;
}

FrameConnection::~FrameConnection()
{
    Close();
}

std::unique_ptr<FrameConnection> FrameConnection::ConnectUnix(const std::string &path)
{
    sockaddr_un address{};
    if (path.size() >= sizeof address.sun_path)
        return nullptr;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0)
        return nullptr;
    if (::connect(socket, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0) {
        ::close(socket);
        return nullptr;
    }
    return std::make_unique<FrameConnection>(socket);
}

std::unique_ptr<FrameConnection> FrameConnection::ConnectTcp(const std::string &host, std::uint16_t port,
                                                             std::chrono::milliseconds timeout)
{
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo *found = nullptr;
    const std::string service = std::to_string(port);
    if (::getaddrinfo(host.c_str(), service.c_str(), &hints, &found) != 0)
        return nullptr;
    const auto deadline = Clock::now() + timeout;
    std::unique_ptr<FrameConnection> result;
    for (addrinfo *entry = found; entry && !result; entry = entry->ai_next) {
        const int socket = ::socket(entry->ai_family, entry->ai_socktype | SOCK_CLOEXEC | SOCK_NONBLOCK,
                                    entry->ai_protocol);
        if (socket < 0)
            continue;
        int connected = ::connect(socket, entry->ai_addr, entry->ai_addrlen);
        if (connected != 0 && errno == EINPROGRESS) {
            pollfd poller{socket, POLLOUT, 0};
            if (::poll(&poller, 1, RemainingMilliseconds(deadline)) == 1) {
                int error = 0;
                socklen_t length = sizeof error;
                ::getsockopt(socket, SOL_SOCKET, SO_ERROR, &error, &length);
                connected = error == 0 ? 0 : -1;
            }
        }
        if (connected != 0) {
            ::close(socket);
            continue;
        }
        ::fcntl(socket, F_SETFL, ::fcntl(socket, F_GETFL) & ~O_NONBLOCK);
        int noDelay = 1;
        ::setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &noDelay, sizeof noDelay);
        result = std::make_unique<FrameConnection>(socket);
    }
    ::freeaddrinfo(found);
    return result;
}

bool FrameConnection::IsPeerGone() const
{
    if (m_socket < 0)
        return true;
    pollfd poller{m_socket, static_cast<short>(POLLIN | POLLRDHUP), 0};
    if (::poll(&poller, 1, 0) <= 0)
        return false;
    if (poller.revents & (POLLERR | POLLNVAL))
        return true;
    char byte = 0;
    const ssize_t peeked = ::recv(m_socket, &byte, 1, MSG_PEEK | MSG_DONTWAIT);
    if (peeked > 0)
        return false; // unread input (a stale answer); the reader sorts it out
    if (peeked == 0)
        return true;
    return errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR;
}

bool FrameConnection::WaitFor(short events, Clock::time_point deadline) const
{
    for (;;) {
        pollfd poller{m_socket, events, 0};
        const int ready = ::poll(&poller, 1, RemainingMilliseconds(deadline));
        if (ready > 0)
            return true;
        if (ready == 0) {
            // One poll waits at most about a quarter of an hour; a later deadline
            // (or none) means waiting on.
            if (Clock::now() < deadline)
                continue;
            return false;
        }
        if (errno != EINTR)
            return true; // let the following read or write report the failure
    }
}

FrameConnection::SendResult FrameConnection::Send(const std::string &payload, Clock::time_point deadline)
{
    if (m_socket < 0 || payload.size() > m_maxFrameSize)
        return SendResult::NotSent;
    std::string frame;
    frame.reserve(payload.size() + 4);
    const auto size = static_cast<std::uint32_t>(payload.size());
    for (int i = 0; i < 4; ++i)
        frame.push_back(static_cast<char>(size >> (8 * i)));
    frame += payload;

    // Written at once while the socket takes it (a frame usually fits its buffer whole);
    // waited for only when it is full.
    std::size_t written = 0;
    while (written < frame.size()) {
        const ssize_t count = ::send(m_socket, frame.data() + written, frame.size() - written,
                                     MSG_NOSIGNAL | MSG_DONTWAIT);
        if (count >= 0) {
            written += static_cast<std::size_t>(count);
            continue;
        }
        if (errno == EINTR)
            continue;
        if ((errno != EAGAIN && errno != EWOULDBLOCK) || !WaitFor(POLLOUT, deadline)) {
            Close();
            return SendResult::NotSent;
        }
    }
    return SendResult::Sent;
}

bool FrameConnection::TakeFrame(std::string &payload, bool &malformed)
{
    malformed = false;
    if (m_input.size() < 4)
        return false;
    std::uint32_t size = 0;
    for (int i = 0; i < 4; ++i)
        size |= static_cast<std::uint32_t>(static_cast<unsigned char>(m_input[i])) << (8 * i);
    if (size > m_maxFrameSize) {
        malformed = true;
        return false;
    }
    if (m_input.size() < 4 + static_cast<std::size_t>(size))
        return false;
    payload.assign(m_input, 4, size);
    m_input.erase(0, 4 + static_cast<std::size_t>(size));
    m_frameStarted = Clock::now(); // the next frame, when part of it came with this one
    return true;
}

FrameConnection::ReceiveResult FrameConnection::Receive(std::string &payload, Clock::time_point deadline,
                                                        Clock::duration frameTime)
{
    for (;;) {
        bool malformed = false;
        if (TakeFrame(payload, malformed))
            return ReceiveResult::Received;
        if (malformed)
            return ReceiveResult::Malformed;
        if (m_socket < 0)
            return ReceiveResult::Closed;
        Clock::time_point waitUntil = deadline;
        if (!m_input.empty() && frameTime != Clock::duration::max() && m_frameStarted + frameTime < waitUntil)
            waitUntil = m_frameStarted + frameTime;
        if (!WaitFor(POLLIN, waitUntil))
            return ReceiveResult::TimedOut;
        char buffer[65536];
        const ssize_t count = ::recv(m_socket, buffer, sizeof buffer, MSG_DONTWAIT);
        if (count == 0)
            return ReceiveResult::Closed;
        if (count < 0) {
            if (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK)
                continue;
            return ReceiveResult::Closed;
        }
        if (m_input.empty())
            m_frameStarted = Clock::now();
        m_input.append(buffer, static_cast<std::size_t>(count));
    }
}

void FrameConnection::Close()
{
    std::lock_guard lock(m_closeMutex);
    if (m_socket >= 0) {
        ::close(m_socket);
        m_socket = -1;
    }
    m_input.clear();
}

void FrameConnection::Interrupt()
{
    std::lock_guard lock(m_closeMutex);
    if (m_socket >= 0)
        ::shutdown(m_socket, SHUT_RDWR);
}
