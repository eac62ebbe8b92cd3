#include "platform/gantt/GanttTextCache.h"

#include <QFontMetricsF>
#include <QPainter>

namespace {

constexpr int maximumEntries = 50000;
constexpr size_t maximumFonts = 64;

} // namespace

int GanttTextCache::fontIndex(const QFont &font)
{
    if (m_lastFont >= 0 && m_fonts[static_cast<size_t>(m_lastFont)] == font)
        return m_lastFont;
    for (size_t index = 0; index < m_fonts.size(); ++index) {
        if (m_fonts[index] == font)
            return m_lastFont = static_cast<int>(index);
    }
    if (m_fonts.size() >= maximumFonts) {
        m_fonts.clear();
        m_entries.clear();
    }
    m_fonts.push_back(font);
    return m_lastFont = static_cast<int>(m_fonts.size()) - 1;
}

GanttTextCache::Entry GanttTextCache::layout(const QFont &font, int width, const QString &text) const
{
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
    return entry;
}

void GanttTextCache::draw(QPainter &painter, const QRectF &rect, const QString &text)
{
    const int width = static_cast<int>(rect.width());
    if (text.isEmpty() || width <= 0)
        return;
    const QFont &font = painter.font();
    const Key key{fontIndex(font), width, text};
    auto it = m_entries.constFind(key);
    if (it == m_entries.constEnd()) {
        if (m_entries.size() >= maximumEntries)
            m_entries.clear();
        it = m_entries.insert(key, layout(font, width, text));
    }
    if (it->empty)
        return;
    painter.drawStaticText(QPointF(rect.left(), rect.top() + (rect.height() - it->height) / 2), it->text);
}
