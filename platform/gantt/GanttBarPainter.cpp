#include "platform/gantt/GanttBarPainter.h"

#include "platform/gantt/GanttTextCache.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>

QColor GanttBarPainter::toColor(GanttColor color)
{
    return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                  static_cast<int>((color >> 16) & 0xFF));
}

QRectF GanttBarPainter::barRect(double rowTop, double rowHeight, double x0, double x1, const GanttStyle &style)
{
    // The bottom edge is taken from the percentage where the bar ends, as the top of a bar
    // whose offset starts there is, and both are rounded alike: bars in lanes that meet
    // share their edge, neither overlapping by a pixel row nor leaving one between them.
    const int offset = qBound(0, style.offset, 100);
    const int end = qMin(100, offset + qBound(1, style.height, 100));
    const double top = std::round(rowTop + rowHeight * offset / 100.0);
    const double bottom = std::round(rowTop + rowHeight * end / 100.0);
    double width = x1 - x0;
    if (width < minimumWidth) {
        x0 -= (minimumWidth - width) / 2;
        width = minimumWidth;
    }
    // Whole pixels: sharp edges and the fast fill path.
    const double left = std::round(x0);
    const double right = std::round(x0 + width);
    return QRectF(left, top, qMax(1.0, right - left), qMax(1.0, bottom - top));
}

QRectF GanttBarPainter::symbolRect(double rowTop, double rowHeight, double x, const GanttSymbol &symbol)
{
    const double top = rowTop + rowHeight * qBound(0, symbol.offset, 100) / 100.0;
    const double height = qMax(2.0, rowHeight * qBound(1, symbol.height, 100) / 100.0);
    const double width = qMin(height, 12.0);
    return QRectF(x - width / 2, top, width, height);
}

void GanttBarPainter::paint(QPainter &painter, const QRectF &area, double rowTop, double rowHeight,
                            const GanttStyle &style, const QString &label, GanttTextCache &texts,
                            bool selectionActive)
{
    const QRect rect = area.toRect();
    const QColor color = toColor(style.color);
    const bool selected = style.pattern == GanttPatternHighlight || style.pattern == GanttPatternSelectedFlash;
    const bool flashPhase = style.pattern == GanttPatternFlash || style.pattern == GanttPatternSelectedFlash;

    // A frame (a strong black one on a selected bar) around the fill: the frame colour
    // fills the whole bar and the fill its inside, two fills instead of five.
    QRect inside = rect;
    if (rect.width() >= 4) {
        const int thickness = selected ? 2 : 1;
        if (selected && !selectionActive)
            paintKeptMark(painter, rect, thickness);
        else
            painter.fillRect(rect, selected ? QColor(Qt::black) : color.darker(160));
        inside = rect.adjusted(thickness, thickness, -thickness, -thickness);
    }
    if (!inside.isEmpty()) {
        if (flashPhase) {
            painter.fillRect(inside, color.lighter(170));
            painter.fillRect(inside, QBrush(color, Qt::Dense5Pattern));
        } else if (style.pattern == GanttPatternDefault) {
            painter.fillRect(inside, color.lighter(115));
            painter.fillRect(inside, QBrush(color.darker(140), Qt::BDiagPattern));
        } else {
            painter.fillRect(inside, color);
        }
    }

    if (style.startSymbol.shape != 0)
        paintSymbol(painter, symbolRect(rowTop, rowHeight, area.left(), style.startSymbol), style.startSymbol, true);
    if (style.endSymbol.shape != 0)
        paintSymbol(painter, symbolRect(rowTop, rowHeight, area.right(), style.endSymbol), style.endSymbol, false);

    if (!label.isEmpty() && rect.width() > 16 && rect.height() >= 8) {
        const int luminance = (color.red() * 299 + color.green() * 587 + color.blue() * 114) / 1000;
        painter.setPen(luminance < 128 && !flashPhase ? Qt::white : Qt::black);
        texts.draw(painter, QRectF(rect.adjusted(4, 0, -3, 0)), label);
    }
}

// A selection kept while the keys act elsewhere: the frame in dashes, black on white, that
// show on any bar colour and cannot be taken for the solid frame of the selection in use.
void GanttBarPainter::paintKeptMark(QPainter &painter, const QRect &rect, int thickness)
{
    painter.fillRect(rect, Qt::white);
    for (int x = rect.left(); x <= rect.right(); x += 2 * keptMarkDash) {
        const int length = qMin(keptMarkDash, rect.right() - x + 1);
        painter.fillRect(QRect(x, rect.top(), length, thickness), Qt::black);
        painter.fillRect(QRect(x, rect.bottom() - thickness + 1, length, thickness), Qt::black);
    }
    for (int y = rect.top(); y <= rect.bottom(); y += 2 * keptMarkDash) {
        const int length = qMin(keptMarkDash, rect.bottom() - y + 1);
        painter.fillRect(QRect(rect.left(), y, thickness, length), Qt::black);
        painter.fillRect(QRect(rect.right() - thickness + 1, y, thickness, length), Qt::black);
    }
}

void GanttBarPainter::paintGhost(QPainter &painter, const QRectF &rect)
{
    painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
}

void GanttBarPainter::paintSymbol(QPainter &painter, const QRectF &r, const GanttSymbol &symbol, bool atStart)
{
    const QColor color = toColor(symbol.color).darker(130);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(color);
    const QPointF c = r.center();
    switch ((symbol.shape - 1) % 7) {
    case 0: // triangle pointing down
        painter.drawPolygon(QPolygonF({r.topLeft(), r.topRight(), QPointF(c.x(), r.bottom())}));
        break;
    case 1: // triangle pointing up
        painter.drawPolygon(QPolygonF({r.bottomLeft(), r.bottomRight(), QPointF(c.x(), r.top())}));
        break;
    case 2: // diamond
        painter.drawPolygon(QPolygonF({QPointF(c.x(), r.top()), QPointF(r.right(), c.y()),
                                       QPointF(c.x(), r.bottom()), QPointF(r.left(), c.y())}));
        break;
    case 3:
        painter.drawEllipse(r);
        break;
    case 4:
        painter.drawRect(r);
        break;
    case 5: // arrow head pointing into the bar
        if (atStart)
            painter.drawPolygon(QPolygonF({r.topLeft(), QPointF(r.right(), c.y()), r.bottomLeft()}));
        else
            painter.drawPolygon(QPolygonF({r.topRight(), QPointF(r.left(), c.y()), r.bottomRight()}));
        break;
    default: // bar
        painter.drawRect(QRectF(c.x() - 1.5, r.top(), 3, r.height()));
        break;
    }
}

GanttBarPainter::Part GanttBarPainter::partAt(const QRectF &rect, const QPointF &point, int barType)
{
    const QRectF grip = rect.adjusted(-edgeGrip, 0, edgeGrip, 0);
    if (!grip.contains(point))
        return Part::None;
    if (barType == GanttMovableStretchable && rect.width() >= 3 * edgeGrip) {
        if (point.x() <= rect.left() + edgeGrip)
            return Part::StartEdge;
        if (point.x() >= rect.right() - edgeGrip)
            return Part::EndEdge;
    }
    if (rect.contains(point) || barType != GanttMovableStretchable)
        return Part::Body;
    return point.x() < rect.left() ? Part::StartEdge : Part::EndEdge;
}
