#pragma once

#include "platform/gantt/GanttTimeScale.h"

#include <optional>

// A time scale as a test case sets it up: weeks from Monday, the units, columns of count minor
// units, and the date range when the case gives one (the first visible date is the case's to
// set, on the scale or through its control).
inline void SetUpScale(GanttTimeScale &scale, GanttUnit major, GanttUnit minor, int ticks, int count,
                       std::optional<GanttTime> minimum, std::optional<GanttTime> maximum)
{
    scale.setWeekStartDay(1);
    scale.setMajorUnit(major);
    scale.setMinorUnit(minor);
    scale.setTicks(ticks);
    scale.setCount(count);
    if (minimum)
        scale.setMinDate(*minimum);
    if (maximum)
        scale.setMaxDate(*maximum);
}
