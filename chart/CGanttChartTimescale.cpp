#include "chart/CGanttChart.h"

#include "chart/ChartDateText.h"
#include "document/CPlandoraDoc.h"
#include "chart/RedrawOffScope.h"
#include "model/CTimeIntervalList.h"
#include "model/CUserSettings.h"
#include "model/TimeIntervals.h"
#include "platform/afx/COleDateTimeSpan.h"

#include <algorithm>

namespace {

enum ScaleUnit : int { UnitYear = 0, UnitQuarter = 1, UnitMonth = 2, UnitWeek = 3, UnitDay = 4, UnitHour = 5 };
enum Timescale : int { TodayScale = 0, WeekScale = 1, MonthScale = 2, QuarterScale = 3, YearScale = 4, CustomScale = 5 };

COleDateTime Midnight(const COleDateTime &date)
{
    return COleDateTime(date.GetYear(), date.GetMonth(), date.GetDay(), 0, 0, 0);
}

} // namespace

void CGanttChart::ApplyTimescale(int preset)
{
    RedrawOffScope redraw(*this);
    switch (preset) {
    case TodayScale: ApplyTodayPreset(); break;
    case WeekScale: ApplyWeekPreset(); break;
    case MonthScale: ApplyMonthPreset(); break;
    case QuarterScale: ApplyQuarterPreset(); break;
    case YearScale: ApplyYearPreset(); break;
    case CustomScale: ApplyCustomTimescale(); break;
    default: ApplyDefaultTimescale(); break;
    }
}

void CGanttChart::ApplyTodayPreset()
{
    const COleDateTime today = Midnight(Now());
    const CUserSettings settings = m_doc ? m_doc->m_settings : CUserSettings();
    int columns = 12;
    int hoursPerColumn = 2;
    COleDateTime start = today;
    if (settings.uset != 0) {
        start = COleDateTime(today.GetYear(), today.GetMonth(), today.GetDay(), settings.tost.GetHour(),
                             settings.tost.GetMinute(), 0);
        // The window's exact length, whole hours rounded up; an end not after the start
        // still gives one column, since the control refuses none.
        const int minutes = (settings.toet.GetHour() * 60 + settings.toet.GetMinute())
            - (settings.tost.GetHour() * 60 + settings.tost.GetMinute());
        const int hours = minutes <= 0 ? 1 : (minutes + 59) / 60;
        if (hours < 12) {
            columns = hours;
            hoursPerColumn = 1;
        } else {
            columns = (hours + 1) / 2;
        }
    }
    SetScaleTicks(0, columns);
    SetScaleCount(0, hoursPerColumn);
    SetScaleStart(0, ChartDateText::ToText(start));
    SetScaleMajorUnit(0, UnitDay);
    SetScaleMajorFormat(0, 4);
    SetScaleMinorUnit(0, UnitHour);
    SetScaleMinorFormat(0, 7);
}

void CGanttChart::ApplyWeekPreset()
{
    const COleDateTime today = Midnight(Now());
    // Sunday is day 1; calendar days, so a change of summer time moves nothing.
    const COleDateTime sunday = today - COleDateTimeSpan(today.GetDayOfWeek() - 1, 0, 0, 0);
    SetScaleStart(0, ChartDateText::ToText(Midnight(sunday)));
    SetScaleTicks(0, 7);
    SetScaleCount(0, 1);
    SetScaleMajorUnit(0, UnitWeek);
    SetScaleWeekFormat(0, "Week %W - %y");
    SetScaleMajorFormat(0, 11);
    SetScaleMinorUnit(0, UnitDay);
    SetScaleMinorFormat(0, 3);
}

void CGanttChart::ApplyMonthPreset()
{
    const COleDateTime today = Now();
    SetScaleStart(0, ChartDateText::ToText(COleDateTime(today.GetYear(), today.GetMonth(), 1, 0, 0, 0)));
    SetScaleTicks(0, 5);
    SetScaleCount(0, 1);
    SetScaleMajorUnit(0, UnitMonth);
    SetScaleMajorFormat(0, 1);
    SetScaleMinorUnit(0, UnitWeek);
    SetScaleMinorFormat(0, 2);
}

void CGanttChart::ApplyQuarterPreset()
{
    const COleDateTime today = Now();
    const int firstMonth = 3 * ((today.GetMonth() - 1) / 3) + 1;
    SetScaleStart(0, ChartDateText::ToText(COleDateTime(today.GetYear(), firstMonth, 1, 0, 0, 0)));
    SetScaleTicks(0, 3);
    SetScaleCount(0, 1);
    SetScaleMajorUnit(0, UnitQuarter);
    SetScaleMajorFormat(0, 1);
    SetScaleMinorUnit(0, UnitMonth);
    SetScaleMinorFormat(0, 1);
}

void CGanttChart::ApplyYearPreset()
{
    const COleDateTime today = Now();
    SetScaleStart(0, ChartDateText::ToText(COleDateTime(today.GetYear(), 1, 1, 0, 0, 0)));
    SetScaleTicks(0, 4);
    SetScaleCount(0, 1);
    SetScaleMajorUnit(0, UnitYear);
    SetScaleMajorFormat(0, 0);
    SetScaleMinorUnit(0, UnitQuarter);
    SetScaleMinorFormat(0, 0);
}

void CGanttChart::ApplyCustomTimescale()
{
    const CUserSettings settings = m_doc ? m_doc->m_settings : CUserSettings();
    SetScaleStart(0, ChartDateText::ToText(settings.cvst));
    // Stored settings may hold 0 (older records, or an edit left empty): one column of one
    // unit is the nearest scale the control can show.
    SetScaleTicks(0, std::max(1, settings.cvmt));
    SetScaleCount(0, std::max(1, settings.cvmc));
    SetScaleMajorUnit(0, settings.cvma);
    SetScaleMajorFormat(0, settings.vmaf);
    SetScaleMinorUnit(0, settings.cvmi);
    SetScaleMinorFormat(0, settings.vmif);
}

void CGanttChart::ApplyDefaultTimescale()
{
    SetScaleStart(0, ChartDateText::ToText(Midnight(Now())));
    SetScaleTicks(0, 12);
    SetScaleCount(0, 2);
    SetScaleMajorUnit(0, UnitDay);
    SetScaleMajorFormat(0, 4);
    SetScaleMinorUnit(0, UnitHour);
    SetScaleMinorFormat(0, 2);
}

void CGanttChart::ComputeLoadDays()
{
    if (!m_doc)
        return;
    switch (m_doc->m_timescale) {
    case TodayScale: m_doc->m_loadDays = 5; return;
    case WeekScale: m_doc->m_loadDays = 13; return;
    case MonthScale: m_doc->m_loadDays = 35; return;
    case QuarterScale: m_doc->m_loadDays = 95; return;
    case YearScale: m_doc->m_loadDays = 365; return;
    case CustomScale: break;
    default: return;
    }
    const int n = std::max(1, m_doc->m_settings.cvmc);
    switch (m_doc->m_settings.cvmi) {
    case UnitYear: m_doc->m_loadDays = 365 * n; return;
    case UnitQuarter: m_doc->m_loadDays = 95 * n; return;
    case UnitMonth: m_doc->m_loadDays = 35 * n; return;
    case UnitWeek: m_doc->m_loadDays = 7 * n + 6; return;
    case UnitDay: m_doc->m_loadDays = n + 5; return;
    case UnitHour: m_doc->m_loadDays = 3; return;
    case 6: m_doc->m_loadDays = 1; return;
    default: return;
    }
}

void CGanttChart::AfterLoad()
{
    if (!m_doc)
        return;
    const CUserSettings &settings = m_doc->m_settings;
    COleDateTime visible = GetScaleStartTime(0);
    if (settings.pbet < visible)
        visible = settings.pbet;
    else if (settings.pbst > visible)
        visible = settings.pbst;
    m_doc->m_visibleStart = visible;

    RedrawOffScope redraw(*this);
    SetRowOption(10);
    if (m_doc->m_reloadPending != 1)
        return;
    ClearCalendarBlocks();
    m_doc->m_loadedIntervals.RemoveAll();
    ComputeLoadDays();
    const int days = m_doc->m_loadDays;
    COleDateTime from, to;
    GetTimeWindow(visible, TimeWindowAround, days, days, from, to, settings.pbst, settings.pbet);
    LoadCalendarWindow(from, to);
    m_doc->m_reloadPending = 0;
}

void CGanttChart::ApplySnapInterval()
{
    static const char *const intervals[] = {"1 Min", "5 Min", "10 Min", "15 Min", "20 Min", "30 Min"};
    const int grid = m_doc ? m_doc->m_settings.grid : 0;
    if (grid < 0 || grid > 5)
        return;
    SetSnapInterval(intervals[grid]);
}
