#include "res/SplashBitmap.h"

#include "res/Resource.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>


namespace {

// The start-up picture: the program's name over a band of bars, as on the board.
QPixmap SplashBitmap()
{
    QPixmap pixmap(420, 240);
    QPainter painter(&pixmap);
    QLinearGradient background(0, 0, 0, 240);
    background.setColorAt(0, QColor(0x1F, 0x3B, 0x5C));
    background.setColorAt(1, QColor(0x3E, 0x6E, 0x9E));
    painter.fillRect(pixmap.rect(), background);
    const QColor bars[] = {QColor(0xF9, 0xBF, 0x86), QColor(0x3C, 0xA6, 0x3F), QColor(0x00, 0x80, 0xC0),
                           QColor(0xB5, 0xA7, 0x57)};
    for (int row = 0; row < 4; ++row)
        painter.fillRect(QRect(40 + row * 50, 150 + row * 18, 160 + (row % 2) * 60, 12), bars[row]);
    painter.setPen(Qt::white);
    QFont title = painter.font();
    title.setPointSize(22);
    title.setBold(true);
    painter.setFont(title);
    painter.drawText(QRect(0, 40, 420, 50), Qt::AlignCenter, QStringLiteral("Zef Service Plandora"));
    QFont subtitle = painter.font();
    subtitle.setPointSize(11);
    subtitle.setBold(false);
    painter.setFont(subtitle);
    painter.drawText(QRect(0, 92, 420, 30), Qt::AlignCenter, QStringLiteral("Planning board"));
    painter.end();
    return pixmap;
}

} // namespace

QPixmap LoadBitmapResource(int id)
{
    if (id == IDB_SPLASH)
        return SplashBitmap();
    return QPixmap();
}
