#include "platform/gantt/GanttGeometry.h"

#include "platform/gantt/GanttBarPainter.h"
#include "platform/gantt/GanttModel.h"
#include "platform/gantt/GanttRowLayout.h"
#include "platform/gantt/GanttTimeScale.h"

#include <cmath>

double GanttGeometry::rowTop(int row) const
{
    return m_chart.top() + m_rows.rowTop(row) - m_scrollY;
}

double GanttGeometry::rowHeight(int row) const
{
    return m_rows.rowHeight(row);
}

int GanttGeometry::rowAtY(int y) const
{
    if (y < m_chart.top() || y > m_chart.bottom())
        return -1;
    return m_rows.rowAt(y - m_chart.top() + m_scrollY);
}

double GanttGeometry::secondsPerPixel() const
{
    return m_scale.secondsPerPixel(m_chart.width());
}

qint64 GanttGeometry::xForTime(GanttTime time) const
{
    return m_chart.left() + m_scale.pixelOf(time, m_chart.width());
}

GanttTime GanttGeometry::timeForX(qint64 x) const
{
    return m_scale.timeAtPixel(x - m_chart.left(), m_chart.width());
}

QRectF GanttGeometry::barRect(int bar, int row, GanttTime start, GanttTime end) const
{
    const GanttStyle &style = m_model.drawingStyle(m_model.bar(bar));
    // From the pixel of its start to just before the pixel of its end.
    const double x0 = static_cast<double>(xForTime(qMin(start, end)));
    const double x1 = static_cast<double>(xForTime(qMax(start, end)));
    return GanttBarPainter::barRect(rowTop(row), rowHeight(row), x0, x1, style);
}

QRectF GanttGeometry::barRect(int bar) const
{
    const GanttBar &b = m_model.bar(bar);
    return barRect(bar, b.row, b.start, b.end);
}

int GanttGeometry::barAt(const QPoint &point) const
{
    if (!m_chart.contains(point))
        return -1;
    const int row = rowAtY(point.y());
    if (row < 0)
        return -1;
    // Bars narrower than a few pixels are widened when drawn; look that far to each side.
    const double slack = secondsPerPixel() * (GanttBarPainter::minimumWidth + 1);
    const GanttTime t = timeForX(point.x());
    m_model.barsInSpan(row, t - static_cast<GanttTime>(std::ceil(slack)),
                       t + static_cast<GanttTime>(std::ceil(slack)), m_scratch);
    for (auto it = m_scratch.rbegin(); it != m_scratch.rend(); ++it) {
        if (barRect(*it).contains(QPointF(point) + QPointF(0.5, 0.5)))
            return *it;
    }
    return -1;
}
