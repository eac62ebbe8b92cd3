#pragma once

#include "platform/gantt/GanttTime.h"
#include "platform/gantt/GanttTypes.h"

#include <QString>

#include <optional>
#include <vector>

// The time axis of the chart: which period is visible and how it is divided. The visible
// period runs from the first visible date over `ticks` columns of `count` minor units; a
// time maps to an x position linearly over that period.
//
// Columns lie on a grid of their own that the first visible date only scrolls over: every
// column begins on a boundary of the minor unit (midnight for days, the whole hour for hours,
// the 1st at midnight for months, quarters and years, the first day of the week for weeks),
// so that column lines and captions name the times they stand at. A first visible date
// inside a column shows that column in part (and the last one in part as well). Columns of
// several units are counted from the start of the next larger unit when the count divides
// it: groups of minutes and hours from midnight, groups of seven days from the first day of
// the week, groups of months and quarters from 1 January. Other groups (five days, two weeks,
// two years ...) are counted from the unit that holds the first visible date a caller last
// set (setStart): they stay put while the planner scrolls and move only when a caller sets
// another first visible date.
//
// The minimum and the maximum are the first and the last second of the chart's date range.
// The first visible date is kept inside them when they are set: one asked for before the
// minimum becomes the start of the column that holds the minimum, and one whose period would
// reach past the maximum is pulled back so that the period, counted in calendar units, ends
// with the maximum's second (a maximum at 23:59:59 ends a period of days or hours at
// midnight, and the view begins on a day's or an hour's boundary). Knows nothing of rows.
//
// Pixels and times: one mapping between the pixel columns of a time area `width` pixels wide
// (pixel 0 at its left edge) and the times they stand for. Everything drawn on the time axis
// (column lines, header cells, the dark area outside the date range, calendar blocks, bars)
// and everything read there (the time at a point, hit tests, drops, moved and stretched
// bars) goes through timeAtPixel and pixelOf.
//
//   - The visible period lies evenly over the pixels: pixel p covers the seconds from p * s
//     to (p + 1) * s after the first visible date, s being the seconds per pixel.
//   - A pixel stands for the first whole second it covers; one that covers none (a period of
//     fewer seconds than pixels) for the second before it.
//   - Marks: the start of a column, the start of a major unit, the minimum and the first
//     second past the maximum. A pixel that covers a mark stands for the (first) mark it
//     covers, and the seconds it covers before the mark belong to the pixel before it.
//   - Where a pixel covers several marks (at coarse zooms, a pixel of several days), an edge
//     of the date range (the minimum, the first second past the maximum) outweighs the start
//     of a column, and a column's start the start of a major unit: the pixel stands for the
//     first mark of the highest kind it covers. The marks before it still belong to that
//     pixel, so the line of a column that begins there is drawn on the edge's pixel.
//
// So the pixel a column line or an edge of the dark area is drawn on reads exactly the time
// the line or the edge stands for (the edge, where both fall on one pixel), the pixel before
// it a time before, and a drop on a line is a drop at the line's time in every timescale: the
// first dark pixel past the range reads the first second past it and the first light pixel
// the range's first second, so dark refuses work and light takes it. A time belongs to one
// pixel (pixelOf): what begins at that time is drawn from that pixel, what ends at it ends
// just before that pixel, so that columns, cells, blocks and bars that meet do not overlap
// and a line is the first pixel of the column it begins. pixelOf(timeAtPixel(p)) == p for
// every pixel that covers a second; all in whole numbers, the same at any width.
class GanttTimeScale
{
public:
    GanttTimeScale();

    GanttUnit majorUnit() const { return m_majorUnit; }
    GanttUnit minorUnit() const { return m_minorUnit; }
    int majorFormat() const { return m_majorFormat; }
    int minorFormat() const { return m_minorFormat; }
    int ticks() const { return m_ticks; }
    int count() const { return m_count; }
    const QString &weekFormat() const { return m_weekFormat; }
    int weekStartDay() const { return m_weekStartDay; }
    int weekRule() const { return m_weekRule; }
    GanttWeekRule weeks() const { return GanttWeekRule{m_weekStartDay, m_weekRule}; }
    GanttColor color() const { return m_color; }
    std::optional<GanttTime> minDate() const { return m_minDate; }
    std::optional<GanttTime> maxDate() const { return m_maxDate; }

    void setMajorUnit(GanttUnit unit)
    {
        m_majorUnit = unit;
        ++m_layout;
    }
    void setMinorUnit(GanttUnit unit);
    void setMajorFormat(int index) { m_majorFormat = index; }
    void setMinorFormat(int index) { m_minorFormat = index; }
    void setTicks(int ticks);   // at least 1
    void setCount(int count);   // at least 1
    void setWeekFormat(const QString &format) { m_weekFormat = format; }
    // Moves the column lines of weeks, and with them the first visible date when a minimum
    // holds it back.
    void setWeekStartDay(int day);
    // Week 1 of a year (see GanttTimeMath::weekOf): only the week numbers change.
    void setWeekRule(int rule) { m_weekRule = rule; }
    void setColor(GanttColor color) { m_color = color; }
    void setMinDate(GanttTime date);
    void setMaxDate(GanttTime date);

    GanttTime start() const { return m_start; }
    GanttTime end() const { return startsInView().end; }
    // Sets the first visible date, kept inside the minimum and maximum dates.
    void setStart(GanttTime start);
    // The first visible date a caller last set, as asked for; scrolling leaves it.
    GanttTime lastSetStart() const { return m_gridFrom; }
    // The first visible date after `steps` columns forward (or back); false when the
    // bounds keep it where it is.
    bool scrollColumns(int steps);
    // Where column `column` begins, counted from the first visible date (0); a column
    // before the first visible date (negative) or after the last lies off the view. A column
    // that the first visible date cuts counts as two: its visible part (0) and the part
    // before it (-1); every other column begins on the grid.
    GanttTime columnStart(int column) const;
    // The column that holds time, counted as columnStart counts.
    int columnOf(GanttTime time) const;
    // Columns that meet the visible period: ticks, or one more when the first visible date
    // lies inside a column.
    int visibleColumns() const;
    // Where the grid's column that holds time begins: the time its caption names.
    GanttTime gridStart(GanttTime time) const;

    // The first second past the maximum, where the dark area after the date range begins.
    std::optional<GanttTime> pastMaximum() const;

    // The time pixel stands for, and the pixel a time belongs to (see above); pixels left of
    // the time area are negative, those right of it width and up.
    GanttTime timeAtPixel(qint64 pixel, int width) const;
    qint64 pixelOf(GanttTime time, int width) const;
    // The mean length of a pixel in seconds (for the slack of hit tests).
    double secondsPerPixel(int width) const;

    // Scroll-bar model: positions in columns from the minimum date (or a year before the
    // first visible date when no minimum is set): 0 that date, then the columns' starts, the
    // last position the latest first visible date the maximum allows.
    int scrollPosition() const;
    int scrollMaximum() const;
    void setScrollPosition(int position);

private:
    GanttTime endFor(GanttTime start) const;
    GanttTime clamp(GanttTime start) const;
    // The grid: where its column 0 begins, where column index begins, and which column holds
    // time.
    GanttTime gridOrigin() const;
    GanttTime gridColumnStart(qint64 index) const;
    qint64 gridColumnOf(GanttTime time) const;
    GanttTime scrollOrigin() const;
    GanttTime scrollLimit() const;
    qint64 columnSeconds() const;
    // The edge of the date range among the seconds from first to before next, if any (the
    // first second past the maximum where both are).
    std::optional<GanttTime> edgeWithin(GanttTime first, GanttTime next) const;
    // The end of the visible period and the starts of the columns and of the major units in
    // view, kept for the layout they were found for: a picture asks for the pixels of
    // thousands of times, and each would otherwise walk the calendar to the period's end and
    // to its next start.
    struct Starts
    {
        quint64 layout = 0; // m_layout when they were found
        GanttTime end = 0;
        std::vector<GanttTime> columns;
        std::vector<GanttTime> majors;
        // Both, with the minimum and the first second past the maximum where they lie after
        // the first visible date.
        std::vector<GanttTime> marks;
        bool complete = false;
    };
    const Starts &startsInView() const;
    // The first start of a column, of a major unit, and the first mark of any kind (those
    // two, the minimum, the first second past the maximum) at or after time; starts are
    // those of the current layout.
    GanttTime nextColumnStart(const Starts &starts, GanttTime time) const;
    GanttTime nextMajorStart(const Starts &starts, GanttTime time) const;
    GanttTime nextMark(const Starts &starts, GanttTime time) const;
    // What a pixel that covers the seconds from first to before next stands for.
    GanttTime readingOf(const Starts &starts, GanttTime first, GanttTime next) const;
    // Each pixel of a time area that wide: the first mark it covers (its first second where
    // it covers none), from which on the times are its own, and the time it stands for; kept
    // for one layout and width, the chart's.
    struct Pixels
    {
        quint64 layout = 0;
        int width = 0;
        std::vector<GanttTime> firstMark;
        std::vector<GanttTime> reading;
    };
    const Pixels *pixelsFor(int width) const;
    // Where the first whole second at or after the left edge of pixel lies, for a period of
    // span seconds over width pixels.
    GanttTime firstSecondOf(qint64 pixel, qint64 span, qint64 width) const;

    GanttUnit m_majorUnit = GanttUnit::Day;
    GanttUnit m_minorUnit = GanttUnit::Hour;
    int m_majorFormat = 4;
    int m_minorFormat = 2;
    int m_ticks = 12;
    int m_count = 2;
    QString m_weekFormat = QStringLiteral("Week %W - %y");
    int m_weekStartDay = 0;
    int m_weekRule = 2;
    GanttColor m_color = 0xE0E0E0;
    std::optional<GanttTime> m_minDate;
    std::optional<GanttTime> m_maxDate;
    GanttTime m_start = 0;
    // The first visible date last set or scrolled to: a change of the span or the bounds
    // clamps this one again, so that a start set before the span shrinks is shown once it
    // fits.
    GanttTime m_wanted = 0;
    GanttTime m_anchor = 0; // centre of the scroll range when no bounds are set
    // The first visible date a caller last set: groups that divide no larger unit count from
    // the unit that holds it.
    GanttTime m_gridFrom = 0;
    // Counts the changes of what the pixels' times depend on (first visible date, units,
    // columns, first day of the week, minimum, maximum): every setter of those counts one.
    quint64 m_layout = 1;
    mutable Starts m_starts;
    mutable Pixels m_pixels;
};
