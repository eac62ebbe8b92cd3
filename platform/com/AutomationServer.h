#pragma once

// The serving side of a local (or remote) server executable. It listens on
// a Unix-domain socket and/or a TCP port; each accepted connection is one
// client session that creates one object through the factory and then
// serves that object's calls, one at a time, until the client closes it.
//
// The Unix socket can be reached by its owner only. The TCP listener binds
// the loopback address unless another address is configured; a listener on
// any other address needs a secret file (see AutomationSecret), and when the
// server has a secret, a TCP connection must present it before anything else.
//
// Limits: at most maxConnections sessions at a time (more are closed at once);
// a new connection must deliver its first request, and every frame must
// arrive whole, within the receive time-out; frames are at most maxFrameSize
// bytes. A session whose object exists may rest between calls up to the idle
// time (long enough for a planner's open dialog); after that it is closed and its
// object released, so that idle sessions cannot hold the places for good. The
// program's ERP session finds the connection gone at its next call and connects
// again.
//
// The server ends when no client has been connected for the linger time
// (PLANDORA_COM_SERVER_LINGER_MS, default 5 s).

#include "platform/com/AutomationObject.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

class FrameConnection;

class AutomationServer
{
public:
    // Answers null for a ProgID that the server does not serve.
    using Factory = std::function<std::shared_ptr<AutomationObject>(const std::string &progId)>;

    struct Options
    {
        std::string socketPath;
        int tcpPort = -1;   // -1: no TCP listener; 0: any free port
        std::string tcpAddress; // numeric IPv4 or IPv6 address; empty: 127.0.0.1
        std::string secretPath; // needed for an address other than the loopback one
        int readyFd = -1;   // the launcher waits for "R" on it
        std::string pidPath;
        std::chrono::milliseconds linger{5000};
        int maxConnections = 32;
        std::chrono::milliseconds receiveTimeout{10000};
        std::chrono::milliseconds idleTimeout{std::chrono::minutes(10)};
        std::uint32_t maxFrameSize = 1024u * 1024u;
    };

    // Reads "--automation-socket", "--ready-fd", "--tcp-port", "--tcp-address",
    // "--secret-file", "--max-connections", "--receive-timeout-ms",
    // "--idle-timeout-ms", "--linger-ms" and "--pid-file"; false on an unknown or
    // incomplete option.
    // The secret file defaults to the one PLANDORA_COM_SECRET_FILE names.
    static bool ParseArguments(int argc, char **argv, Options &options, std::string &errorText);

    explicit AutomationServer(Factory factory);
    ~AutomationServer();

    bool Listen(const Options &options, std::string &errorText);
    // The TCP port actually bound (after Listen with port 0).
    int GetTcpPort() const { return m_tcpPort; }
    // The address the TCP listener is bound to, as text ("127.0.0.1").
    const std::string &GetTcpAddress() const { return m_boundAddress; }
    // Serves until idle for the linger time or Stop; answers the exit code.
    int Run();
    void Stop() { m_stop = true; }

private:
    bool ListenUnix(const Options &options, std::string &errorText);
    bool ListenTcp(const Options &options, std::string &errorText);
    void Accept(int listener);
    void Serve(FrameConnection &connection, bool needsSecret);
    // Removes the socket's path once; later creators cannot reach this server.
    void ReleaseSocketPath();
    // Ends every session still open and waits until their threads are done.
    void EndSessions();

    Factory m_factory;
    Options m_options;
    std::vector<int> m_listeners;
    int m_tcpListener = -1;
    int m_tcpPort = -1;
    std::string m_boundAddress;
    std::string m_secret;
    std::mutex m_sessionMutex;
    std::condition_variable m_sessionEnded;
    std::set<int> m_sessionSockets;
    std::atomic<int> m_clients{0};
    std::atomic<bool> m_stop{false};
    std::atomic<std::int64_t> m_lastActivity{0};
    bool m_pathReleased = false;
};
