#include "res/Resource.h"
#include "res/Resources.h"

#include "platform/ui/CImageList.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <functional>

// The eight bar-symbol icons (32 x 32) that the settings' symbol pickers offer, drawn
// here rather than shipped as files, in the order of the symbol settings 0 to 7: diamond,
// circle, filled circle, square, arrow right, bar, arrow left, filled square.
namespace {

constexpr int kSize = 32;

QPixmap Icon(const std::function<void(QPainter &)> &draw)
{
    QPixmap pixmap(kSize, kSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1.5));
    painter.setBrush(QColor(0x20, 0x60, 0xC0));
    draw(painter);
    return pixmap;
}

void Register(int offset, std::function<void(QPainter &)> draw)
{
    CImageList::RegisterBitmap(IDI_SYMBOL_FIRST + offset, [draw] { return Icon(draw); });
}

} // namespace

void RegisterSymbolIcons()
{
    Register(0, [](QPainter &p) { p.drawPolygon(QPolygonF({{16, 5}, {27, 16}, {16, 27}, {5, 16}})); });
    Register(1, [](QPainter &p) { p.setBrush(Qt::NoBrush); p.drawEllipse(QRectF(7, 7, 18, 18)); });
    Register(2, [](QPainter &p) { p.drawEllipse(QRectF(7, 7, 18, 18)); });
    Register(3, [](QPainter &p) { p.setBrush(Qt::NoBrush); p.drawRect(QRectF(7, 7, 18, 18)); });
    Register(4, [](QPainter &p) { p.drawPolygon(QPolygonF({{8, 6}, {26, 16}, {8, 26}})); });
    Register(5, [](QPainter &p) { p.drawRect(QRectF(14, 5, 4, 22)); });
    Register(6, [](QPainter &p) { p.drawPolygon(QPolygonF({{24, 6}, {6, 16}, {24, 26}})); });
    Register(7, [](QPainter &p) { p.drawRect(QRectF(7, 7, 18, 18)); });
}
