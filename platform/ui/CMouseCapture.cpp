#include "platform/ui/CMouseCapture.h"

#include "platform/ui/CWnd.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

#include <memory>

namespace {

// Takes the held window's mouse moves and left-button releases before the widget sees
// them and hands them to the capture's handlers.
class CaptureFilter : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

struct CaptureState
{
    CWnd *window = nullptr;
    QPointer<QWidget> widget;
    CMouseCapture::Handlers handlers;
    std::unique_ptr<CaptureFilter> filter;
};

CaptureState &State()
{
    static CaptureState state;
    return state;
}

bool IsHeld()
{
    const CaptureState &state = State();
    return state.window && !state.widget.isNull();
}

void Deliver(bool release, const QPoint &screenPoint, unsigned flags)
{
    CaptureState &state = State();
    // The handler may release or move the capture: call a copy.
    const auto handler = release ? state.handlers.onLeftButtonUp : state.handlers.onMove;
    const QPoint client = state.widget->mapFromGlobal(screenPoint);
    if (handler)
        handler(flags, client);
}

bool CaptureFilter::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseMove && type != QEvent::MouseButtonRelease && type != QEvent::MouseButtonPress
        && type != QEvent::MouseButtonDblClick)
        return QObject::eventFilter(watched, event);
    if (!IsHeld() || watched != State().widget)
        return false;
    auto *mouse = static_cast<QMouseEvent *>(event);
    const QPoint screen = mouse->globalPosition().toPoint();
    const auto flags = static_cast<unsigned>(mouse->buttons().toInt());
    if (type == QEvent::MouseMove)
        Deliver(false, screen, flags);
    else if (type == QEvent::MouseButtonRelease && mouse->button() == Qt::LeftButton)
        Deliver(true, screen, flags);
    return true;
}

} // namespace

bool CMouseCapture::SetCapture(CWnd *window, Handlers handlers, CWnd **previous)
{
    if (previous)
        *previous = GetCapture();
    QWidget *widget = window ? window->GetWidget() : nullptr;
    if (!widget)
        return false;
    ReleaseCapture();
    CaptureState &state = State();
    state.window = window;
    state.widget = widget;
    state.handlers = std::move(handlers);
    state.filter = std::make_unique<CaptureFilter>();
    widget->installEventFilter(state.filter.get());
    widget->grabMouse();
    return true;
}

bool CMouseCapture::ReleaseCapture()
{
    CaptureState &state = State();
    const bool held = IsHeld();
    if (QWidget *widget = state.widget.data()) {
        if (state.filter)
            widget->removeEventFilter(state.filter.get());
        widget->releaseMouse();
    }
    state.window = nullptr;
    state.widget.clear();
    state.handlers = {};
    state.filter.reset();
    return held;
}

CWnd *CMouseCapture::GetCapture()
{
    return IsHeld() ? State().window : nullptr;
}

bool CMouseCapture::DeliverMove(const QPoint &screenPoint, unsigned flags)
{
    if (!IsHeld())
        return false;
    Deliver(false, screenPoint, flags);
    return true;
}

bool CMouseCapture::DeliverLeftButtonUp(const QPoint &screenPoint, unsigned flags)
{
    if (!IsHeld())
        return false;
    Deliver(true, screenPoint, flags);
    return true;
}
