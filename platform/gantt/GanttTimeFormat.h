#pragma once

#include "platform/gantt/GanttTime.h"

#include <QString>

// What the label formats of a timescale need besides the time they name.
struct GanttLabelContext
{
    // The week caption (the last entry of the week formats).
    QString weekFormat = QStringLiteral("Week %W - %y");
    GanttWeekRule weeks;
    // The counting formats: the unit that holds countFrom is 1 for "Day 1, Day 2,..." and its
    // kind, the unit that holds countTo is 1 for "...Day 2, Day 1" and its kind. A timescale
    // passes fixed times here (its minimum and maximum dates), so that a unit keeps its number
    // while the planner scrolls.
    GanttTime countFrom = 0;
    GanttTime countTo = 0;
};

// Text of dates and durations as the control shows them (timescale labels, bar-list
// cells). Patterns use strftime-like fields:
//   %Y %y year (four, two digits)      %q quarter 1..4, %o its ordinal ("1st")
//   %m month 01..12, %n 1..12          %b %B month name (short, long), %c its initial
//   %d day 01..31, %e 1..31            %a %A day name (short, long), %u its initial
//   %j day of the year 1..366          %W week number 01..53, %w 1..53
//   %H hour 00..23, %I 01..12, %l 1..12 (12-hour clock)   %p AM/PM, %P am/pm
//   %M minute 00..59, %i 0..59         %S second 00..59   %% a per cent sign
// and the words INTLSHORTDATE, INTLLONGDATE and INTLTIME for the locale's short date, long
// date and short time. Names, AM/PM and the INTL words come from the default locale
// (QLocale()). Weeks are numbered by the week rule; in a pattern that shows the week number,
// %Y and %y are the year that week belongs to.
namespace GanttTimeFormat {

QString format(const QString &pattern, GanttTime time, const GanttWeekRule &weeks = {});
// "%h": hours with up to two decimals; other patterns give whole minutes.
QString formatDuration(const QString &pattern, qint64 seconds);

// Label of the timescale unit that holds time, by the index into the unit's list of label
// formats. The lists are the Custom Timescale dialog's format lists, in its order, so that
// the index the dialog stores draws what the dialog names; the names are samples read at
// Friday 31 December, 0:00 ("12/31" month/day, "1,2...31" the day of the month, "Day 1,
// Day 2,..." counting, INTLSHORTDATE the locale's short date ...). The weeks' list has one
// entry more than the dialog offers, index 11: the week caption (context.weekFormat). An
// index beyond a list takes its last entry, a negative one its first.
QString unitLabel(GanttUnit unit, int formatIndex, GanttTime time, const GanttLabelContext &context);

} // namespace GanttTimeFormat
