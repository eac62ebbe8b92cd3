#include "simulators/sync/SyncStandIn.h"

#include "simulators/erp/StandInDatabase.h"
#include "simulators/sync/SyncStandInMarks.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <thread>

namespace {

constexpr int SlotLogon = 18;
constexpr int SlotStartTableTask = 19;
constexpr int SlotStartCalendarTask = 21;
constexpr int SlotGetTaskState = 23;
constexpr const char *LogonText = "7315";

bool IsEndState(const std::string &token)
{
    return token == "4" || token == "12" || token == "20" || token == "28";
}

} // namespace

SyncStandIn::SyncStandIn() : m_scenario(SyncStandInScenario::Load())
{
    m_members.Add(SlotLogon, "Logon");
    m_members.Add(SlotStartTableTask, "StartTableTask");
    m_members.Add(SlotStartCalendarTask, "StartCalendarTask");
    m_members.Add(SlotGetTaskState, "GetTaskState");
    if (!m_scenario.logPath.empty())
        m_log.open(m_scenario.logPath, std::ios::app);
}

SyncStandIn::~SyncStandIn() = default;

std::string SyncStandIn::TableOfTask(int code)
{
    switch (code) {
    case 12:
        return "tssoc200";
    case 15:
        return "tssoc210";
    case 14:
        return "tssoc206";
    default:
        return {};
    }
}

void SyncStandIn::Log(const std::string &line)
{
    if (m_log) {
        m_log << line << '\n';
        m_log.flush();
    }
}

bool SyncStandIn::Act(const std::string &action)
{
    if (action == "crash") {
        Log("crash");
        std::_Exit(3);
    }
    if (action == "hang") {
        Log("hang");
        // Long past any call time-out, yet bounded, so that a stand-in left hanging ends by itself.
        std::this_thread::sleep_for(std::chrono::seconds(20));
        return false;
    }
    return true;
}

AutomationReply SyncStandIn::Invoke(const AutomationCall &call, std::chrono::milliseconds /*timeout*/)
{
    const int member = m_members.Resolve(call);
    const auto &arguments = call.arguments;
    switch (member) {
    case SlotLogon:
        return Logon(arguments);
    case SlotStartTableTask: {
        if (arguments.size() != 3)
            return AutomationReply::Failure(AutomationStatus::BadArguments);
        const int code = arguments[1].AsInt();
        const int method = arguments[2].AsInt();
        if (arguments[0].AsInt() != m_logonId || m_logonId < 1 || TableOfTask(code).empty() || method < 1
            || method > 2)
            return AutomationReply::Failure(AutomationStatus::Exception, "unknown logon, task or method");
        return StartTask(std::to_string(code), method,
                         "StartTableTask " + std::to_string(code) + " method " + std::to_string(method));
    }
    case SlotStartCalendarTask:
        if (arguments.size() != 4)
            return AutomationReply::Failure(AutomationStatus::BadArguments);
        if (arguments[0].AsInt() != m_logonId || m_logonId < 1)
            return AutomationReply::Failure(AutomationStatus::Exception, "unknown logon");
        return StartTask("calendar", 0, "StartCalendarTask " + arguments[1].AsText());
    case SlotGetTaskState:
        return GetTaskState(arguments);
    default:
        return AutomationReply::Failure(AutomationStatus::UnknownMember);
    }
}

AutomationReply SyncStandIn::Logon(const std::vector<AutomationValue> &arguments)
{
    if (arguments.size() != 4)
        return AutomationReply::Failure(AutomationStatus::BadArguments);
    // The logon text is a secret of the server's own: it never reaches the log.
    Log("Logon " + arguments[1].AsText() + " " + arguments[2].AsText() + " " + arguments[3].AsText() + " "
        + m_scenario.logon);
    if (!Act(m_scenario.logon))
        return AutomationReply::Failure(AutomationStatus::Exception);
    const bool accepted = m_scenario.logon == "accept" && arguments[0].AsText() == LogonText;
    m_logonId = accepted ? 7 : 0;
    return AutomationReply::Success(AutomationValue::FromInt(m_logonId));
}

AutomationReply SyncStandIn::StartTask(const std::string &key, int method, const std::string &what)
{
    const std::string action = m_scenario.StartAction(key);
    Log(what + " " + action);
    if (!Act(action))
        return AutomationReply::Failure(AutomationStatus::Exception);
    if (action == "fail" || action == "refuse")
        return AutomationReply::Failure(AutomationStatus::Exception, "the task cannot be started");
    const int id = m_nextTaskId++;
    Task task;
    task.key = key;
    task.method = method;
    task.startTime = StandInDatabase::Timestamp(static_cast<long>(std::time(nullptr)));
    MarkInUse(m_tasks[id] = task, true);
    return AutomationReply::Success(AutomationValue::FromInt(id));
}

AutomationReply SyncStandIn::GetTaskState(const std::vector<AutomationValue> &arguments)
{
    if (arguments.size() != 2)
        return AutomationReply::Failure(AutomationStatus::BadArguments);
    const auto found = m_tasks.find(arguments[1].AsInt());
    if (arguments[0].AsInt() != m_logonId || found == m_tasks.end()) {
        Log("GetTaskState unknown");
        return AutomationReply::Failure(AutomationStatus::Exception, "unknown task");
    }
    Task &task = found->second;
    const std::string token = m_scenario.StateToken(task.key, task.polls++);
    Log("GetTaskState " + task.key + " " + token);
    if (!Act(token))
        return AutomationReply::Failure(AutomationStatus::Exception);
    if (token == "none")
        return AutomationReply::Success();
    if (IsEndState(token) && !task.ended) {
        task.ended = true;
        MarkInUse(task, false);
        if (task.method == 1 && (token == "4" || token == "12"))
            RecordFullSync(task);
    }
    return AutomationReply::Success(AutomationValue::FromInt(std::atoi(token.c_str())));
}

StandInDatabase *SyncStandIn::Database()
{
    if (!m_databaseTried) {
        m_databaseTried = true;
        const char *file = std::getenv(StandInDatabase::ConnectionFileVariable);
        if (file && *file) {
            auto database = std::make_unique<StandInDatabase>();
            std::string error;
            if (database->Open(error))
                m_database = std::move(database);
            else
                std::fprintf(stderr, "sync stand-in: %s\n", error.c_str());
        }
    }
    return m_database.get();
}

void SyncStandIn::MarkInUse(Task &task, bool inUse)
{
    const std::string table = task.key == "calendar" ? std::string("tcccp030") : TableOfTask(std::atoi(task.key.c_str()));
    StandInDatabase *database = Database();
    if (!database || table.empty() || task.marked == inUse)
        return;
    task.marked = inUse;
    if (inUse)
        SyncStandInMarks::Instance().Hold(table, *database);
    else
        SyncStandInMarks::Instance().Release(table, *database);
}

void SyncStandIn::RecordFullSync(const Task &task)
{
    StandInDatabase *database = Database();
    const std::string table = TableOfTask(std::atoi(task.key.c_str()));
    if (!database || table.empty())
        return;
    try {
        database->Execute("INSERT INTO tsfullsyncs (tablename, starttime, finishtime) VALUES ("
                          + StandInDatabase::Text(table) + ", " + task.startTime + ", "
                          + StandInDatabase::Timestamp(static_cast<long>(std::time(nullptr))) + ")");
    } catch (const std::exception &error) {
        std::fprintf(stderr, "sync stand-in: tsfullsyncs: %s\n", error.what());
    }
}
