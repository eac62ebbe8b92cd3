#include "simulators/assistant/AssistantRendezvous.h"

#include "platform/com/AutomationRuntime.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

std::string AssistantRendezvous::FilePath()
{
    const std::string directory = AutomationRuntime::Directory();
    return directory.empty() ? std::string() : directory + "/zef-assistant-engine";
}

void AssistantRendezvous::Announce(const std::string &socketPath, int tcpPort)
{
    const std::string path = FilePath();
    if (path.empty())
        return;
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
