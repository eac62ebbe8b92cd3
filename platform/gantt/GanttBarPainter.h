#pragma once

#include "platform/gantt/GanttTypes.h"

#include <QColor>
#include <QRectF>

class GanttTextCache;
class QPainter;

// Draws one bar with its style, and says which part of a drawn bar lies under a point.
// Height and offset of a style are percentages of the row height; patterns 11 and 4
// (selected) get a strong frame, 7 and 4 (flash phases) a light fill, 6 a hatch. The
// selected bar's frame is solid black while the selection is the one the keys act on, and
// broken into black and white dashes while another control has the keys.
class GanttBarPainter
{
public:
    enum class Part { None, Body, StartEdge, EndEdge };

    static constexpr int edgeGrip = 4;   // pixels at either end that stretch a bar
    static constexpr double minimumWidth = 3.0;

    static QColor toColor(GanttColor color);
    // The rectangle of a bar from x0 to x1 inside a row.
    static QRectF barRect(double rowTop, double rowHeight, double x0, double x1, const GanttStyle &style);
    static QRectF symbolRect(double rowTop, double rowHeight, double x, const GanttSymbol &symbol);

    // label: the text drawn inside the bar (empty: none). selectionActive: how a selected
    // bar's frame is drawn.
    static void paint(QPainter &painter, const QRectF &rect, double rowTop, double rowHeight,
                      const GanttStyle &style, const QString &label, GanttTextCache &texts,
                      bool selectionActive);
    static void paintGhost(QPainter &painter, const QRectF &rect);

    static Part partAt(const QRectF &rect, const QPointF &point, int barType);

private:
    static constexpr int keptMarkDash = 4; // pixels of each dash of the kept selection's frame

    static void paintKeptMark(QPainter &painter, const QRect &rect, int thickness);
    static void paintSymbol(QPainter &painter, const QRectF &rect, const GanttSymbol &symbol, bool atStart);
};
