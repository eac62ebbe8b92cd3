#pragma once

#include "platform/gantt/GanttTextCache.h"
#include "platform/gantt/GanttTimeFormat.h"
#include "platform/gantt/GanttTypes.h"

#include <QFont>
#include <QRect>
#include <QString>

#include <vector>

class GanttGeometry;
class GanttModel;
class GanttTimeScale;
class QPainter;

// Colours and fonts of the control as a whole.
struct GanttAppearance
{
    GanttColor headerColor = 0xD8D8D8;   // row-list header
    GanttColor viewColor = 0xFFFFFF;     // row-list area
    GanttColor nonWorkColor = 0xE8E8E8;  // chart outside the minimum and maximum dates
    QString rowFontName = QStringLiteral("Arial");
    QString barFontName = QStringLiteral("Arial");
    // The highlighted bar marked as the selection the keys act on; false marks it as a
    // selection kept while another control has them (GanttBarPainter::paint).
    bool selectionActive = true;
};

// A bar that the planner is dragging: where it would land.
struct GanttDragPreview
{
    int bar = -1;
    int row = -1;
    GanttTime start = 0;
    GanttTime end = 0;
};

// One cell of a band of the timescale header: the unit that begins at start, where it lies
// (control coordinates, reaching past the header where the unit does) and its caption. left is
// the pixel its unit begins on, right one past the pixel the next unit begins on: a cell's
// lines stand on its first and its last pixel, on the pixels of the chart's column lines that
// read those units' starts, and neighbouring cells share the pixel of the line between them.
struct GanttHeaderCell
{
    GanttTime start = 0;
    double left = 0;
    double right = 0;
    QString caption;
};

// The two bands of the timescale header: the major units above, the columns below.
struct GanttHeaderCells
{
    std::vector<GanttHeaderCell> major;
    std::vector<GanttHeaderCell> minor;
};

// Paints the control for an exposed rectangle: only the rows, calendar blocks, bars and
// header cells that meet it.
class GanttRenderer
{
public:
    GanttRenderer(const GanttModel &model, const GanttTimeScale &scale, const GanttGeometry &geometry)
        : m_model(model), m_scale(scale), m_geometry(geometry) {}

    void paint(QPainter &painter, const QRect &exposed, const GanttAppearance &appearance,
               const GanttDragPreview *drag);
    // The cells the header shows for the visible period.
    GanttHeaderCells headerCells() const;

    // The font of the row-list column titles, and the room a title has inside a column of
    // that width: a title line wider than it is cut.
    static QFont rowListTitleFont(const GanttAppearance &appearance);
    static int rowListTitleRoom(int columnWidth);
    // The font of the timescale's captions.
    static QFont timeHeaderFont();

private:
    // What the captions' label formats need besides their times.
    GanttLabelContext labelContext() const;
    void paintCorner(QPainter &painter, const GanttAppearance &appearance);
    void paintTimeHeader(QPainter &painter, const QRect &exposed);
    void paintRowList(QPainter &painter, const QRect &exposed, int firstRow, int lastRow,
                      const GanttAppearance &appearance);
    void paintChart(QPainter &painter, const QRect &exposed, int firstRow, int lastRow,
                    const GanttAppearance &appearance, const GanttDragPreview *drag);
    void paintBar(QPainter &painter, int bar, const QRectF &rect, int row);
    void useBarFont(QPainter &painter, const QString &family, int pixelSize);

    const GanttModel &m_model;
    const GanttTimeScale &m_scale;
    const GanttGeometry &m_geometry;
    std::vector<int> m_bars;
    GanttTextCache m_texts;
    QFont m_font;
    QString m_fontFamily;
    int m_fontPixelSize = -1;
    bool m_selectionActive = true; // of the appearance being painted
};
