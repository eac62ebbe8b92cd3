#pragma once

// What the synchronisation-server stand-in does, read from the scenario file that
// PLANDORA_SYNC_SCENARIO names (read anew for every client, so a test changes the file
// between runs). One "key = value" a line, "#" starts a comment:
//
//   logon = accept | refuse | hang | crash       (refuse: logon id 0)
//   start.12 = accept | fail | hang | crash      (table task starts; also 14, 15, calendar)
//   states.12 = 2 2 4                             (the states GetTaskState reports, in turn;
//                                                  the last one repeats; "none" gives no
//                                                  value, "hang" never answers, "crash"
//                                                  ends the process)
//   log = /path/of/the/call/log                   (one line per call, never the logon text)
//
// Without a file every call is accepted and every task reports 4 at once.

#include <map>
#include <string>
#include <vector>

struct SyncStandInScenario
{
    static constexpr const char *FileVariable = "PLANDORA_SYNC_SCENARIO";

    std::string logon = "accept";
    std::map<std::string, std::string> starts;             // task code or "calendar"
    std::map<std::string, std::vector<std::string>> states; // task code or "calendar"
    std::string logPath;

    // The scenario of the file the variable names; errors go to standard error and leave
    // the defaults.
    static SyncStandInScenario Load();
    static bool Parse(const std::string &text, SyncStandInScenario &scenario, std::string &error);

    std::string StartAction(const std::string &task) const;
    // The token of the n-th poll (from 0) of task.
    std::string StateToken(const std::string &task, std::size_t poll) const;
};
