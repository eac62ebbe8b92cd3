#pragma once

// A relay in this process between the clients of a local automation server and the server:
// it listens on a socket path of its own, connects each client it accepts to the server's
// socket, passes every byte on as it comes, and keeps the frames (a 32-bit little-endian
// length, then that many bytes) of each direction. A test reads there what really went
// over the wire.

#include <atomic>
#include <cstddef>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class FrameRelay
{
public:
    FrameRelay(std::string listenPath, std::string serverPath);
    ~FrameRelay();
    FrameRelay(const FrameRelay &) = delete;
    FrameRelay &operator=(const FrameRelay &) = delete;

    bool IsListening() const { return m_listener >= 0; }

    // The frames from the clients to the server (requests) and back (answers) since the
    // last Reset, whole (length included) as they went over the wire.
    std::vector<std::string> Requests() const;
    std::vector<std::string> Answers() const;
    void Reset();

private:
    struct Direction
    {
        std::string pending;
        std::vector<std::string> frames;
    };

    void Accept();
    void Pass(int client);
    // Keeps the frames that the bytes complete.
    void Count(Direction &direction, const char *data, std::size_t size);

    std::string m_listenPath;
    std::string m_serverPath;
    int m_listener = -1;
    std::atomic<bool> m_stop{false};
    mutable std::mutex m_mutex;
    Direction m_requests;
    Direction m_answers;
    std::thread m_acceptor;
    std::vector<std::thread> m_passers;
};
