#pragma once

#include "platform/gantt/GanttTime.h"

#include <QString>

// Text of dates and durations as the control shows them (timescale labels, bar-list
// cells). Patterns use strftime-like fields: %Y %y %m %d %H %M %S %b %B %a %A %W (week
// number) %q (quarter) %%, and the words INTLSHORTDATE and INTLLONGDATE for the system
// locale's short and long date. Weeks are numbered by the week rule; in a pattern that
// shows the week number, %Y and %y are the year that week belongs to.
namespace GanttTimeFormat {

QString format(const QString &pattern, GanttTime time, const GanttWeekRule &weeks = {});
// "%h": hours with up to two decimals; other patterns give whole minutes.
QString formatDuration(const QString &pattern, qint64 seconds);
// Label of one timescale unit by the index into the unit's list of formats; an index
// beyond the list takes its last entry. Week labels from the week caption use weekFormat.
QString unitLabel(GanttUnit unit, int formatIndex, GanttTime time, const QString &weekFormat,
                  const GanttWeekRule &weeks = {});

} // namespace GanttTimeFormat
