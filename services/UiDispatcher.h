#pragma once

// The user-interface thread's side of the worker threads: where UiPost and UiAsk hand their
// work. One dispatcher lives from the start of the user interface to its shutdown and is
// made on the user-interface thread (which it marks for the thread checks). Once shutdown
// begins, closures posted to it no longer run, waiting questions are answered at once and
// new ones never show.

#include <functional>
#include <memory>

class UiDispatcher
{
public:
    UiDispatcher();
    ~UiDispatcher();
    UiDispatcher(const UiDispatcher &) = delete;
    UiDispatcher &operator=(const UiDispatcher &) = delete;

    // Posted closures stop running, shutdown listeners run (on the calling thread) and the
    // boxes that questions still show close. Safe to call more than once.
    void BeginShutdown();

    // Queues fn to run on the user-interface thread. False, and nothing queued, when no
    // dispatcher exists or its shutdown has begun. The closure is dropped, not run, when
    // the shutdown begins before it comes up.
    static bool Post(std::function<void()> fn);
    // True while a dispatcher exists and its shutdown has not begun.
    static bool IsRunning();

    // Runs listener once when the shutdown begins (at once when it already has, or when no
    // dispatcher exists) and answers a ticket that removes it again; 0 when it ran at once.
    static int AddShutdownListener(std::function<void()> listener);
    static void RemoveShutdownListener(int ticket);

    struct State;

private:
    std::shared_ptr<State> m_state;
};
