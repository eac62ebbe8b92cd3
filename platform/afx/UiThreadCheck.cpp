#include "platform/afx/UiThreadCheck.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace {

std::atomic<bool> g_enabled{false};
std::mutex g_mutex;
std::thread::id g_uiThread;
UiThreadCheck::ViolationHandler g_handler;

void DefaultHandler(const char *what)
{
    std::fprintf(stderr, "user-interface object touched off the user-interface thread: %s\n", what);
    std::abort();
}

} // namespace

namespace UiThreadCheck {

void MarkUiThread()
{
    std::lock_guard lock(g_mutex);
    g_uiThread = std::this_thread::get_id();
#ifndef NDEBUG
    g_enabled = true;
#endif
}

void Reset()
{
    std::lock_guard lock(g_mutex);
    g_uiThread = std::thread::id();
    g_enabled = false;
}

void SetEnabled(bool enabled)
{
    g_enabled = enabled;
}

bool IsEnabled()
{
    return g_enabled;
}

void SetViolationHandler(ViolationHandler handler)
{
    std::lock_guard lock(g_mutex);
    g_handler = std::move(handler);
}

void Check(const char *what)
{
    if (!g_enabled.load(std::memory_order_relaxed))
        return;
    ViolationHandler handler;
    {
        std::lock_guard lock(g_mutex);
        if (g_uiThread == std::thread::id() || g_uiThread == std::this_thread::get_id())
            return;
        handler = g_handler;
    }
    if (handler)
        handler(what);
    else
        DefaultHandler(what);
}

} // namespace UiThreadCheck
