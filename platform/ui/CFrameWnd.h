#pragma once

#include "platform/ui/CWnd.h"

#include <map>

class CDocument;
class CView;
class QAction;
class QMainWindow;
class QMenu;
class QShortcut;
class QToolBar;
struct CMenuItemTemplate;

// The frame window: a QMainWindow with the menu, accelerators and toolbars of the
// resources. Menu items, toolbar buttons and accelerators are commands, routed to the
// active view (and its document), then the frame, then the application. Before a menu
// opens, and once whenever the application becomes idle after input, a timer or a posted
// event (IdleUpdateTrigger) for the toolbars, the menu bar and the status panes, the
// update-UI handlers set each item's enable, check and text; an item that no update
// handler enables is enabled exactly when some target handles its command. A command
// whose update handler disables it does not run, whichever way it is invoked.
class CFrameWnd : public CWnd
{
public:
    CFrameWnd();
    ~CFrameWnd() override;

    // Creates the window with the menu, the accelerator table and the title (string of the
    // same id, up to its first line end) of resource id; then OnCreate. False when
    // OnCreate fails.
    bool LoadFrame(int resourceId, CWnd *parent = nullptr);

    CView *GetActiveView() const { return m_pActiveView; }
    // The view that commands go to first. A view of this frame that takes the focus or a
    // mouse press becomes the active view by itself, before the press reaches it. A change
    // tells the view that stops being active and then the new one (CView::OnActivateView),
    // unless notify is false.
    void SetActiveView(CView *view, bool notify = true);
    CDocument *GetActiveDocument() const;
    // The view of this frame that holds widget (the view's own window or a window inside
    // it), or null.
    CView *ViewOfWidget(const QWidget *widget) const;

    bool OnCmdMsg(int id, int code, CCmdUI *cmdUI = nullptr, bool probeOnly = false) override;
    // A command from a menu item, toolbar button or accelerator; answers true when a
    // handler ran.
    bool OnCommand(int id) override;

    // Adds the toolbar of a toolbar resource at the top; button texts and tips come from
    // the strings of the command ids ("prompt\ntip").
    QToolBar *AddToolBar(int resourceId);
    // Runs the update-UI handlers of every menu item and toolbar button now.
    void UpdateCommandUI();
    // The idle pass: the update-UI handlers of the toolbar buttons, the commands of the
    // menu bar itself and the status panes (the items of the popups update when they open).
    void OnIdleUpdateCmdUI();
    // Runs the update-UI handlers of the items of a menu and of its popups, as before the
    // menu shows.
    void OnInitMenuPopup(QMenu *menu);
    // The action of a command id (menu item or toolbar button), or null.
    QAction *FindCommandAction(int id) const;

    // Pane 0 of the status bar.
    void SetMessageText(const CString &text);

    QMainWindow *GetMainWindow() const;

protected:
    QWidget *CreateWidget(QWidget *parent) override;
    // After the window, menu and accelerators exist; -1 fails creation.
    virtual int OnCreate();
    // Leaving the main window ends the event loop.
    void OnDestroy() override;

    CView *m_pActiveView = nullptr;

private:
    QAction *CommandAction(int id, const QString &text);
    void BuildMenu(QMenu *menu, const std::vector<CMenuItemTemplate> &items);
    void UpdateActions(const QList<QAction *> &actions);

    std::map<int, QAction *> m_actions;
    // Watches the application's presses and focus changes for the views of this frame.
    QObject *m_viewActivation = nullptr;
};
