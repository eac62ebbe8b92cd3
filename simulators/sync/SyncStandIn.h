#pragma once

// The synchronisation server's object, one per client connection:
//   18 Logon(logon text, database, database server, company) -> logon id (1 or more only
//      for the logon text "7315"; 0 otherwise)
//   19 StartTableTask(logon id, task code, method) -> task id
//   21 StartCalendarTask(logon id, engineer, text, 1) -> task id
//   23 GetTaskState(logon id, task id) -> state, or no value
// following the scenario (SyncStandInScenario). While a table task runs, its table is marked
// in use in tstables (SyncStandInMarks: the task runs on when its client goes, until a poll
// reports its end or the stand-in stops); a full-table task (method 1) that finishes adds its
// tsfullsyncs row.
// Every call goes to the call log, without the logon text.

#include "platform/com/AutomationMemberTable.h"
#include "platform/com/AutomationObject.h"
#include "simulators/sync/SyncStandInScenario.h"

#include <fstream>
#include <map>
#include <memory>

class StandInDatabase;

class SyncStandIn : public AutomationObject
{
public:
    SyncStandIn();
    ~SyncStandIn() override;

    AutomationReply Invoke(const AutomationCall &call, std::chrono::milliseconds timeout) override;

    // The planning table a task code fills ("" for none).
    static std::string TableOfTask(int code);

private:
    struct Task
    {
        std::string key; // task code or "calendar"
        int method = 0;
        std::size_t polls = 0;
        bool ended = false;
        bool marked = false; // holds its table in use
        std::string startTime;
    };

    AutomationReply Logon(const std::vector<AutomationValue> &arguments);
    AutomationReply StartTask(const std::string &key, int method, const std::string &what);
    AutomationReply GetTaskState(const std::vector<AutomationValue> &arguments);
    // hang and crash; answers true when the call goes on.
    bool Act(const std::string &action);
    void Log(const std::string &line);
    void MarkInUse(Task &task, bool inUse);
    void RecordFullSync(const Task &task);
    StandInDatabase *Database();

    SyncStandInScenario m_scenario;
    AutomationMemberTable m_members;
    std::ofstream m_log;
    int m_logonId = 0;
    int m_nextTaskId = 101;
    std::map<int, Task> m_tasks;
    std::unique_ptr<StandInDatabase> m_database;
    bool m_databaseTried = false;
};
