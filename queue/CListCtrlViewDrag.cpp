// The drag of a queue row, done by hand: the list reports the start, the view grabs the
// mouse and moves a flat bar image with the cursor, highlights the row under it in the
// queue or shows the time under it on the chart, and on release moves the row inside the
// list or hands it to the frame as a drop on the chart. Escape ends it with nothing done.

#include "queue/CListCtrlView.h"

#include "document/CPlandoraDoc.h"
#include "model/PlanningHorizon.h"
#include "model/TodayGridSnap.h"
#include "platform/afx/COleDateTime.h"
#include "platform/ui/CBusyGuard.h"
#include "queue/IQueueFrame.h"
#include "res/Resource.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

namespace {

constexpr int kDragImageWidth = 32;
constexpr int kDragImageHeight = 8;
constexpr int kMessagePane = 0;

CListCtrlView::WidgetAtHook &WidgetAtHookSlot()
{
    static CListCtrlView::WidgetAtHook hook;
    return hook;
}

QWidget *WidgetAt(const QPoint &screenPoint)
{
    const CListCtrlView::WidgetAtHook &hook = WidgetAtHookSlot();
    return hook ? hook(screenPoint) : QApplication::widgetAt(screenPoint);
}

bool IsWithin(const QWidget *widget, const QWidget *ancestor)
{
    if (!ancestor)
        return false;
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        if (w == ancestor)
            return true;
    }
    return false;
}

// While a drag runs the view holds the mouse; its moves and the left button's release go
// to the view's handlers in the view's client coordinates.
class DragMouseFilter : public QObject
{
public:
    explicit DragMouseFilter(CListCtrlView &view) : m_view(view) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
            return QObject::eventFilter(watched, event);
        auto *mouse = static_cast<QMouseEvent *>(event);
        QWidget *view = m_view.GetWidget();
        if (!view)
            return false;
        const QPoint point = view->mapFromGlobal(mouse->globalPosition().toPoint());
        const auto flags = static_cast<unsigned>(mouse->buttons().toInt());
        if (type == QEvent::MouseMove)
            m_view.OnMouseMove(flags, point);
        else if (mouse->button() == Qt::LeftButton)
            m_view.OnLButtonUp(flags, point);
        return true;
    }

private:
    CListCtrlView &m_view;
};

// While a drag runs, Escape ends it wherever the keyboard's focus is. The shortcut check of
// the key is taken as well, so that no command bound to it runs meanwhile.
class DragKeyFilter : public QObject
{
public:
    explicit DragKeyFilter(CListCtrlView &view) : m_view(view) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if ((type != QEvent::KeyPress && type != QEvent::ShortcutOverride)
            || static_cast<QKeyEvent *>(event)->key() != Qt::Key_Escape)
            return QObject::eventFilter(watched, event);
        if (type == QEvent::ShortcutOverride) {
            event->accept();
            return true;
        }
        m_view.CancelDrag();
        return true;
    }

private:
    CListCtrlView &m_view;
};

} // namespace

void CListCtrlView::SetWidgetAtHook(WidgetAtHook hook)
{
    WidgetAtHookSlot() = std::move(hook);
}

bool CListCtrlView::IsOwnList(const QWidget *widget) const
{
    // Only the rows' area is the list: its column header and scroll bars are windows of their
    // own, and a release there (a splitter grab that missed) moves no row.
    const auto *list = qobject_cast<const QAbstractScrollArea *>(m_list.GetWidget());
    return IsWithin(widget, list ? list->viewport() : m_list.GetWidget());
}

bool CListCtrlView::IsOwnChart(const QWidget *widget) const
{
    const IQueueFrame *frame = GetQueueFrame();
    return frame && IsWithin(widget, frame->GetChartControl());
}

// --- Drag image ---------------------------------------------------------------------------

void CListCtrlView::ShowDragImage(const QPoint &screenPoint, bool visible)
{
    if (!m_dragImageWidget)
        return;
    // The hot spot is the image's upper left corner.
    m_dragImageWidget->move(screenPoint);
    m_dragImageWidget->setVisible(visible);
}

void CListCtrlView::EndDragImage()
{
    if (m_dragImageWidget)
        m_dragImageWidget->hide();
}

// --- Handlers -----------------------------------------------------------------------------

void CListCtrlView::OnBeginDrag(int row, const QPoint &listPoint)
{
    CBusyGuard busy(GetBusyCount());
    QWidget *view = GetWidget();
    QWidget *list = m_list.GetWidget();
    if (!view || !list)
        return;
    m_draggedRow = row;
    // The row's keys, taken now: the queue may be re-sorted or refreshed before the drop.
    m_draggedOrder = m_list.GetItemText(row, 2);
    m_draggedLine = m_list.GetItemText(row, 3);

    // A new image list for every drag: icon 144 squeezed into a flat bar.
    m_dragImages = CImageList(QSize(kDragImageWidth, kDragImageHeight));
    m_dragImages.Add(CImageList::LoadBitmap(IDI_QUEUE_DRAG));
    if (!m_dragImageWidget) {
        auto *label = new QLabel(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowTransparentForInput
                                              | Qt::WindowDoesNotAcceptFocus);
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        label->setAttribute(Qt::WA_ShowWithoutActivating);
        m_dragImageWidget.reset(label);
    }
    auto *label = static_cast<QLabel *>(m_dragImageWidget.get());
    label->setPixmap(m_dragImages.GetImage(0));
    label->resize(kDragImageWidth, kDragImageHeight);
    ShowDragImage(list->mapToGlobal(listPoint), true);

    m_dropRow = -1;
    m_dragging = 1;
    m_windowUnderCursor = list;

    if (!m_dragFilter)
        m_dragFilter = std::make_unique<DragMouseFilter>(*this);
    if (!m_dragKeyFilter)
        m_dragKeyFilter = std::make_unique<DragKeyFilter>(*this);
    view->installEventFilter(m_dragFilter.get());
    qApp->installEventFilter(m_dragKeyFilter.get());
    view->grabMouse();
}

void CListCtrlView::OnMouseMove(unsigned /*flags*/, const QPoint &point)
{
    if (!m_dragging)
        return;
    IQueueFrame *frame = GetQueueFrame();
    CBusyGuard busy(GetBusyCount());
    QWidget *view = GetWidget();
    if (!view)
        return;
    const QPoint screenPoint = view->mapToGlobal(point);
    ShowDragImage(screenPoint, false);

    QWidget *under = WidgetAt(screenPoint);
    // A child of the list or of the chart counts as the list or the chart itself.
    if (IsOwnList(under))
        under = m_list.GetWidget();
    else if (IsOwnChart(under))
        under = frame->GetChartControl();
    if (under != m_windowUnderCursor && m_dropRow >= 0) {
        m_list.SetItemState(m_dropRow, 0, LVIS_DROPHILITED);
        m_list.RedrawRow(m_dropRow);
        m_dropRow = -1;
    }
    m_windowUnderCursor = under;

    if (under && under == m_list.GetWidget()) {
        HighlightDropRow(under->mapFromGlobal(screenPoint));
    } else {
        ClearQueueHighlights();
        ShowDateUnderCursor(screenPoint);
    }
    ShowDragImage(screenPoint, true);
}

void CListCtrlView::OnLButtonUp(unsigned /*flags*/, const QPoint &point)
{
    IQueueFrame *frame = GetQueueFrame();
    CBusyGuard busy(GetBusyCount());
    QWidget *view = GetWidget();
    if (!m_dragging || !view)
        return;
    EndDrag();

    const QPoint screenPoint = view->mapToGlobal(point);
    QWidget *under = WidgetAt(screenPoint);
    if (IsOwnList(under))
        MoveRowTo(&m_list);
    else if (IsOwnChart(under))
        DropOnGantt(frame->GetChartControl(), screenPoint.x(), screenPoint.y());
    m_dropRow = -1;
}

void CListCtrlView::CancelDrag()
{
    CBusyGuard busy(GetBusyCount());
    if (!m_dragging)
        return;
    EndDrag();
    // Nothing is dropped and no row moves: the marks of the drop go with the drag.
    ClearQueueHighlights();
    m_dropRow = -1;
}

void CListCtrlView::EndDrag()
{
    if (QWidget *view = GetWidget()) {
        if (m_dragFilter)
            view->removeEventFilter(m_dragFilter.get());
        view->releaseMouse();
    }
    if (m_dragKeyFilter)
        qApp->removeEventFilter(m_dragKeyFilter.get());
    m_dragging = 0;
    EndDragImage();
    // The time under the cursor belonged to the drag.
    if (IQueueFrame *frame = GetQueueFrame())
        frame->SetStatusPaneText(kMessagePane, CString());
}

// --- Over the queue -----------------------------------------------------------------------

void CListCtrlView::HighlightDropRow(const QPoint &listPoint)
{
    const int count = m_list.GetItemCount();
    // No drop row means every row is marked (the cursor is below the last row).
    auto mark = [this, count](int row, bool on) {
        const unsigned state = on ? LVIS_DROPHILITED : 0;
        const int first = row >= 0 ? row : 0;
        const int last = row >= 0 ? row : count - 1;
        for (int r = first; r <= last; ++r) {
            if (r >= count || (m_list.GetItemState(r, LVIS_DROPHILITED) & LVIS_DROPHILITED) == state)
                continue;
            m_list.SetItemState(r, state, LVIS_DROPHILITED);
            m_list.RedrawRow(r);
        }
    };
    const int hit = m_list.HitTest(listPoint);
    if (hit != m_dropRow) {
        mark(m_dropRow, false);
        m_dropRow = hit;
    }
    mark(m_dropRow, true);
    m_list.UpdateWindow();
}

void CListCtrlView::ClearQueueHighlights()
{
    // Every marked row, also the rows off the page and the dragged row, so that no row
    // stays marked once the cursor has left the queue.
    bool cleared = false;
    const int count = m_list.GetItemCount();
    for (int row = 0; row < count; ++row) {
        if (!(m_list.GetItemState(row, LVIS_DROPHILITED) & LVIS_DROPHILITED))
            continue;
        m_list.SetItemState(row, 0, LVIS_DROPHILITED);
        m_list.RedrawRow(row);
        cleared = true;
    }
    if (cleared)
        m_list.UpdateWindow();
}

void CListCtrlView::MoveRowTo(CListCtrl *target)
{
    CBusyGuard busy(GetBusyCount());
    if (!target)
        return;
    if (m_dropRow >= 0) {
        target->SetItemState(m_dropRow, 0, LVIS_DROPHILITED);
    } else {
        for (int row = 0; row < target->GetItemCount(); ++row)
            target->SetItemState(row, 0, LVIS_DROPHILITED);
    }
    // Rows move only inside the queue's own list.
    const int count = m_list.GetItemCount();
    if (target != &m_list || m_draggedRow < 0 || m_draggedRow >= count)
        return;
    // Inserting at the drop row (at the end without one) and deleting the old row: the row
    // moves whole, every cell with its full text and image, its swatch and its data.
    const int insertAt = m_dropRow >= 0 && m_dropRow < count ? m_dropRow : count;
    const int finalRow = insertAt > m_draggedRow ? insertAt - 1 : insertAt;
    if (finalRow != m_draggedRow)
        m_list.MoveItem(m_draggedRow, finalRow);
    m_list.SetItemState(finalRow, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    m_list.RedrawRow(m_draggedRow);
}

// --- Over the chart -----------------------------------------------------------------------

void CListCtrlView::ShowDateUnderCursor(const QPoint &screenPoint)
{
    IQueueFrame *frame = GetQueueFrame();
    if (!frame)
        return;
    // The chart's time at the cursor, asked in the chart's own coordinates, snapped as the
    // drop will snap it.
    COleDateTime time;
    time.SetStatus(COleDateTime::invalid);
    if (const QWidget *chart = frame->GetChartControl()) {
        const QPoint chartPoint = chart->mapFromGlobal(screenPoint);
        time = frame->GetChartTimeAtPoint(chartPoint.x(), chartPoint.y());
    }
    const CPlandoraDoc *doc = GetPlandoraDoc();
    const int grid = doc ? doc->m_settings.grid : 0;
    time = TodayGridSnap::Snap(time, frame->GetTimescaleMode(), grid, frame->GetSnapMinutes());
    // Past the planning horizon's days (the chart's dark area) the drop places nothing: no
    // time shows there, as over the row headers.
    if (doc && PlanningHorizon::StartsOutside(time, doc->m_settings.pbst, doc->m_settings.pbet))
        time.SetStatus(COleDateTime::invalid);
    const CString text = time.GetStatus() == COleDateTime::valid ? time.FormatLocale() : CString();
    frame->SetStatusPaneText(kMessagePane, text);
}

void CListCtrlView::DropOnGantt(QWidget *chart, int screenX, int screenY)
{
    IQueueFrame *frame = GetQueueFrame();
    CBusyGuard busy(GetBusyCount());
    if (frame && chart && !m_draggedOrder.IsEmpty())
        frame->DropQueueRowOnGantt(screenX, screenY);
}
