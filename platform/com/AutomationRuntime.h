#pragma once

// Where the local servers of this user listen: one Unix-domain socket per
// server executable in a private runtime folder (mode 0700). The folder is
// PLANDORA_COM_RUNTIME_DIR when set (tests give each run its own), otherwise
// /tmp/plandora-com-<uid>.

#include <string>

class AutomationRuntime
{
public:
    // Creates the folder when missing; empty when it cannot be made private.
    static std::string Directory();
    static std::string SocketPathFor(const std::string &executable);
    // The server writes its process id here, and its output goes to the log.
    static std::string PidPathFor(const std::string &executable);
    static std::string LogPathFor(const std::string &executable);
    // Folder of the running program.
    static std::string ProgramDirectory();
};
