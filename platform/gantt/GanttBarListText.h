#pragma once

#include <QString>

class GanttModel;

// The text of one cell of the bar list: the bar's field that the column is bound to, with
// the column's format for dates ("INTLSHORTDATE %H:%M:%S") and durations ("%h").
namespace GanttBarListText {

QString cell(const GanttModel &model, int bar, int column);

} // namespace GanttBarListText
