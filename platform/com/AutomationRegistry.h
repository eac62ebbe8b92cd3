#pragma once

// The program's own class registry: which ProgID names which class. A class
// is either an in-process factory or a local server executable. Nothing
// outside the program (a data file, a configuration file) can add an
// executable: local servers come from the registry files that lie next to
// the program ("plandora-servers.reg", then "plandora-servers-*.reg" in name order), from the file that
// PLANDORA_COM_REGISTRY names, or from the program's own registration calls.
//
// Registry file: one "ProgID = executable" per line, "#" starts a comment,
// a relative executable path counts from the file's folder.
//
// The registry also holds the table of running in-process objects
// (RegisterActiveObject / GetActiveObject).

#include "platform/com/AutomationObject.h"

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

class AutomationRegistry
{
public:
    using Factory = std::function<std::shared_ptr<AutomationObject>()>;

    static AutomationRegistry &Instance();

    static bool IsValidProgId(const std::string &progId);

    void RegisterInProcess(const std::string &progId, Factory factory);
    void RegisterLocalServer(const std::string &progId, const std::string &executable);
    void Unregister(const std::string &progId);
    // Adds the entries of a registry file; false (and nothing added) when it
    // cannot be read or holds a malformed line.
    bool LoadFile(const std::string &path, std::string &errorText);

    bool IsRegistered(const std::string &progId);
    std::string GetLocalServer(const std::string &progId);

    // A new object of the class; a local server is started when it is not running.
    AutomationStatus CreateObject(const std::string &progId, std::shared_ptr<AutomationObject> &object,
                                  std::string &errorText);
    // The running object of the class: an in-process object registered as
    // active, or a new object of a local server that is already running.
    AutomationStatus GetActiveObject(const std::string &progId, std::shared_ptr<AutomationObject> &object,
                                     std::string &errorText);
    // An object of the class on a server reached over TCP on another machine.
    AutomationStatus CreateRemoteObject(const std::string &progId, const std::string &machine, std::uint16_t port,
                                        std::shared_ptr<AutomationObject> &object, std::string &errorText);

    // The class and interface ids under which a ProgID's class is known. Registering the
    // same ProgID again replaces its entry; nothing else changes.
    struct ClassIds
    {
        std::string classId;
        std::string interfaceId;
    };
    void RegisterClassIds(const std::string &progId, const std::string &classId, const std::string &interfaceId);
    bool FindClassIds(const std::string &progId, ClassIds &ids);
    std::size_t ClassIdCount();

    void RegisterActiveObject(const std::string &progId, std::shared_ptr<AutomationObject> object);
    void RevokeActiveObject(const std::string &progId);

    // How long creating an object on a running server may take.
    static constexpr std::chrono::milliseconds CreateTimeout{10000};

private:
    struct Entry
    {
        Factory factory;
        std::string executable;
    };

    AutomationRegistry() = default;
    void LoadDefaultFileOnce();
    bool FindEntry(const std::string &progId, Entry &entry);

    std::mutex m_mutex;
    bool m_defaultLoaded = false;
    std::map<std::string, Entry> m_entries;
    std::map<std::string, std::shared_ptr<AutomationObject>> m_active;
    std::map<std::string, ClassIds> m_classIds;
};
