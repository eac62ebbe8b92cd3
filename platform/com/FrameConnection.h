#pragma once

// One stream connection (Unix-domain or TCP) that carries length-prefixed
// frames. Sending tells whether a frame left whole; receiving waits until a
// deadline. The connection closes its socket on destruction.

#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

class FrameConnection
{
public:
    using Clock = std::chrono::steady_clock;

    enum class SendResult { Sent, NotSent };
    enum class ReceiveResult { Received, Closed, TimedOut, Malformed };

    // The largest frame either side accepts unless told otherwise. The largest real
    // messages are ERP calls whose text holds a where-clause built from the settings'
    // centre, area and skill selections (1200 characters each at most), a few KiB in all,
    // and answers with output texts of at most 1000 characters; a mebibyte leaves ample
    // room and bounds what one peer can make the other buffer.
    static constexpr std::uint32_t MaxFrameSize = 1024u * 1024u;

    explicit FrameConnection(int socket);
    ~FrameConnection();
    FrameConnection(const FrameConnection &) = delete;
    FrameConnection &operator=(const FrameConnection &) = delete;

    // Nothing when no server listens at the path (or the host and port).
    static std::unique_ptr<FrameConnection> ConnectUnix(const std::string &path);
    static std::unique_ptr<FrameConnection> ConnectTcp(const std::string &host, std::uint16_t port,
                                                       std::chrono::milliseconds timeout);

    bool IsOpen() const { return m_socket >= 0; }
    // A Unix-domain connection: a send to a peer that has closed its end fails at once
    // there (the frame is not sent), while over TCP it may seem to succeed.
    bool IsLocal() const { return m_local; }
    // True when the peer has closed its end or the socket failed; buffered
    // input that is not yet read counts as "not gone".
    bool IsPeerGone() const;

    // Writes one frame whole. NotSent when the connection broke or the
    // deadline passed before the last byte was written; the connection is
    // then closed, so a partial frame is never completed.
    SendResult Send(const std::string &payload, Clock::time_point deadline);
    // Waits for one whole frame until the deadline. With a frame time, a frame must also
    // arrive whole within that time after its first byte came in (a peer that stops
    // half-way through a frame times out even when the deadline is far).
    ReceiveResult Receive(std::string &payload, Clock::time_point deadline,
                          Clock::duration frameTime = Clock::duration::max());

    // Frames larger than this are neither sent nor received (Malformed).
    void SetMaxFrameSize(std::uint32_t size) { m_maxFrameSize = size; }

    void Close();
    // Shuts the socket down from any thread: a Send or Receive waiting on it ends at once
    // (Closed), and later ones fail. The owner still closes it.
    void Interrupt();

private:
    bool WaitFor(short events, Clock::time_point deadline) const;
    bool TakeFrame(std::string &payload, bool &malformed);

    int m_socket = -1;
    bool m_local = false;
    std::mutex m_closeMutex; // Close against Interrupt from another thread
    std::string m_input;
    Clock::time_point m_frameStarted;
    std::uint32_t m_maxFrameSize = MaxFrameSize;
};
