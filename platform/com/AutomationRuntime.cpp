#include "platform/com/AutomationRuntime.h"

#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string BaseName(const std::string &path)
{
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string ServerStem(const std::string &executable)
{
    // The name alone is readable; the hash keeps two builds of one server apart.
    std::uint32_t hash = 2166136261u;
    for (unsigned char c : executable)
        hash = (hash ^ c) * 16777619u;
    char suffix[16];
    std::snprintf(suffix, sizeof suffix, "-%08x", hash);
    std::string name = BaseName(executable);
    if (name.size() > 40)
        name.resize(40);
    return AutomationRuntime::Directory() + "/" + name + suffix;
}

} // namespace

std::string AutomationRuntime::Directory()
{
    std::string directory;
    if (const char *configured = std::getenv("PLANDORA_COM_RUNTIME_DIR"); configured && *configured)
        directory = configured;
    else
        directory = "/tmp/plandora-com-" + std::to_string(::getuid());
    ::mkdir(directory.c_str(), 0700);
    struct stat info{};
    if (::stat(directory.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::getuid()
        || (info.st_mode & 077) != 0)
        return {};
    return directory;
}

std::string AutomationRuntime::SocketPathFor(const std::string &executable)
{
    return ServerStem(executable) + ".sock";
}

std::string AutomationRuntime::PidPathFor(const std::string &executable)
{
    return ServerStem(executable) + ".pid";
}

std::string AutomationRuntime::LogPathFor(const std::string &executable)
{
    return ServerStem(executable) + ".log";
}

std::string AutomationRuntime::ProgramDirectory()
{
    char buffer[4096];
    const ssize_t length = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (length <= 0)
        return ".";
    std::string path(buffer, static_cast<std::size_t>(length));
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? "." : path.substr(0, slash);
}
