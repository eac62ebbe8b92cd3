#pragma once

// The serving side of a local (or remote) server executable. It listens on
// a Unix-domain socket and/or a TCP port; each accepted connection is one
// client session that creates one object through the factory and then
// serves that object's calls, one at a time, until the client closes it.
//
// The server ends when no client has been connected for the linger time
// (PLANDORA_COM_SERVER_LINGER_MS, default 5 s).

#include "platform/com/AutomationObject.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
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
        int readyFd = -1;   // the launcher waits for "R" on it
        std::string pidPath;
        std::chrono::milliseconds linger{5000};
    };

    // Reads "--automation-socket", "--ready-fd", "--tcp-port", "--linger-ms"
    // and "--pid-file"; false on an unknown or incomplete option.
    static bool ParseArguments(int argc, char **argv, Options &options, std::string &errorText);

    explicit AutomationServer(Factory factory);
    ~AutomationServer();

    bool Listen(const Options &options, std::string &errorText);
    // The TCP port actually bound (after Listen with port 0).
    int GetTcpPort() const { return m_tcpPort; }
    // Serves until idle for the linger time or Stop; answers the exit code.
    int Run();
    void Stop() { m_stop = true; }

private:
    void Serve(std::unique_ptr<FrameConnection> connection);
    // Removes the socket's path once; later creators cannot reach this server.
    void ReleaseSocketPath();

    Factory m_factory;
    Options m_options;
    std::vector<int> m_listeners;
    int m_tcpPort = -1;
    std::atomic<int> m_clients{0};
    std::atomic<bool> m_stop{false};
    std::atomic<std::int64_t> m_lastActivity{0};
    bool m_pathReleased = false;
};
