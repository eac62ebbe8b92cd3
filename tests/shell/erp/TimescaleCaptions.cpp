#include "TimescaleCaptions.h"

#include "platform/gantt/GanttBarPainter.h"
#include "platform/gantt/GanttControl.h"
#include "platform/gantt/GanttTimeFormat.h"

#include <QImage>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>

namespace TimescaleCaptions {

namespace {

// The colour the control draws its chart's column lines in, and how many pixels of a line
// one above the other show it.
const QRgb GridLine = qRgb(225, 225, 225);
constexpr int kShownPixels = 4;

const char *UnitName(GanttUnit unit)
{
    switch (unit) {
    case GanttUnit::Year: return "year";
    case GanttUnit::Quarter: return "quarter";
    case GanttUnit::Month: return "month";
    case GanttUnit::Week: return "week";
    case GanttUnit::Day: return "day";
    case GanttUnit::Hour: return "hour";
    case GanttUnit::Minute: return "minute";
    }
    return "?";
}

std::string Quoted(const QString &caption)
{
    return "\"" + caption.toStdString() + "\"";
}

// Columns of several units that fill the next larger unit begin on whole multiples from its
// start; "" when time is such a beginning, else the rule it breaks.
std::string GridRule(GanttTime time, GanttUnit unit, int count, int weekStartDay)
{
    if (count <= 1)
        return "";
    const GanttCivil c = GanttTimeMath::toCivil(time);
    const std::string groups = std::to_string(count) + " " + UnitName(unit) + "s";
    switch (unit) {
    case GanttUnit::Minute:
        if (1440 % count == 0 && (c.hour * 60 + c.minute) % count != 0)
            return "columns of " + groups + " begin on whole multiples from midnight";
        break;
    case GanttUnit::Hour:
        if (24 % count == 0 && c.hour % count != 0)
            return "columns of " + groups + " begin on whole multiples from midnight";
        break;
    case GanttUnit::Day:
        if (count == 7 && GanttTimeMath::floorToUnit(time, GanttUnit::Week, weekStartDay) != time)
            return "columns of 7 days begin on the first day of the week";
        break;
    case GanttUnit::Month:
        if (12 % count == 0 && (c.month - 1) % count != 0)
            return "columns of " + groups + " begin on whole multiples from 1 January";
        break;
    case GanttUnit::Quarter:
        if (4 % count == 0 && (c.month - 1) / 3 % count != 0)
            return "columns of " + groups + " begin on whole multiples from 1 January";
        break;
    case GanttUnit::Week:
    case GanttUnit::Year:
        break;
    }
    return "";
}

// Whether the bars leave a line at pixel column x room to show: pixels on end that no bar's
// hit area covers, nor comes within two pixels of (a bar's frame is drawn a pixel beyond its
// hit area), twice as many as show a line.
bool Uncovered(const GanttControl &control, int x)
{
    const QRect chart = control.chartArea();
    int run = 0;
    for (int y = chart.top(); y <= chart.bottom(); ++y) {
        bool free = true;
        for (int near = x - 2; near <= x + 2 && free; ++near)
            free = control.barAtPoint(QPoint(near, y)) < 0;
        run = free ? run + 1 : 0;
        if (run >= 2 * kShownPixels)
            return true;
    }
    return false;
}

// Whether the pixel shows the chart's dark area or a column line.
bool DarkOrLine(const QImage &picture, int x, int y, QRgb dark)
{
    const QRgb pixel = picture.pixel(x, y);
    return pixel == dark || pixel == GridLine;
}

// The value most of the votes give, none without votes.
std::optional<int> Most(const std::vector<int> &votes)
{
    std::map<int, int> counts;
    for (int vote : votes)
        ++counts[vote];
    std::optional<int> most;
    for (const auto &[value, count] : counts) {
        if (!most || count > counts[*most])
            most = value;
    }
    return most;
}

} // namespace

bool BeginsUnit(GanttTime time, GanttUnit unit)
{
    const GanttCivil c = GanttTimeMath::toCivil(time);
    const bool midnight = c.hour == 0 && c.minute == 0 && c.second == 0;
    switch (unit) {
    case GanttUnit::Minute: return c.second == 0;
    case GanttUnit::Hour: return c.minute == 0 && c.second == 0;
    case GanttUnit::Day:
    case GanttUnit::Week: return midnight;
    case GanttUnit::Month: return midnight && c.day == 1;
    case GanttUnit::Quarter: return midnight && c.day == 1 && (c.month - 1) % 3 == 0;
    case GanttUnit::Year: return midnight && c.day == 1 && c.month == 1;
    }
    return false;
}

std::optional<GanttTime> DateAt(GanttControl &control, int x)
{
    const QRect chart = control.chartArea();
    return control.dateAtPoint(QPoint(x, chart.center().y()));
}

DarkEdges ChartDarkEdges(GanttControl &control)
{
    const QImage picture = control.grab().toImage();
    const QRect chart = control.chartArea();
    const QRgb dark = GanttBarPainter::toColor(control.appearance().nonWorkColor).rgb();
    const QRgb light = qRgb(255, 255, 255);
    // Each pixel row of the chart votes for the edge where it shows it: the chart's ground
    // from dark to light (or light to dark) with nothing over it on either side. Bars and
    // calendar blocks at the edge keep a row from voting.
    std::vector<int> lights;
    std::vector<int> darks;
    for (int y = chart.top(); y <= chart.bottom(); ++y) {
        int x = chart.left();
        while (x <= chart.right() && DarkOrLine(picture, x, y, dark))
            ++x;
        if (x > chart.left() && x <= chart.right()) {
            // A line on the edge is the first pixel of the light area.
            const int edge = picture.pixel(x - 1, y) == GridLine ? x - 1 : x;
            if (picture.pixel(x, y) == light && edge > chart.left() && picture.pixel(edge - 1, y) == dark)
                lights.push_back(edge);
        }
        x = chart.right() + 1;
        while (x > chart.left() && DarkOrLine(picture, x - 1, y, dark))
            --x;
        const bool darkAfter = x <= chart.right()
                            && (picture.pixel(x, y) == dark || (x < chart.right() && picture.pixel(x + 1, y) == dark));
        if (darkAfter && x > chart.left() && picture.pixel(x - 1, y) == light)
            darks.push_back(x);
    }
    return {Most(lights), Most(darks)};
}

std::string Text(GanttTime time)
{
    const GanttCivil c = GanttTimeMath::toCivil(time);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d", c.year, c.month, c.day, c.hour, c.minute);
    std::string out = text;
    if (c.second != 0)
        out += ":" + std::string(c.second < 10 ? "0" : "") + std::to_string(c.second);
    return out;
}

std::vector<Line> ChartLines(GanttControl &control)
{
    const QImage picture = control.grab().toImage();
    const QRect chart = control.chartArea();
    std::vector<Line> lines;
    for (int x = chart.left() + 1; x < chart.right(); ++x) {
        // A line is one pixel wide and runs over the chart's height where no bar covers it;
        // the row lines and areas of the same colour have that colour beside them. On a full
        // chart the bars may cover most of a line: a few pixels of it on end between two bars
        // show it.
        int run = 0;
        int longest = 0;
        for (int y = chart.top(); y <= chart.bottom(); ++y) {
            const bool on = picture.pixel(x, y) == GridLine && picture.pixel(x - 1, y) != GridLine
                         && picture.pixel(x + 1, y) != GridLine;
            run = on ? run + 1 : 0;
            longest = std::max(longest, run);
        }
        if (longest < kShownPixels)
            continue;
        const std::optional<GanttTime> time = DateAt(control, x);
        const std::optional<GanttTime> before = DateAt(control, x - 1);
        if (time && before)
            lines.push_back({x, *time, *before});
    }
    return lines;
}

bool NamedTime(const GanttControl &control, bool upperBand, const std::string &caption, GanttTime near,
               GanttTime &named)
{
    const GanttTimeScale &scale = control.scale();
    const GanttUnit unit = upperBand ? scale.majorUnit() : scale.minorUnit();
    const int format = upperBand ? scale.majorFormat() : scale.minorFormat();
    const GanttTime unitStart = GanttTimeMath::floorToUnit(near, unit, scale.weekStartDay());
    bool found = false;
    for (int step = -3; step <= 3; ++step) {
        const GanttTime candidate = GanttTimeMath::addUnits(unitStart, unit, step);
        const QString label = GanttTimeFormat::unitLabel(unit, format, candidate, scale.weekFormat(), scale.weeks());
        if (label.toStdString() != caption)
            continue;
        if (!found || std::llabs(candidate - near) < std::llabs(named - near))
            named = candidate;
        found = true;
    }
    return found;
}

std::string Check(GanttControl &control)
{
    const GanttTimeScale &scale = control.scale();
    const QRect chart = control.chartArea();
    const std::optional<GanttTime> leftTime = DateAt(control, chart.left());
    const std::optional<GanttTime> rightTime = DateAt(control, chart.right());
    if (!leftTime || !rightTime || chart.width() < 2)
        return "the chart gives no time at its edges";
    const std::vector<Line> lines = ChartLines(control);
    const GanttHeaderCells cells = control.timeHeaderCells();

    std::string found;
    const auto report = [&](const std::string &text) { found += "\n  " + text; };
    // Where the columns the captions name begin, for the lines.
    std::vector<GanttTime> columnStarts;

    const auto checkBand = [&](const std::vector<GanttHeaderCell> &band, bool upper) {
        const GanttUnit unit = upper ? scale.majorUnit() : scale.minorUnit();
        const int count = upper ? 1 : scale.count();
        const std::string what = upper ? "the upper band's cell captioned " : "the column captioned ";
        for (const GanttHeaderCell &cell : band) {
            const int left = static_cast<int>(std::lround(cell.left));
            const int right = static_cast<int>(std::lround(cell.right));
            if (right <= chart.left() || left > chart.right())
                continue;
            // Where the column begins as the planner reads it: at the pixel of its left line, or
            // (for the one at the chart's left edge, which the view may show in part) a
            // column's length before the pixel of its right line, its last pixel.
            GanttTime begins = 0;
            if (left > chart.left()) {
                const std::optional<GanttTime> at = DateAt(control, left);
                if (!at)
                    continue;
                begins = *at;
            } else if (right - 1 <= chart.right()) {
                const std::optional<GanttTime> at = DateAt(control, right - 1);
                if (!at)
                    continue;
                const GanttTime ends = GanttTimeMath::floorToUnit(*at, unit, scale.weekStartDay());
                if (*at != ends) {
                    report(what + Quoted(cell.caption) + " ends at " + Text(*at) + ", where no " + UnitName(unit)
                           + " begins");
                    continue;
                }
                begins = GanttTimeMath::addUnits(ends, unit, -count);
            } else {
                continue; // the view lies inside the column
            }
            const std::string caption = cell.caption.toStdString();
            GanttTime named = 0;
            if (!NamedTime(control, upper, caption, begins, named)) {
                report(what + Quoted(cell.caption) + " begins at " + Text(begins) + ", where no " + UnitName(unit)
                       + " captioned so begins");
                continue;
            }
            if (begins != named) {
                report(what + Quoted(cell.caption) + " begins at " + Text(begins) + ", not at the time it names, "
                       + Text(named));
                continue;
            }
            if (!upper) {
                const std::string broken = GridRule(named, unit, count, scale.weekStartDay());
                if (!broken.empty())
                    report(what + Quoted(cell.caption) + " begins at " + Text(named) + ": " + broken);
                columnStarts.push_back(named);
                // A column that begins inside the chart has its line on the pixel that reads
                // its start, where bars leave room to see it.
                if (left > chart.left() + 1 && left < chart.right() - 1 && Uncovered(control, left)) {
                    bool drawn = false;
                    for (const Line &line : lines)
                        drawn = drawn || line.x == left;
                    if (!drawn)
                        report("no line where " + what + Quoted(cell.caption) + " begins (" + Text(named) + ")");
                }
            }
        }
    };
    checkBand(cells.major, true);
    checkBand(cells.minor, false);

    // Each line's own pixel reads the time a captioned column begins at, the pixel before
    // it a time before.
    for (const Line &line : lines) {
        const bool named = std::find(columnStarts.begin(), columnStarts.end(), line.time) != columnStarts.end();
        if (!named)
            report("the line at x " + std::to_string(line.x) + " reads " + Text(line.time)
                   + ", where no captioned column begins");
        else if (line.before >= line.time)
            report("the pixel before the line at x " + std::to_string(line.x) + " reads " + Text(line.before)
                   + ", not a time before the line's " + Text(line.time));
    }

    // The dark areas outside the date range: the first light pixel reads the range's first
    // second and the pixel before it a time before; the first dark pixel reads the first
    // second past the range and the pixel before it a time within.
    const DarkEdges edges = ChartDarkEdges(control);
    const auto checkEdge = [&](int x, std::optional<GanttTime> edge, const std::string &firstPixel,
                               const std::string &lastPixel, const std::string &edgeName) {
        const std::optional<GanttTime> at = DateAt(control, x);
        const std::optional<GanttTime> before = DateAt(control, x - 1);
        const auto read = [](std::optional<GanttTime> time) { return time ? Text(*time) : std::string("no time"); };
        if (!edge)
            report("an edge of a dark area at x " + std::to_string(x) + " where the chart has no date range");
        else if (!at || *at != *edge)
            report(firstPixel + ", x " + std::to_string(x) + ", reads " + read(at) + ", not " + edgeName + " "
                   + Text(*edge));
        else if (!before || *before >= *edge)
            report(lastPixel + ", x " + std::to_string(x - 1) + ", reads " + read(before) + ", not a time before "
                   + Text(*edge));
    };
    if (edges.firstLight)
        checkEdge(*edges.firstLight, scale.minDate(), "the first light pixel", "the last dark pixel",
                  "the range's first second");
    if (edges.firstDark)
        checkEdge(*edges.firstDark, scale.pastMaximum(), "the first dark pixel", "the last light pixel",
                  "the first second past the range");
    if (found.empty())
        return "";
    return "the timescale from " + Text(scale.start()) + " to " + Text(scale.end()) + " in columns of "
         + std::to_string(scale.count()) + " " + UnitName(scale.minorUnit()) + (scale.count() > 1 ? "s" : "") + ":"
         + found;
}

} // namespace TimescaleCaptions
