#include "WalkCaptions.h"

#include "WalkBoard.h"
#include "WalkItems.h"

#include "platform/gantt/GanttControl.h"

#include <gtest/gtest.h>

namespace WalkCaptions {

namespace {

// The timescales' presets (the frame's numbering, 0 Today to 4 Current Year): the major unit
// and label format, the minor unit and label format.
struct Preset
{
    GanttUnit majorUnit;
    int majorFormat;
    GanttUnit minorUnit;
    int minorFormat;
};
constexpr Preset kPresets[] = {
    {GanttUnit::Day, 4, GanttUnit::Hour, 7},      // Today
    {GanttUnit::Week, 11, GanttUnit::Day, 3},     // Current Week
    {GanttUnit::Month, 1, GanttUnit::Week, 2},    // Current Month
    {GanttUnit::Quarter, 1, GanttUnit::Month, 1}, // Current Quarter
    {GanttUnit::Year, 0, GanttUnit::Quarter, 0},  // Current Year
};
// Any other timescale: days over columns of two hours.
constexpr Preset kDefault = {GanttUnit::Day, 4, GanttUnit::Hour, 2};

GanttUnit UnitOf(int stored)
{
    return stored >= 0 && stored <= 6 ? static_cast<GanttUnit>(stored) : GanttUnit::Day;
}

// Hours per column of Today: two over the whole day; over the settings' Today window one
// when the window, in whole hours rounded up, is shorter than 12, else two.
int TodayHours(const CUserSettings &settings)
{
    if (settings.uset == 0)
        return 2;
    const int minutes = (settings.toet.GetHour() * 60 + settings.toet.GetMinute())
                      - (settings.tost.GetHour() * 60 + settings.tost.GetMinute());
    const int hours = minutes <= 0 ? 1 : (minutes + 59) / 60;
    return hours < 12 ? 1 : 2;
}

} // namespace

TimescaleCaptions::Shown Expected(WalkBoard &board)
{
    const CUserSettings &settings = board.Doc().m_settings;
    const int timescale = board.Frame().m_timescaleMode;
    TimescaleCaptions::Shown shown;
    if (timescale == 5) {
        shown.majorUnit = UnitOf(settings.cvma);
        shown.majorFormat = settings.vmaf;
        shown.minorUnit = UnitOf(settings.cvmi);
        shown.minorFormat = settings.vmif;
        shown.count = std::max(1, static_cast<int>(settings.cvmc));
    } else {
        const Preset preset = timescale >= 0 && timescale <= 4 ? kPresets[timescale] : kDefault;
        shown.majorUnit = preset.majorUnit;
        shown.majorFormat = preset.majorFormat;
        shown.minorUnit = preset.minorUnit;
        shown.minorFormat = preset.minorFormat;
        shown.count = timescale == 0 ? TodayHours(settings) : timescale >= 1 && timescale <= 4 ? 1 : 2;
    }
    // The ERP's week: its first day (1 Sunday .. 7 Saturday) and its rule of week 1.
    int firstDay = 0;
    int rule = 0;
    board.OwnErpSession().GetFirstDayOfWeek(&firstDay, &rule);
    shown.reading.weekStartDay = firstDay >= 1 && firstDay <= 7 ? firstDay - 1 : 0;
    shown.reading.weekRule = rule;
    // The chart's range is the horizon's days, whole.
    const GanttTime first = static_cast<GanttTime>(Seconds(settings.pbst.Format("%Y-%m-%d 00:00:00").Str()));
    const GanttTime last = static_cast<GanttTime>(Seconds(settings.pbet.Format("%Y-%m-%d 23:59:59").Str()));
    shown.reading.countFrom = first;
    shown.reading.countTo = last;
    shown.rangeStart = first;
    shown.pastRange = last + 1;
    return shown;
}

void Check(WalkBoard &board, const std::string &after)
{
    board.Settle();
    auto *control = dynamic_cast<GanttControl *>(board.Driver().Chart());
    if (!control || !control->isVisible())
        return;
    const std::string wrong = TimescaleCaptions::Check(*control, Expected(board));
    if (wrong.empty())
        return;
    board.Note("the timescale's captions after " + after + " are wrong");
    ADD_FAILURE() << "The chart's timescale after " << after
                  << " shows captions that do not name the times their columns begin at: " << wrong;
}

} // namespace WalkCaptions
