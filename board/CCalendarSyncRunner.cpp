#include "board/CCalendarSyncRunner.h"

#include <algorithm>

CCalendarSyncRunner::~CCalendarSyncRunner()
{
    JoinAll();
}

bool CCalendarSyncRunner::Start(CCalendarSyncParam param)
{
    if (!m_procedure)
        return false;
    JoinFinished();
    auto done = std::make_shared<std::atomic<bool>>(false);
    Procedure procedure = m_procedure;
    std::thread thread([procedure, done, param = std::move(param)]() mutable {
        try {
            procedure(std::move(param));
        } catch (...) {
            // The synchronisation reports its own failures; one that escapes ends only
            // this synchronisation, never the program.
        }
        done->store(true);
    });
    m_workers.push_back(Worker{std::move(thread), std::move(done)});
    return true;
}

void CCalendarSyncRunner::JoinAll()
{
    for (Worker &worker : m_workers) {
        if (worker.thread.joinable())
            worker.thread.join();
    }
    m_workers.clear();
}

int CCalendarSyncRunner::GetRunningCount() const
{
    return static_cast<int>(std::count_if(m_workers.begin(), m_workers.end(),
                                          [](const Worker &worker) { return !worker.done->load(); }));
}

void CCalendarSyncRunner::JoinFinished()
{
    auto finished = std::partition(m_workers.begin(), m_workers.end(),
                                   [](const Worker &worker) { return !worker.done->load(); });
    for (auto it = finished; it != m_workers.end(); ++it)
        it->thread.join();
    m_workers.erase(finished, m_workers.end());
}
