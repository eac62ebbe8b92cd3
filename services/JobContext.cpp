#include "services/JobContext.h"

#include <algorithm>

void JobContext::Cancel()
{
    std::vector<std::pair<int, std::function<void()>>> closers;
    {
        std::lock_guard lock(m_mutex);
        if (m_cancelled)
            return;
        m_cancelled = true;
        closers.swap(m_closers);
    }
    m_wake.notify_all();
    for (auto &closer : closers)
        closer.second();
}

bool JobContext::IsCancelled() const
{
    std::lock_guard lock(m_mutex);
    return m_cancelled;
}

bool JobContext::WaitFor(std::chrono::milliseconds time)
{
    std::unique_lock lock(m_mutex);
    return !m_wake.wait_for(lock, time, [this] { return m_cancelled; });
}

bool JobContext::WaitUntil(std::chrono::milliseconds time, const std::function<bool()> &ready)
{
    std::unique_lock lock(m_mutex);
    m_wake.wait_for(lock, time, [&] { return m_cancelled || ready(); });
    return ready();
}

void JobContext::Notify()
{
    {
        std::lock_guard lock(m_mutex);
    }
    m_wake.notify_all();
}

int JobContext::AddCloser(std::function<void()> closer)
{
    {
        std::lock_guard lock(m_mutex);
        if (!m_cancelled) {
            const int ticket = m_nextTicket++;
            m_closers.emplace_back(ticket, std::move(closer));
            return ticket;
        }
    }
    closer();
    return 0;
}

void JobContext::RemoveCloser(int ticket)
{
    std::lock_guard lock(m_mutex);
    m_closers.erase(std::remove_if(m_closers.begin(), m_closers.end(),
                                   [ticket](const auto &entry) { return entry.first == ticket; }),
                    m_closers.end());
}
