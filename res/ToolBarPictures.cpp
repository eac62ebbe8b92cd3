// The main toolbar's button faces: pictures from the desktop's icon theme, with Breeze (the
// Qt desktop's theme) where the desktop names none, and pictures drawn here for a machine
// without an icon theme or without the SVG icon engine.
#include "res/ToolBarPictures.h"

#include "res/Resource.h"

#include <QPainter>
#include <QPainterPath>

#include <array>
#include <functional>

namespace {

constexpr int kWidth = 16;
constexpr int kHeight = 15;

const QColor kInk(0x30, 0x30, 0x30);
const QColor kOrderBlue(0x2E, 0x6D, 0xA4);
const QColor kActivityGreen(0x3C, 0x8D, 0x3C);
const QColor kPlannedViolet(0x7B, 0x4F, 0xA8);
const QColor kCalendarRed(0xC0, 0x39, 0x2B);
const QColor kPaper(0xFA, 0xFA, 0xFA);

using Draw = std::function<void(QPainter &)>;

QPen Line(const QColor &colour, qreal width = 1.4)
{
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void Page(QPainter &painter, const QRectF &rect)
{
    painter.setPen(QPen(kInk, 1));
    painter.setBrush(kPaper);
    painter.drawRect(rect);
}

// A calendar sheet: a red band with two rings above a paper grid of cells.
void CalendarSheet(QPainter &painter, const QRectF &rect)
{
    Page(painter, rect);
    painter.fillRect(QRectF(rect.left() + 0.5, rect.top() + 0.5, rect.width() - 0.5, 3), kCalendarRed);
    painter.setPen(QPen(kInk, 1));
    painter.drawLine(QPointF(rect.left() + 3.5, rect.top() - 1.5), QPointF(rect.left() + 3.5, rect.top() + 1.5));
    painter.drawLine(QPointF(rect.right() - 3.5, rect.top() - 1.5), QPointF(rect.right() - 3.5, rect.top() + 1.5));
}

// The cells of a calendar sheet of 12 by 8 pixels at (2, 5): columns by rows, each cell
// 2 by 2 with a pixel between.
QRectF Cell(int column, int row, int columns = 1, int rows = 1)
{
    return QRectF(3 + column * 3, 6 + row * 3, columns * 3 - 1, rows * 3 - 1);
}

void CalendarGrid(QPainter &painter, const QColor &colour)
{
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 4; ++column)
            painter.fillRect(Cell(column, row), colour);
}

void Check(QPainter &painter, const QColor &colour, const QPointF &at)
{
    painter.setPen(Line(colour, 2));
    painter.setBrush(Qt::NoBrush);
    QPainterPath tick;
    tick.moveTo(at + QPointF(0, 2.5));
    tick.lineTo(at + QPointF(2.5, 5));
    tick.lineTo(at + QPointF(7, 0));
    painter.drawPath(tick);
}

void Cross(QPainter &painter, const QColor &colour, const QRectF &rect)
{
    painter.setPen(Line(colour, 2));
    painter.drawLine(rect.topLeft(), rect.bottomRight());
    painter.drawLine(rect.topRight(), rect.bottomLeft());
}

void Arrow(QPainter &painter, const QColor &colour, const QPointF &from, const QPointF &to)
{
    painter.setPen(Line(colour, 1.6));
    painter.drawLine(from, to);
    const QPointF direction = (to - from) / std::max(1.0, QLineF(from, to).length());
    const QPointF normal(-direction.y(), direction.x());
    const QPointF back = to - direction * 3.5;
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    const QPointF head[] = {to + direction, back + normal * 3, back - normal * 3};
    painter.drawPolygon(head, 3);
}

// A small chart of a view mode: the row header's sign at the left, three bars of the
// mode's item colour at the right.
void ViewMode(QPainter &painter, const std::function<void(QPainter &)> &rowSign, const QColor &bars)
{
    painter.setPen(QPen(kInk, 1));
    painter.setBrush(kPaper);
    painter.drawRect(QRectF(0.5, 0.5, 15, 14));
    painter.drawLine(QPointF(6.5, 0.5), QPointF(6.5, 14.5));
    rowSign(painter);
    painter.fillRect(QRectF(8, 2, 5, 3), bars);
    painter.fillRect(QRectF(10, 6, 5, 3), bars);
    painter.fillRect(QRectF(8, 10, 6, 3), bars);
}

void Person(QPainter &painter)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(kInk);
    painter.drawEllipse(QRectF(2, 3, 3, 3));
    painter.drawChord(QRectF(1, 7, 5, 7), 0, 180 * 16);
}

void Tree(QPainter &painter)
{
    painter.setPen(QPen(kInk, 1));
    painter.drawLine(QPointF(2.5, 2), QPointF(2.5, 12.5));
    painter.drawLine(QPointF(2.5, 7.5), QPointF(5, 7.5));
    painter.drawLine(QPointF(2.5, 12.5), QPointF(5, 12.5));
    painter.fillRect(QRectF(1, 1, 3, 3), kInk);
}

void Cube(QPainter &painter)
{
    painter.setPen(QPen(kInk, 1));
    painter.setBrush(QColor(0xD9, 0xA4, 0x41));
    painter.drawRect(QRectF(1.5, 6.5, 3, 3));
    const QPointF top[] = {QPointF(1.5, 6.5), QPointF(3, 5), QPointF(6, 5), QPointF(4.5, 6.5)};
    painter.drawPolygon(top, 4);
}

struct Picture
{
    int id;
    const char *themeName;
    Draw draw;
};

const std::array<Picture, 28> &Pictures()
{
    static const std::array<Picture, 28> pictures = {{
        {ID_SAVE_USER_SETTINGS, "document-save",
         [](QPainter &p) {
             p.setPen(QPen(kInk, 1));
             p.setBrush(kOrderBlue);
             p.drawRect(QRectF(1.5, 1.5, 13, 12));
             p.fillRect(QRectF(4, 2, 8, 4), kPaper);
             p.fillRect(QRectF(4, 9, 8, 4), QColor(0xBF, 0xBF, 0xBF));
         }},
        {ID_RELOAD_ALL_DATA, "view-refresh",
         [](QPainter &p) {
             p.setPen(Line(kActivityGreen, 2));
             p.setBrush(Qt::NoBrush);
             p.drawArc(QRectF(2.5, 2.5, 11, 10), 60 * 16, 280 * 16);
             p.setPen(Qt::NoPen);
             p.setBrush(kActivityGreen);
             const QPointF head[] = {QPointF(9, 0.5), QPointF(14, 3), QPointF(9, 6)};
             p.drawPolygon(head, 3);
         }},
        {ID_GET_LATEST_DATA, "download",
         [](QPainter &p) {
             Arrow(p, kActivityGreen, QPointF(8, 1), QPointF(8, 10));
             p.setPen(Line(kInk, 1.4));
             p.drawLine(QPointF(2, 13.5), QPointF(14, 13.5));
         }},
        {ID_EDIT_CUT, "edit-cut",
         [](QPainter &p) {
             p.setPen(Line(kInk, 1.3));
             p.drawLine(QPointF(4, 1), QPointF(10.5, 10));
             p.drawLine(QPointF(12, 1), QPointF(5.5, 10));
             p.setBrush(Qt::NoBrush);
             p.drawEllipse(QRectF(1.5, 9.5, 4, 4));
             p.drawEllipse(QRectF(10.5, 9.5, 4, 4));
         }},
        {ID_EDIT_COPY, "edit-copy",
         [](QPainter &p) {
             Page(p, QRectF(1.5, 1.5, 8, 9));
             Page(p, QRectF(6.5, 4.5, 8, 9));
         }},
        {ID_EDIT_PASTE, "edit-paste",
         [](QPainter &p) {
             p.setPen(QPen(kInk, 1));
             p.setBrush(QColor(0xA0, 0x74, 0x3C));
             p.drawRect(QRectF(2.5, 1.5, 11, 13));
             p.fillRect(QRectF(5, 0, 6, 3), kInk);
             Page(p, QRectF(4.5, 4.5, 7, 8));
         }},
        {ID_FIND, "edit-find",
         [](QPainter &p) {
             p.setPen(Line(kInk, 1.5));
             p.setBrush(QColor(0xD6, 0xE9, 0xF8));
             p.drawEllipse(QRectF(1.5, 1.5, 8, 8));
             p.setPen(Line(kInk, 2.5));
             p.drawLine(QPointF(9, 9), QPointF(14, 13.5));
         }},
        {ID_MAKE_APPOINTMENT, "appointment-new",
         [](QPainter &p) {
             CalendarSheet(p, QRectF(1.5, 2.5, 13, 11));
             Check(p, kActivityGreen, QPointF(4.5, 6.5));
         }},
        {ID_REMOVE_APPOINTMENT, "appointment-missed",
         [](QPainter &p) {
             CalendarSheet(p, QRectF(1.5, 2.5, 13, 11));
             Cross(p, kCalendarRed, QRectF(5, 6.5, 6, 5));
         }},
        {ID_INTERRUPT, "media-playback-pause",
         [](QPainter &p) {
             p.fillRect(QRectF(3, 2, 3.5, 11), QColor(0xC7, 0x7C, 0x02));
             p.fillRect(QRectF(9.5, 2, 3.5, 11), QColor(0xC7, 0x7C, 0x02));
         }},
        {ID_REMOVE_INTERRUPT, "media-playback-start",
         [](QPainter &p) {
             p.setPen(Qt::NoPen);
             p.setBrush(kActivityGreen);
             const QPointF play[] = {QPointF(4, 1.5), QPointF(13.5, 7.5), QPointF(4, 13.5)};
             p.drawPolygon(play, 3);
         }},
        {ID_RELEASE, "document-send",
         [](QPainter &p) {
             p.setPen(Qt::NoPen);
             p.setBrush(kOrderBlue);
             const QPointF plane[] = {QPointF(0.5, 6.5), QPointF(15, 1), QPointF(10, 14), QPointF(7, 9)};
             p.drawPolygon(plane, 4);
             p.setPen(QPen(kPaper, 1));
             p.drawLine(QPointF(7, 9), QPointF(15, 1));
         }},
        {ID_VIEW_ORDERS_BY_ENGINEER, "view-time-schedule", [](QPainter &p) { ViewMode(p, Person, kOrderBlue); }},
        {ID_VIEW_ORDERS_BY_CONFIGURATION, "view-list-tree", [](QPainter &p) { ViewMode(p, Tree, kOrderBlue); }},
        {ID_VIEW_ACTIVITIES_BY_ENGINEER, "view-calendar-tasks",
         [](QPainter &p) { ViewMode(p, Person, kActivityGreen); }},
        {ID_VIEW_ACTIVITIES_BY_OBJECT, "object-group", [](QPainter &p) { ViewMode(p, Cube, kActivityGreen); }},
        {ID_VIEW_PLANNED_BY_CONFIGURATION, "view-process-tree",
         [](QPainter &p) { ViewMode(p, Tree, kPlannedViolet); }},
        {ID_VIEW_PLANNED_BY_OBJECT, "view-multiple-objects", [](QPainter &p) { ViewMode(p, Cube, kPlannedViolet); }},
        {ID_TIMESCALE_TODAY, "view-calendar-day",
         [](QPainter &p) {
             CalendarSheet(p, QRectF(1.5, 2.5, 13, 11));
             p.fillRect(Cell(1, 0, 2, 2), kCalendarRed);
         }},
        {ID_TIMESCALE_WEEK, "view-calendar-week",
         [](QPainter &p) {
             CalendarSheet(p, QRectF(1.5, 2.5, 13, 11));
             p.fillRect(Cell(0, 1, 4, 1), kOrderBlue);
         }},
        {ID_TIMESCALE_MONTH, "view-calendar-month",
         [](QPainter &p) {
             CalendarSheet(p, QRectF(1.5, 2.5, 13, 11));
             CalendarGrid(p, kOrderBlue);
         }},
        {ID_TIMESCALE_QUARTER, "view-calendar-timeline",
         [](QPainter &p) {
             for (int month = 0; month < 3; ++month) {
                 p.fillRect(QRectF(1 + month * 5, 3, 4, 2), kCalendarRed);
                 p.fillRect(QRectF(1 + month * 5, 6, 4, 7), kOrderBlue);
             }
         }},
        {ID_TIMESCALE_YEAR, "view-calendar",
         [](QPainter &p) {
             for (int month = 0; month < 12; ++month)
                 p.fillRect(QRectF(1 + (month % 4) * 4, 1 + (month / 4) * 5, 3, 4),
                            month == 0 ? kCalendarRed : kOrderBlue);
         }},
        {ID_TIMESCALE_CUSTOM, "view-calendar-agenda",
         [](QPainter &p) {
             CalendarSheet(p, QRectF(1.5, 2.5, 13, 11));
             Arrow(p, kCalendarRed, QPointF(6, 9.5), QPointF(12.5, 9.5));
             Arrow(p, kCalendarRed, QPointF(10, 9.5), QPointF(3.5, 9.5));
         }},
        {ID_SHOW_GANTT, "gantt-chart",
         [](QPainter &p) {
             p.fillRect(QRectF(1, 1, 7, 3), kOrderBlue);
             p.fillRect(QRectF(5, 6, 8, 3), kActivityGreen);
             p.fillRect(QRectF(9, 11, 6, 3), QColor(0xC7, 0x7C, 0x02));
         }},
        {ID_SHOW_UNASSIGNED_QUEUE, "view-list-details",
         [](QPainter &p) {
             for (int row = 0; row < 4; ++row) {
                 p.fillRect(QRectF(1, 1.5 + row * 3.5, 2.5, 2.5), row % 2 ? kActivityGreen : kOrderBlue);
                 p.fillRect(QRectF(5, 2 + row * 3.5, 10, 1.5), kInk);
             }
         }},
        {ID_VIEW_PLANNED_PROGRESS, "view-statistics",
         [](QPainter &p) {
             p.fillRect(QRectF(2, 9, 3, 5), kPlannedViolet);
             p.fillRect(QRectF(6.5, 6, 3, 8), kPlannedViolet);
             p.fillRect(QRectF(11, 2, 3, 12), kPlannedViolet);
             p.setPen(QPen(kInk, 1));
             p.drawLine(QPointF(0.5, 14.5), QPointF(15.5, 14.5));
         }},
        {ID_HELP, "help-contents",
         [](QPainter &p) {
             p.setPen(Qt::NoPen);
             p.setBrush(kOrderBlue);
             p.drawEllipse(QRectF(0.5, 0, 15, 15));
             p.setPen(Line(kPaper, 2));
             p.setBrush(Qt::NoBrush);
             QPainterPath hook;
             hook.moveTo(5.5, 5.5);
             hook.arcTo(QRectF(5.5, 3, 5, 5), 180, -270);
             hook.lineTo(8, 9.5);
             p.drawPath(hook);
             p.drawPoint(QPointF(8, 12));
         }},
    }};
    return pictures;
}

const Picture *FindPicture(int commandId)
{
    for (const Picture &picture : Pictures())
        if (picture.id == commandId)
            return &picture;
    return nullptr;
}

// Without a desktop theme (no desktop session, or a plain window manager) Qt looks in
// "hicolor" only, which holds no action icons: Breeze answers then.
void ChooseFallbackTheme()
{
    static const bool chosen = [] {
        const QString fallback = QIcon::fallbackThemeName();
        if (fallback.isEmpty() || fallback == QLatin1String("hicolor"))
            QIcon::setFallbackThemeName(QStringLiteral("breeze"));
        return true;
    }();
    (void)chosen;
}

} // namespace

QPixmap LoadToolBarButton(int commandId)
{
    QPixmap pixmap(kWidth, kHeight);
    pixmap.fill(Qt::transparent);
    const Picture *picture = FindPicture(commandId);
    if (!picture)
        return pixmap;
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    picture->draw(painter);
    painter.end();
    return pixmap;
}

QString ToolBarThemeIconName(int commandId)
{
    const Picture *picture = FindPicture(commandId);
    return picture ? QString::fromLatin1(picture->themeName) : QString();
}

QIcon LoadToolBarIcon(int commandId)
{
    const QString name = ToolBarThemeIconName(commandId);
    if (name.isEmpty())
        return QIcon();
    ChooseFallbackTheme();
    // A theme icon that cannot be drawn (an SVG theme without Qt's SVG icon engine) gives
    // an empty picture; the drawn face stands in then.
    const QIcon themed = QIcon::fromTheme(name);
    if (!themed.isNull() && !themed.pixmap(QSize(kWidth, kHeight)).isNull())
        return themed;
    return QIcon(LoadToolBarButton(commandId));
}
