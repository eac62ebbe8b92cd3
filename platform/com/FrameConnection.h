#pragma once

// One stream connection (Unix-domain or TCP) that carries length-prefixed
// frames. Sending tells whether a frame left whole; receiving waits until a
// deadline. The connection closes its socket on destruction.

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

class FrameConnection
{
public:
    using Clock = std::chrono::steady_clock;

    enum class SendResult { Sent, NotSent };
    enum class ReceiveResult { Received, Closed, TimedOut, Malformed };

    static constexpr std::uint32_t MaxFrameSize = 64u * 1024u * 1024u;

    explicit FrameConnection(int socket);
    ~FrameConnection();
    FrameConnection(const FrameConnection &) = delete;
    FrameConnection &operator=(const FrameConnection &) = delete;

    // Nothing when no server listens at the path (or the host and port).
    static std::unique_ptr<FrameConnection> ConnectUnix(const std::string &path);
    static std::unique_ptr<FrameConnection> ConnectTcp(const std::string &host, std::uint16_t port,
                                                       std::chrono::milliseconds timeout);

    bool IsOpen() const { return m_socket >= 0; }
    // True when the peer has closed its end or the socket failed; buffered
    // input that is not yet read counts as "not gone".
    bool IsPeerGone() const;

    // Writes one frame whole. NotSent when the connection broke or the
    // deadline passed before the last byte was written; the connection is
    // then closed, so a partial frame is never completed.
    SendResult Send(const std::string &payload, Clock::time_point deadline);
    ReceiveResult Receive(std::string &payload, Clock::time_point deadline);

    void Close();

private:
    bool WaitFor(short events, Clock::time_point deadline) const;
    bool TakeFrame(std::string &payload, bool &malformed);

    int m_socket = -1;
    std::string m_input;
};
