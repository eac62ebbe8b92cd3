#include "res/Resource.h"
#include "res/Resources.h"

#include "platform/ui/CImageList.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

// The small images of the list cells, 32 x 15 pixels on white, drawn here rather than
// shipped as files: blank, check mark, double arrow (due soon) and pause sign (an
// interruption to be removed).
namespace {

constexpr int kWidth = 32;
constexpr int kHeight = 15;

QPixmap Blank()
{
    QPixmap pixmap(kWidth, kHeight);
    pixmap.fill(Qt::white);
    return pixmap;
}

QPixmap CheckMark()
{
    QPixmap pixmap = Blank();
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath tick;
    tick.moveTo(10, 7.5);
    tick.lineTo(14, 11.5);
    tick.lineTo(22, 3);
    painter.drawPath(tick);
    return pixmap;
}

QPixmap DoubleArrow()
{
    QPixmap pixmap = Blank();
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    for (int left : {8, 16}) {
        const QPointF arrow[] = {QPointF(left, 2), QPointF(left + 8, 7.5), QPointF(left, 13)};
        painter.drawPolygon(arrow, 3);
    }
    return pixmap;
}

QPixmap PauseSign()
{
    QPixmap pixmap = Blank();
    QPainter painter(&pixmap);
    painter.fillRect(QRect(11, 2, 4, 11), Qt::black);
    painter.fillRect(QRect(18, 2, 4, 11), Qt::black);
    return pixmap;
}

// Queue commands and drag: the drag image, vertical coloured bands like a bar.
QPixmap DragBands()
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    const QColor bands[] = {QColor(0, 0, 160), QColor(0, 120, 215), QColor(0, 170, 120), QColor(250, 200, 0)};
    for (int i = 0; i < 4; ++i)
        painter.fillRect(QRect(i * 8, 0, 8, 32), bands[i]);
    painter.setPen(Qt::black);
    painter.drawRect(QRect(0, 0, 31, 31));
    return pixmap;
}

} // namespace

void RegisterBitmaps()
{
    CImageList::RegisterBitmap(IDB_LIST_BLANK, Blank);
    CImageList::RegisterBitmap(IDB_LIST_CHECK, CheckMark);
    CImageList::RegisterBitmap(IDB_LIST_DUE_SOON, DoubleArrow);
    CImageList::RegisterBitmap(IDB_LIST_PAUSE, PauseSign);
    // Queue commands and drag.
    CImageList::RegisterBitmap(IDI_QUEUE_DRAG, DragBands);
}
