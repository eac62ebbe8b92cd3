#pragma once

#include "platform/afx/CString.h"

#include <QPixmap>
#include <QPointer>

#include <vector>

class CFrameWnd;
class CWnd;
class QToolBar;
class QWidget;

// Band styles.
inline constexpr unsigned RBBS_BREAK = 0x1;           // the band starts a new row
inline constexpr unsigned RBBS_GRIPPERALWAYS = 0x80;  // the band shows its gripper
inline constexpr unsigned RBBS_FIXEDBMP = 0x20;       // the background stays put

// The bar area at the top of a frame: bands, each holding a toolbar or a bar window, that
// the user can drag by their grippers and rearrange. Each band is a tool bar of the frame's
// top area; a band given a background bitmap paints it behind its child.
class CReBar
{
public:
    CReBar() = default;
    CReBar(const CReBar &) = delete;
    CReBar &operator=(const CReBar &) = delete;

    bool Create(CFrameWnd *frame);
    // Adds a band around child (a bar window, or a tool bar that becomes the band itself).
    bool AddBar(CWnd *child, const CString &text = CString(), const QPixmap &background = QPixmap(),
                unsigned style = RBBS_GRIPPERALWAYS);
    bool AddBar(QToolBar *toolBar, const CString &text = CString(), const QPixmap &background = QPixmap(),
                unsigned style = RBBS_GRIPPERALWAYS);

    int GetBandCount() const { return static_cast<int>(m_bands.size()); }
    QToolBar *GetBand(int index) const;
    bool ShowBand(int index, bool show = true);

private:
    bool AddBand(QToolBar *band, const CString &text, const QPixmap &background, unsigned style);

    CFrameWnd *m_frame = nullptr;
    std::vector<QPointer<QToolBar>> m_bands;
};
