#include "platform/ui/CResources.h"

#include <mutex>

CResources &CResources::Instance()
{
    static CResources resources;
    return resources;
}

void CResources::SetString(int id, const CString &text)
{
    std::unique_lock lock(m_mutex);
    m_strings[id] = text;
}

bool CResources::FindBuiltInString(int id, CString &text) const
{
    std::shared_lock lock(m_mutex);
    const auto it = m_strings.find(id);
    if (it == m_strings.end())
        return false;
    text = it->second;
    return true;
}

bool CResources::FindString(int id, CString &text) const
{
    std::shared_lock lock(m_mutex);
    if (const auto it = m_languageStrings.find(id); it != m_languageStrings.end()) {
        text = it->second;
        return true;
    }
    const auto it = m_strings.find(id);
    if (it == m_strings.end())
        return false;
    text = it->second;
    return true;
}

void CResources::SetLanguageStrings(std::map<int, CString> strings)
{
    std::unique_lock lock(m_mutex);
    m_languageStrings = std::move(strings);
}

void CResources::ClearLanguageStrings()
{
    std::unique_lock lock(m_mutex);
    m_languageStrings.clear();
}

bool CResources::HasLanguageStrings() const
{
    std::shared_lock lock(m_mutex);
    return !m_languageStrings.empty();
}

void CResources::RegisterDialog(const CDialogTemplate &dialog)
{
    std::unique_lock lock(m_mutex);
    m_dialogs[dialog.id] = dialog;
}

const CDialogTemplate *CResources::FindDialog(int id) const
{
    std::shared_lock lock(m_mutex);
    const auto it = m_dialogs.find(id);
    return it == m_dialogs.end() ? nullptr : &it->second;
}

std::vector<int> CResources::GetDialogIds() const
{
    std::shared_lock lock(m_mutex);
    std::vector<int> ids;
    ids.reserve(m_dialogs.size());
    for (const auto &[id, dialog] : m_dialogs)
        ids.push_back(id);
    return ids;
}

void CResources::RegisterMenu(const CMenuTemplate &menu)
{
    std::unique_lock lock(m_mutex);
    m_menus[menu.id] = menu;
}

const CMenuTemplate *CResources::FindMenu(int id) const
{
    std::shared_lock lock(m_mutex);
    const auto it = m_menus.find(id);
    return it == m_menus.end() ? nullptr : &it->second;
}

void CResources::RegisterAccelerators(const CAcceleratorTable &table)
{
    std::unique_lock lock(m_mutex);
    m_accelerators[table.id] = table;
}

const CAcceleratorTable *CResources::FindAccelerators(int id) const
{
    std::shared_lock lock(m_mutex);
    const auto it = m_accelerators.find(id);
    return it == m_accelerators.end() ? nullptr : &it->second;
}

void CResources::RegisterToolBar(const CToolBarTemplate &toolBar)
{
    std::unique_lock lock(m_mutex);
    m_toolBars[toolBar.id] = toolBar;
}

const CToolBarTemplate *CResources::FindToolBar(int id) const
{
    std::shared_lock lock(m_mutex);
    const auto it = m_toolBars.find(id);
    return it == m_toolBars.end() ? nullptr : &it->second;
}

bool LoadString(CString &text, int id)
{
    if (CResources::Instance().FindString(id, text))
        return true;
    text.Empty();
    return false;
}

CString AfxLoadString(int id)
{
    CString text;
    LoadString(text, id);
    return text;
}

CString AfxGetAppTitle()
{
    return AfxLoadString(AFX_IDS_APP_TITLE);
}
