#pragma once

#include "platform/gantt/GanttGeometry.h"
#include "platform/gantt/GanttLayer.h"
#include "platform/gantt/GanttModel.h"
#include "platform/gantt/GanttRenderer.h"
#include "platform/gantt/GanttRowLayout.h"
#include "platform/gantt/GanttTimeScale.h"

#include <QPoint>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

class QScrollBar;

// Values the control keeps for its callers without drawing them.
struct GanttProperties
{
    QString dateFormat = QStringLiteral("INTLSHORTDATE %H:%M:%S");
    QString altDateFormat;
    int rowOption = 0;
    int weekStartDay = 0;
    qint32 weekStartRule = 0;
    int selectedBar = -1;
};

// The Gantt chart control: a row list on the left, a timescale on top and the chart with
// calendar blocks and bars, drawn from a GanttModel. The planner selects, activates, moves
// and stretches bars with the mouse; the control reports what happens through the signals
// below, in the order documented there.
//
// Gestures and the signals they raise:
//   press (any button, anywhere)          mouseDown (first, before anything of the control)
//   left / right press on a bar           barSelected(Left / Right, bar)
//   double-click on a bar                 barActivated(bar)
//   left / right press on a row-list row  rowClicked(Left / Right, row, column)
//   double-click on a row-list row        rowHeaderActivated(row, column)
//   drag of a row's lower border in the
//   row list, at release                  rowHeightChanged(row, height)
//   left / right press on empty chart     chartClicked(Left / Right, date, row, button)
//   left drag of a movable bar            moveBegins(bar, row, 0) ... moveEnded(bar),
//                                          mouseUp, then afterMove(Moved, bar) from the
//                                          event loop
//   left drag of a stretchable bar's edge moveBegins; stretching(Start / End, bar, date)
//                                          at each change; moveEnded; mouseUp;
//                                          afterMove(Stretched, bar) from the event loop
//   scrolling the timescale by the user   timescaleScrolled(start, columns, code) once
//                                          per step; code 0 a line and 2 a page towards
//                                          earlier dates, 1 and 3 towards later ones, 4 a
//                                          jump (the scroll bar's thumb)
//   mouse move / release                  mouseMove / mouseUp
//   Left / Right key                      barSelected(Left, bar) of the bar before or
//                                          after the last bar pressed or chosen by key,
//                                          on its row in the order of their starts
//   Up / Down key                         barSelected(Left, bar) of the bar nearest in
//                                          time on the next row above or below that has
//                                          bars; a bar chosen by key is scrolled into
//                                          view (timescaleScrolled when the period moves)
// The host gives these events the numbers of its own event map (CSchedOCX).
// With Shift, Ctrl or Alt held a press selects but the control moves nothing itself.
// moveEnded comes after the control has left its drag state: while its handler runs the
// control moves no bar. No exception thrown by a handler leaves the control's event
// handling; it is caught and logged.
//
// All calls belong to the thread that created the control (checked in debug builds).
class GanttControl : public QWidget
{
    Q_OBJECT
public:
    // The mouse button of a press that selects or clicks.
    enum class Click { Left, Right };
    Q_ENUM(Click)
    // The edge of a bar that a stretch moves.
    enum class Edge { Start, End };
    Q_ENUM(Edge)
    // What a finished drag did to its bar.
    enum class Drag { Moved, Stretched };
    Q_ENUM(Drag)

    explicit GanttControl(QWidget *parent = nullptr);
    ~GanttControl() override;

    // Data. Changes through the model repaint the control (when redraw is on).
    GanttModel &model();
    const GanttModel &model() const { return m_model; }
    GanttTimeScale &scale() { return m_scale; }
    const GanttTimeScale &scale() const { return m_scale; }
    // Call after changing the scale directly.
    void scaleChanged();
    void setScaleStart(GanttTime start); // programmatic: raises no timescaleScrolled
    GanttAppearance &appearance() { return m_appearance; }
    // Call after changing the appearance directly.
    void appearanceChanged();
    // The highlighted bar marked as the selection the keys act on (true, the default) or as
    // one kept while another control of the window has them; repaints the chart on a change.
    void setSelectionActive(bool active);
    GanttProperties &properties() { return m_properties; }

    // Redraw: while off nothing paints; switching it on schedules one repaint.
    void setAutoRedraw(bool on);
    bool autoRedraw() const { return m_autoRedraw; }

    // Told the rows whose bars changed (GanttModel::takeRowsWithChangedBars): while redraw
    // is on right after the change, while it is off when it is switched on again, so that
    // the rows are arranged before they are drawn. The handler may change styles and rows,
    // not bars.
    using BarRowsHandler = std::function<void(const std::vector<int> &rows)>;
    void setBarRowsHandler(BarRowsHandler handler) { m_barRowsHandler = std::move(handler); }

    // Fonts are addressed by index; asking for a name adds it.
    int fontIndex(const QString &name);
    QString fontName(int index) const; // throws on an unknown index

    // Snap interval of the control's own moves, in minutes (0: whole seconds).
    void setSnapMinutes(int minutes) { m_snapMinutes = qMax(0, minutes); }
    int snapMinutes() const { return m_snapMinutes; }

    void setTopRow(int row);
    int topRow() const;

    // Hit tests in client coordinates.
    int barAtPoint(const QPoint &point) const;   // -1 when none
    int rowAtPoint(const QPoint &point) const;   // -1 outside the rows
    std::optional<GanttTime> dateAtPoint(const QPoint &point) const; // none outside the time area
    QRectF barRectangle(int bar) const;          // for tests and tools
    QRect chartArea() const;
    // The captions of the timescale header and where they stand (for tests and tools).
    GanttHeaderCells timeHeaderCells() const;

    // Paints the whole control into a painter (e.g. an image) without the scroll bars.
    void paintTo(QPainter &painter);
    // Drops the finished pictures of row list, timescale and chart, so that the next
    // repaint draws everything (for measurements).
    void invalidateLayers();

    // Debug check that the caller is on the control's thread.
    void checkThread() const;

signals:
    void mouseDown(int button, int shift, int x, int y);
    void mouseMove(int button, int shift, int x, int y);
    void mouseUp(int button, int shift, int x, int y);
    void barSelected(GanttControl::Click click, int bar);
    void barActivated(int bar);
    void rowClicked(GanttControl::Click click, int row, int column);
    void rowHeaderActivated(int row, int column);
    void rowHeightChanged(int row, int height);
    void chartClicked(GanttControl::Click click, GanttTime date, int row, int button);
    void moveBegins(int bar, int row, int part);
    void stretching(GanttControl::Edge edge, int bar, GanttTime date);
    void moveEnded(int bar);
    void afterMove(GanttControl::Drag drag, int bar);
    void timescaleScrolled(GanttTime start, int columns, int code);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    enum class Gesture { None, Pressed, Moving, StretchStart, StretchEnd, ResizingRow };

    void onModelChanged(GanttModel::Change change);
    void onBarsRemoved(int first, int count, bool shifted);
    void tellChangedBarRows();
    void ensureLayout() const;
    void requestRepaint();
    void paintLayers(QPainter &painter, const QRect &exposed);
    void syncScrollBars();
    void onHorizontalScroll(int value);
    void onVerticalScroll(int value);
    void userScrollColumns(int columns);
    void raise(const std::function<void()> &emitter);
    void postAfterMove(Drag drag, int bar);
    int rowBorderAt(const QPoint &point) const;
    int rowListColumnAt(int x) const;
    // The bar a key chooses from the key bar (-1 when none).
    int barForKey(int key) const;
    // Scrolls the bar's row and start into view.
    void scrollToBar(int bar);
    // The column of the timescale that holds the time (negative before the first visible).
    int columnOf(GanttTime time) const;
    GanttTime snapped(GanttTime time) const;
    void updateDrag(const QPoint &point);
    void finishDrag(QMouseEvent *event);

    GanttModel m_model;
    GanttTimeScale m_scale;
    GanttRowLayout m_rows;
    GanttGeometry m_geometry;
    GanttRenderer m_renderer;
    GanttAppearance m_appearance;
    GanttProperties m_properties;
    GanttLayer m_leftLayer;   // corner and row list
    GanttLayer m_headerLayer; // timescale
    GanttLayer m_chartLayer;
    qint64 m_modelGeneration = 0;
    qint64 m_rowsGeneration = 0;
    qint64 m_viewGeneration = 0;
    QScrollBar *m_hScroll = nullptr;
    QScrollBar *m_vScroll = nullptr;
    QStringList m_fonts;
    BarRowsHandler m_barRowsHandler;
    bool m_tellingBarRows = false;
    bool m_autoRedraw = true;
    mutable bool m_layoutDirty = true;
    mutable QSize m_layoutSize;
    bool m_syncing = false;
    int m_lastHPosition = 0;
    int m_scrollY = 0;
    int m_snapMinutes = 1;
    int m_handlerDepth = 0;

    // The gesture under way.
    Gesture m_gesture = Gesture::None;
    QPoint m_pressPoint;
    int m_dragRow = -1;     // row being resized
    GanttDragPreview m_drag;
    GanttTime m_dragOriginStart = 0;
    GanttTime m_dragOriginEnd = 0;
    int m_pressBar = -1;
    int m_pressedBar = -1; // the bar the last press in the chart went down on, while it stays
    int m_keyBar = -1; // the bar the keys go from: the last one pressed or chosen by key
    int m_pressPart = 0; // 0 body, 1 start edge, 2 end edge
};
