#include "tests/support/FrameRelay.h"

#include <cstdint>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

constexpr int PollMilliseconds = 50;

bool FillAddress(const std::string &path, sockaddr_un &address)
{
    if (path.size() >= sizeof address.sun_path)
        return false;
    address = sockaddr_un{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return true;
}

bool WriteAll(int socket, const char *data, std::size_t size)
{
    while (size > 0) {
        const ssize_t written = ::send(socket, data, size, MSG_NOSIGNAL);
        if (written <= 0)
            return false;
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

} // namespace

FrameRelay::FrameRelay(std::string listenPath, std::string serverPath)
    : m_listenPath(std::move(listenPath)), m_serverPath(std::move(serverPath))
{
    sockaddr_un address{};
    if (!FillAddress(m_listenPath, address))
        return;
    ::unlink(m_listenPath.c_str());
    const int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listener < 0)
        return;
    if (::bind(listener, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0
        || ::listen(listener, 8) != 0) {
        ::close(listener);
        return;
    }
    m_listener = listener;
    m_acceptor = std::thread([this] { Accept(); });
}

FrameRelay::~FrameRelay()
{
    m_stop = true;
    if (m_acceptor.joinable())
        m_acceptor.join();
    for (std::thread &passer : m_passers)
        passer.join();
    if (m_listener >= 0) {
        ::close(m_listener);
        ::unlink(m_listenPath.c_str());
    }
}

void FrameRelay::Accept()
{
    while (!m_stop) {
        pollfd poller{m_listener, POLLIN, 0};
        if (::poll(&poller, 1, PollMilliseconds) <= 0)
            continue;
        const int client = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (client >= 0)
            m_passers.emplace_back([this, client] { Pass(client); });
    }
}

void FrameRelay::Pass(int client)
{
    sockaddr_un address{};
    const int server = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (server < 0 || !FillAddress(m_serverPath, address)
        || ::connect(server, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0) {
        if (server >= 0)
            ::close(server);
        ::close(client);
        return;
    }
    char buffer[65536];
    bool open = true;
    while (open && !m_stop) {
        pollfd pollers[2] = {{client, POLLIN, 0}, {server, POLLIN, 0}};
        if (::poll(pollers, 2, PollMilliseconds) <= 0)
            continue;
        for (int side = 0; side < 2 && open; ++side) {
            if (!(pollers[side].revents & (POLLIN | POLLHUP | POLLERR)))
                continue;
            const ssize_t count = ::recv(pollers[side].fd, buffer, sizeof buffer, 0);
            open = count > 0;
            if (!open)
                break;
            {
                // Kept before they go on, so that a client that has its answer finds it kept.
                std::lock_guard lock(m_mutex);
                Count(side == 0 ? m_requests : m_answers, buffer, static_cast<std::size_t>(count));
            }
            open = WriteAll(side == 0 ? server : client, buffer, static_cast<std::size_t>(count));
        }
    }
    ::close(server);
    ::close(client);
}

void FrameRelay::Count(Direction &direction, const char *data, std::size_t size)
{
    direction.pending.append(data, size);
    for (;;) {
        if (direction.pending.size() < 4)
            return;
        std::uint32_t length = 0;
        for (int i = 0; i < 4; ++i)
            length |= static_cast<std::uint32_t>(static_cast<unsigned char>(direction.pending[i])) << (8 * i);
        if (direction.pending.size() < 4 + static_cast<std::size_t>(length))
            return;
        direction.frames.push_back(direction.pending.substr(0, 4 + static_cast<std::size_t>(length)));
        direction.pending.erase(0, direction.frames.back().size());
    }
}

std::vector<std::string> FrameRelay::Requests() const
{
    std::lock_guard lock(m_mutex);
    return m_requests.frames;
}

std::vector<std::string> FrameRelay::Answers() const
{
    std::lock_guard lock(m_mutex);
    return m_answers.frames;
}

void FrameRelay::Reset()
{
    std::lock_guard lock(m_mutex);
    m_requests.frames.clear();
    m_answers.frames.clear();
}
