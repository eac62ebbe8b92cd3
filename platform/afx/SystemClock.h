#pragma once

// The one clock the program reads "now" from: the system's, unless a test holds it at an
// instant of its own (a replayed session must see the same times again). Every reader of the
// present moment (COleDateTime::GetCurrentTime, CTime::GetCurrentTime, the audit stamps) goes
// through it, from any thread.

#include <cstdint>

namespace SystemClock {

// Seconds since 1970 (UTC): the held instant, or the system's time.
std::int64_t Now();

// Holds the clock at the instant (seconds since 1970, UTC) until it is held elsewhere or
// released.
void Hold(std::int64_t utcSeconds);
// Moves a held clock on by the seconds (nothing when it is not held).
void Advance(std::int64_t seconds);
// The system's time again.
void Release();
bool Held();

} // namespace SystemClock
