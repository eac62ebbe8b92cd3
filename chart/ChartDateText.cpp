#include "chart/ChartDateText.h"

#include "platform/afx/CLocaleDateFormat.h"

namespace ChartDateText {

CString ToText(const COleDateTime &date)
{
    return CLocaleDateFormat::Current().Format(date);
}

COleDateTime FromText(const CString &text)
{
    COleDateTime value;
    if (CLocaleDateFormat::Current().Parse(text.View(), value))
        return value;
    if (value.ParseDateTime(text.GetString()))
        return value;
    value.SetStatus(COleDateTime::invalid);
    return value;
}

} // namespace ChartDateText
