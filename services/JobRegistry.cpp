#include "services/JobRegistry.h"

#include <algorithm>
#include <cstdio>

JobRegistry::~JobRegistry()
{
    Shutdown();
}

std::shared_ptr<JobContext> JobRegistry::Start(std::string name, Work work)
{
    std::vector<std::thread> finished;
    std::shared_ptr<JobContext> context;
    {
        std::lock_guard lock(m_shared->mutex);
        if (m_shutDown)
            return nullptr;
        JoinFinishedLocked(finished);
        context = std::make_shared<JobContext>(std::move(name));
        auto done = std::make_shared<bool>(false);
        std::thread thread([shared = m_shared, context, done, work = std::move(work)] {
            try {
                work(*context);
            } catch (const std::exception &error) {
                // A job reports its own failures; one that escapes ends only this job.
                std::fprintf(stderr, "job %s ended by an exception: %s\n", context->GetName().c_str(), error.what());
            } catch (...) {
                std::fprintf(stderr, "job %s ended by an exception\n", context->GetName().c_str());
            }
            {
                std::lock_guard lock(shared->mutex);
                *done = true;
            }
            shared->ended.notify_all();
        });
        m_jobs.push_back(Job{context, std::move(thread), std::move(done)});
    }
    for (std::thread &thread : finished)
        thread.join();
    return context;
}

void JobRegistry::JoinFinishedLocked(std::vector<std::thread> &finished)
{
    auto ended = std::partition(m_jobs.begin(), m_jobs.end(), [](const Job &job) { return !*job.done; });
    for (auto it = ended; it != m_jobs.end(); ++it)
        finished.push_back(std::move(it->thread));
    m_jobs.erase(ended, m_jobs.end());
}

int JobRegistry::Shutdown(std::chrono::milliseconds timeout)
{
    std::vector<std::shared_ptr<JobContext>> contexts;
    {
        std::lock_guard lock(m_shared->mutex);
        m_shutDown = true;
        for (const Job &job : m_jobs)
            contexts.push_back(job.context);
    }
    for (const auto &context : contexts)
        context->Cancel();

    std::vector<Job> jobs;
    {
        std::unique_lock lock(m_shared->mutex);
        m_shared->ended.wait_for(lock, timeout, [this] {
            return std::all_of(m_jobs.begin(), m_jobs.end(), [](const Job &job) { return *job.done; });
        });
        jobs.swap(m_jobs);
    }
    int late = 0;
    for (Job &job : jobs) {
        bool done = false;
        {
            std::lock_guard lock(m_shared->mutex);
            done = *job.done;
        }
        if (done) {
            job.thread.join();
        } else {
            // Still inside a call that ignores the cancel; it owns what it uses.
            std::fprintf(stderr, "job %s did not end in time and is left to finish alone\n",
                         job.context->GetName().c_str());
            job.thread.detach();
            ++late;
        }
    }
    return late;
}

int JobRegistry::GetRunningCount() const
{
    std::lock_guard lock(m_shared->mutex);
    return static_cast<int>(std::count_if(m_jobs.begin(), m_jobs.end(), [](const Job &job) { return !*job.done; }));
}

bool JobRegistry::WaitIdle(std::chrono::milliseconds timeout) const
{
    std::unique_lock lock(m_shared->mutex);
    return m_shared->ended.wait_for(lock, timeout, [this] {
        return std::all_of(m_jobs.begin(), m_jobs.end(), [](const Job &job) { return *job.done; });
    });
}

std::vector<std::string> JobRegistry::GetRunningNames() const
{
    std::lock_guard lock(m_shared->mutex);
    std::vector<std::string> names;
    for (const Job &job : m_jobs) {
        if (!*job.done)
            names.push_back(job.context->GetName());
    }
    return names;
}
