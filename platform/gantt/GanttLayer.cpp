#include "platform/gantt/GanttLayer.h"

#include <QPainter>

void GanttLayer::draw(QPainter &target, const QRect &area, const QRect &exposed, const Key &key, qreal pixelRatio,
                      bool frozen, const Paint &paint)
{
    const QRect part = area & exposed;
    if (part.isEmpty())
        return;
    const QSize pixels = area.size() * pixelRatio;
    const bool reusable = m_valid && area == m_area && m_image.size() == pixels;
    if (!reusable || (key != m_key && !frozen)) {
        if (m_image.size() != pixels)
            m_image = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        m_image.setDevicePixelRatio(pixelRatio);
        QPainter painter(&m_image);
        painter.translate(-area.topLeft());
        paint(painter, area);
        m_key = key;
        m_area = area;
        m_valid = true;
    }
    const QRect source((part.topLeft() - area.topLeft()) * pixelRatio, part.size() * pixelRatio);
    // Every pixel of the picture is opaque: copying it gives what blending it would, faster.
    const QPainter::CompositionMode mode = target.compositionMode();
    target.setCompositionMode(QPainter::CompositionMode_Source);
    target.drawImage(part, m_image, source);
    target.setCompositionMode(mode);
}
