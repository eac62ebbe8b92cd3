#include "simulators/assistant/AssistantRendezvous.h"

#include "platform/com/AutomationRuntime.h"

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The rendezvous's lock, held from its opening to its end.
class RendezvousLock
{
public:
    explicit RendezvousLock(const std::string &path)
        : m_descriptor(path.empty() ? -1 : ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600))
    {
        if (m_descriptor >= 0)
            ::flock(m_descriptor, LOCK_EX);
    }
    ~RendezvousLock()
    {
        if (m_descriptor >= 0)
            ::close(m_descriptor); // releases the lock
    }
    RendezvousLock(const RendezvousLock &) = delete;
    RendezvousLock &operator=(const RendezvousLock &) = delete;

private:
    int m_descriptor;
};

} // namespace

std::string AssistantRendezvous::FilePath()
{
    const std::string directory = AutomationRuntime::Directory();
    return directory.empty() ? std::string() : directory + "/zef-assistant-engine";
}

std::string AssistantRendezvous::LockPath()
{
    const std::string path = FilePath();
    return path.empty() ? std::string() : path + ".lock";
}

void AssistantRendezvous::Announce(const std::string &socketPath, int tcpPort)
{
    const std::string path = FilePath();
    if (path.empty())
        return;
    const RendezvousLock lock(LockPath());
    const std::string temporary = path + "." + std::to_string(::getpid());
    {
        std::ofstream file(temporary, std::ios::trunc);
        if (!socketPath.empty())
            file << "unix " << socketPath << " " << ::getpid() << "\n";
        else
            file << "tcp " << tcpPort << " " << ::getpid() << "\n";
    }
    ::chmod(temporary.c_str(), 0600);
    std::rename(temporary.c_str(), path.c_str());
}

void AssistantRendezvous::Withdraw(const std::string &socketPath)
{
    const std::string path = FilePath();
    if (path.empty())
        return;
    // The announcement read and removed in one turn: a newer engine announces itself before
    // or after, never in between.
    const RendezvousLock lock(LockPath());
    std::ifstream file(path);
    std::string kind, where;
    long owner = 0;
    // A newer engine of the same program may have announced itself meanwhile.
    if (file >> kind >> where >> owner && kind == "unix" && where == socketPath && owner == ::getpid())
        ::unlink(path.c_str());
}

std::unique_ptr<FrameConnection> AssistantRendezvous::Connect(std::string &error)
{
    const std::string path = FilePath();
    std::ifstream file(path);
    std::string kind, where;
    if (path.empty() || !(file >> kind >> where)) {
        error = "no engine is running";
        return nullptr;
    }
    std::unique_ptr<FrameConnection> connection;
    if (kind == "unix")
        connection = FrameConnection::ConnectUnix(where);
    else
        connection = FrameConnection::ConnectTcp("127.0.0.1", static_cast<std::uint16_t>(std::strtol(where.c_str(), nullptr, 10)),
                                                 std::chrono::milliseconds(5000));
    if (!connection)
        error = "the engine does not answer";
    return connection;
}
