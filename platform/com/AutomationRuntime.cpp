#include "platform/com/AutomationRuntime.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

std::string BaseName(const std::string &path)
{
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// FNV-1a over the text, continuing from hash; a terminating zero byte keeps "ab"+"c"
// apart from "a"+"bc".
std::uint64_t Mix(std::uint64_t hash, const char *text)
{
    for (const char *c = text;; ++c) {
        hash = (hash ^ static_cast<unsigned char>(*c)) * 1099511628211ull;
        if (*c == '\0')
            return hash;
    }
}

std::string ServerStem(const std::string &executable)
{
    // The name alone is readable; the hash keeps two builds of one server apart, and two
    // environments (in any order of their variables) of one server.
    std::vector<const char *> variables;
    for (char **entry = environ; entry && *entry; ++entry)
        variables.push_back(*entry);
    std::sort(variables.begin(), variables.end(), [](const char *a, const char *b) { return std::strcmp(a, b) < 0; });
    std::uint64_t hash = Mix(14695981039346656037ull, executable.c_str());
    for (const char *variable : variables)
        hash = Mix(hash, variable);
    char suffix[24];
    std::snprintf(suffix, sizeof suffix, "-%016llx", static_cast<unsigned long long>(hash));
    std::string name = BaseName(executable);
    if (name.size() > 32)
        name.resize(32);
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
