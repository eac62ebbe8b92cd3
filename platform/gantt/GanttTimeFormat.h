#pragma once

#include "platform/gantt/GanttTime.h"

#include <QString>

// Text of dates and durations as the control shows them (timescale labels, bar-list
// cells). Patterns use strftime-like fields: %Y %y %m %d %H %M %S %b %B %a %A %W (week
// number) %q (quarter) %%, and the words INTLSHORTDATE and INTLLONGDATE for the system
// locale's short and long date.
namespace GanttTimeFormat {

QString format(const QString &pattern, GanttTime time);
// "%h": hours with up to two decimals; other patterns give whole minutes.
QString formatDuration(const QString &pattern, qint64 seconds);
// Label of one timescale unit by the index into the unit's list of formats; an index
// beyond the list takes its last entry. Week labels from the week caption use weekFormat.
QString unitLabel(GanttUnit unit, int formatIndex, GanttTime time, const QString &weekFormat);

} // namespace GanttTimeFormat
