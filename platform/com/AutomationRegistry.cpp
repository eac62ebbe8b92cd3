#include "platform/com/AutomationRegistry.h"

#include "platform/com/AutomationRuntime.h"
#include "platform/com/AutomationSecret.h"
#include "platform/com/LocalServerLauncher.h"
#include "platform/com/RemoteObject.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <vector>

namespace {

std::string Trim(const std::string &text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

} // namespace

AutomationRegistry &AutomationRegistry::Instance()
{
    static AutomationRegistry registry;
    return registry;
}

bool AutomationRegistry::IsValidProgId(const std::string &progId)
{
    if (progId.empty() || progId.size() > 100)
        return false;
    for (char c : progId) {
        const bool allowed = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.'
            || c == '_' || c == '-';
        if (!allowed)
            return false;
    }
    return true;
}

void AutomationRegistry::RegisterInProcess(const std::string &progId, Factory factory)
{
    std::lock_guard lock(m_mutex);
    m_entries[progId] = Entry{std::move(factory), {}};
}

void AutomationRegistry::RegisterLocalServer(const std::string &progId, const std::string &executable)
{
    std::lock_guard lock(m_mutex);
    m_entries[progId] = Entry{{}, executable};
}

void AutomationRegistry::Unregister(const std::string &progId)
{
    std::lock_guard lock(m_mutex);
    m_entries.erase(progId);
}

bool AutomationRegistry::LoadFile(const std::string &path, std::string &errorText)
{
    std::ifstream file(path);
    if (!file) {
        errorText = "cannot read " + path;
        return false;
    }
    const auto slash = path.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash);
    std::vector<std::pair<std::string, std::string>> found;
    std::string line;
    int number = 0;
    while (std::getline(file, line)) {
        ++number;
        line = Trim(line.substr(0, line.find('#')));
        if (line.empty())
            continue;
        const auto equals = line.find('=');
        const std::string progId = equals == std::string::npos ? std::string() : Trim(line.substr(0, equals));
        std::string executable = equals == std::string::npos ? std::string() : Trim(line.substr(equals + 1));
        if (!IsValidProgId(progId) || executable.empty()) {
            errorText = path + ":" + std::to_string(number) + ": expected \"ProgID = executable\"";
            return false;
        }
        if (executable.front() != '/')
            executable = folder + "/" + executable;
        found.emplace_back(progId, executable);
    }
    std::lock_guard lock(m_mutex);
    for (const auto &[progId, executable] : found)
        m_entries[progId] = Entry{{}, executable};
    return true;
}

void AutomationRegistry::LoadDefaultFileOnce()
{
    {
        std::lock_guard lock(m_mutex);
        if (m_defaultLoaded)
            return;
        m_defaultLoaded = true;
    }
    std::vector<std::string> paths;
    if (const char *configured = std::getenv("PLANDORA_COM_REGISTRY"); configured && *configured) {
        paths.push_back(configured);
    } else {
        // The program's own file, then one file per further server ("plandora-servers-*.reg").
        const std::string folder = AutomationRuntime::ProgramDirectory();
        paths.push_back(folder + "/plandora-servers.reg");
        std::error_code error;
        std::vector<std::string> further;
        for (const auto &entry : std::filesystem::directory_iterator(folder, error)) {
            const std::string name = entry.path().filename().string();
            if (name.rfind("plandora-servers-", 0) == 0 && name.size() > 21 && name.substr(name.size() - 4) == ".reg")
                further.push_back(entry.path().string());
        }
        std::sort(further.begin(), further.end());
        paths.insert(paths.end(), further.begin(), further.end());
    }
    // Entries registered by the program itself win over the file.
    std::map<std::string, Entry> own;
    {
        std::lock_guard lock(m_mutex);
        own = m_entries;
    }
    for (const std::string &path : paths) {
        struct stat info{};
        if (::stat(path.c_str(), &info) != 0)
            continue;
        std::string ignored;
        LoadFile(path, ignored);
    }
    std::lock_guard lock(m_mutex);
    for (auto &[progId, entry] : own)
        m_entries[progId] = entry;
}

bool AutomationRegistry::FindEntry(const std::string &progId, Entry &entry)
{
    LoadDefaultFileOnce();
    std::lock_guard lock(m_mutex);
    const auto found = m_entries.find(progId);
    if (found == m_entries.end())
        return false;
    entry = found->second;
    return true;
}

bool AutomationRegistry::IsRegistered(const std::string &progId)
{
    Entry entry;
    return FindEntry(progId, entry);
}

std::string AutomationRegistry::GetLocalServer(const std::string &progId)
{
    Entry entry;
    return FindEntry(progId, entry) ? entry.executable : std::string();
}

AutomationStatus AutomationRegistry::CreateObject(const std::string &progId, std::shared_ptr<AutomationObject> &object,
                                                  std::string &errorText)
{
    Entry entry;
    if (!FindEntry(progId, entry)) {
        errorText = "no class registered for " + progId;
        return AutomationStatus::ClassNotRegistered;
    }
    if (entry.factory) {
        object = entry.factory();
        if (!object) {
            errorText = "the factory of " + progId + " made no object";
            return AutomationStatus::ServerStartFailed;
        }
        return AutomationStatus::Ok;
    }
    std::unique_ptr<FrameConnection> connection;
    const AutomationStatus reached = LocalServerLauncher::Connect(entry.executable, true, connection, errorText);
    if (reached != AutomationStatus::Ok)
        return AutomationStatus::ServerStartFailed;
    const AutomationStatus created = RemoteObject::Create(std::move(connection), progId, CreateTimeout, object, errorText);
    return created == AutomationStatus::Ok ? created : AutomationStatus::ServerStartFailed;
}

AutomationStatus AutomationRegistry::GetActiveObject(const std::string &progId,
                                                     std::shared_ptr<AutomationObject> &object, std::string &errorText)
{
    {
        std::lock_guard lock(m_mutex);
        const auto active = m_active.find(progId);
        if (active != m_active.end() && active->second->IsAlive()) {
            object = active->second;
            return AutomationStatus::Ok;
        }
    }
    Entry entry;
    if (!FindEntry(progId, entry)) {
        errorText = "no class registered for " + progId;
        return AutomationStatus::ClassNotRegistered;
    }
    if (entry.executable.empty()) {
        errorText = "no running object of " + progId;
        return AutomationStatus::NotConnected;
    }
    std::unique_ptr<FrameConnection> connection;
    const AutomationStatus reached = LocalServerLauncher::Connect(entry.executable, false, connection, errorText);
    if (reached != AutomationStatus::Ok)
        return AutomationStatus::NotConnected;
    const AutomationStatus created = RemoteObject::Create(std::move(connection), progId, CreateTimeout, object, errorText);
    return created == AutomationStatus::Ok ? created : AutomationStatus::NotConnected;
}

AutomationStatus AutomationRegistry::CreateRemoteObject(const std::string &progId, const std::string &machine,
                                                        std::uint16_t port, std::shared_ptr<AutomationObject> &object,
                                                        std::string &errorText)
{
    if (!IsValidProgId(progId)) {
        errorText = "invalid ProgID";
        return AutomationStatus::ClassNotRegistered;
    }
    std::string secret;
    if (!AutomationSecret::ReadConfigured(secret, errorText))
        return AutomationStatus::NotConnected;
    auto connection = FrameConnection::ConnectTcp(machine, port, CreateTimeout);
    if (!connection) {
        errorText = "cannot reach " + machine + ":" + std::to_string(port);
        return AutomationStatus::ServerStartFailed;
    }
    return RemoteObject::Create(std::move(connection), progId, CreateTimeout, object, errorText, secret);
}

void AutomationRegistry::RegisterActiveObject(const std::string &progId, std::shared_ptr<AutomationObject> object)
{
    std::lock_guard lock(m_mutex);
    m_active[progId] = std::move(object);
}

void AutomationRegistry::RevokeActiveObject(const std::string &progId)
{
    std::lock_guard lock(m_mutex);
    m_active.erase(progId);
}

void AutomationRegistry::RegisterClassIds(const std::string &progId, const std::string &classId,
                                          const std::string &interfaceId)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_classIds[progId] = ClassIds{classId, interfaceId};
}

bool AutomationRegistry::FindClassIds(const std::string &progId, ClassIds &ids)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_classIds.find(progId);
    if (found == m_classIds.end())
        return false;
    ids = found->second;
    return true;
}

std::size_t AutomationRegistry::ClassIdCount()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_classIds.size();
}
