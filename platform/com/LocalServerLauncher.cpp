#include "platform/com/LocalServerLauncher.h"

#include "platform/com/AutomationRuntime.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int ReadyDescriptor = 3;

class FileLock
{
public:
    explicit FileLock(const std::string &path)
        : m_descriptor(::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600))
    {
        if (m_descriptor >= 0)
            ::flock(m_descriptor, LOCK_EX);
    }
    ~FileLock()
    {
        if (m_descriptor >= 0)
            ::close(m_descriptor); // releases the lock
    }
    FileLock(const FileLock &) = delete;
    FileLock &operator=(const FileLock &) = delete;

private:
    int m_descriptor;
};

} // namespace

std::chrono::milliseconds LocalServerLauncher::StartTimeout()
{
    if (const char *configured = std::getenv("PLANDORA_COM_START_TIMEOUT_MS"); configured && *configured) {
        const long value = std::strtol(configured, nullptr, 10);
        if (value > 0)
            return std::chrono::milliseconds(value);
    }
    return std::chrono::milliseconds(10000);
}

AutomationStatus LocalServerLauncher::Connect(const std::string &executable, bool startWhenNotRunning,
                                              std::unique_ptr<FrameConnection> &connection, std::string &errorText)
{
    if (AutomationRuntime::Directory().empty()) {
        errorText = "the runtime folder is missing or not private";
        return AutomationStatus::ServerStartFailed;
    }
    const std::string socketPath = AutomationRuntime::SocketPathFor(executable);
    connection = FrameConnection::ConnectUnix(socketPath);
    if (connection)
        return AutomationStatus::Ok;
    if (!startWhenNotRunning) {
        errorText = "the server is not running";
        return AutomationStatus::NotConnected;
    }

    // One creator starts the server; the others wait here and then connect.
    FileLock lock(socketPath + ".lock");
    connection = FrameConnection::ConnectUnix(socketPath);
    if (connection)
        return AutomationStatus::Ok;
    ::unlink(socketPath.c_str()); // left behind by a server that died
    if (!Start(executable, socketPath, errorText))
        return AutomationStatus::ServerStartFailed;
    connection = FrameConnection::ConnectUnix(socketPath);
    if (!connection) {
        errorText = "the server started but does not accept connections";
        return AutomationStatus::ServerStartFailed;
    }
    return AutomationStatus::Ok;
}

bool LocalServerLauncher::Start(const std::string &executable, const std::string &socketPath, std::string &errorText)
{
    struct stat info{};
    if (::stat(executable.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || ::access(executable.c_str(), X_OK) != 0) {
        errorText = "server executable not found: " + executable;
        return false;
    }
    int ready[2];
    if (::pipe2(ready, O_CLOEXEC) != 0) {
        errorText = std::strerror(errno);
        return false;
    }
    // Everything the child needs is prepared before the fork.
    const std::string logPath = AutomationRuntime::LogPathFor(executable);
    const std::string readyText = std::to_string(ReadyDescriptor);
    std::vector<const char *> arguments = {executable.c_str(), "--automation-socket", socketPath.c_str(),
                                           "--ready-fd", readyText.c_str(), nullptr};

    const pid_t child = ::fork();
    if (child < 0) {
        ::close(ready[0]);
        ::close(ready[1]);
        errorText = std::strerror(errno);
        return false;
    }
    if (child == 0) {
        // The intermediate child detaches the server so that the creator
        // never has to reap it.
        ::setsid();
        if (::fork() != 0)
            ::_exit(0);
        const int nullInput = ::open("/dev/null", O_RDONLY);
        const int log = ::open(logPath.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        if (nullInput >= 0)
            ::dup2(nullInput, 0);
        if (log >= 0) {
            ::dup2(log, 1);
            ::dup2(log, 2);
        }
        if (ready[1] == ReadyDescriptor)
            ::fcntl(ReadyDescriptor, F_SETFD, 0);
        else
            ::dup2(ready[1], ReadyDescriptor);
        ::execv(executable.c_str(), const_cast<char *const *>(arguments.data()));
        ::_exit(127);
    }
    ::close(ready[1]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }

    const auto deadline = std::chrono::steady_clock::now() + StartTimeout();
    char answer = 0;
    bool started = false;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            break;
        pollfd poller{ready[0], POLLIN, 0};
        const int polled = ::poll(&poller, 1, static_cast<int>(left.count()));
        if (polled < 0 && errno == EINTR)
            continue;
        if (polled <= 0)
            break;
        const ssize_t count = ::read(ready[0], &answer, 1);
        if (count < 0 && errno == EINTR)
            continue;
        started = count == 1 && answer == 'R';
        break;
    }
    ::close(ready[0]);
    if (!started)
        errorText = "the server did not start: " + executable;
    return started;
}
