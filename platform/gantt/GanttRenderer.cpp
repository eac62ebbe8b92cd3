#include "platform/gantt/GanttRenderer.h"

#include "platform/gantt/GanttBarPainter.h"
#include "platform/gantt/GanttGeometry.h"
#include "platform/gantt/GanttModel.h"
#include "platform/gantt/GanttTimeFormat.h"
#include "platform/gantt/GanttTimeScale.h"

#include <QFontMetrics>
#include <QPainter>

#include <cmath>

namespace {

const QColor gridColor(225, 225, 225);
const QColor lineColor(160, 160, 160);
// Space kept free at either side of a row-list column title.
constexpr int titleMargin = 3;
// Space kept free at either side of a timescale caption.
constexpr int captionMargin = 2;

// The room a timescale caption has in the visible part of its cell, that wide.
int captionRoom(double visibleWidth)
{
    return static_cast<int>(std::floor(visibleWidth)) - 2 * captionMargin;
}

} // namespace

void GanttRenderer::paint(QPainter &painter, const QRect &exposed, const GanttAppearance &appearance,
                          const GanttDragPreview *drag)
{
    const QRect &chart = m_geometry.chart();
    const int firstY = qMax(exposed.top(), chart.top());
    const int lastY = qMin(exposed.bottom(), chart.bottom());
    int firstRow = m_geometry.rowAtY(firstY);
    int lastRow = m_geometry.rowAtY(lastY);
    if (firstRow < 0)
        firstRow = m_model.rowCount();
    if (lastRow < 0)
        lastRow = m_model.rowCount() - 1;

    m_fontPixelSize = -1;
    m_selectionActive = appearance.selectionActive;
    if (exposed.intersects(m_geometry.corner()))
        paintCorner(painter, appearance);
    if (exposed.intersects(m_geometry.header()))
        paintTimeHeader(painter, exposed);
    if (exposed.intersects(m_geometry.rowList()))
        paintRowList(painter, exposed, firstRow, lastRow, appearance);
    if (exposed.intersects(chart))
        paintChart(painter, exposed, firstRow, lastRow, appearance, drag);
}

QFont GanttRenderer::rowListTitleFont(const GanttAppearance &appearance)
{
    QFont font(appearance.rowFontName);
    font.setPixelSize(12);
    font.setBold(true);
    return font;
}

int GanttRenderer::rowListTitleRoom(int columnWidth)
{
    return qMax(0, columnWidth - 2 * titleMargin);
}

void GanttRenderer::paintCorner(QPainter &painter, const GanttAppearance &appearance)
{
    const QRect &corner = m_geometry.corner();
    painter.fillRect(corner, GanttBarPainter::toColor(appearance.headerColor));
    painter.setClipRect(corner);
    painter.setFont(rowListTitleFont(appearance));
    painter.setPen(Qt::black);
    int x = corner.left();
    for (int column = 0; column < GanttModel::rowColumnCount; ++column) {
        const GanttRowColumn &c = m_model.rowColumn(column);
        if (!c.visible || c.width <= 0)
            continue;
        // A title stands in the part of its column the row list shows.
        const QRect cell = QRect(x, corner.top(), c.width, corner.height()) & corner;
        if (cell.isEmpty())
            break;
        painter.drawText(cell.adjusted(titleMargin, 1, -titleMargin, -1), Qt::AlignCenter | Qt::TextWordWrap, c.title);
        painter.setPen(lineColor);
        painter.drawLine(cell.right(), cell.top(), cell.right(), cell.bottom());
        painter.setPen(Qt::black);
        x += c.width;
    }
    painter.setPen(lineColor);
    painter.drawLine(corner.left(), corner.bottom(), corner.right(), corner.bottom());
    painter.setClipping(false);
}

GanttLabelContext GanttRenderer::labelContext() const
{
    GanttLabelContext context;
    context.weekFormat = m_scale.weekFormat();
    context.weeks = m_scale.weeks();
    // The counting labels count from the unit that holds the chart's first date and down to
    // the one that holds its last; without them from the first visible date a caller set and
    // to the end of the period shown from there. Scrolling changes neither.
    const GanttTime setStart = m_scale.lastSetStart();
    context.countFrom = m_scale.minDate().value_or(setStart);
    const qint64 units = static_cast<qint64>(m_scale.ticks()) * m_scale.count();
    context.countTo = m_scale.maxDate().value_or(GanttTimeMath::addUnits(setStart, m_scale.minorUnit(), units) - 1);
    return context;
}

GanttHeaderCells GanttRenderer::headerCells() const
{
    GanttHeaderCells cells;
    // A cell reaches from the pixel its unit begins on (its left line) to the pixel the next
    // unit begins on (its right line, drawn on its last pixel): the lines stand on the
    // pixels of the chart's column lines, which read the times they stand for.
    const auto cellLeft = [this](GanttTime time) { return static_cast<double>(m_geometry.xForTime(time)); };
    const auto cellRight = [this](GanttTime time) { return static_cast<double>(m_geometry.xForTime(time) + 1); };
    const GanttTime end = m_scale.end();
    const GanttLabelContext labels = labelContext();

    // Major band: one cell per major unit that meets the visible period.
    GanttTime t = GanttTimeMath::floorToUnit(m_scale.start(), m_scale.majorUnit(), m_scale.weekStartDay());
    for (int guard = 0; t < end && guard < 2000; ++guard) {
        const GanttTime next = GanttTimeMath::addUnits(t, m_scale.majorUnit(), 1);
        cells.major.push_back({t, cellLeft(t), cellRight(next),
                               GanttTimeFormat::unitLabel(m_scale.majorUnit(), m_scale.majorFormat(), t, labels)});
        t = next;
    }

    // Minor band: one cell per column, the whole column even where the view shows it in part,
    // named by the time it begins at.
    const int columns = m_scale.visibleColumns();
    for (int column = 0; column < columns; ++column) {
        const GanttTime from = m_scale.gridStart(m_scale.columnStart(column));
        cells.minor.push_back({from, cellLeft(from), cellRight(m_scale.columnStart(column + 1)),
                               GanttTimeFormat::unitLabel(m_scale.minorUnit(), m_scale.minorFormat(), from, labels)});
    }
    return cells;
}

QFont GanttRenderer::timeHeaderFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(12);
    return font;
}

void GanttRenderer::paintTimeHeader(QPainter &painter, const QRect &exposed)
{
    const QRect &header = m_geometry.header();
    painter.fillRect(header & exposed, GanttBarPainter::toColor(m_scale.color()));
    painter.setClipRect(header & exposed);
    const QFont font = timeHeaderFont();
    painter.setFont(font);
    const int middle = header.top() + header.height() / 2;
    const GanttHeaderCells cells = headerCells();

    // Each band's captions inside the visible part of their cells, whole or not at all: a
    // cell the view shows in part shows its caption there when it fits, and a caption wider
    // than its cell is left out rather than cut to a text that names something else.
    const QRectF visible = QRectF(header & exposed);
    const QFontMetrics metrics(font);
    const auto paintCell = [&](const GanttHeaderCell &cell, double top, double bottom) {
        const double x0 = qMax<double>(header.left(), cell.left);
        const double x1 = qMin<double>(header.right() + 1, cell.right);
        if (x1 <= x0 || x1 < exposed.left() || x0 > exposed.right() + 1)
            return;
        const QRectF room(x0, top, x1 - x0, bottom - top);
        if (metrics.horizontalAdvance(cell.caption) <= captionRoom(room.width())) {
            painter.setClipRect(room & visible);
            painter.setPen(Qt::black);
            painter.drawText(room, Qt::AlignCenter | Qt::TextSingleLine, cell.caption);
            painter.setClipRect(visible);
        }
        if (cell.right <= header.right() + 1) {
            painter.setPen(lineColor);
            painter.drawLine(QPointF(cell.right - 0.5, top), QPointF(cell.right - 0.5, bottom));
        }
    };
    painter.setPen(lineColor);
    painter.drawLine(header.left(), middle, header.right(), middle);
    for (const GanttHeaderCell &cell : cells.major)
        paintCell(cell, header.top(), middle);
    for (const GanttHeaderCell &cell : cells.minor)
        paintCell(cell, middle, header.bottom());
    painter.setPen(lineColor);
    painter.drawLine(header.left(), header.bottom(), header.right(), header.bottom());
    painter.setClipping(false);
}

void GanttRenderer::paintRowList(QPainter &painter, const QRect &exposed, int firstRow, int lastRow,
                                 const GanttAppearance &appearance)
{
    const QRect area = m_geometry.rowList() & exposed;
    // The rows fill their own part; the row area's colour shows only below the last row.
    const int rowsBottom = lastRow >= firstRow
                               ? static_cast<int>(m_geometry.rowTop(lastRow) + m_geometry.rowHeight(lastRow))
                               : area.top();
    if (rowsBottom <= area.bottom())
        painter.fillRect(QRect(area.left(), rowsBottom, area.width(), area.bottom() + 1 - rowsBottom),
                         GanttBarPainter::toColor(appearance.viewColor));
    painter.setClipRect(area);
    QFont font;
    QString family;
    int pointSize = -1;
    bool bold = false;
    bool italic = false;
    for (int row = firstRow; row <= lastRow; ++row) {
        const GanttRow &r = m_model.row(row);
        const QRect rowRect(m_geometry.rowList().left(), static_cast<int>(m_geometry.rowTop(row)),
                            m_geometry.rowList().width(), static_cast<int>(m_geometry.rowHeight(row)));
        painter.fillRect(rowRect, GanttBarPainter::toColor(r.rowColor));
        // The text keeps its size when the row grows: line height times percentage is constant.
        const int size = qMax(4, r.lineHeight * r.fontSize / 200);
        const QString &name = r.fontName.isEmpty() ? appearance.rowFontName : r.fontName;
        if (size != pointSize || name != family || r.bold != bold || r.italic != italic) {
            font = QFont(name, size, r.bold ? QFont::Bold : QFont::Normal, r.italic);
            painter.setFont(font);
            pointSize = size;
            family = name;
            bold = r.bold;
            italic = r.italic;
        }
        painter.setPen(GanttBarPainter::toColor(r.fontColor));
        double x = m_geometry.rowList().left();
        for (int column = 0; column < GanttModel::rowColumnCount; ++column) {
            const GanttRowColumn &c = m_model.rowColumn(column);
            if (!c.visible || c.width <= 0)
                continue;
            const QString text = column == 0 ? QString::number(row) : column == 1 ? r.name : r.user[column - 2];
            if (!text.isEmpty())
                m_texts.draw(painter, QRectF(x + 3, rowRect.top(), c.width - 6, rowRect.height()), text);
            x += c.width;
        }
        painter.fillRect(QRect(rowRect.left(), rowRect.bottom(), rowRect.width(), 1), gridColor);
    }
    painter.setPen(lineColor);
    double x = m_geometry.rowList().left();
    for (int column = 0; column < GanttModel::rowColumnCount; ++column) {
        const GanttRowColumn &c = m_model.rowColumn(column);
        if (!c.visible || c.width <= 0)
            continue;
        x += c.width;
        painter.drawLine(QPointF(x - 0.5, area.top()), QPointF(x - 0.5, area.bottom() + 1));
    }
    painter.setClipping(false);
}

void GanttRenderer::paintChart(QPainter &painter, const QRect &exposed, int firstRow, int lastRow,
                               const GanttAppearance &appearance, const GanttDragPreview *drag)
{
    const QRect area = m_geometry.chart() & exposed;
    painter.fillRect(area, Qt::white);
    painter.setClipRect(area);

    const GanttTime from = m_geometry.timeForX(area.left()) - 1;
    const GanttTime to = m_geometry.timeForX(area.right() + 1) + 1;

    // The pixel column a time belongs to, kept to the exposed area and one past it.
    const auto xIn = [&](GanttTime time) {
        return static_cast<int>(qBound(qint64(area.left()), m_geometry.xForTime(time), qint64(area.right() + 1)));
    };

    // Outside the chart's date range: dark up to the pixel of the minimum, and from the
    // pixel of the first second past the maximum on.
    const QColor nonWork = GanttBarPainter::toColor(appearance.nonWorkColor);
    if (const auto min = m_scale.minDate(); min && *min > from)
        painter.fillRect(QRect(area.left(), area.top(), xIn(*min) - area.left(), area.height()), nonWork);
    if (const auto past = m_scale.pastMaximum(); past && *past < to) {
        const int x = xIn(*past);
        painter.fillRect(QRect(x, area.top(), area.right() + 1 - x, area.height()), nonWork);
    }

    // Calendar blocks behind everything else.
    for (int row = firstRow; row <= lastRow; ++row) {
        const double top = m_geometry.rowTop(row);
        const double height = m_geometry.rowHeight(row);
        m_model.forEachCalendarBlockInSpan(row, from, to, [&](const GanttCalendarBlock &block) {
            const int x0 = xIn(block.start);
            const int x1 = xIn(block.end);
            if (x1 > x0)
                painter.fillRect(QRect(x0, static_cast<int>(top), x1 - x0, static_cast<int>(height)),
                                 GanttBarPainter::toColor(block.color));
        });
    }

    // Column lines on the first pixel of each column that begins in view (none where the
    // view cuts a column), then row lines.
    const int columns = m_scale.visibleColumns();
    for (int column = 1; column <= columns; ++column) {
        const GanttTime boundary = m_scale.columnStart(column);
        if (boundary >= m_scale.end())
            break;
        const qint64 x = m_geometry.xForTime(boundary);
        if (x < area.left() || x > area.right())
            continue;
        painter.fillRect(QRect(static_cast<int>(x), area.top(), 1, area.height()), gridColor);
    }
    for (int row = firstRow; row <= lastRow; ++row) {
        const int y = static_cast<int>(m_geometry.rowTop(row) + m_geometry.rowHeight(row)) - 1;
        painter.fillRect(QRect(area.left(), y, area.width(), 1), gridColor);
    }

    // Bars, in index order so that the last one lies on top.
    for (int row = firstRow; row <= lastRow; ++row) {
        m_model.barsInSpan(row, from, to, m_bars);
        for (int bar : m_bars) {
            if (drag && bar == drag->bar)
                continue;
            paintBar(painter, bar, m_geometry.barRect(bar), row);
        }
    }
    if (drag && m_model.isBar(drag->bar) && m_model.isRow(drag->row)) {
        const QRectF rect = m_geometry.barRect(drag->bar, drag->row, drag->start, drag->end);
        if (rect.intersects(area)) {
            paintBar(painter, drag->bar, rect, drag->row);
            GanttBarPainter::paintGhost(painter, rect);
        }
    }
    painter.setClipping(false);
}

void GanttRenderer::useBarFont(QPainter &painter, const QString &family, int pixelSize)
{
    if (pixelSize == m_fontPixelSize && family == m_fontFamily)
        return;
    m_font = QFont(family);
    m_font.setPixelSize(pixelSize);
    painter.setFont(m_font);
    m_fontFamily = family;
    m_fontPixelSize = pixelSize;
}

void GanttRenderer::paintBar(QPainter &painter, int bar, const QRectF &rect, int row)
{
    const GanttStyle &style = m_model.drawingStyle(m_model.bar(bar));
    const QString *label = &style.label;
    if (!label->isEmpty() && rect.width() > 16 && rect.height() >= 8) {
        const int pixelSize = qBound(7, static_cast<int>(rect.height() * 0.75) * style.fontSize / 100, 13);
        useBarFont(painter, style.fontName.isEmpty() ? QStringLiteral("Arial") : style.fontName, pixelSize);
    }
    GanttBarPainter::paint(painter, rect, m_geometry.rowTop(row), m_geometry.rowHeight(row), style, *label, m_texts,
                           m_selectionActive);
}
