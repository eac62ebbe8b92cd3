#pragma once

#include "platform/gantt/GanttTime.h"

#include <QPointF>
#include <QRect>
#include <QRectF>

#include <vector>

class GanttModel;
class GanttRowLayout;
class GanttTimeScale;

// Where the parts of the control lie in its client area, and the hit tests that combine
// the row axis (y) with the time axis (x).
//
//  +--------+-----------------+
//  | corner | time header     |
//  +--------+-----------------+
//  | row    | chart           |
//  | list   |                 |
//  +--------+-----------------+
class GanttGeometry
{
public:
    GanttGeometry(const GanttModel &model, const GanttRowLayout &rows, const GanttTimeScale &scale)
        : m_model(model), m_rows(rows), m_scale(scale) {}

    void setAreas(const QRect &corner, const QRect &header, const QRect &rowList, const QRect &chart)
    {
        m_corner = corner;
        m_header = header;
        m_rowList = rowList;
        m_chart = chart;
    }
    void setScrollY(int scrollY) { m_scrollY = scrollY; }

    const QRect &corner() const { return m_corner; }
    const QRect &header() const { return m_header; }
    const QRect &rowList() const { return m_rowList; }
    const QRect &chart() const { return m_chart; }
    int scrollY() const { return m_scrollY; }

    // Row axis in client pixels.
    double rowTop(int row) const;
    double rowHeight(int row) const;
    // The row under client y in the row list or the chart; -1 outside the rows.
    int rowAtY(int y) const;

    // Time axis in client pixels: the time scale's mapping (GanttTimeScale::timeAtPixel and
    // pixelOf) moved to the chart's left edge. xForTime is the pixel column a time belongs to
    // (what begins then is drawn from it, what ends then ends before it), timeForX the time
    // a pixel column stands for.
    qint64 xForTime(GanttTime time) const;
    GanttTime timeForX(qint64 x) const;
    double secondsPerPixel() const;

    // The rectangle of a bar as drawn on a row between two times.
    QRectF barRect(int bar, int row, GanttTime start, GanttTime end) const;
    QRectF barRect(int bar) const;
    // The bar drawn on top at the point, -1 when none.
    int barAt(const QPoint &point) const;

private:
    const GanttModel &m_model;
    const GanttRowLayout &m_rows;
    const GanttTimeScale &m_scale;
    QRect m_corner, m_header, m_rowList, m_chart;
    int m_scrollY = 0;
    mutable std::vector<int> m_scratch;
};
