#pragma once

#include <QFont>
#include <QHash>
#include <QRectF>
#include <QStaticText>
#include <QString>

#include <vector>

class QPainter;

// Short single-line texts laid out once and drawn many times: row names, row texts and bar
// labels repeat from one repaint to the next. A text too wide for its place is cut after
// the last character that fits (nothing is drawn when not even two fit); the cut text is
// kept too.
class GanttTextCache
{
public:
    // Draws text left-aligned and vertically centred in rect with the painter's font and pen.
    void draw(QPainter &painter, const QRectF &rect, const QString &text);

private:
    struct Key
    {
        int font = 0; // index into m_fonts
        int width = 0;
        QString text;
        bool operator==(const Key &other) const
        {
            return font == other.font && width == other.width && text == other.text;
        }
    };
    friend size_t qHash(const Key &key, size_t seed = 0) { return qHashMulti(seed, key.font, key.width, key.text); }

    struct Entry
    {
        QStaticText text;
        double height = 0;
        bool empty = false;
    };

    int fontIndex(const QFont &font);
    Entry layout(const QFont &font, int width, const QString &text) const;

    QHash<Key, Entry> m_entries;
    // The few fonts the control draws with; a label's key names its font by index, so that
    // looking a label up builds no text.
    std::vector<QFont> m_fonts;
    int m_lastFont = -1;
};
