#include "platform/com/AutomationRuntime.h"

#include <cstdint>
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
    // servers of one build that serve different data. An unset variable and an empty one
    // serve alike.
    std::uint64_t hash = Mix(14695981039346656037ull, executable.c_str());
    for (const std::string &name : AutomationRuntime::ServedVariables()) {
        const char *value = std::getenv(name.c_str());
        hash = Mix(hash, name.c_str());
        hash = Mix(hash, value ? value : "");
    }
    char suffix[24];
    std::snprintf(suffix, sizeof suffix, "-%016llx", static_cast<unsigned long long>(hash));
    std::string name = BaseName(executable);
    if (name.size() > 32)
        name.resize(32);
    return AutomationRuntime::Directory() + "/" + name + suffix;
}

} // namespace

const std::vector<std::string> &AutomationRuntime::ServedVariables()
{
    static const std::vector<std::string> variables = {
        "PLANDORA_ERP_STANDIN_DB_FILE", "ODBCINI",    "ODBCSYSINI", "TZ", "PLANDORA_ASSISTANT_SCENARIO",
        "PLANDORA_SYNC_SCENARIO",
    };
    return variables;
}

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
