#include "platform/afx/SystemClock.h"

#include <atomic>
#include <ctime>

namespace {

// The held instant; below zero while the system's time counts.
std::atomic<std::int64_t> g_held{-1};

} // namespace

namespace SystemClock {

std::int64_t Now()
{
    const std::int64_t held = g_held.load();
    return held >= 0 ? held : static_cast<std::int64_t>(std::time(nullptr));
}

void Hold(std::int64_t utcSeconds)
{
    g_held.store(utcSeconds < 0 ? 0 : utcSeconds);
}

void Advance(std::int64_t seconds)
{
    std::int64_t held = g_held.load();
    while (held >= 0 && !g_held.compare_exchange_weak(held, held + seconds)) {
    }
}

void Release()
{
    g_held.store(-1);
}

bool Held()
{
    return g_held.load() >= 0;
}

} // namespace SystemClock
