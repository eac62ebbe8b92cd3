#include "platform/ui/CInstanceService.h"

#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>
#include <QTimer>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <string>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kMainLock = "main.lock";
const QString kMainSocket = "main.sock";
const QString kChildPrefix = "child-";
const QString kSocketSuffix = ".sock";
constexpr int kReplyWaitMs = 2000;
constexpr int kPollMs = 20;

struct Peer
{
    bool known = false;
    uid_t uid = 0;
    pid_t pid = 0;
};

Peer PeerOf(const QLocalSocket &socket)
{
    Peer peer;
    ucred credentials{};
    socklen_t size = sizeof(credentials);
    const int fd = static_cast<int>(socket.socketDescriptor());
    if (fd >= 0 && getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &size) == 0) {
        peer.known = true;
        peer.uid = credentials.uid;
        peer.pid = credentials.pid;
    }
    return peer;
}

// A process of this user that runs (a zombie has ended).
bool ProcessRuns(long long pid)
{
    if (pid <= 0 || kill(static_cast<pid_t>(pid), 0) != 0)
        return false;
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string content;
    std::getline(stat, content);
    const std::size_t close = content.rfind(')');
    return close == std::string::npos || close + 2 >= content.size() || content[close + 2] != 'Z';
}

bool WaitForEnd(long long pid, int timeoutMs)
{
    for (int waited = 0; waited < timeoutMs; waited += kPollMs) {
        if (!ProcessRuns(pid))
            return true;
        QThread::msleep(kPollMs);
    }
    return !ProcessRuns(pid);
}

long long ChildPidOf(const QString &fileName)
{
    if (!fileName.startsWith(kChildPrefix) || !fileName.endsWith(kSocketSuffix))
        return 0;
    bool ok = false;
    const long long pid = fileName.mid(kChildPrefix.size(), fileName.size() - kChildPrefix.size() - kSocketSuffix.size()).toLongLong(&ok);
    return ok && pid > 0 ? pid : 0;
}

// Sends one line and waits for the answer line; empty when there is none.
QByteArray Ask(QLocalSocket &socket, const QByteArray &line)
{
    socket.write(line + '\n');
    if (!socket.waitForBytesWritten(kReplyWaitMs))
        return QByteArray();
    while (!socket.canReadLine()) {
        if (!socket.waitForReadyRead(kReplyWaitMs))
            return QByteArray();
    }
    return socket.readLine().trimmed();
}

} // namespace

CInstanceService::CInstanceService(const QString &folder) : m_folder(folder)
{
    if (m_folder.isEmpty()) {
        CString error;
        m_folder = DefaultFolder(error);
    }
}

CInstanceService::~CInstanceService()
{
    if (m_server) {
        const QString path = m_server->fullServerName();
        m_server->close();
        QFile::remove(path);
    }
    if (m_lockFd >= 0)
        close(m_lockFd); // releases the lock
}

QString CInstanceService::DefaultFolder(CString &error)
{
    QString base = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (base.isEmpty() || !QDir(base).exists())
        base = "/tmp";
    const QString folder = base + "/plandora-" + QString::number(getuid());
    return PrepareFolder(folder, error) ? folder : QString();
}

bool CInstanceService::PrepareFolder(const QString &folder, CString &error)
{
    const QByteArray path = QFile::encodeName(folder);
    if (mkdir(path.constData(), 0700) != 0 && errno != EEXIST) {
        error = CString("cannot make the folder ") + CString(path.toStdString()) + CString(": ") + CString(std::strerror(errno));
        return false;
    }
    struct stat info{};
    if (lstat(path.constData(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        error = CString(path.toStdString()) + CString(" is not a folder");
        return false;
    }
    if (info.st_uid != getuid()) {
        error = CString(path.toStdString()) + CString(" belongs to another user");
        return false;
    }
    if ((info.st_mode & 0777) != 0700 && chmod(path.constData(), 0700) != 0) {
        error = CString("cannot make ") + CString(path.toStdString()) + CString(" private: ") + CString(std::strerror(errno));
        return false;
    }
    return true;
}

bool CInstanceService::AcquireMain(CString &error)
{
    error.Empty();
    if (m_lockFd >= 0)
        return true;
    if (!PrepareFolder(m_folder, error))
        return false;
    const QByteArray path = QFile::encodeName(Path(kMainLock));
    const int fd = open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        error = CString("cannot open ") + CString(path.toStdString()) + CString(": ") + CString(std::strerror(errno));
        return false;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int why = errno;
        close(fd);
        if (why != EWOULDBLOCK)
            error = CString("cannot lock ") + CString(path.toStdString()) + CString(": ") + CString(std::strerror(why));
        return false;
    }
    const std::string pid = std::to_string(getpid()) + "\n";
    if (ftruncate(fd, 0) != 0 || pwrite(fd, pid.data(), pid.size(), 0) != static_cast<ssize_t>(pid.size())) {
        error = CString("cannot write ") + CString(path.toStdString());
        close(fd);
        return false;
    }
    m_lockFd = fd;
    m_isChild = false;
    return Listen(kMainSocket, error);
}

long long CInstanceService::MainPid() const
{
    if (m_lockFd >= 0)
        return getpid();
    const QByteArray path = QFile::encodeName(Path(kMainLock));
    const int fd = open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return 0;
    // Only a held lock names a running main instance.
    long long pid = 0;
    if (flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        char text[32] = {};
        if (pread(fd, text, sizeof(text) - 1, 0) > 0)
            pid = std::atoll(text);
    } else {
        flock(fd, LOCK_UN);
    }
    close(fd);
    return pid;
}

bool CInstanceService::ActivateRunningMain(int timeoutMs)
{
    const long long mainPid = MainPid();
    if (mainPid <= 0)
        return false;
    QLocalSocket socket;
    socket.connectToServer(Path(kMainSocket));
    if (!socket.waitForConnected(timeoutMs))
        return false;
    const Peer peer = PeerOf(socket);
    if (!peer.known || peer.uid != getuid() || peer.pid != mainPid)
        return false;
    return Ask(socket, "activate") == "ok";
}

bool CInstanceService::ListenAsChild(CString &error)
{
    error.Empty();
    if (!PrepareFolder(m_folder, error))
        return false;
    m_isChild = true;
    return Listen(kChildPrefix + QString::number(getpid()) + kSocketSuffix, error);
}

bool CInstanceService::Listen(const QString &name, CString &error)
{
    const QString path = Path(name);
    QLocalServer::removeServer(path);
    m_server = std::make_unique<QLocalServer>();
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(path)) {
        error = CString("cannot listen on ") + CString(path.toStdString()) + CString(": ")
                + CString(m_server->errorString().toStdString());
        m_server.reset();
        return false;
    }
    QObject::connect(m_server.get(), &QLocalServer::newConnection, m_server.get(), [this] { OnConnection(); });
    return true;
}

void CInstanceService::OnConnection()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        const Peer peer = PeerOf(*socket);
        if (!peer.known || peer.uid != getuid()) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        // Qt buffers no more than one message and its line end, whatever the peer sends.
        socket->setReadBufferSize(MaxMessageLength + 1);
        // A peer that keeps the connection open without a message would hold a
        // descriptor for ever.
        QTimer::singleShot(m_messageTimeoutMs, socket, [socket] {
            socket->abort();
            socket->deleteLater();
        });
        const pid_t pid = peer.pid;
        QObject::connect(socket, &QLocalSocket::readyRead, socket, [this, socket, pid] { OnMessage(*socket, pid); });
    }
}

void CInstanceService::OnMessage(QLocalSocket &socket, pid_t peerPid)
{
    if (socket.state() != QLocalSocket::ConnectedState)
        return; // answered already
    if (!socket.canReadLine()) {
        if (socket.bytesAvailable() <= MaxMessageLength)
            return;
        // No message is this long: the peer sends something else.
        socket.write("refused\n");
        socket.flush();
        socket.abort();
        socket.deleteLater();
        return;
    }
    const QByteArray line = socket.readLine().trimmed();
    std::function<void()> handler;
    if (!m_isChild && line == "activate") {
        handler = m_onActivate;
    } else if (m_isChild && line == "close" && peerPid == MainPid()) {
        handler = m_onClose;
    } else {
        socket.write("refused\n");
        socket.disconnectFromServer();
        return;
    }
    socket.write("ok\n");
    socket.flush();
    socket.disconnectFromServer();
    // The handler may close windows or end the event loop: not inside this signal.
    if (handler)
        QTimer::singleShot(0, m_server.get(), handler);
}

std::vector<long long> CInstanceService::RunningChildren() const
{
    std::vector<long long> pids;
    const QStringList files = QDir(m_folder).entryList({kChildPrefix + '*' + kSocketSuffix}, QDir::System | QDir::Files);
    for (const QString &file : files) {
        const long long pid = ChildPidOf(file);
        if (pid <= 0)
            continue;
        if (ProcessRuns(pid))
            pids.push_back(pid);
        else
            QFile::remove(Path(file));
    }
    return pids;
}

int CInstanceService::CloseChildren(int timeoutMs)
{
    if (m_lockFd < 0)
        return -1;
    int ended = 0;
    // Each child once, from one list: a child that stays is ended, never asked again.
    for (long long pid : RunningChildren()) {
        const QString path = Path(kChildPrefix + QString::number(pid) + kSocketSuffix);
        QLocalSocket socket;
        socket.connectToServer(path);
        if (!socket.waitForConnected(kReplyWaitMs)) {
            if (!ProcessRuns(pid))
                QFile::remove(path);
            continue;
        }
        const Peer peer = PeerOf(socket);
        if (!peer.known || peer.uid != getuid() || peer.pid != pid)
            continue; // not the child the socket is named after: leave that process alone
        Ask(socket, "close");
        socket.disconnectFromServer();
        if (WaitForEnd(pid, timeoutMs))
            continue;
        kill(static_cast<pid_t>(pid), SIGTERM);
        if (!WaitForEnd(pid, 500))
            kill(static_cast<pid_t>(pid), SIGKILL);
        ++ended;
    }
    return ended;
}
