#include "platform/gantt/GanttTimeScale.h"

#include <cmath>

GanttTimeScale::GanttTimeScale()
{
    GanttCivil today;
    today.year = 2000;
    m_start = GanttTimeMath::fromCivil(today);
    m_wanted = m_start;
    m_anchor = m_start;
}

void GanttTimeScale::setMinorUnit(GanttUnit unit)
{
    m_minorUnit = unit;
    m_start = clamp(m_wanted);
}

void GanttTimeScale::setWeekStartDay(int day)
{
    m_weekStartDay = ((day % 7) + 7) % 7;
    m_start = clamp(m_wanted);
}

void GanttTimeScale::setTicks(int ticks)
{
    m_ticks = qMax(1, ticks);
    m_start = clamp(m_wanted);
}

void GanttTimeScale::setCount(int count)
{
    m_count = qMax(1, count);
    m_start = clamp(m_wanted);
}

void GanttTimeScale::setMinDate(GanttTime date)
{
    m_minDate = date;
    m_start = clamp(m_wanted);
}

void GanttTimeScale::setMaxDate(GanttTime date)
{
    m_maxDate = date;
    m_start = clamp(m_wanted);
}

GanttTime GanttTimeScale::endFor(GanttTime start) const
{
    return GanttTimeMath::addUnits(start, m_minorUnit, static_cast<qint64>(m_ticks) * m_count);
}

GanttTime GanttTimeScale::clamp(GanttTime start) const
{
    const GanttTime wanted = start;
    if (m_maxDate) {
        const GanttTime span = endFor(start) - start;
        if (start + span > *m_maxDate)
            start = *m_maxDate - span;
    }
    if (m_minDate && start < *m_minDate) {
        // A first visible date asked for before the minimum moves on by whole columns, to
        // the column that holds the minimum: the columns stay on the grid they were asked
        // for (the 1st of the month at midnight, say) instead of taking the minimum's time
        // of day, and a span longer than the bounds shows their start in its first column.
        start = wanted < *m_minDate ? columnFrom(wanted, columnIndex(wanted, *m_minDate)) : *m_minDate;
    }
    return start;
}

GanttTime GanttTimeScale::columnFrom(GanttTime first, qint64 index) const
{
    if (index == 0)
        return first;
    if (m_minorUnit != GanttUnit::Week)
        return GanttTimeMath::addUnits(first, m_minorUnit, index * m_count);
    // Week columns keep to the weeks: after a first column that begins inside a week, the
    // next one begins with the following week, and the one before with this week.
    const GanttTime week = GanttTimeMath::floorToUnit(first, GanttUnit::Week, m_weekStartDay);
    const qint64 weeks = week == first || index > 0 ? index : index + 1;
    return GanttTimeMath::addUnits(week, GanttUnit::Week, weeks * m_count);
}

qint64 GanttTimeScale::columnIndex(GanttTime first, GanttTime time) const
{
    qint64 index = (time - first) / columnSeconds();
    while (columnFrom(first, index) > time)
        --index;
    while (columnFrom(first, index + 1) <= time)
        ++index;
    return index;
}

void GanttTimeScale::setStart(GanttTime start)
{
    m_wanted = start;
    m_start = clamp(start);
    m_anchor = m_start;
}

GanttTime GanttTimeScale::columnStart(int column) const
{
    return columnFrom(m_start, column);
}

int GanttTimeScale::columnOf(GanttTime time) const
{
    return static_cast<int>(columnIndex(m_start, time));
}

int GanttTimeScale::visibleColumns() const
{
    const GanttTime last = end();
    int columns = m_ticks;
    while (columns > 1 && columnStart(columns - 1) >= last)
        --columns;
    while (columnStart(columns) < last)
        ++columns;
    return columns;
}

bool GanttTimeScale::scrollColumns(int steps)
{
    const GanttTime before = m_start;
    m_start = clamp(columnStart(steps));
    m_wanted = m_start;
    return m_start != before;
}

double GanttTimeScale::secondsPerPixel(int width) const
{
    return static_cast<double>(end() - m_start) / qMax(1, width);
}

double GanttTimeScale::xForTime(GanttTime time, int width) const
{
    return static_cast<double>(time - m_start) / secondsPerPixel(width);
}

GanttTime GanttTimeScale::timeForX(double x, int width) const
{
    return m_start + static_cast<GanttTime>(std::floor(x * secondsPerPixel(width)));
}

qint64 GanttTimeScale::columnSeconds() const
{
    return GanttTimeMath::nominalSeconds(m_minorUnit) * m_count;
}

GanttTime GanttTimeScale::scrollOrigin() const
{
    if (m_minDate)
        return qMin(*m_minDate, m_start);
    return qMin(m_anchor - 365 * GanttTimeMath::secondsPerDay, m_start);
}

GanttTime GanttTimeScale::scrollLimit() const
{
    if (m_maxDate)
        return qMax(*m_maxDate - (end() - m_start), m_start);
    return qMax(m_anchor + 365 * GanttTimeMath::secondsPerDay, m_start);
}

int GanttTimeScale::scrollPosition() const
{
    return static_cast<int>((m_start - scrollOrigin()) / columnSeconds());
}

int GanttTimeScale::scrollMaximum() const
{
    return static_cast<int>((scrollLimit() - scrollOrigin() + columnSeconds() - 1) / columnSeconds());
}

void GanttTimeScale::setScrollPosition(int position)
{
    const GanttTime origin = scrollOrigin();
    const GanttTime target = origin + static_cast<qint64>(position) * columnSeconds();
    // Keep positions on whole minor units so that the scale does not drift off its grid.
    const GanttTime aligned = GanttTimeMath::floorToUnit(target, m_minorUnit, m_weekStartDay);
    m_start = clamp(position >= scrollMaximum() ? scrollLimit() : aligned);
    m_wanted = m_start;
}
