#pragma once

#include "platform/afx/COleDateTime.h"
#include "platform/afx/CString.h"
#include "platform/gantt/GanttTime.h"

#include <optional>

// Dates as they cross the chart's interface: the user's locale text of COleDateTime
// (lossless to the second), read and written with the prepared locale format, so that
// bulk loads convert fast.
namespace GanttDateText {

// None for text that names no date.
std::optional<GanttTime> Parse(const CString &text);
// Like Parse, but throws GanttCallError on text that names no date.
GanttTime ParseOrThrow(const CString &text);
CString Format(GanttTime time);
// The same time as a date value, without the detour through text.
COleDateTime ToDateTime(GanttTime time);
// A date value as the chart's time, exactly as its locale text would be read (rounded to
// the nearest second); none for a date that is not valid (invalid or null status, outside
// the years 100 to 9999), which has no text either.
std::optional<GanttTime> FromDateTime(const COleDateTime &date);
// Like FromDateTime, but throws GanttCallError on a date that is not valid.
GanttTime FromDateTimeOrThrow(const COleDateTime &date);

} // namespace GanttDateText
