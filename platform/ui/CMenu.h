#pragma once

#include "platform/afx/CString.h"

#include <QPoint>
#include <QMenu>
#include <QPointer>

#include <functional>
#include <memory>
#include <vector>

class CWnd;
class QAction;


// Menu item flags.
inline constexpr unsigned MF_STRING = 0x0;
inline constexpr unsigned MF_ENABLED = 0x0;
inline constexpr unsigned MF_GRAYED = 0x1;
inline constexpr unsigned MF_DISABLED = 0x2;
inline constexpr unsigned MF_UNCHECKED = 0x0;
inline constexpr unsigned MF_CHECKED = 0x8;
inline constexpr unsigned MF_POPUP = 0x10;
inline constexpr unsigned MF_BYCOMMAND = 0x0;
inline constexpr unsigned MF_BYPOSITION = 0x400;
inline constexpr unsigned MF_SEPARATOR = 0x800;
// TrackPopupMenu flags.
inline constexpr unsigned TPM_LEFTALIGN = 0x0;
inline constexpr unsigned TPM_LEFTBUTTON = 0x0;
inline constexpr unsigned TPM_RIGHTBUTTON = 0x2;
inline constexpr unsigned TPM_NONOTIFY = 0x80;
inline constexpr unsigned TPM_RETURNCMD = 0x100;

// A menu made from a menu resource or built item by item, mainly for context menus:
// load, take a popup, grey, check, append or insert items, then track it. The items are
// QActions of a QMenu. Tracked with a frame window as owner, the frame's update-UI
// handlers set the items' states before the menu shows (items no target handles are
// greyed); with any other owner the states set on the menu hold.
class CMenu
{
public:
    CMenu();
    ~CMenu();

    CMenu(const CMenu &) = delete;
    CMenu &operator=(const CMenu &) = delete;

    // The menu bar of a menu resource: its top-level items are the popups.
    bool LoadMenu(int resourceId);
    bool CreatePopupMenu();
    void DestroyMenu();

    // The popup at position, or null.
    CMenu *GetSubMenu(int position);
    int GetMenuItemCount() const;
    // The command of the item at position: 0 for a separator, -1 for a popup or none.
    int GetMenuItemID(int position) const;
    CString GetMenuString(int idOrPosition, unsigned flags) const;

    bool AppendMenu(unsigned flags, int id = 0, const CString &text = CString());
    bool AppendMenu(unsigned flags, CMenu *popup, const CString &text);
    // Inserts before the item given by command or position (-1 with MF_BYPOSITION appends).
    bool InsertMenu(int idOrPosition, unsigned flags, int id = 0, const CString &text = CString());
    bool InsertMenu(int idOrPosition, unsigned flags, CMenu *popup, const CString &text);
    bool DeleteMenu(int idOrPosition, unsigned flags);
    // Gives a string item a new command and text (its state stays); false for no item.
    bool ModifyMenu(int idOrPosition, unsigned flags, int newId, const CString &text);
    bool RemoveMenu(int idOrPosition, unsigned flags) { return DeleteMenu(idOrPosition, flags); }

    // Both answer the previous state (MF_GRAYED / MF_CHECKED), or -1 (as unsigned) for no item.
    unsigned EnableMenuItem(int idOrPosition, unsigned flags);
    unsigned CheckMenuItem(int idOrPosition, unsigned flags);
    unsigned GetMenuState(int idOrPosition, unsigned flags) const;

    // Shows the menu at the screen point and waits for a choice. With TPM_RETURNCMD the
    // chosen command (0 for none) is the answer; otherwise the command goes to owner's
    // OnCommand and the answer is true (non-zero) when an item was chosen.
    int TrackPopupMenu(unsigned flags, int x, int y, CWnd *owner);

    QMenu *GetQMenu() const { return m_menu.data(); }

    // Tests: replaces showing the menu; the hook gets the menu and answers the chosen
    // command (0 for none). Null restores the real menu.
    using TrackHook = std::function<int(CMenu &menu, QPoint screenPoint)>;
    static void SetTrackHook(TrackHook hook);

private:
    QAction *FindItem(int idOrPosition, unsigned flags) const;
    QAction *FindItem(int idOrPosition, unsigned flags, QMenu *&container) const;
    QAction *MakeItem(unsigned flags, int id, const CString &text, CMenu *popup);
    void Wrap(QMenu *menu, bool owned);

    QPointer<QMenu> m_menu;
    bool m_owned = false;
    std::vector<std::unique_ptr<CMenu>> m_subMenus;
};
