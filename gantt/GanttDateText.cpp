#include "gantt/GanttDateText.h"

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

} // namespace GanttDateText
