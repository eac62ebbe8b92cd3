#include "platform/gantt/GanttTextCache.h"

#include <QFontMetricsF>
#include <QPainter>

namespace {

constexpr int maximumEntries = 50000;

} // namespace

void GanttTextCache::draw(QPainter &painter, const QRectF &rect, const QString &text)
{
    const int width = static_cast<int>(rect.width());
    if (text.isEmpty() || width <= 0)
        return;
    const QFont &font = painter.font();
    if (m_fontKey.isEmpty() || !(font == m_font)) {
        m_font = font;
        m_fontKey = font.key();
    }
    m_key.clear();
    m_key += m_fontKey;
    m_key += QChar(0x1F);
    m_key += QString::number(width);
    m_key += QChar(0x1F);
    m_key += text;
    auto it = m_entries.find(m_key);
    if (it == m_entries.end()) {
        if (m_entries.size() >= maximumEntries)
            m_entries.clear();
        const QFontMetricsF metrics(font);
        QString shown = text;
        if (metrics.horizontalAdvance(text) > width) {
            // Cut at the last character that fits; a stub of one character says nothing.
            qsizetype low = 0;
            qsizetype high = text.size();
            while (low < high) {
                const qsizetype middle = (low + high + 1) / 2;
                if (metrics.horizontalAdvance(text.left(middle)) <= width)
                    low = middle;
                else
                    high = middle - 1;
            }
            shown = low >= 2 ? text.left(low) : QString();
        }
        Entry entry;
        entry.empty = shown.isEmpty();
        entry.text.setTextFormat(Qt::PlainText);
        entry.text.setText(shown);
        entry.text.setPerformanceHint(QStaticText::AggressiveCaching);
        entry.text.prepare(QTransform(), font);
        entry.height = metrics.height();
        it = m_entries.insert(m_key, entry);
    }
    if (it->empty)
        return;
    painter.drawStaticText(QPointF(rect.left(), rect.top() + (rect.height() - it->height) / 2), it->text);
}
