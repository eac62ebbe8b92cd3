#include "platform/gantt/GanttControl.h"

#include "platform/gantt/GanttBarPainter.h"
#include "platform/gantt/GanttCallError.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QThread>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

constexpr int headerHeight = 40;
constexpr int rowBorderGrip = 3;

int buttonCode(Qt::MouseButtons buttons)
{
    int code = 0;
    if (buttons & Qt::LeftButton)
        code |= 1;
    if (buttons & Qt::RightButton)
        code |= 2;
    if (buttons & Qt::MiddleButton)
        code |= 4;
    return code;
}

int shiftCode(Qt::KeyboardModifiers modifiers)
{
    int code = 0;
    if (modifiers & Qt::ShiftModifier)
        code |= 1;
    if (modifiers & Qt::ControlModifier)
        code |= 2;
    if (modifiers & Qt::AltModifier)
        code |= 4;
    return code;
}

} // namespace

GanttControl::GanttControl(QWidget *parent)
    : QWidget(parent)
    , m_rows(m_model)
    , m_geometry(m_model, m_rows, m_scale)
    , m_renderer(m_model, m_scale, m_geometry)
    , m_hScroll(new QScrollBar(Qt::Horizontal, this))
    , m_vScroll(new QScrollBar(Qt::Vertical, this))
    , m_fonts{QStringLiteral("Arial")}
{
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    // The scroll bars cover their area completely; without this Qt repaints the chart
    // beneath them a second time whenever they are redrawn on their own.
    m_hScroll->setAttribute(Qt::WA_OpaquePaintEvent);
    m_vScroll->setAttribute(Qt::WA_OpaquePaintEvent);
    m_model.setChangeListener([this](GanttModel::Change change) { onModelChanged(change); });
    m_model.setBarsRemovedListener([this](int first, int count, bool shifted) { onBarsRemoved(first, count, shifted); });
    connect(m_hScroll, &QScrollBar::valueChanged, this, &GanttControl::onHorizontalScroll);
    connect(m_vScroll, &QScrollBar::valueChanged, this, &GanttControl::onVerticalScroll);
}

GanttControl::~GanttControl() = default;

void GanttControl::checkThread() const
{
    Q_ASSERT_X(QThread::currentThread() == thread(), "GanttControl",
               "the Gantt control was called from a thread other than its own");
}

GanttModel &GanttControl::model()
{
    checkThread();
    return m_model;
}

void GanttControl::onModelChanged(GanttModel::Change change)
{
    ++m_modelGeneration;
    if (change == GanttModel::Change::Layout) {
        ++m_rowsGeneration;
        m_rows.invalidate();
        m_layoutDirty = true;
    }
    if (m_autoRedraw)
        tellChangedBarRows();
    requestRepaint();
}

void GanttControl::tellChangedBarRows()
{
    // What the handler changes is told to nobody: its own changes touch no bar.
    if (m_tellingBarRows || !m_barRowsHandler || !m_model.hasRowsWithChangedBars())
        return;
    m_tellingBarRows = true;
    try {
        m_barRowsHandler(m_model.takeRowsWithChangedBars());
    } catch (...) {
        m_tellingBarRows = false;
        throw;
    }
    m_tellingBarRows = false;
}

void GanttControl::onBarsRemoved(int first, int count, bool shifted)
{
    // A handler of the drag's events or a timer may take bars off while the planner drags
    // one: the drag follows its bar to its new index, and ends quietly when the bar goes.
    auto follow = [&](int &bar) {
        if (bar < first)
            return true;
        if (bar < first + count)
            return false;
        if (shifted)
            bar -= count;
        return true;
    };
    if (m_keyBar >= 0 && !follow(m_keyBar))
        m_keyBar = -1;
    if (m_pressedBar >= 0 && !follow(m_pressedBar))
        m_pressedBar = -1;
    if (m_gesture == Gesture::None || m_gesture == Gesture::ResizingRow)
        return;
    const bool pressedKept = follow(m_pressBar);
    const bool dragKept = m_drag.bar < 0 || follow(m_drag.bar);
    if (pressedKept && dragKept)
        return;
    m_gesture = Gesture::None;
    m_pressBar = -1;
    m_drag = GanttDragPreview{};
}

void GanttControl::appearanceChanged()
{
    checkThread();
    ++m_viewGeneration;
    requestRepaint();
}

void GanttControl::setSelectionActive(bool active)
{
    checkThread();
    if (m_appearance.selectionActive == active)
        return;
    m_appearance.selectionActive = active;
    // Only the chart's picture shows the mark.
    ++m_modelGeneration;
    requestRepaint();
}

void GanttControl::scaleChanged()
{
    checkThread();
    ++m_viewGeneration;
    m_layoutDirty = true;
    requestRepaint();
}

void GanttControl::setScaleStart(GanttTime start)
{
    checkThread();
    m_scale.setStart(start);
    scaleChanged();
}

void GanttControl::setAutoRedraw(bool on)
{
    checkThread();
    if (on == m_autoRedraw)
        return;
    m_autoRedraw = on;
    if (!on)
        return;
    tellChangedBarRows();
    m_layoutDirty = true;
    ensureLayout();
    update(); // one repaint for everything that changed meanwhile
}

void GanttControl::requestRepaint()
{
    if (m_autoRedraw)
        update();
}

int GanttControl::fontIndex(const QString &name)
{
    checkThread();
    for (int index = 0; index < m_fonts.size(); ++index) {
        if (m_fonts.at(index).compare(name, Qt::CaseInsensitive) == 0)
            return index;
    }
    m_fonts.append(name);
    return static_cast<int>(m_fonts.size()) - 1;
}

QString GanttControl::fontName(int index) const
{
    if (index < 0 || index >= m_fonts.size())
        throw GanttCallError("font index " + std::to_string(index) + " is out of range");
    return m_fonts.at(index);
}

// Layout ------------------------------------------------------------------------------

void GanttControl::ensureLayout() const
{
    if (!m_layoutDirty && m_layoutSize == size())
        return;
    auto *self = const_cast<GanttControl *>(this);
    self->m_layoutDirty = false;
    self->m_layoutSize = size();
    int rowListWidth = 0;
    for (int column = 0; column < GanttModel::rowColumnCount; ++column) {
        const GanttRowColumn &c = m_model.rowColumn(column);
        if (c.visible)
            rowListWidth += qMax(0, c.width);
    }
    // The chart is the working area: a row list wider than half the control shows its left
    // part, so that the timescale's columns keep room for their captions in a window that is
    // not maximised.
    rowListWidth = qMin(rowListWidth, width() / 2);
    const int sbWidth = m_vScroll->sizeHint().width();
    const int sbHeight = m_hScroll->sizeHint().height();
    const int chartWidth = qMax(1, width() - rowListWidth - sbWidth);
    const int chartHeight = qMax(1, height() - headerHeight - sbHeight);
    self->m_geometry.setAreas(QRect(0, 0, rowListWidth, headerHeight),
                              QRect(rowListWidth, 0, chartWidth, headerHeight),
                              QRect(0, headerHeight, rowListWidth, chartHeight),
                              QRect(rowListWidth, headerHeight, chartWidth, chartHeight));
    self->m_scrollY = qBound(0, m_scrollY, qMax(0, m_rows.totalHeight() - chartHeight));
    self->m_geometry.setScrollY(m_scrollY);
    if (!m_autoRedraw) {
        // The scroll bars follow when redraw is switched on again.
        self->m_layoutDirty = true;
        return;
    }
    m_hScroll->setGeometry(rowListWidth, headerHeight + chartHeight, chartWidth, sbHeight);
    m_vScroll->setGeometry(rowListWidth + chartWidth, headerHeight, sbWidth, chartHeight);
    self->syncScrollBars();
}

void GanttControl::syncScrollBars()
{
    m_syncing = true;
    const int chartHeight = m_geometry.chart().height();
    const int maxY = qMax(0, m_rows.totalHeight() - chartHeight);
    m_vScroll->setRange(0, maxY);
    m_vScroll->setPageStep(chartHeight);
    m_vScroll->setSingleStep(GanttRowLayout::pixelsForUnits(20));
    m_scrollY = qBound(0, m_scrollY, maxY);
    m_vScroll->setValue(m_scrollY);
    m_geometry.setScrollY(m_scrollY);

    m_hScroll->setRange(0, m_scale.scrollMaximum());
    m_hScroll->setPageStep(m_scale.ticks());
    m_hScroll->setSingleStep(1);
    m_hScroll->setValue(m_scale.scrollPosition());
    m_lastHPosition = m_hScroll->value();
    m_syncing = false;
}

void GanttControl::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_layoutDirty = true;
    ensureLayout();
}

QRect GanttControl::chartArea() const
{
    ensureLayout();
    return m_geometry.chart();
}

// Scrolling ---------------------------------------------------------------------------

void GanttControl::onVerticalScroll(int value)
{
    if (m_syncing)
        return;
    m_scrollY = value;
    m_geometry.setScrollY(value);
    requestRepaint();
}

void GanttControl::onHorizontalScroll(int value)
{
    if (m_syncing)
        return;
    const int delta = value - m_lastHPosition;
    const GanttTime before = m_scale.start();
    if (std::abs(delta) == 1 || std::abs(delta) == m_scale.ticks())
        m_scale.scrollColumns(delta);
    else
        m_scale.setScrollPosition(value);
    syncScrollBars();
    requestRepaint();
    if (m_scale.start() != before) {
        const GanttTime start = m_scale.start();
        const int code = std::abs(delta) == 1 ? (delta < 0 ? 0 : 1)
            : std::abs(delta) == m_scale.ticks() ? (delta < 0 ? 2 : 3)
                                                 : 4;
        raise([&] { emit timescaleScrolled(start, delta, code); });
    }
}

void GanttControl::userScrollColumns(int columns)
{
    if (!m_scale.scrollColumns(columns))
        return;
    syncScrollBars();
    requestRepaint();
    const GanttTime start = m_scale.start();
    const int code = columns < 0 ? 0 : 1;
    raise([&] { emit timescaleScrolled(start, columns, code); });
}

void GanttControl::setTopRow(int row)
{
    checkThread();
    if (!m_model.isRow(row))
        throw GanttCallError("row " + std::to_string(row) + " is out of range");
    ensureLayout();
    m_scrollY = qBound(0, m_rows.rowTop(row), qMax(0, m_rows.totalHeight() - m_geometry.chart().height()));
    m_geometry.setScrollY(m_scrollY);
    if (m_autoRedraw)
        syncScrollBars();
    requestRepaint();
}

int GanttControl::topRow() const
{
    ensureLayout();
    return m_rows.rowAt(m_scrollY);
}

// Hit tests ---------------------------------------------------------------------------

int GanttControl::barAtPoint(const QPoint &point) const
{
    checkThread();
    ensureLayout();
    return m_geometry.barAt(point);
}

int GanttControl::rowAtPoint(const QPoint &point) const
{
    checkThread();
    ensureLayout();
    if (!m_geometry.chart().contains(point) && !m_geometry.rowList().contains(point))
        return -1;
    return m_geometry.rowAtY(point.y());
}

std::optional<GanttTime> GanttControl::dateAtPoint(const QPoint &point) const
{
    checkThread();
    ensureLayout();
    if (!m_geometry.chart().contains(point))
        return std::nullopt;
    return m_geometry.timeForX(point.x());
}

QRectF GanttControl::barRectangle(int bar) const
{
    ensureLayout();
    return m_geometry.barRect(bar);
}

// Painting ----------------------------------------------------------------------------

void GanttControl::paintLayers(QPainter &painter, const QRect &exposed)
{
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const auto paintArea = [this](QPainter &p, const QRect &area) { m_renderer.paint(p, area, m_appearance, nullptr); };
    const qint64 start = m_scale.start();
    // While redraw is off a repaint the system asks for shows the chart as it was.
    const bool frozen = !m_autoRedraw;
    m_leftLayer.draw(painter, m_geometry.corner().united(m_geometry.rowList()), exposed,
                     {m_rowsGeneration, m_viewGeneration, m_scrollY}, ratio, frozen, paintArea);
    m_headerLayer.draw(painter, m_geometry.header(), exposed, {m_rowsGeneration, m_viewGeneration, start}, ratio,
                       frozen, paintArea);
    if (m_drag.bar >= 0) {
        // A bar on the move: drawn live over the chart.
        m_renderer.paint(painter, m_geometry.chart() & exposed, m_appearance, &m_drag);
        return;
    }
    m_chartLayer.draw(painter, m_geometry.chart(), exposed, {m_modelGeneration, m_viewGeneration, m_scrollY, start},
                      ratio, frozen, paintArea);
}

void GanttControl::paintEvent(QPaintEvent *event)
{
    ensureLayout();
    QPainter painter(this);
    paintLayers(painter, event->rect());
    // Below the row list, beside the horizontal scroll bar, and the corner under the
    // vertical scroll bar's end: nobody else paints there.
    const QRect &chart = m_geometry.chart();
    for (const QRect &gap : {QRect(0, chart.bottom() + 1, chart.left(), height()),
                             QRect(chart.right() + 1, chart.bottom() + 1, width(), height())}) {
        if (gap.intersects(event->rect()))
            painter.fillRect(gap, palette().window());
    }
    const QRect headerGap(m_geometry.header().right() + 1, 0, width(), m_geometry.header().height());
    if (headerGap.intersects(event->rect()))
        painter.fillRect(headerGap, GanttBarPainter::toColor(m_scale.color()));
}

GanttHeaderCells GanttControl::timeHeaderCells() const
{
    ensureLayout();
    return m_renderer.headerCells();
}

void GanttControl::paintTo(QPainter &painter)
{
    ensureLayout();
    paintLayers(painter, rect());
}

void GanttControl::invalidateLayers()
{
    m_leftLayer.invalidate();
    m_headerLayer.invalidate();
    m_chartLayer.invalidate();
}

// Events to the outside ---------------------------------------------------------------

void GanttControl::raise(const std::function<void()> &emitter)
{
    ++m_handlerDepth;
    try {
        emitter();
    } catch (const std::exception &error) {
        qWarning("Gantt control: an event handler failed: %s", error.what());
    } catch (...) {
        qWarning("Gantt control: an event handler failed");
    }
    --m_handlerDepth;
}

void GanttControl::postAfterMove(Drag drag, int bar)
{
    // After the mouse-up, from the event loop, and never inside another handler.
    QTimer::singleShot(0, this, [this, drag, bar] {
        if (m_handlerDepth > 0) {
            QTimer::singleShot(10, this, [this, drag, bar] { postAfterMove(drag, bar); });
            return;
        }
        raise([&] { emit afterMove(drag, bar); });
    });
}

// Mouse -------------------------------------------------------------------------------

int GanttControl::rowBorderAt(const QPoint &point) const
{
    if (!m_geometry.rowList().contains(point))
        return -1;
    const int row = m_geometry.rowAtY(point.y() + rowBorderGrip);
    const int above = m_geometry.rowAtY(point.y() - rowBorderGrip);
    if (row >= 0 && above >= 0 && row != above)
        return above;
    // The last row's lower border.
    const int last = m_model.rowCount() - 1;
    if (last >= 0 && row < 0 && above == last)
        return last;
    return -1;
}

int GanttControl::rowListColumnAt(int x) const
{
    int left = m_geometry.rowList().left();
    for (int column = 0; column < GanttModel::rowColumnCount; ++column) {
        const GanttRowColumn &c = m_model.rowColumn(column);
        if (!c.visible)
            continue;
        if (x >= left && x < left + c.width)
            return column;
        left += c.width;
    }
    return -1;
}

GanttTime GanttControl::snapped(GanttTime time) const
{
    if (m_snapMinutes <= 0)
        return time;
    const GanttTime step = static_cast<GanttTime>(m_snapMinutes) * 60;
    return GanttTimeMath::floorDiv(time + step / 2, step) * step;
}

void GanttControl::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    m_pressedBar = -1;
    if (m_handlerDepth > 0 || m_gesture != Gesture::None)
        return;
    ensureLayout();
    const QPoint p = event->position().toPoint();
    const int button = buttonCode(event->button());
    const int shift = shiftCode(event->modifiers());
    // The bar under the pointer is the one pressed, also when the handler then changes the
    // chart: a snap of its start lays the row's lanes out again and may put another bar
    // under the pointer. Only when the handler took the bar off is the point looked at again.
    m_pressedBar = m_geometry.chart().contains(p) ? m_geometry.barAt(p) : -1;
    raise([&] { emit mouseDown(button, shift, p.x(), p.y()); });

    ensureLayout();
    const bool left = event->button() == Qt::LeftButton;
    const Click click = left ? Click::Left : Click::Right;
    if (m_geometry.chart().contains(p)) {
        const int bar = m_pressedBar >= 0 ? m_pressedBar : m_geometry.barAt(p);
        m_pressedBar = bar;
        if (bar < 0) {
            const int row = m_geometry.rowAtY(p.y());
            const GanttTime date = m_geometry.timeForX(p.x());
            raise([&] { emit chartClicked(click, date, row, button); });
            return;
        }
        m_keyBar = bar;
        raise([&] { emit barSelected(click, bar); });
        if (!left || shift != 0 || !m_model.isBar(bar))
            return;
        const GanttBar &b = m_model.bar(bar);
        const GanttStyle &style = m_model.drawingStyle(b);
        if (style.barType == GanttFixed || !m_model.isRow(b.row) || !b.hasDates())
            return;
        const auto part = GanttBarPainter::partAt(m_geometry.barRect(bar), p, style.barType);
        m_gesture = Gesture::Pressed;
        m_pressPoint = p;
        m_pressBar = bar;
        m_pressPart = part == GanttBarPainter::Part::StartEdge ? 1 : part == GanttBarPainter::Part::EndEdge ? 2 : 0;
        return;
    }
    if (m_geometry.rowList().contains(p)) {
        const int border = rowBorderAt(p);
        if (left && border >= 0) {
            m_gesture = Gesture::ResizingRow;
            m_dragRow = border;
            return;
        }
        const int row = m_geometry.rowAtY(p.y());
        if (row >= 0) {
            const int column = rowListColumnAt(p.x());
            raise([&] { emit rowClicked(click, row, column); });
        }
    }
}

void GanttControl::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    const QPoint p = event->position().toPoint();
    raise([&] { emit mouseMove(buttonCode(event->buttons()), shiftCode(event->modifiers()), p.x(), p.y()); });
    if (m_handlerDepth > 0)
        return;
    ensureLayout();
    switch (m_gesture) {
    case Gesture::None: {
        Qt::CursorShape shape = Qt::ArrowCursor;
        if (rowBorderAt(p) >= 0) {
            shape = Qt::SplitVCursor;
        } else if (const int bar = m_geometry.barAt(p); bar >= 0) {
            const auto part = GanttBarPainter::partAt(m_geometry.barRect(bar), p,
                                                      m_model.drawingStyle(m_model.bar(bar)).barType);
            if (part == GanttBarPainter::Part::StartEdge || part == GanttBarPainter::Part::EndEdge)
                shape = Qt::SizeHorCursor;
        }
        setCursor(shape);
        return;
    }
    case Gesture::Pressed: {
        if ((p - m_pressPoint).manhattanLength() < QApplication::startDragDistance())
            return;
        const int bar = m_pressBar;
        if (!m_model.isBar(bar) || !m_model.isRow(m_model.bar(bar).row)) {
            m_gesture = Gesture::None;
            return;
        }
        const GanttBar &b = m_model.bar(bar);
        m_gesture = m_pressPart == 1 ? Gesture::StretchStart : m_pressPart == 2 ? Gesture::StretchEnd : Gesture::Moving;
        m_dragOriginStart = b.start;
        m_dragOriginEnd = b.end;
        m_drag = GanttDragPreview{bar, b.row, b.start, b.end};
        const int row = b.row;
        raise([&] { emit moveBegins(bar, row, 0); });
        if (m_gesture == Gesture::None) {
            // The handler took the bar off.
            requestRepaint();
            return;
        }
        updateDrag(p);
        return;
    }
    case Gesture::Moving:
    case Gesture::StretchStart:
    case Gesture::StretchEnd:
        updateDrag(p);
        return;
    case Gesture::ResizingRow: {
        if (!m_model.isRow(m_dragRow))
            return;
        const int top = static_cast<int>(m_geometry.rowTop(m_dragRow));
        const int pixels = qMax(6, p.y() - top);
        m_model.setRowLineHeight(m_dragRow, qMax(4, GanttRowLayout::unitsForPixels(pixels)));
        return;
    }
    }
}

void GanttControl::updateDrag(const QPoint &point)
{
    // A dragged edge moves by the pixels the mouse went, from the pixel it is drawn on, and
    // takes the time of the pixel it lands on: the time a drop there reads. Back where it
    // began it keeps its own time.
    const int dx = point.x() - m_pressPoint.x();
    const auto moved = [&](GanttTime time) {
        return dx == 0 ? time : m_geometry.timeForX(m_geometry.xForTime(time) + dx);
    };
    const GanttDragPreview before = m_drag;
    switch (m_gesture) {
    case Gesture::Moving: {
        const GanttTime length = m_dragOriginEnd - m_dragOriginStart;
        m_drag.start = snapped(moved(m_dragOriginStart));
        m_drag.end = m_drag.start + length;
        const int row = m_geometry.rowAtY(qBound(m_geometry.chart().top(), point.y(), m_geometry.chart().bottom()));
        if (row >= 0)
            m_drag.row = row;
        break;
    }
    case Gesture::StretchStart:
        m_drag.start = qMin(snapped(moved(m_dragOriginStart)), m_drag.end);
        if (m_drag.start != before.start) {
            const int bar = m_drag.bar;
            const GanttTime date = m_drag.start;
            raise([&] { emit stretching(Edge::Start, bar, date); });
        }
        break;
    case Gesture::StretchEnd:
        m_drag.end = qMax(snapped(moved(m_dragOriginEnd)), m_drag.start);
        if (m_drag.end != before.end) {
            const int bar = m_drag.bar;
            const GanttTime date = m_drag.end;
            raise([&] { emit stretching(Edge::End, bar, date); });
        }
        break;
    default:
        return;
    }
    requestRepaint();
}

void GanttControl::finishDrag(QMouseEvent *event)
{
    const GanttDragPreview done = m_drag;
    const bool stretched = m_gesture != Gesture::Moving;
    // Leave the drag state before anyone hears of the end of the move.
    m_gesture = Gesture::None;
    m_drag = GanttDragPreview{};
    if (m_model.isBar(done.bar) && m_model.isRow(done.row))
        m_model.placeBar(done.bar, done.row, done.start, done.end);
    requestRepaint();
    const QPoint p = event->position().toPoint();
    const int button = buttonCode(event->button());
    const int shift = shiftCode(event->modifiers());
    raise([&] { emit moveEnded(done.bar); });
    raise([&] { emit mouseUp(button, shift, p.x(), p.y()); });
    postAfterMove(stretched ? Drag::Stretched : Drag::Moved, done.bar);
}

void GanttControl::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    const QPoint p = event->position().toPoint();
    const int button = buttonCode(event->button());
    const int shift = shiftCode(event->modifiers());
    switch (m_gesture) {
    case Gesture::Moving:
    case Gesture::StretchStart:
    case Gesture::StretchEnd:
        finishDrag(event);
        return;
    case Gesture::ResizingRow: {
        m_gesture = Gesture::None;
        if (m_model.isRow(m_dragRow)) {
            const int row = m_dragRow;
            const int height = m_model.row(row).lineHeight;
            raise([&] { emit rowHeightChanged(row, height); });
        }
        break;
    }
    default:
        m_gesture = Gesture::None;
        break;
    }
    raise([&] { emit mouseUp(button, shift, p.x(), p.y()); });
}

void GanttControl::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
    if (m_handlerDepth > 0)
        return;
    // The second press of the double click came just before and raised the mouse-down; the
    // double click is on the bar that press went down on, wherever its handler put the lanes.
    if (event->button() != Qt::LeftButton)
        return;
    ensureLayout();
    const QPoint p = event->position().toPoint();
    if (m_geometry.chart().contains(p)) {
        const int bar = m_pressedBar >= 0 ? m_pressedBar : m_geometry.barAt(p);
        if (bar >= 0)
            raise([&] { emit barActivated(bar); });
        return;
    }
    if (m_geometry.rowList().contains(p)) {
        const int row = m_geometry.rowAtY(p.y());
        if (row >= 0) {
            const int column = rowListColumnAt(p.x());
            raise([&] { emit rowHeaderActivated(row, column); });
        }
    }
}

void GanttControl::wheelEvent(QWheelEvent *event)
{
    event->accept();
    if (m_handlerDepth > 0 || m_gesture != Gesture::None)
        return;
    const QPoint delta = event->angleDelta();
    const bool horizontal = delta.x() != 0 || (event->modifiers() & Qt::ShiftModifier);
    const int notches = (horizontal ? (delta.x() != 0 ? delta.x() : delta.y()) : delta.y()) / 120;
    if (notches == 0)
        return;
    if (horizontal) {
        // One scroll step per notch, each reported on its own.
        for (int i = 0; i < std::abs(notches); ++i)
            userScrollColumns(notches > 0 ? -1 : 1);
        return;
    }
    m_vScroll->setValue(m_vScroll->value() - notches * 3 * m_vScroll->singleStep());
}

// Keys ----------------------------------------------------------------------------------

int GanttControl::barForKey(int key) const
{
    auto placed = [this](int bar) {
        return m_model.isBar(bar) && m_model.isRow(m_model.bar(bar).row) && m_model.bar(bar).hasDates();
    };
    auto byStart = [this](int row) {
        std::vector<int> bars = m_model.barsOfRow(row);
        std::stable_sort(bars.begin(), bars.end(),
                         [this](int a, int b) { return m_model.bar(a).start < m_model.bar(b).start; });
        return bars;
    };
    // The bar of the row whose start lies nearest to the time.
    auto nearest = [&](int row, GanttTime time) {
        int best = -1;
        GanttTime distance = 0;
        for (int bar : byStart(row)) {
            const GanttTime d = std::abs(m_model.bar(bar).start - time);
            if (best < 0 || d < distance) {
                best = bar;
                distance = d;
            }
        }
        return best;
    };
    if (!placed(m_keyBar)) {
        // No bar to go from: the first row on the screen that has bars, nearest to the
        // first visible time.
        for (int row = std::max(0, topRow()); row < m_model.rowCount(); ++row) {
            if (!m_model.barsOfRow(row).empty())
                return nearest(row, m_scale.start());
        }
        return -1;
    }
    const GanttBar &from = m_model.bar(m_keyBar);
    if (key == Qt::Key_Left || key == Qt::Key_Right) {
        const std::vector<int> bars = byStart(from.row);
        const auto at = std::find(bars.begin(), bars.end(), m_keyBar);
        if (at == bars.end())
            return -1;
        if (key == Qt::Key_Left)
            return at == bars.begin() ? -1 : *(at - 1);
        return at + 1 == bars.end() ? -1 : *(at + 1);
    }
    const int step = key == Qt::Key_Up ? -1 : 1;
    for (int row = from.row + step; m_model.isRow(row); row += step) {
        if (!m_model.barsOfRow(row).empty())
            return nearest(row, from.start);
    }
    return -1;
}

int GanttControl::columnOf(GanttTime time) const
{
    return m_scale.columnOf(time);
}

void GanttControl::scrollToBar(int bar)
{
    const GanttBar &b = m_model.bar(bar);
    const int top = m_rows.rowTop(b.row);
    const int bottom = top + m_rows.rowHeight(b.row);
    const int chartHeight = m_geometry.chart().height();
    if (top < m_scrollY || bottom > m_scrollY + chartHeight) {
        m_scrollY = qBound(0, top < m_scrollY ? top : bottom - chartHeight,
                           qMax(0, m_rows.totalHeight() - chartHeight));
        m_geometry.setScrollY(m_scrollY);
        syncScrollBars();
        requestRepaint();
    }
    if (b.start < m_scale.start() || b.start >= m_scale.end()) {
        // The bar's column becomes the first one shown.
        const int columns = columnOf(b.start);
        if (columns != 0)
            userScrollColumns(columns);
    }
}

void GanttControl::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if (key != Qt::Key_Left && key != Qt::Key_Right && key != Qt::Key_Up && key != Qt::Key_Down) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    const bool modified = (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier;
    if (m_handlerDepth > 0 || m_gesture != Gesture::None || modified)
        return;
    ensureLayout();
    const int bar = barForKey(key);
    if (bar < 0)
        return;
    m_keyBar = bar;
    scrollToBar(bar);
    raise([&] { emit barSelected(Click::Left, bar); });
}
