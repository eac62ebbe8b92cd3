#pragma once

// Whether the chart's timescale tells the truth, read from the real chart control as a planner
// reads it: the captions of the header's two bands, the column lines of the chart's picture
// and the time the control gives at a point (what the status bar shows under the mouse). A
// caption names a time: the start of the unit whose label it is, the one nearest to where its
// column begins ("Thu Dec 31" names 31 December at midnight, "2:00 PM" two o'clock). Each
// column must begin at the time its caption names (the one at the chart's left edge, which the
// view may show in part, must end a column's length after it), each line must stand where a
// column begins, and columns of several hours (minutes, months, quarters) that divide a day (a
// year) must begin on whole multiples from midnight (1 January), of seven days on the first
// day of the week. The header shows each caption whole in the visible part of its cell, or,
// where it does not fit there, not at all.

#include "platform/gantt/GanttTime.h"

#include <string>
#include <vector>

class GanttControl;

namespace TimescaleCaptions {

// A column line of the chart: its pixel column in the control, and the time the control
// gives just right of it, where the next column begins.
struct Line
{
    int x = 0;
    GanttTime time = 0;
};

// The column lines the chart's picture shows, left to right (the chart's right edge left
// out).
std::vector<Line> ChartLines(GanttControl &control);

// How the checks read a caption, on their own and never by the control's formatter: the
// Custom Timescale dialog names each format by a sample read at Friday 31 December 1994, 0:00
// ("12/31" month and day, "12am", "J,F,M" the month's initial, "1,2...31" the day of the month,
// "1,2,...52" the week number, INTLSHORTDATE the locale's short date ...), and the caption of a
// unit is that sample written for the unit's first moment, with the names and INTL forms of
// the default locale. The week preset's caption (the weeks' index 11, which the dialog does
// not offer) is the week caption the chart sets, "Week %W - %y". The counting forms count
// the units from the one that holds countFrom ("Day 1, Day 2,...") or down to the one that
// holds countTo ("...Day 2, Day 1").
struct CaptionReading
{
    int weekStartDay = 1; // 0 Sunday .. 6 Saturday
    int weekRule = 2;     // week 1: 1 the week of 1 January, 3 the first whole week, else 4 days
    std::string weekCaption = "Week %W - %y";
    GanttTime countFrom = 0;
    GanttTime countTo = 0;
};

// The reading of the control's timescale as it is set: its week caption, first day of the
// week and week rule, counting from its minimum date and down to its maximum date (from the
// first visible date last set, and to the end of the period from there, when it has none).
CaptionReading ReadingOf(const GanttControl &control);

// The name of a unit's format as the Custom Timescale dialog's list shows it at the index;
// "" where the dialog offers none.
std::string DialogFormatName(GanttUnit unit, int index);

// The caption of the unit that begins at unitStart in the unit's format index; false when the
// format has no reading here.
bool ExpectedCaption(GanttUnit unit, int index, GanttTime unitStart, const CaptionReading &reading,
                     std::string &caption);

// The time a caption of the unit names: the start of the unit near near whose caption it is,
// read as ExpectedCaption reads it; false when no unit near it carries that caption.
bool NamedTime(const GanttControl &control, bool upperBand, const std::string &caption, GanttTime near,
               GanttTime &named);

// "" when every caption and every line of the timescale holds; otherwise one line for each
// caption whose column does not begin at the time it names, each caption the header draws
// cut (or leaves out where it fits) and each line that does not stand where a column begins,
// after a line that says which timescale is shown.
std::string Check(GanttControl &control);

// A time as the checks write it: "2026-12-31 13:56".
std::string Text(GanttTime time);

} // namespace TimescaleCaptions
