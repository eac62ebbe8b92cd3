#pragma once

#include "platform/afx/CString.h"

#include <QString>

#include <functional>
#include <memory>
#include <sys/types.h>
#include <vector>

class QLocalServer;
class QLocalSocket;

// Finds and talks to the other running instances of the program of the same user.
//
// Everything lives in one folder per user, mode 0700: "plandora-<uid>" under
// $XDG_RUNTIME_DIR, or under /tmp when that is not set. The main instance holds an
// exclusive lock on "main.lock" (the lock goes with the process, so a lock file left by a
// crash is no obstacle), writes its pid into it and listens on "main.sock" for "activate"
// (bring the window forward). Child instances listen on "child-<pid>.sock" for "close". A
// listener answers only peers of the same user, and a child takes "close" only from the
// process that holds the main lock. Messages are one line each, answered with "ok".
// A peer must send its message within the message time and in at most MaxMessageLength
// bytes; otherwise its connection is closed.
class CInstanceService
{
public:
    // Far above the longest message ("activate"), far below anything that costs memory.
    static constexpr int MaxMessageLength = 64;
    static constexpr int DefaultMessageTimeoutMs = 5000;

    // folder: where the lock and sockets live; empty: DefaultFolder().
    explicit CInstanceService(const QString &folder = QString());
    ~CInstanceService();

    CInstanceService(const CInstanceService &) = delete;
    CInstanceService &operator=(const CInstanceService &) = delete;

    // The user's folder, made (mode 0700) when missing. Empty, with error set, when it
    // cannot be made or is not a folder of this user only (another owner, a symbolic link).
    static QString DefaultFolder(CString &error);
    // Makes folder as DefaultFolder does for its own; false with error when unsafe.
    static bool PrepareFolder(const QString &folder, CString &error);
    QString GetFolder() const { return m_folder; }

    // Main instance: true when this process now holds the main lock and listens for
    // "activate"; false when another main instance holds it (error empty) or on failure
    // (error set).
    bool AcquireMain(CString &error);
    // A second main instance: asks the running one to come forward; true when it answered.
    bool ActivateRunningMain(int timeoutMs = 3000);
    void SetActivateHandler(std::function<void()> handler) { m_onActivate = std::move(handler); }

    // Child instance: listens on its own socket for "close".
    bool ListenAsChild(CString &error);
    void SetCloseHandler(std::function<void()> handler) { m_onClose = std::move(handler); }

    // How long a peer may take from connecting to its whole message.
    void SetMessageTimeout(int milliseconds) { m_messageTimeoutMs = milliseconds; }

    // Pids of the running child instances; sockets of children that are gone are removed.
    std::vector<long long> RunningChildren() const;
    // Main instance: sends "close" to every running child once, waits up to timeoutMs for
    // each to end, and ends one that is still running (SIGTERM, then SIGKILL). A process is
    // only ended when the socket's peer proves to be that child of this user. Answers the
    // number of children that had to be ended; -1 when this process is not the main
    // instance (only the main instance closes children).
    int CloseChildren(int timeoutMs = 10000);

    // The pid written by the main instance, 0 when none runs.
    long long MainPid() const;

private:
    QString Path(const QString &name) const { return m_folder + '/' + name; }
    bool Listen(const QString &name, CString &error);
    void OnConnection();
    void OnMessage(QLocalSocket &socket, pid_t peerPid);

    QString m_folder;
    int m_lockFd = -1;
    std::unique_ptr<QLocalServer> m_server;
    bool m_isChild = false;
    int m_messageTimeoutMs = DefaultMessageTimeoutMs;
    std::function<void()> m_onActivate;
    std::function<void()> m_onClose;
};
