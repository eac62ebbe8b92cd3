#pragma once

#include <QFont>
#include <QHash>
#include <QRectF>
#include <QStaticText>
#include <QString>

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
    void clear() { m_entries.clear(); }

private:
    struct Entry
    {
        QStaticText text;
        double height = 0;
        bool empty = false;
    };

    QHash<QString, Entry> m_entries;
    QFont m_font;
    QString m_fontKey;
    QString m_key;
};
