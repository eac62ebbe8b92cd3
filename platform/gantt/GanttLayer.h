#pragma once

#include <QImage>
#include <QRect>

#include <array>
#include <functional>

class QPainter;

// One part of the control (row list, timescale, chart) kept as a finished picture. It is
// drawn again only when what it shows has changed (its key); otherwise a repaint copies
// the picture. The key holds whatever the part depends on: change counters, scroll
// positions, its place in the control.
class GanttLayer
{
public:
    using Key = std::array<qint64, 8>;
    using Paint = std::function<void(QPainter &painter, const QRect &area)>;

    // Draws the part of the layer that meets `exposed` into painter; paints the layer
    // first when its key changed, unless `frozen` asks for the last picture as it was
    // (while the chart is being changed in bulk). paint gets control coordinates.
    void draw(QPainter &target, const QRect &area, const QRect &exposed, const Key &key, qreal pixelRatio,
              bool frozen, const Paint &paint);
    void invalidate() { m_valid = false; }

private:
    QImage m_image;
    QRect m_area;
    Key m_key{};
    bool m_valid = false;
};
