#pragma once

#include <QPoint>

#include <functional>

class CWnd;
class QWidget;

// The mouse captured for one window: from SetCapture to ReleaseCapture every mouse move
// and the release of the left button go to that window's handlers, in its client
// coordinates, wherever the cursor is, and no other widget sees them. One window at a
// time holds the capture; taking it for another releases the first. A capture whose
// window goes away ends by itself. User-interface thread only.
class CMouseCapture
{
public:
    // Mouse moves: the buttons held (Qt's button bits) and the point. The left button's
    // release: the buttons still held and the point.
    struct Handlers
    {
        std::function<void(unsigned flags, const QPoint &clientPoint)> onMove;
        std::function<void(unsigned flags, const QPoint &clientPoint)> onLeftButtonUp;
    };

    // Captures the mouse for window; false without a window. The window previously holding
    // the capture, or null, is answered in previous.
    static bool SetCapture(CWnd *window, Handlers handlers, CWnd **previous = nullptr);
    // Ends the capture, whoever holds it; true when there was one.
    static bool ReleaseCapture();
    // The window holding the capture, or null.
    static CWnd *GetCapture();

    // Tests: hands one mouse event to the capture as the platform would, in screen
    // coordinates. False when no capture is held.
    static bool DeliverMove(const QPoint &screenPoint, unsigned flags = 1);
    static bool DeliverLeftButtonUp(const QPoint &screenPoint, unsigned flags = 0);
};
