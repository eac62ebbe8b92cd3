#include "res/SplashBitmap.h"

#include "res/Resource.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>

#include <cstring>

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

namespace {

struct ButtonFace
{
    int id;
    const char *glyph;
    QRgb colour;
};

// Toolbar 128: a coloured face with a short glyph per command.
const ButtonFace kButtonFaces[] = {
    {ID_SAVE_USER_SETTINGS, "S", 0x2E6DA4}, {ID_RELOAD_ALL_DATA, "R", 0x3C8D3C}, {ID_GET_LATEST_DATA, "L", 0x3C8D3C},
    {ID_EDIT_CUT, "X", 0x8A6D3B},           {ID_EDIT_COPY, "C", 0x8A6D3B},       {ID_EDIT_PASTE, "P", 0x8A6D3B},
    {ID_FIND, "F", 0x555555},               {ID_MAKE_APPOINTMENT, "A", 0xA94442}, {ID_REMOVE_APPOINTMENT, "a", 0xA94442},
    {ID_INTERRUPT, "I", 0xC77C02},          {ID_REMOVE_INTERRUPT, "i", 0xC77C02}, {ID_RELEASE, "Re", 0x31708F},
    {ID_VIEW_ORDERS_BY_ENGINEER, "OE", 0x5B3C88},      {ID_VIEW_ORDERS_BY_CONFIGURATION, "OC", 0x5B3C88},
    {ID_VIEW_ACTIVITIES_BY_ENGINEER, "AE", 0x5B3C88},  {ID_VIEW_ACTIVITIES_BY_OBJECT, "AO", 0x5B3C88},
    {ID_VIEW_PLANNED_BY_CONFIGURATION, "PC", 0x5B3C88}, {ID_VIEW_PLANNED_BY_OBJECT, "PO", 0x5B3C88},
    {ID_TIMESCALE_TODAY, "D", 0x1B6D6D},    {ID_TIMESCALE_WEEK, "W", 0x1B6D6D},  {ID_TIMESCALE_MONTH, "M", 0x1B6D6D},
    {ID_TIMESCALE_QUARTER, "Q", 0x1B6D6D},  {ID_TIMESCALE_YEAR, "Y", 0x1B6D6D},  {ID_TIMESCALE_CUSTOM, "U", 0x1B6D6D},
    {ID_SHOW_GANTT, "G", 0x444444},         {ID_SHOW_UNASSIGNED_QUEUE, "Q", 0x444444},
    {ID_VIEW_PLANNED_PROGRESS, "%", 0x444444}, {ID_HELP, "?", 0x2E6DA4},
};

} // namespace

QPixmap LoadToolBarButton(int commandId)
{
    QPixmap pixmap(16, 15);
    pixmap.fill(Qt::transparent);
    for (const ButtonFace &face : kButtonFaces) {
        if (face.id != commandId)
            continue;
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor::fromRgb(face.colour));
        painter.drawRoundedRect(QRectF(0.5, 0.5, 15, 14), 3, 3);
        painter.setPen(Qt::white);
        QFont font = painter.font();
        font.setPixelSize(std::strlen(face.glyph) > 1 ? 8 : 11);
        font.setBold(true);
        painter.setFont(font);
        painter.drawText(QRect(0, 0, 16, 15), Qt::AlignCenter, QString::fromLatin1(face.glyph));
        painter.end();
        break;
    }
    return pixmap;
}
