#pragma once

// What a running job shares with its registry: the cancel flag, the waits that the flag
// cuts short, and the closers of the job's own connections. The worker owns value copies
// of everything else it needs.

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

class JobContext
{
public:
    explicit JobContext(std::string name) : m_name(std::move(name)) {}

    const std::string &GetName() const { return m_name; }

    // Sets the flag, wakes every wait and runs the closers (once each).
    void Cancel();
    bool IsCancelled() const;

    // Waits for the time given or until the job is cancelled; false when cancelled.
    bool WaitFor(std::chrono::milliseconds time);
    // Waits until ready() holds, the time passes or the job is cancelled; ready is tested
    // under the job's lock after every Notify. Answers ready()'s last value.
    bool WaitUntil(std::chrono::milliseconds time, const std::function<bool()> &ready);
    // Wakes the waits so that they test their condition again.
    void Notify();

    // A closer cuts one of the job's connections from another thread (a call waiting on it
    // then ends at once). It runs on Cancel, or at once when the job is already cancelled.
    // The ticket removes it again when the connection is gone.
    int AddCloser(std::function<void()> closer);
    void RemoveCloser(int ticket);

private:
    const std::string m_name;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_cancelled = false;
    int m_nextTicket = 1;
    std::vector<std::pair<int, std::function<void()>>> m_closers;
};
