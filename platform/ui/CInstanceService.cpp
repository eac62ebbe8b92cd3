#include "platform/ui/CInstanceService.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

const char kMainSocket[] = "main.sock";
const char kLockFile[] = "main.lock";
const char kChildPrefix[] = "child-";
const char kChildSuffix[] = ".sock";

bool MakeAddress(const std::string &path, sockaddr_un &address)
{
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return true;
}

int Connect(const std::string &path)
{
    sockaddr_un address{};
    if (!MakeAddress(path, address))
        return -1;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    if (::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool SendLine(int fd, const std::string &message)
{
    const std::string line = message + "\n";
    return ::send(fd, line.data(), line.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(line.size());
}

// One line of at most a few bytes, waiting at most timeout.
std::string ReadLine(int fd, std::chrono::milliseconds timeout)
{
    std::string line;
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (line.size() < 64) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd input{fd, POLLIN, 0};
        if (left.count() <= 0 || ::poll(&input, 1, static_cast<int>(left.count())) <= 0)
            break;
        char c = 0;
        if (::recv(fd, &c, 1, 0) != 1 || c == '\n')
            break;
        line.push_back(c);
    }
    return line;
}

bool ProcessRunning(pid_t pid)
{
    // A child of this process (started by New View) is reaped here so it does not linger.
    int status = 0;
    if (::waitpid(pid, &status, WNOHANG) == pid)
        return false;
    return ::kill(pid, 0) == 0 || errno == EPERM;
}

} // namespace

CInstanceService::CInstanceService() = default;

CInstanceService::~CInstanceService()
{
    Release();
}

std::string CInstanceService::InstanceFolder(std::string &error)
{
    const char *runtime = std::getenv("XDG_RUNTIME_DIR");
    const std::string base = runtime && *runtime ? runtime : "/tmp";
    const std::string folder = base + "/plandora-" + std::to_string(::getuid());
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        error = "cannot create " + folder + ": " + std::strerror(errno);
        return std::string();
    }
    struct stat info{};
    if (::lstat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::getuid()
        || (info.st_mode & 077) != 0) {
        error = folder + " must be a folder of the user, closed to others";
        return std::string();
    }
    return folder;
}

bool CInstanceService::Listen(const std::string &path, std::string &error)
{
    sockaddr_un address{};
    if (!MakeAddress(path, address)) {
        error = "socket path too long: " + path;
        return false;
    }
    ::unlink(path.c_str());
    m_listenFd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (m_listenFd < 0 || ::bind(m_listenFd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0
        || ::listen(m_listenFd, 8) != 0) {
        error = "cannot listen on " + path + ": " + std::strerror(errno);
        if (m_listenFd >= 0)
            ::close(m_listenFd);
        m_listenFd = -1;
        return false;
    }
    m_socketPath = path;
    m_notifier = std::make_unique<QSocketNotifier>(m_listenFd, QSocketNotifier::Read);
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, [this] { OnReadable(); });
    return true;
}

void CInstanceService::OnReadable()
{
    for (;;) {
        const int client = ::accept4(m_listenFd, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0)
            return;
        ucred peer{};
        socklen_t length = sizeof peer;
        const bool sameUser = ::getsockopt(client, SOL_SOCKET, SO_PEERCRED, &peer, &length) == 0
                              && peer.uid == ::getuid();
        const std::string message = sameUser ? ReadLine(client, std::chrono::milliseconds(1000)) : std::string();
        ::close(client);
        if (!message.empty() && m_onMessage)
            m_onMessage(message);
    }
}

CInstanceService::MainResult CInstanceService::AcquireMain(std::function<void()> onActivate, std::string &error)
{
    m_folder = InstanceFolder(error);
    if (m_folder.empty())
        return MainResult::Failed;
    const std::string lockPath = m_folder + "/" + kLockFile;
    m_lockFd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (m_lockFd < 0) {
        error = "cannot open " + lockPath + ": " + std::strerror(errno);
        return MainResult::Failed;
    }
    if (::flock(m_lockFd, LOCK_EX | LOCK_NB) != 0) {
        ::close(m_lockFd);
        m_lockFd = -1;
        // The owner may still be starting: give its socket a moment to appear.
        const std::string socketPath = m_folder + "/" + kMainSocket;
        for (int attempt = 0; attempt < 50; ++attempt) {
            const int fd = Connect(socketPath);
            if (fd >= 0) {
                SendLine(fd, "activate");
                ::close(fd);
                return MainResult::HandedOver;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        error = "another main instance holds the lock but does not answer";
        return MainResult::Failed;
    }
    m_onMessage = [onActivate](const std::string &message) {
        if (message == "activate" && onActivate)
            onActivate();
    };
    if (!Listen(m_folder + "/" + kMainSocket, error)) {
        Release();
        return MainResult::Failed;
    }
    return MainResult::Acquired;
}

bool CInstanceService::ListenAsChild(std::function<void()> onClose, std::string &error)
{
    m_folder = InstanceFolder(error);
    if (m_folder.empty())
        return false;
    m_onMessage = [onClose](const std::string &message) {
        if (message == "close" && onClose)
            onClose();
    };
    return Listen(m_folder + "/" + kChildPrefix + std::to_string(::getpid()) + kChildSuffix, error);
}

std::vector<CInstanceService::ChildOutcome> CInstanceService::CloseChildren(std::chrono::milliseconds wait)
{
    std::vector<ChildOutcome> children;
    std::string error;
    const std::string folder = m_folder.empty() ? InstanceFolder(error) : m_folder;
    DIR *dir = folder.empty() ? nullptr : ::opendir(folder.c_str());
    if (!dir)
        return children;
    std::vector<std::pair<pid_t, std::string>> found;
    while (dirent *entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        const std::size_t prefix = std::strlen(kChildPrefix);
        const std::size_t suffix = std::strlen(kChildSuffix);
        if (name.size() <= prefix + suffix || name.compare(0, prefix, kChildPrefix) != 0
            || name.compare(name.size() - suffix, suffix, kChildSuffix) != 0)
            continue;
        const std::string digits = name.substr(prefix, name.size() - prefix - suffix);
        if (digits.find_first_not_of("0123456789") != std::string::npos)
            continue;
        found.emplace_back(static_cast<pid_t>(std::atol(digits.c_str())), folder + "/" + name);
    }
    ::closedir(dir);

    // Each child is asked once; a socket nobody listens on is a leftover and goes.
    for (const auto &[pid, path] : found) {
        ChildOutcome outcome;
        outcome.pid = pid;
        const int fd = Connect(path);
        if (fd < 0) {
            ::unlink(path.c_str());
            continue;
        }
        ucred peer{};
        socklen_t length = sizeof peer;
        const bool trusted = ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &length) == 0
                             && peer.uid == ::getuid() && peer.pid == pid;
        if (trusted)
            outcome.asked = SendLine(fd, "close");
        ::close(fd);
        if (trusted)
            children.push_back(outcome);
    }
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (ChildOutcome &child : children) {
        while (ProcessRunning(child.pid) && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        if (!ProcessRunning(child.pid)) {
            child.ended = true;
            continue;
        }
        ::kill(child.pid, SIGKILL);
        child.killed = true;
        for (int i = 0; i < 50 && ProcessRunning(child.pid); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return children;
}

void CInstanceService::Release()
{
    m_notifier.reset();
    if (m_listenFd >= 0) {
        ::close(m_listenFd);
        m_listenFd = -1;
        ::unlink(m_socketPath.c_str());
    }
    if (m_lockFd >= 0) {
        ::close(m_lockFd);
        m_lockFd = -1;
    }
}
