#pragma once

// Where the local servers of this user listen: one Unix-domain socket per
// server executable and served environment in a private runtime folder
// (mode 0700). The folder is PLANDORA_COM_RUNTIME_DIR when set (tests give
// each run its own), otherwise /tmp/plandora-com-<uid>.
//
// A local server runs in the environment of the creator that started it, and
// a few of its variables decide what it serves (ServedVariables): the data
// source it opens, the time zone of its time values and the scenario a
// stand-in plays. A creator whose values of them differ would find a server
// that serves something else, so it reaches (or starts) the server of its own
// values instead. Any other variable (a display, a script of the user
// interface, a picture to write) plays no part: every board and further view
// on one data source shares one server.

#include <string>
#include <vector>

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

    // The variables whose values decide what a local server serves, and so
    // which server a creator reaches: the data source (the ERP stand-in's
    // connection file and the ODBC files that resolve its data source name),
    // the time zone, and the scenario files of the stand-ins.
    static const std::vector<std::string> &ServedVariables();
};
