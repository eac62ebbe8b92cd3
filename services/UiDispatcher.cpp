#include "services/UiDispatcher.h"

#include "platform/afx/UiThreadCheck.h"
#include "platform/ui/CMessageBoxService.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QObject>

#include <map>
#include <mutex>

struct UiDispatcher::State
{
    std::mutex mutex;
    QObject *target = nullptr; // lives on the user-interface thread
    bool shuttingDown = false;
    int nextTicket = 1;
    std::map<int, std::function<void()>> listeners;
};

namespace {

std::mutex g_currentMutex;
std::weak_ptr<UiDispatcher::State> g_current;

std::shared_ptr<UiDispatcher::State> Current()
{
    std::lock_guard lock(g_currentMutex);
    return g_current.lock();
}

} // namespace

UiDispatcher::UiDispatcher() : m_state(std::make_shared<State>())
{
    m_state->target = new QObject();
    UiThreadCheck::MarkUiThread();
    std::lock_guard lock(g_currentMutex);
    g_current = m_state;
}

UiDispatcher::~UiDispatcher()
{
    BeginShutdown();
    {
        std::lock_guard lock(g_currentMutex);
        if (g_current.lock() == m_state)
            g_current.reset();
    }
    QObject *target = nullptr;
    {
        std::lock_guard lock(m_state->mutex);
        target = m_state->target;
        m_state->target = nullptr;
    }
    // Deleting the target drops every closure still queued for it.
    delete target;
}

void UiDispatcher::BeginShutdown()
{
    std::map<int, std::function<void()>> listeners;
    {
        std::lock_guard lock(m_state->mutex);
        if (m_state->shuttingDown)
            return;
        m_state->shuttingDown = true;
        listeners.swap(m_state->listeners);
    }
    for (auto &[ticket, listener] : listeners)
        listener();
    if (QCoreApplication::instance())
        CMessageBoxService::Current()->CloseNonModal();
}

bool UiDispatcher::Post(std::function<void()> fn)
{
    const std::shared_ptr<State> state = Current();
    if (!state)
        return false;
    std::lock_guard lock(state->mutex);
    if (state->shuttingDown || !state->target)
        return false;
    std::weak_ptr<State> weak = state;
    QMetaObject::invokeMethod(
        state->target,
        [weak, fn = std::move(fn)] {
            const std::shared_ptr<State> alive = weak.lock();
            if (!alive)
                return;
            {
                std::lock_guard lock(alive->mutex);
                if (alive->shuttingDown)
                    return;
            }
            fn();
        },
        Qt::QueuedConnection);
    return true;
}

bool UiDispatcher::IsRunning()
{
    const std::shared_ptr<State> state = Current();
    if (!state)
        return false;
    std::lock_guard lock(state->mutex);
    return !state->shuttingDown;
}

int UiDispatcher::AddShutdownListener(std::function<void()> listener)
{
    if (const std::shared_ptr<State> state = Current()) {
        std::lock_guard lock(state->mutex);
        if (!state->shuttingDown) {
            const int ticket = state->nextTicket++;
            state->listeners.emplace(ticket, std::move(listener));
            return ticket;
        }
    }
    listener();
    return 0;
}

void UiDispatcher::RemoveShutdownListener(int ticket)
{
    if (ticket == 0)
        return;
    if (const std::shared_ptr<State> state = Current()) {
        std::lock_guard lock(state->mutex);
        state->listeners.erase(ticket);
    }
}
