#include "platform/gantt/GanttBarListText.h"

#include "platform/gantt/GanttModel.h"
#include "platform/gantt/GanttTimeFormat.h"

namespace GanttBarListText {

QString cell(const GanttModel &model, int bar, int column)
{
    const GanttBarColumn &c = model.barColumn(column);
    const GanttBar &b = model.bar(bar);
    const QString dateFormat = c.format.isEmpty() ? QStringLiteral("INTLSHORTDATE %H:%M:%S") : c.format;
    switch (c.field) {
    case GanttFieldRow: return QString::number(b.row);
    case GanttFieldBar: return QString::number(bar);
    case GanttFieldStart: return b.hasDates() ? GanttTimeFormat::format(dateFormat, b.start) : QString();
    case GanttFieldEnd: return b.hasDates() ? GanttTimeFormat::format(dateFormat, b.end) : QString();
    case GanttFieldDuration:
        return b.hasDates() ? GanttTimeFormat::formatDuration(c.format.isEmpty() ? QStringLiteral("%h") : c.format,
                                                            b.end - b.start)
                          : QString();
    case GanttFieldStyleName: return model.drawingStyle(b).label;
    case GanttFieldUser1: return b.user[0];
    case GanttFieldUser2: return b.user[1];
    case GanttFieldUser3: return b.user[2];
    case GanttFieldUser4: return b.user[3];
    default: return QString();
    }
}

} // namespace GanttBarListText
