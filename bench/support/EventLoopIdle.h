#pragma once

#include "Timing.h"

#include <functional>

// Wall and CPU milliseconds of the whole process (all its threads) from the start of a call
// to the event loop's next idle after it, as the program's timing mode takes a command (see
// platform/ui/CommandTiming.h): the call, then the work it left behind (the painting it asked
// for, posted calls, the update-UI pass), up to the last idle before a quiet settling time.
// The settling time itself is waited for but not counted. User-interface thread only.
Timed TimeToIdle(const std::function<void()> &call);
