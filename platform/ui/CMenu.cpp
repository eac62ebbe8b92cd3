#include "platform/ui/CMenu.h"

#include "platform/ui/CFrameWnd.h"
#include "platform/ui/CMenuTemplate.h"
#include "platform/ui/CResources.h"
#include "platform/ui/CWnd.h"
#include "platform/ui/QtText.h"

#include <QAction>
#include <QMenu>

#include <mutex>

namespace {

const char *const kCommandId = "plandoraCommandId";

std::mutex g_hookMutex;
CMenu::TrackHook g_trackHook;

int CommandOf(const QAction *action)
{
    if (!action)
        return 0;
    const QVariant id = action->property(kCommandId);
    return id.isValid() ? id.toInt() : 0;
}

// The item of a command anywhere in menu or its popups, and the menu that holds it.
QAction *FindCommand(QMenu *menu, int id, QMenu *&container)
{
    for (QAction *action : menu->actions()) {
        if (QMenu *sub = action->menu()) {
            if (QAction *found = FindCommand(sub, id, container))
                return found;
        } else if (!action->isSeparator() && CommandOf(action) == id) {
            container = menu;
            return action;
        }
    }
    return nullptr;
}

void Fill(QMenu *menu, const std::vector<CMenuItemTemplate> &items)
{
    for (const CMenuItemTemplate &item : items) {
        if (item.IsSeparator()) {
            menu->addSeparator();
        } else if (!item.popup.empty()) {
            Fill(menu->addMenu(QString::fromUtf8(item.text)), item.popup);
        } else {
            QAction *action = menu->addAction(QString::fromUtf8(item.text));
            action->setProperty(kCommandId, item.id);
        }
    }
}

} // namespace

CMenu::CMenu() = default;

CMenu::~CMenu()
{
    DestroyMenu();
}

void CMenu::Wrap(QMenu *menu, bool owned)
{
    DestroyMenu();
    m_menu = menu;
    m_owned = owned;
}

bool CMenu::LoadMenu(int resourceId)
{
    const CMenuTemplate *menuTemplate = CResources::Instance().FindMenu(resourceId);
    if (!menuTemplate)
        return false;
    auto *menu = new QMenu();
    Fill(menu, menuTemplate->items);
    Wrap(menu, true);
    return true;
}

bool CMenu::CreatePopupMenu()
{
    Wrap(new QMenu(), true);
    return true;
}

void CMenu::DestroyMenu()
{
    m_subMenus.clear();
    if (m_owned && m_menu)
        delete m_menu.data();
    m_menu = nullptr;
    m_owned = false;
}

CMenu *CMenu::GetSubMenu(int position)
{
    if (!m_menu || position < 0 || position >= m_menu->actions().size())
        return nullptr;
    QMenu *sub = m_menu->actions().at(position)->menu();
    if (!sub)
        return nullptr;
    for (const auto &wrapper : m_subMenus) {
        if (wrapper->GetQMenu() == sub)
            return wrapper.get();
    }
    auto wrapper = std::make_unique<CMenu>();
    wrapper->Wrap(sub, false);
    m_subMenus.push_back(std::move(wrapper));
    return m_subMenus.back().get();
}

int CMenu::GetMenuItemCount() const
{
    return m_menu ? static_cast<int>(m_menu->actions().size()) : -1;
}

int CMenu::GetMenuItemID(int position) const
{
    if (!m_menu || position < 0 || position >= m_menu->actions().size())
        return -1;
    const QAction *action = m_menu->actions().at(position);
    if (action->menu())
        return -1;
    return action->isSeparator() ? 0 : CommandOf(action);
}

CString CMenu::GetMenuString(int idOrPosition, unsigned flags) const
{
    const QAction *action = FindItem(idOrPosition, flags);
    return action ? ToCString(action->text()) : CString();
}

QAction *CMenu::FindItem(int idOrPosition, unsigned flags) const
{
    QMenu *container = nullptr;
    return FindItem(idOrPosition, flags, container);
}

QAction *CMenu::FindItem(int idOrPosition, unsigned flags, QMenu *&container) const
{
    container = m_menu.data();
    if (!m_menu)
        return nullptr;
    const QList<QAction *> actions = m_menu->actions();
    if (flags & MF_BYPOSITION)
        return idOrPosition >= 0 && idOrPosition < actions.size() ? actions.at(idOrPosition) : nullptr;
    return FindCommand(m_menu, idOrPosition, container);
}

QAction *CMenu::MakeItem(unsigned flags, int id, const CString &text, CMenu *popup)
{
    if (flags & MF_SEPARATOR) {
        auto *separator = new QAction(m_menu);
        separator->setSeparator(true);
        return separator;
    }
    if ((flags & MF_POPUP) && popup && popup->m_menu) {
        QMenu *sub = popup->m_menu;
        sub->setTitle(ToQString(text));
        // The outer menu owns the popup from now on, as with the class library.
        sub->setParent(m_menu, sub->windowFlags());
        popup->m_owned = false;
        return sub->menuAction();
    }
    auto *action = new QAction(ToQString(text), m_menu);
    action->setProperty(kCommandId, id);
    if (flags & (MF_GRAYED | MF_DISABLED))
        action->setEnabled(false);
    if (flags & MF_CHECKED) {
        action->setCheckable(true);
        action->setChecked(true);
    }
    return action;
}

bool CMenu::AppendMenu(unsigned flags, int id, const CString &text)
{
    if (!m_menu)
        return false;
    m_menu->addAction(MakeItem(flags & ~MF_POPUP, id, text, nullptr));
    return true;
}

bool CMenu::AppendMenu(unsigned flags, CMenu *popup, const CString &text)
{
    if (!m_menu || !popup || !popup->m_menu)
        return false;
    m_menu->addAction(MakeItem(flags | MF_POPUP, 0, text, popup));
    return true;
}

bool CMenu::InsertMenu(int idOrPosition, unsigned flags, int id, const CString &text)
{
    QMenu *container = nullptr;
    QAction *before = FindItem(idOrPosition, flags, container);
    if (!m_menu || (!before && !((flags & MF_BYPOSITION) && idOrPosition < 0)))
        return false;
    container->insertAction(before, MakeItem(flags & ~MF_POPUP, id, text, nullptr));
    return true;
}

bool CMenu::InsertMenu(int idOrPosition, unsigned flags, CMenu *popup, const CString &text)
{
    QMenu *container = nullptr;
    QAction *before = FindItem(idOrPosition, flags, container);
    if (!m_menu || !popup || !popup->m_menu || (!before && !((flags & MF_BYPOSITION) && idOrPosition < 0)))
        return false;
    container->insertAction(before, MakeItem(flags | MF_POPUP, 0, text, popup));
    return true;
}

bool CMenu::DeleteMenu(int idOrPosition, unsigned flags)
{
    QMenu *container = nullptr;
    QAction *action = FindItem(idOrPosition, flags, container);
    if (!action)
        return false;
    container->removeAction(action);
    return true;
}

unsigned CMenu::GetMenuState(int idOrPosition, unsigned flags) const
{
    const QAction *action = FindItem(idOrPosition, flags);
    if (!action)
        return static_cast<unsigned>(-1);
    unsigned state = 0;
    if (!action->isEnabled())
        state |= MF_GRAYED;
    if (action->isChecked())
        state |= MF_CHECKED;
    if (action->isSeparator())
        state |= MF_SEPARATOR;
    if (action->menu())
        state |= MF_POPUP;
    return state;
}

bool CMenu::ModifyMenu(int idOrPosition, unsigned flags, int newId, const CString &text)
{
    QAction *action = FindItem(idOrPosition, flags);
    if (!action || action->menu() || action->isSeparator())
        return false;
    action->setText(ToQString(text));
    action->setProperty(kCommandId, newId);
    return true;
}

unsigned CMenu::EnableMenuItem(int idOrPosition, unsigned flags)
{
    QAction *action = FindItem(idOrPosition, flags);
    if (!action)
        return static_cast<unsigned>(-1);
    const unsigned previous = action->isEnabled() ? MF_ENABLED : MF_GRAYED;
    action->setEnabled(!(flags & (MF_GRAYED | MF_DISABLED)));
    return previous;
}

unsigned CMenu::CheckMenuItem(int idOrPosition, unsigned flags)
{
    QAction *action = FindItem(idOrPosition, flags);
    if (!action)
        return static_cast<unsigned>(-1);
    const unsigned previous = action->isChecked() ? MF_CHECKED : MF_UNCHECKED;
    action->setCheckable(true);
    action->setChecked((flags & MF_CHECKED) != 0);
    return previous;
}

void CMenu::SetTrackHook(TrackHook hook)
{
    std::lock_guard lock(g_hookMutex);
    g_trackHook = std::move(hook);
}

int CMenu::TrackPopupMenu(unsigned flags, int x, int y, CWnd *owner)
{
    if (!m_menu)
        return 0;
    TrackHook hook;
    {
        std::lock_guard lock(g_hookMutex);
        hook = g_trackHook;
    }
    // A frame as owner runs its update-UI handlers on the items before the menu shows, as
    // for its own menus; another owner (a view) has set the items' states itself.
    if (auto *frame = dynamic_cast<CFrameWnd *>(owner))
        frame->OnInitMenuPopup(m_menu);
    int chosen = 0;
    if (hook) {
        chosen = hook(*this, QPoint(x, y));
        // Only an item that exists and is enabled can be chosen.
        const QAction *item = FindItem(chosen, MF_BYCOMMAND);
        if (!item || !item->isEnabled())
            chosen = 0;
    } else {
        chosen = CommandOf(m_menu->exec(QPoint(x, y)));
    }
    if (flags & TPM_RETURNCMD)
        return chosen;
    if (chosen != 0 && owner)
        owner->OnCommand(chosen);
    return chosen != 0 ? 1 : 0;
}
