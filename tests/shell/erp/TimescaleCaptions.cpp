#include "TimescaleCaptions.h"

#include "platform/gantt/GanttControl.h"
#include "platform/gantt/GanttTimeFormat.h"

#include <QImage>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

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

std::optional<GanttTime> DateAt(GanttControl &control, int x)
{
    const QRect chart = control.chartArea();
    return control.dateAtPoint(QPoint(x, chart.center().y()));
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

} // namespace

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
        const std::optional<GanttTime> time = DateAt(control, x + 1);
        if (time)
            lines.push_back({x, *time});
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
    // How far a time read at a pixel may lie from the time the pixel stands for.
    const GanttTime tolerance =
        static_cast<GanttTime>(std::ceil(static_cast<double>(*rightTime - *leftTime) / (chart.right() - chart.left()))) + 1;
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
            // Where the column begins as the planner sees it: at its left line, or (for the one
            // at the chart's left edge, which the view may show in part) a column's length
            // before its right line.
            GanttTime begins = 0;
            if (left > chart.left()) {
                const std::optional<GanttTime> at = DateAt(control, left);
                if (!at)
                    continue;
                begins = *at;
            } else if (right <= chart.right()) {
                const std::optional<GanttTime> at = DateAt(control, right);
                if (!at)
                    continue;
                const GanttTime ends = GanttTimeMath::floorToUnit(*at + tolerance, unit, scale.weekStartDay());
                if (std::llabs(*at - ends) > tolerance) {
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
            if (std::llabs(begins - named) > tolerance) {
                report(what + Quoted(cell.caption) + " begins at " + Text(begins) + ", not at the time it names, "
                       + Text(named));
                continue;
            }
            if (!upper) {
                const std::string broken = GridRule(named, unit, count, scale.weekStartDay());
                if (!broken.empty())
                    report(what + Quoted(cell.caption) + " begins at " + Text(named) + ": " + broken);
                columnStarts.push_back(named);
                // A column that begins inside the chart has its line, where bars leave room
                // to see it.
                if (left > chart.left() + 1 && left < chart.right() - 1 && Uncovered(control, left - 1)) {
                    bool drawn = false;
                    for (const Line &line : lines)
                        drawn = drawn || std::abs(line.x + 1 - left) <= 1;
                    if (!drawn)
                        report("no line where " + what + Quoted(cell.caption) + " begins (" + Text(named) + ")");
                }
            }
        }
    };
    checkBand(cells.major, true);
    checkBand(cells.minor, false);

    for (const Line &line : lines) {
        bool named = false;
        for (GanttTime start : columnStarts)
            named = named || std::llabs(line.time - start) <= tolerance;
        if (!named)
            report("a line at x " + std::to_string(line.x) + " stands at " + Text(line.time)
                   + ", where no captioned column begins");
    }
    if (found.empty())
        return "";
    return "the timescale from " + Text(scale.start()) + " to " + Text(scale.end()) + " in columns of "
         + std::to_string(scale.count()) + " " + UnitName(scale.minorUnit()) + (scale.count() > 1 ? "s" : "") + ":"
         + found;
}

} // namespace TimescaleCaptions
