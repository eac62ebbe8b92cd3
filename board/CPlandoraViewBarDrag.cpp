// Dragging a bar out of the chart onto the unassigned queue: a left press with Shift,
// Ctrl or Alt on a bar whose item may leave its engineer starts it; the view then holds
// the mouse, a small image follows the cursor and the queue row under it is marked; a
// release over the queue's list unassigns the item, anywhere else only ends the drag.

#include "board/CPlandoraView.h"

#include "board/CBoardOperations.h"
#include "board/IBoardFrame.h"
#include "board/IQueueList.h"
#include "model/CServiceActivity.h"
#include "model/CServiceOrder.h"
#include "model/ViewMode.h"
#include "platform/ui/CImageList.h"
#include "platform/ui/CMouseCapture.h"
#include "platform/ui/CWindowFromPoint.h"
#include "res/Resource.h"
#include "appui/ShowMessage.h"

#include <QWidget>

#include <exception>

namespace {

constexpr int kDragImageWidth = 32;
constexpr int kDragImageHeight = 8;

bool MayLeaveEngineer(int status)
{
    return status == 5 || status == 10 || status == 15;
}

} // namespace

bool CPlandoraView::StartBarDrag(int bar, const QPoint &viewPoint)
{
    const IBoardFrame *frame = GetBoardFrame();
    const ViewMode mode = frame ? frame->GetViewMode() : ViewMode::OrdersByEngineer;
    if (mode == ViewMode::OrdersByEngineer) {
        CServiceOrder order;
        m_chart.GetOrderFromBar(bar, order);
        if (!MayLeaveEngineer(order.osta)) {
            ShowMessageId(IDS_ORDER_CANNOT_BE_MOVED, MessageKindWarning, MB_OK);
            return false;
        }
    } else if (ShowsEngineerActivities(mode)) {
        CServiceActivity activity;
        m_chart.GetActivityFromBar(bar, activity);
        if (!MayLeaveEngineer(activity.asta)) {
            ShowMessageId(IDS_ACTIVITY_CANNOT_BE_MOVED, MessageKindWarning, MB_OK);
            return false;
        }
    }
    // A new image list for every drag: the drag icon squeezed into a flat bar.
    m_pDragImage = std::make_unique<CImageList>();
    m_pDragImage->Create(kDragImageWidth, kDragImageHeight);
    m_pDragImage->Add(CImageList::LoadBitmap(IDI_QUEUE_DRAG));
    m_dragWindow = std::make_unique<CDragImageWnd>();
    m_dragWindow->BeginDrag(*m_pDragImage, 0, QPoint(0, 0));
    m_dragWindow->DragEnter(this, viewPoint);
    m_dragging = true;
    m_dragHighlight = -1;
    CMouseCapture::Handlers handlers;
    handlers.onMove = [this](unsigned flags, const QPoint &point) { OnMouseMove(flags, point); };
    handlers.onLeftButtonUp = [this](unsigned flags, const QPoint &point) { OnLButtonUp(flags, point); };
    CMouseCapture::SetCapture(this, std::move(handlers));
    return true;
}

QWidget *CPlandoraView::QueueListWidget() const
{
    const IQueueList *queue = DragQueue();
    return queue ? queue->GetListWidget() : nullptr;
}

IQueueList *CPlandoraView::DragQueue() const
{
    const IBoardFrame *frame = GetBoardFrame();
    return frame ? frame->GetQueueList() : nullptr;
}

void CPlandoraView::OnMouseMove(unsigned /*flags*/, const QPoint &point)
{
    CBusyGuard busy(FrameBusyCount());
    if (!m_dragging || !m_dragWindow)
        return;
    try {
        m_dragWindow->DragMove(point);
        m_dragWindow->DragShowNolock(false);
        QWidget *view = GetWidget();
        if (!view)
            return;
        const QPoint screen = view->mapToGlobal(point);
        QWidget *under = CWindowFromPoint::Find(screen);
        if (!under)
            return; // hidden until the next move
        QWidget *list = QueueListWidget();
        if (list && CWindowFromPoint::IsWithin(under, list))
            MarkDropRow(screen);
        else
            ClearDropRow();
        m_dragWindow->DragShowNolock(true);
    } catch (const std::exception &) {
        // A failing window below leaves the image as it is.
    }
}

void CPlandoraView::MarkDropRow(const QPoint &screenPoint)
{
    IQueueList *queue = DragQueue();
    if (!queue)
        return;
    m_dragHighlight = queue->RowAtScreenPoint(screenPoint);
    queue->MarkDropRow(m_dragHighlight);
}

void CPlandoraView::ClearDropRow()
{
    IQueueList *queue = DragQueue();
    if (queue && m_dragHighlight >= 0)
        queue->MarkDropRow(-1);
    m_dragHighlight = -1;
}

void CPlandoraView::EndBarDrag()
{
    CMouseCapture::ReleaseCapture();
    m_dragging = false;
    if (m_dragWindow)
        m_dragWindow->EndDrag();
    m_dragWindow.reset();
    m_pDragImage.reset();
    ClearDropRow();
}

void CPlandoraView::OnLButtonUp(unsigned /*flags*/, const QPoint &point)
{
    CBusyGuard busy(FrameBusyCount());
    if (!m_dragging)
        return;
    EndBarDrag();
    // The control never sees this release: the start the press snapped goes back and the
    // press's busy level ends here, as at the control's own release. A drag towards the
    // queue moves nothing in time.
    RestorePressedStart();
    EndGesture();
    QWidget *view = GetWidget();
    if (!view)
        return;
    QWidget *under = CWindowFromPoint::Find(view->mapToGlobal(point));
    QWidget *list = QueueListWidget();
    if (list && CWindowFromPoint::IsWithin(under, list))
        DropBarOnQueue(list, point);
    m_downKeys.reset();
}

void CPlandoraView::DropBarOnQueue(QWidget * /*list*/, const QPoint & /*point*/)
{
    // The item is the one pressed: by the keys read at the press, wherever the bar's index
    // went meanwhile; when the bar is gone nothing is unassigned.
    m_selectedBar = GetGestureBar();
    if (m_selectedBar < 0)
        return;
    IBoardFrame *frame = GetBoardFrame();
    if (frame)
        frame->ExecuteAction(ActionUnassign);
}
