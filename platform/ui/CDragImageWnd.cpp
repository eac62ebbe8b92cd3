#include "platform/ui/CDragImageWnd.h"

#include "platform/ui/CImageList.h"
#include "platform/ui/CWnd.h"

#include <QLabel>

CDragImageWnd::CDragImageWnd() = default;

CDragImageWnd::~CDragImageWnd()
{
    delete m_window.data();
}

bool CDragImageWnd::BeginDrag(const CImageList &images, int index, const QPoint &hotSpot)
{
    const QPixmap image = images.GetImage(index);
    if (image.isNull())
        return false;
    m_image = image;
    m_hotSpot = hotSpot;
    m_dragging = true;
    if (!m_window) {
        auto *label = new QLabel(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowTransparentForInput
                                              | Qt::WindowDoesNotAcceptFocus);
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        label->setAttribute(Qt::WA_ShowWithoutActivating);
        m_window = label;
    }
    m_window->setPixmap(m_image);
    m_window->resize(m_image.size());
    return true;
}

bool CDragImageWnd::DragEnter(CWnd *window, const QPoint &clientPoint)
{
    QWidget *widget = window ? window->GetWidget() : nullptr;
    if (!m_dragging || !widget || !m_window)
        return false;
    m_lockWidget = widget;
    m_clientPoint = clientPoint;
    Place();
    m_window->show();
    return true;
}

bool CDragImageWnd::DragMove(const QPoint &clientPoint)
{
    if (!m_dragging || !m_window)
        return false;
    m_clientPoint = clientPoint;
    Place();
    return true;
}

void CDragImageWnd::DragShowNolock(bool show)
{
    if (!m_dragging || !m_window || !m_lockWidget)
        return;
    m_window->setVisible(show);
}

void CDragImageWnd::DragLeave()
{
    if (m_window)
        m_window->hide();
    m_lockWidget.clear();
}

void CDragImageWnd::EndDrag()
{
    DragLeave();
    m_dragging = false;
}

bool CDragImageWnd::IsImageVisible() const
{
    return m_window && m_window->isVisible();
}

QPoint CDragImageWnd::GetImageScreenPosition() const
{
    return m_window ? m_window->pos() : QPoint();
}

void CDragImageWnd::Place()
{
    if (!m_window || !m_lockWidget)
        return;
    m_window->move(m_lockWidget->mapToGlobal(m_clientPoint) - m_hotSpot);
}
