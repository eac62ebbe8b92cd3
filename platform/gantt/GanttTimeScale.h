#pragma once

#include "platform/gantt/GanttTime.h"
#include "platform/gantt/GanttTypes.h"

#include <QString>

#include <optional>

// The time axis of the chart: which period is visible and how it is divided. The visible
// period runs from the first visible date over `ticks` columns of `count` minor units; a
// time maps to an x position linearly over that period. Columns of weeks begin on the first
// day of the week: a first visible date inside a week makes the first column the rest of
// that week (and the last one the start of a week), so that week lines and week captions
// fall where the week begins. The first visible date is kept inside the minimum and maximum
// dates when they are set; one before the minimum moves on by whole columns to the column
// that holds it. Knows nothing of rows.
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

    void setMajorUnit(GanttUnit unit) { m_majorUnit = unit; }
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
    GanttTime end() const { return endFor(m_start); }
    // Sets the first visible date, kept inside the minimum and maximum dates.
    void setStart(GanttTime start);
    // The first visible date after `steps` columns forward (or back); false when the
    // bounds keep it where it is.
    bool scrollColumns(int steps);
    // Where column `column` begins, counted from the first visible date (0); a column
    // before the first visible date (negative) or after the last lies off the view.
    GanttTime columnStart(int column) const;
    // The column that holds time, counted as columnStart counts.
    int columnOf(GanttTime time) const;
    // Columns that meet the visible period: ticks, or one more when a column of weeks begins
    // inside a week.
    int visibleColumns() const;

    // Linear mapping over a time area `width` pixels wide.
    double xForTime(GanttTime time, int width) const;
    GanttTime timeForX(double x, int width) const;
    double secondsPerPixel(int width) const;

    // Scroll-bar model: positions in columns from the minimum date (or a year before the
    // first visible date when no minimum is set).
    int scrollPosition() const;
    int scrollMaximum() const;
    void setScrollPosition(int position);

private:
    GanttTime endFor(GanttTime start) const;
    GanttTime clamp(GanttTime start) const;
    // The start of column index when the first column begins at first.
    GanttTime columnFrom(GanttTime first, qint64 index) const;
    // The column that holds time, columns counted from first.
    qint64 columnIndex(GanttTime first, GanttTime time) const;
    GanttTime scrollOrigin() const;
    GanttTime scrollLimit() const;
    qint64 columnSeconds() const;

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
};
