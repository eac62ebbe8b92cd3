#pragma once

// Where the local servers of this user listen: one Unix-domain socket per
// server executable and creator's environment in a private runtime folder
// (mode 0700). The folder is PLANDORA_COM_RUNTIME_DIR when set (tests give
// each run its own), otherwise /tmp/plandora-com-<uid>.
//
// A local server runs in the environment of the creator that started it, and
// that environment decides what it serves: the ERP client stand-in, say, the
// database its connection file names and the time zone of its time values. A
// creator whose environment differs would find a server that serves something
// else, so it reaches (or starts) the server of its own environment instead.

#include <string>

class AutomationRuntime
{
public:
    // Creates the folder when missing; empty when it cannot be made private.
    static std::string Directory();
    // For the executable as this process would start it (with its environment).
    static std::string SocketPathFor(const std::string &executable);
    // The server writes its process id here, and its output goes to the log.
    static std::string PidPathFor(const std::string &executable);
    static std::string LogPathFor(const std::string &executable);
    // Folder of the running program.
    static std::string ProgramDirectory();
};
