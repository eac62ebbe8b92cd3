#include "services/SyncRunner.h"

#include "platform/ui/CResources.h"
#include "platform/ui/WindowConstants.h"
#include "res/Resource.h"
#include "services/JobRegistry.h"
#include "services/SyncServerConnection.h"
#include "services/SyncServerIni.h"
#include "appui/ShowMessage.h"

#include <algorithm>

namespace {

// The class library's own message box shows no icon.
constexpr int PlainKind = -1;

} // namespace

SyncRunner::SyncRunner(SyncJob job, JobContext &context, ISyncReporter &reporter)
    : m_job(std::move(job)), m_context(context), m_reporter(reporter)
{
}

std::shared_ptr<JobContext> SyncRunner::Start(JobRegistry &registry, SyncJob job,
                                              std::shared_ptr<ISyncReporter> reporter)
{
    std::string name = job.Name();
    return registry.Start(std::move(name), [job = std::move(job), reporter](JobContext &context) {
        SyncRunner(job, context, *reporter).Run();
    });
}

SyncOutcome SyncRunner::Fail(int stringId)
{
    if (m_context.IsCancelled())
        return SyncOutcome::Cancelled;
    m_reporter.ShowId(stringId, stringId == IDS_SYNC_NO_INSTANCE ? PlainKind : MessageKindWarning, MB_OK);
    return Finish(SyncOutcome::Failed);
}

SyncOutcome SyncRunner::Finish(SyncOutcome outcome)
{
    if (m_context.IsCancelled())
        return SyncOutcome::Cancelled;
    switch (outcome) {
    case SyncOutcome::Done:
        m_reporter.SetStatus(AfxLoadString(IDS_SYNC_DONE));
        break;
    case SyncOutcome::Failed:
        m_reporter.SetStatus(AfxLoadString(IDS_SYNC_FAILED));
        break;
    case SyncOutcome::Timeout:
        m_reporter.SetStatus(AfxLoadString(IDS_SYNC_TIMEOUT));
        break;
    case SyncOutcome::Cancelled:
        break;
    }
    return outcome;
}

SyncOutcome SyncRunner::Run()
{
    m_reporter.SetStatus(AfxLoadString(IDS_SYNC_BUSY));

    SyncServerIni ini;
    switch (ReadSyncServerIni(m_job.startDirectory, ini)) {
    case SyncServerIni::Result::NoFile:
        return Fail(IDS_SYNC_NO_SERVER_NAME);
    case SyncServerIni::Result::NameTooLong:
        return Fail(IDS_SYNC_NO_CONNECTION);
    case SyncServerIni::Result::Read:
        break;
    }

    std::unique_ptr<SyncServerConnection> created;
    std::string errorText;
    if (SyncServerConnection::Create(ini.machine, m_job.callTimeout, created, errorText) != AutomationStatus::Ok) {
        if (m_context.IsCancelled())
            return SyncOutcome::Cancelled;
        m_reporter.ShowText(CString(errorText.c_str()), MessageKindWarning, MB_OK);
        return Fail(IDS_SYNC_NO_CONNECTION);
    }
    // At exit the cancel cuts the connection, so a call that hangs ends at once. The cancel
    // may come while this thread lets the connection go: the closer holds it meanwhile.
    const std::shared_ptr<SyncServerConnection> server = std::move(created);
    const int closer = m_context.AddCloser([weak = std::weak_ptr<SyncServerConnection>(server)] {
        if (const std::shared_ptr<SyncServerConnection> connection = weak.lock())
            connection->Interrupt();
    });
    struct CloserRemoval
    {
        JobContext &context;
        int ticket;
        ~CloserRemoval() { context.RemoveCloser(ticket); }
    } removal{m_context, closer};

    // The logon's own result is not examined: a logon id below 1 says it all.
    std::int32_t logonId = 0;
    server->Logon(ISyncServer::LogonText, m_job.databaseName, m_job.databaseServerName,
                  std::to_string(m_job.company), logonId);
    if (logonId < 1)
        return Fail(IDS_SYNC_NO_INSTANCE);

    return m_job.kind == SyncJob::Kind::Tables ? RunTables(*server, logonId, ini.PollPeriod())
                                               : RunCalendar(*server, logonId, ini.PollPeriod());
}

SyncOutcome SyncRunner::RunTables(ISyncServer &server, std::int32_t logonId, std::chrono::milliseconds period)
{
    // Polled in this order; started in the order 12, 15, 14 as well.
    std::array<TableTask, 3> tasks = {
        TableTask{ISyncServer::TaskServiceOrders, m_job.serviceOrders != 0},
        TableTask{ISyncServer::TaskServiceOrderActivities, m_job.serviceOrderActivities != 0},
        TableTask{ISyncServer::TaskServiceExecutionAssignments, m_job.serviceExecutionAssignments != 0},
    };
    for (TableTask &task : tasks) {
        if (!task.ticked)
            continue;
        // Tasks started before a failing start go on at the server.
        if (server.StartTableTask(logonId, task.code, m_job.Method(), task.id) != AutomationStatus::Ok)
            return Fail(IDS_SYNC_NO_CONNECTION);
    }
    return WaitForSyncTasks(server, period, tasks, logonId);
}

SyncOutcome SyncRunner::WaitForSyncTasks(ISyncServer &server, std::chrono::milliseconds period,
                                         std::array<TableTask, 3> &tasks, std::int32_t logonId)
{
    int busyPolls = 0;
    for (;;) {
        if (!m_context.WaitFor(period))
            return SyncOutcome::Cancelled;
        for (TableTask &task : tasks) {
            if (!task.ticked) {
                task.state = 4;
                continue;
            }
            if (task.state == 4)
                continue;
            // No value (or a failed call) keeps the last state.
            std::optional<std::int32_t> state;
            server.GetTaskState(logonId, task.id, state);
            if (state)
                task.state = *state;
        }
        if (m_context.IsCancelled())
            return SyncOutcome::Cancelled;
        const bool running = std::any_of(tasks.begin(), tasks.end(),
                                         [](const TableTask &task) { return task.state == ISyncServer::StateRunning; });
        if (!running)
            break;
        if (++busyPolls < PollsBeforeQuestion)
            continue;
        const int answer = m_reporter.ShowId(IDS_SYNC_WAIT_LONGER, MessageKindInformation, MB_YESNO);
        if (m_context.IsCancelled())
            return SyncOutcome::Cancelled;
        if (answer != IDYES)
            return Finish(SyncOutcome::Timeout);
        busyPolls = 0;
    }
    if (std::any_of(tasks.begin(), tasks.end(), [](const TableTask &task) { return ISyncServer::IsFailed(task.state); }))
        return Fail(IDS_SYNC_ERRORS);
    if (std::all_of(tasks.begin(), tasks.end(), [](const TableTask &task) { return ISyncServer::IsFinished(task.state); }))
        return Finish(SyncOutcome::Done);
    return Fail(IDS_SYNC_TABLES_NOT_COMPLETED);
}

SyncOutcome SyncRunner::RunCalendar(ISyncServer &server, std::int32_t logonId, std::chrono::milliseconds period)
{
    // The start's result is not examined: the polls decide.
    std::int32_t taskId = 0;
    server.StartCalendarTask(logonId, m_job.engineer, taskId);
    std::int32_t state = 0;
    int busyPolls = 0;
    for (;;) {
        if (!m_context.WaitFor(period))
            return SyncOutcome::Cancelled;
        std::optional<std::int32_t> polled;
        server.GetTaskState(logonId, taskId, polled);
        if (polled)
            state = *polled;
        if (m_context.IsCancelled())
            return SyncOutcome::Cancelled;
        if (state != ISyncServer::StateRunning)
            break;
        if (++busyPolls < PollsBeforeQuestion)
            continue;
        const int answer = m_reporter.ShowId(IDS_SYNC_CALENDAR_WAIT_LONGER, MessageKindInformation, MB_YESNO);
        if (m_context.IsCancelled())
            return SyncOutcome::Cancelled;
        if (answer != IDYES)
            return Finish(SyncOutcome::Timeout);
        busyPolls = 0;
    }
    if (ISyncServer::IsFailed(state))
        return Fail(IDS_SYNC_ERRORS);
    if (ISyncServer::IsFinished(state))
        return Finish(SyncOutcome::Done);
    return Fail(IDS_SYNC_CALENDAR_NOT_COMPLETED);
}
