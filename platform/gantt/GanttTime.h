#pragma once

#include <QtGlobal>

// Wall-clock date-time of the chart: whole seconds since 1970-01-01 00:00 of a calendar
// without time zone or daylight saving (the chart draws local wall time as it is written).
// Plain integer arithmetic keeps the time axis linear and the conversions exact.
using GanttTime = qint64;

// Time units of the timescale, in the control's numbering.
enum class GanttUnit { Year = 0, Quarter = 1, Month = 2, Week = 3, Day = 4, Hour = 5, Minute = 6 };

struct GanttCivil
{
    int year = 1970;
    int month = 1; // 1..12
    int day = 1;   // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
};

// A week of a year, as GanttTimeMath::weekOf numbers it.
struct GanttWeek
{
    int number = 1;
    int year = 1970;
};

// How a chart numbers its weeks: the first day (0 Sunday .. 6 Saturday) and the rule of
// week 1 as for GanttTimeMath::weekOf. The default gives the weeks of ISO 8601.
struct GanttWeekRule
{
    int startDay = 1;
    int rule = 2;
};

namespace GanttTimeMath {

constexpr GanttTime secondsPerDay = 86400;

qint64 daysFromCivil(int year, int month, int day);
void civilFromDays(qint64 days, int &year, int &month, int &day);
int daysInMonth(int year, int month);
// False for a date that does not exist (31 April, 25:00 ...).
bool isValid(const GanttCivil &civil);
GanttTime fromCivil(const GanttCivil &civil);
GanttCivil toCivil(GanttTime time);
// 0 Sunday .. 6 Saturday.
int dayOfWeek(GanttTime time);

// Start of the unit that contains time (weeks start on weekStartDay, 0 Sunday .. 6 Saturday).
GanttTime floorToUnit(GanttTime time, GanttUnit unit, int weekStartDay);

// Which week of which year the week holding time is. Weeks begin on weekStartDay (0 Sunday
// .. 6 Saturday); week 1 of a year is, by rule, 1 the week that holds 1 January, 3 the first
// whole week of the year, and otherwise the first week with at least four of its days in the
// year (with Monday as the first day, the weeks of ISO 8601).
GanttWeek weekOf(GanttTime time, int weekStartDay, int rule);

// time plus count units; months, quarters and years keep the day of month where it exists.
GanttTime addUnits(GanttTime time, GanttUnit unit, qint64 count);
// Mean length of a unit in seconds (for scroll steps over months and years).
qint64 nominalSeconds(GanttUnit unit);
// True when value names a unit (0..6).
bool isUnit(int value);
// a / b rounded toward minus and toward plus infinity (b != 0): times before 1970 and
// pixels left of the time area divide like the others.
qint64 floorDiv(qint64 a, qint64 b);
qint64 ceilDiv(qint64 a, qint64 b);

} // namespace GanttTimeMath
