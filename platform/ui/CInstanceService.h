#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <sys/types.h>
#include <vector>

class QSocketNotifier;

// How running copies of the program find each other. Every user has a folder of their own
// (mode 0700, "plandora-<uid>" under $XDG_RUNTIME_DIR, else /tmp). The main instance holds
// a lock file there and listens on "main.sock"; a second main instance finds the lock
// taken, asks the running one to come forward ("activate") and ends. A lock whose owner
// died is free again (the kernel drops it with the process). Each child instance listens
// on "child-<pid>.sock"; when the main instance closes it asks each child once to close
// ("close"), after checking that the socket's peer is the same user and the named process,
// and ends a child that is still running after the wait.
//
// Messages arrive on the user-interface thread through the handlers.
class CInstanceService
{
public:
    enum class MainResult { Acquired, HandedOver, Failed };

    struct ChildOutcome
    {
        pid_t pid = 0;
        bool asked = false;  // the close request was delivered
        bool ended = false;  // the process ended within the wait
        bool killed = false; // it did not, and was killed
    };

    CInstanceService();
    ~CInstanceService();
    CInstanceService(const CInstanceService &) = delete;
    CInstanceService &operator=(const CInstanceService &) = delete;

    // The user's folder, created when missing; empty (with error) when it cannot be made or
    // belongs to someone else or is open to others.
    static std::string InstanceFolder(std::string &error);

    // Main instance: takes the lock and listens; onActivate runs when a later main instance
    // hands over. With the lock held elsewhere: sends "activate" to its owner and answers
    // HandedOver.
    MainResult AcquireMain(std::function<void()> onActivate, std::string &error);
    // Child instance: listens on its own socket; onClose runs at the main's request.
    bool ListenAsChild(std::function<void()> onClose, std::string &error);

    // The children that listen now, each asked once to close, waited for up to wait in all,
    // and killed when still running.
    std::vector<ChildOutcome> CloseChildren(std::chrono::milliseconds wait);

    // Stops listening and gives the lock and socket back.
    void Release();

private:
    bool Listen(const std::string &path, std::string &error);
    void OnReadable();

    std::string m_folder;
    std::string m_socketPath;
    int m_lockFd = -1;
    int m_listenFd = -1;
    std::unique_ptr<QSocketNotifier> m_notifier;
    std::function<void(const std::string &)> m_onMessage;
};
