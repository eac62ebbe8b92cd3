#pragma once

#include "platform/afx/COleDateTime.h"
#include "platform/afx/CString.h"

// Dates of the chart's rows, bars and calendar blocks as they cross the control: the
// user's locale text, read back in the same format.
namespace ChartDateText {

CString ToText(const COleDateTime &date);
// A text that names no date gives a date whose status is invalid.
COleDateTime FromText(const CString &text);

} // namespace ChartDateText
