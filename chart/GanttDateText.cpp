#include "chart/GanttDateText.h"

#include "platform/afx/CLocaleDateFormat.h"
#include "platform/afx/COleDateTime.h"
#include "platform/gantt/GanttCallError.h"

namespace {

// Seconds from 30 December 1899 (the class library's day 0) to 1 January 1970.
constexpr std::int64_t oleEpochOffset = 25569LL * 86400LL;

} // namespace

namespace GanttDateText {

std::optional<GanttTime> Parse(const CString &text)
{
    COleDateTime value;
    if (!CLocaleDateFormat::Current().Parse(text.View(), value)) {
        // Also the ISO forms that COleDateTime reads.
        if (!value.ParseDateTime(text.GetString()))
            return std::nullopt;
    }
    if (!value.IsValid())
        return std::nullopt;
    return value.GetLinearSeconds() - oleEpochOffset;
}

GanttTime ParseOrThrow(const CString &text)
{
    const std::optional<GanttTime> time = Parse(text);
    if (!time)
        throw GanttCallError("\"" + text.Str() + "\" is not a date");
    return *time;
}

CString Format(GanttTime time)
{
    return CLocaleDateFormat::Current().Format(ToDateTime(time));
}

COleDateTime ToDateTime(GanttTime time)
{
    return COleDateTime::FromLinearSeconds(time + oleEpochOffset);
}

std::optional<GanttTime> FromDateTime(const COleDateTime &date)
{
    if (!date.IsValid())
        return std::nullopt;
    // The text shows the date's seconds rounded to the nearest one; a value that rounds
    // past the last second of the valid years has no text that reads back.
    const std::int64_t seconds = date.GetLinearSeconds();
    if (!COleDateTime::FromLinearSeconds(seconds).IsValid())
        return std::nullopt;
    return seconds - oleEpochOffset;
}

GanttTime FromDateTimeOrThrow(const COleDateTime &date)
{
    const std::optional<GanttTime> time = FromDateTime(date);
    if (!time)
        throw GanttCallError("the date value is not a valid date");
    return *time;
}

} // namespace GanttDateText
