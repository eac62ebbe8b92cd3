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
// where it does not fit there, not at all. Each line stands on the pixel that reads the time
// its column begins at, and the pixel before it reads a time before; the dark area outside the
// chart's date range begins on the pixel that reads the first second past the range, and the
// light after the dark area before the range on the pixel that reads the range's first second.
// Where a column or a unit of the upper band begins on the pixel of such an edge (a pixel of
// several days), the pixel reads the edge: its column's line stands there and reads the edge;
// a unit of the upper band that begins on a column's pixel, or after another unit of its band
// on one pixel, has no pixel that reads its start.

#include "platform/gantt/GanttRenderer.h"
#include "platform/gantt/GanttTime.h"

#include <optional>
#include <string>
#include <vector>

class GanttControl;

namespace TimescaleCaptions {

// A column line of the chart: its pixel column in the control, the time the control gives
// at that pixel (where the column it begins begins) and at the pixel before it.
struct Line
{
    int x = 0;
    GanttTime time = 0;
    GanttTime before = 0;
};

// The column lines the chart's picture shows, left to right (the chart's right edge left
// out).
std::vector<Line> ChartLines(GanttControl &control);

// The edges of the dark areas outside the chart's date range, as its picture shows them: the
// first light pixel after the dark area before the range, and the first dark pixel of the
// dark area after it (a column line on an edge is the first pixel of the area it begins).
// None where the chart shows no such edge, or bars and calendar blocks cover it on every row.
struct DarkEdges
{
    std::optional<int> firstLight;
    std::optional<int> firstDark;
};
DarkEdges ChartDarkEdges(GanttControl &control);

// Whether the time begins a unit of the calendar, by its calendar fields: a whole minute or
// hour, midnight for days and weeks (whose first day is the ERP's), midnight of the 1st for
// months, of the 1st of January, April, July or October for quarters, of 1 January for years.
bool BeginsUnit(GanttTime time, GanttUnit unit);

// The time the control gives at the pixel column x of its chart (none outside it).
std::optional<GanttTime> DateAt(GanttControl &control, int x);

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

// What the timescale is to show: the units and label formats of its two bands, the minor
// units per column, and how its captions read.
struct Shown
{
    GanttUnit majorUnit = GanttUnit::Day;
    GanttUnit minorUnit = GanttUnit::Hour;
    int majorFormat = 0;
    int minorFormat = 0;
    int count = 1;
    CaptionReading reading;
    // The first second of the chart's date range and the first one past it (none: no edge).
    std::optional<GanttTime> rangeStart;
    std::optional<GanttTime> pastRange;
};

// What the control's timescale is set to show, read as ReadingOf reads it: for checks that
// hold the control's captions to what the control was given.
Shown AsSet(const GanttControl &control);

// The name of a unit's format as the Custom Timescale dialog's list shows it at the index;
// "" where the dialog offers none.
std::string DialogFormatName(GanttUnit unit, int index);

// The caption of the unit that begins at unitStart in the unit's format index; false when the
// format has no reading here.
bool ExpectedCaption(GanttUnit unit, int index, GanttTime unitStart, const CaptionReading &reading,
                     std::string &caption);

// The time a caption of the unit names: the start of the unit near near whose caption it is,
// read as ExpectedCaption reads it; false when no unit near it carries that caption. The
// control's own settings, or what the timescale is to show.
bool NamedTime(const GanttControl &control, bool upperBand, const std::string &caption, GanttTime near,
               GanttTime &named);
bool NamedTime(const Shown &shown, bool upperBand, const std::string &caption, GanttTime near, GanttTime &named);

// "" when every caption, every line and every edge of the dark areas of the timescale holds;
// otherwise one line for each caption whose column does not begin at the time it names, each
// caption the header draws cut (or leaves out where it fits), each line whose pixel does not
// read the time a captioned column begins at (or whose pixel before does not read a time
// before it), and each edge of a dark area whose pixels read times on the wrong side of the
// range's edge, after a line that says which timescale is shown. The captions are read as
// the control is set (AsSet), or as shown says; the latter also holds the control's units
// and minor units per column to shown's.
std::string Check(GanttControl &control);
std::string Check(GanttControl &control, const Shown &shown);

// The cells of a band that the chart shows whole and whose caption the header's picture
// shows, left to right.
std::vector<GanttHeaderCell> CaptionedWholeCells(GanttControl &control, bool upperBand);

// A time as the checks write it: "2026-12-31 13:56".
std::string Text(GanttTime time);

} // namespace TimescaleCaptions
