#pragma once

// Whether the chart's timescale tells the truth, read from the real chart control as a planner
// reads it: the captions of the header's two bands, the column lines of the chart's picture
// and the time the control gives at a point (what the status bar shows under the mouse). A
// caption names a time: the start of the unit whose label it is, the one nearest to where its
// column begins ("Thu 31/12" names 31 December at midnight, "14:00" two o'clock). Each column
// must begin at the time its caption names (the one at the chart's left edge, which the view
// may show in part, must end a column's length after it), each line must stand where a column
// begins, and columns of several hours (minutes, months, quarters) that divide a day (a year)
// must begin on whole multiples from midnight (1 January), of seven days on the first day of
// the week.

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

// The time a caption of the unit names: the start of the unit near near whose label it is;
// false when no unit near it carries that label.
bool NamedTime(const GanttControl &control, bool upperBand, const std::string &caption, GanttTime near,
               GanttTime &named);

// "" when every caption and every line of the timescale holds; otherwise one line for each
// caption whose column does not begin at the time it names and each line that does not
// stand where a column begins, after a line that says which timescale is shown.
std::string Check(GanttControl &control);

// A time as the checks write it: "2026-12-31 13:56".
std::string Text(GanttTime time);

} // namespace TimescaleCaptions
