#pragma once

// Runs one synchronisation on its worker thread: the server named in "ZARIRA.INI", the
// logon, the table tasks (service orders 12, service order activities 15, service execution
// assignments 14, in that order) or the calendar task of one engineer, and the polls of
// their states until each has finished, one has failed, or the planner gives up waiting
// after ten polls of a running task. Every outcome shows in the status text; failures show
// their message first. The polls wait on the job's context, so a cancel (at exit) ends the
// run at once and quietly.

#include "services/ISyncReporter.h"
#include "services/JobContext.h"
#include "services/SyncJob.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>

class ISyncServer;
class JobRegistry;

class SyncRunner
{
public:
    // Polls of running tasks before the planner is asked whether to wait longer.
    static constexpr int PollsBeforeQuestion = 10;

    SyncRunner(SyncJob job, JobContext &context, ISyncReporter &reporter);

    SyncOutcome Run();

    // Registers the job with the registry: the run happens on the job's thread with its
    // own reporter. Null when the registry no longer starts jobs.
    static std::shared_ptr<JobContext> Start(JobRegistry &registry, SyncJob job,
                                             std::shared_ptr<ISyncReporter> reporter);

private:
    struct TableTask
    {
        std::int32_t code = 0;
        bool ticked = false;
        std::int32_t id = 0;
        std::int32_t state = 0;
    };

    SyncOutcome RunTables(ISyncServer &server, std::int32_t logonId, std::chrono::milliseconds period);
    SyncOutcome RunCalendar(ISyncServer &server, std::int32_t logonId, std::chrono::milliseconds period);
    // Polls the ticked tasks (orders, activities, assignments) until the wait is over;
    // answers the outcome and shows its message.
    SyncOutcome WaitForSyncTasks(ISyncServer &server, std::chrono::milliseconds period,
                                 std::array<TableTask, 3> &tasks, std::int32_t logonId);
    SyncOutcome Fail(int stringId);
    SyncOutcome Finish(SyncOutcome outcome);

    SyncJob m_job;
    JobContext &m_context;
    ISyncReporter &m_reporter;
};
