#pragma once

#include <QPixmap>
#include <QPoint>
#include <QPointer>

class CImageList;
class CWnd;
class QLabel;

// The image that follows the cursor during a drag: one image of an image list in a small
// frameless window above everything, which takes neither focus nor mouse input. The hot
// spot is the point of the image that sits under the cursor. Points are given in the
// client coordinates of the window the drag is locked to (DragEnter).
class CDragImageWnd
{
public:
    CDragImageWnd();
    ~CDragImageWnd();

    CDragImageWnd(const CDragImageWnd &) = delete;
    CDragImageWnd &operator=(const CDragImageWnd &) = delete;

    // Takes image index of images as the drag image; false for an index outside the list.
    bool BeginDrag(const CImageList &images, int index, const QPoint &hotSpot);
    // Locks the drag to window and shows the image at the point; false before BeginDrag or
    // without a window.
    bool DragEnter(CWnd *window, const QPoint &clientPoint);
    // Moves the image (shown or hidden) so its hot spot is at the point.
    bool DragMove(const QPoint &clientPoint);
    // Hides the image while the windows below repaint, or shows it again.
    void DragShowNolock(bool show);
    // Hides the image and unlocks it from its window.
    void DragLeave();
    // Ends the drag: the image goes away.
    void EndDrag();

    bool IsDragging() const { return m_dragging; }
    bool IsImageVisible() const;
    // The screen point of the image's upper left corner.
    QPoint GetImageScreenPosition() const;
    QPixmap GetImage() const { return m_image; }

private:
    void Place();

    QPixmap m_image;
    QPoint m_hotSpot;
    QPoint m_clientPoint;
    QPointer<QWidget> m_lockWidget;
    QPointer<QLabel> m_window;
    bool m_dragging = false;
};
