#pragma once

#include "platform/afx/CString.h"
#include "platform/ui/CCmdTarget.h"
#include "platform/ui/WindowConstants.h"

#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QTimer>
#include <QWidget>

#include <map>
#include <memory>

class QEvent;
class CDataExchange;

namespace detail {
class CWndEventBridge;
}

// A window of the class library, wrapping one QWidget.
//
// The CWnd either creates its widget (Create, via CreateWidget) or is attached to a
// widget someone else made (Attach, e.g. a control of a dialog template). Owned widgets
// are destroyed with the CWnd or by DestroyWindow; attached ones only when DestroyWindow
// is called. The widget may also be destroyed by its Qt parent first; every call then
// behaves as on a window that does not exist.
//
// Controls carry their id as a widget property, so GetDlgItem finds any descendant by id.
// All calls belong to the user-interface thread.
class CWnd : public CCmdTarget
{
public:
    CWnd();
    ~CWnd() override;

    CWnd(const CWnd &) = delete;
    CWnd &operator=(const CWnd &) = delete;

    // The CWnd whose widget this is (the last one attached), or null.
    static CWnd *FromWidget(const QWidget *widget);

    // Creation and destruction.
    // Creates the widget (CreateWidget) as a child of parent (top-level when null) with the
    // control id and geometry; an empty rect leaves the size to the widget.
    bool Create(CWnd *parent, int id = 0, const QRect &rect = QRect(), bool visible = true);
    void Attach(QWidget *widget, bool takeOwnership = false);
    QWidget *Detach();
    virtual bool DestroyWindow();

    QWidget *GetWidget() const { return m_widget.data(); }
    QWidget *GetSafeHwnd() const { return m_widget.data(); }
    bool IsWindow() const { return !m_widget.isNull(); }

    // Identity and relations.
    int GetDlgCtrlID() const;
    void SetDlgCtrlID(int id);
    static int GetControlId(const QWidget *widget);
    static void SetControlId(QWidget *widget, int id);
    // The descendant control with the id (wrapped in the right control class), or null.
    CWnd *GetDlgItem(int id) const;
    QWidget *GetDlgItemWidget(int id) const;
    CWnd *GetParent() const;
    // The window that owns this top-level window without being its Qt parent (a window
    // created without Qt parent so that disabling the owner does not disable it).
    void SetOwner(CWnd *owner);
    CWnd *GetOwner() const;
    // The top-level window that holds this one (this window when it is top-level).
    CWnd *GetTopLevelParent() const;
    // The top-level window that owns this one: the top-level parent, or for a top-level
    // window its transient owner; null when there is none.
    CWnd *GetTopLevelOwner() const;

    // State.
    bool ShowWindow(int showCommand); // true when the window was visible before
    bool IsWindowVisible() const;
    bool EnableWindow(bool enable = true); // true when the window was disabled before
    bool IsWindowEnabled() const;
    void SetWindowText(const CString &text);
    void GetWindowText(CString &text) const;
    CString GetWindowText() const;
    int GetWindowTextLength() const;
    void SetDlgItemText(int id, const CString &text);
    CString GetDlgItemText(int id) const;
    void SetRedraw(bool redraw = true);
    void Invalidate(bool erase = true);
    void UpdateWindow();
    CWnd *SetFocus();
    void MoveWindow(int x, int y, int width, int height, bool repaint = true);
    void MoveWindow(const QRect &rect, bool repaint = true);
    QRect GetClientRect() const;
    QRect GetWindowRect() const; // in screen coordinates
    void CenterWindow(CWnd *alternateOwner = nullptr);
    void BringWindowToTop();

    // Timers: OnTimer(id) runs every elapse milliseconds on the UI thread until KillTimer.
    // Setting an id that runs already restarts it. Answers the id, 0 without a window.
    int SetTimer(int id, int elapseMs);
    bool KillTimer(int id);

    // Message box owned by this window, titled with the application title unless a
    // caption is given.
    int MessageBox(const CString &text, const CString &caption = CString(), unsigned type = MB_OK);

    // Dialog data exchange between the controls and the members (DoDataExchange).
    // Answers false when a field did not pass (it has the focus and its message shown).
    bool UpdateData(bool saveAndValidate = true);

    // Commands: a button of this window or a command that reaches it. The default hands it
    // to the window's own command map (OnCmdMsg); answers true when handled.
    virtual bool OnCommand(int id);
    // Notification of a control (by id and notification code, e.g. EN_CHANGE) to the
    // notification map. Answers true when handled.
    virtual bool OnNotify(int id, int code);

    // A control reports to the nearest window above it that has a CWnd: BN_CLICKED as the
    // command of the control's id (OnCommand), every other code through OnNotify.
    static void NotifyParent(QWidget *control, int code);

protected:
    virtual void DoDataExchange(CDataExchange *pDX);

    // Makes the widget for Create; the default is a plain QWidget.
    virtual QWidget *CreateWidget(QWidget *parent);

    // Handlers of the widget's events.
    virtual void OnTimer(int id);
    virtual void OnSize(int width, int height);
    // The close box (or a close request). The default destroys the window.
    virtual void OnClose();
    // Runs before DestroyWindow takes the widget away.
    virtual void OnDestroy();
    // A context menu asked for inside the window (right button or menu key; also from a
    // child that shows none of its own) at a screen point. True when the window took it;
    // the default takes none.
    virtual bool OnContextMenu(CWnd *window, int screenX, int screenY);

private:
    friend class detail::CWndEventBridge;
    bool HandleEvent(QEvent *event);
    void ReleaseWidget(bool destroy);
    void KillAllTimers();

    QPointer<QWidget> m_widget;
    bool m_ownsWidget = false;
    QPointer<detail::CWndEventBridge> m_bridge;
    QPointer<QWidget> m_owner;
    std::map<int, QPointer<QTimer>> m_timers;
    mutable std::map<const QWidget *, std::unique_ptr<CWnd>> m_itemWrappers;
};
