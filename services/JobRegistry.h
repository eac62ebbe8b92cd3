#pragma once

// The frame's running jobs (synchronisations, assistant runs): each on a thread of its own
// with its context (cancel flag, waits, connection closers). At exit the registry cancels
// every job, which closes its connections and cuts its waits short, and joins each thread
// within a time-out; a thread that does not end in time is let go (it holds only value
// copies and its own connections, and its posts to the user interface no longer run).
// Start, Shutdown and the counts may be called from any thread.

#include "services/JobContext.h"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class JobRegistry
{
public:
    using Work = std::function<void(JobContext &context)>;
    static constexpr std::chrono::milliseconds DefaultJoinTimeout{5000};

    JobRegistry() = default;
    ~JobRegistry();
    JobRegistry(const JobRegistry &) = delete;
    JobRegistry &operator=(const JobRegistry &) = delete;

    // Runs work on a new thread. Answers its context, or null (nothing started) once the
    // registry shuts down.
    std::shared_ptr<JobContext> Start(std::string name, Work work);

    // Cancels every job and waits for each up to timeout (in all); answers how many did
    // not end in time. Later starts are refused.
    int Shutdown(std::chrono::milliseconds timeout = DefaultJoinTimeout);

    // Jobs started and not yet ended.
    int GetRunningCount() const;
    // Waits until no job runs or the time passes; true when none runs.
    bool WaitIdle(std::chrono::milliseconds timeout) const;
    // Names of the running jobs.
    std::vector<std::string> GetRunningNames() const;

private:
    struct Job
    {
        std::shared_ptr<JobContext> context;
        std::thread thread;
        std::shared_ptr<bool> done; // guarded by m_mutex
    };
    void JoinFinishedLocked(std::vector<std::thread> &finished);

    // Shared with the job threads, so that a thread let go at exit never reaches a gone registry.
    struct Shared
    {
        std::mutex mutex;
        std::condition_variable ended;
    };
    std::shared_ptr<Shared> m_shared = std::make_shared<Shared>();
    bool m_shutDown = false;
    std::vector<Job> m_jobs;
};
