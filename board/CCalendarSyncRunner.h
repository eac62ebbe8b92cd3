#pragma once

#include "platform/afx/CString.h"

#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

class CPlandoraDoc;

// What the calendar synchronisation of one engineer is handed: the document it reports
// through (status text, message boxes) and the engineer's code.
struct CCalendarSyncParam
{
    CPlandoraDoc *m_pDoc = nullptr;
    CString m_engineer;
};

// Runs the calendar synchronisations that Update Calendar starts, each on a thread of its
// own, and keeps them joinable: the application joins every one at exit before the
// document goes, so no synchronisation outlives the document it reports to. Start and
// JoinAll belong to the user-interface thread.
class CCalendarSyncRunner
{
public:
    // The synchronisation of one engineer's calendar (SyncCalendarThreadProc); it owns
    // its parameter block for the time it runs.
    using Procedure = std::function<void(CCalendarSyncParam)>;

    CCalendarSyncRunner() = default;
    ~CCalendarSyncRunner();

    CCalendarSyncRunner(const CCalendarSyncRunner &) = delete;
    CCalendarSyncRunner &operator=(const CCalendarSyncRunner &) = delete;

    void SetProcedure(Procedure procedure) { m_procedure = std::move(procedure); }
    bool HasProcedure() const { return static_cast<bool>(m_procedure); }

    // Runs the procedure with param on a new thread. False, and nothing started, while no
    // procedure is set.
    bool Start(CCalendarSyncParam param);
    // Waits until every started synchronisation has ended.
    void JoinAll();
    // Synchronisations started and not yet ended.
    int GetRunningCount() const;

private:
    struct Worker
    {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> done;
    };
    // Joins the threads that have ended, so a long session keeps no finished ones.
    void JoinFinished();

    Procedure m_procedure;
    std::vector<Worker> m_workers;
};
