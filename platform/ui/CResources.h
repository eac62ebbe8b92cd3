#pragma once

#include "platform/afx/CString.h"
#include "platform/ui/CDialogTemplate.h"
#include "platform/ui/CMenuTemplate.h"

#include <map>
#include <shared_mutex>
#include <vector>

// The program's resources: the string table, dialog templates, menus, accelerator tables
// and toolbars, registered at start-up by the resource module. On top of the built-in
// string table a language layer may replace single strings (see the language resources).
// Strings may be read from any thread; registration happens before threads start.
class CResources
{
public:
    static CResources &Instance();

    void SetString(int id, const CString &text);
    // The built-in text of id, ignoring the language layer.
    bool FindBuiltInString(int id, CString &text) const;
    // The language text when there is one, otherwise the built-in one.
    bool FindString(int id, CString &text) const;

    void SetLanguageStrings(std::map<int, CString> strings);
    void ClearLanguageStrings();
    bool HasLanguageStrings() const;

    void RegisterDialog(const CDialogTemplate &dialog);
    const CDialogTemplate *FindDialog(int id) const;
    // The ids of every registered dialog template, ascending.
    std::vector<int> GetDialogIds() const;
    void RegisterMenu(const CMenuTemplate &menu);
    const CMenuTemplate *FindMenu(int id) const;
    void RegisterAccelerators(const CAcceleratorTable &table);
    const CAcceleratorTable *FindAccelerators(int id) const;
    void RegisterToolBar(const CToolBarTemplate &toolBar);
    const CToolBarTemplate *FindToolBar(int id) const;

private:
    CResources() = default;

    mutable std::shared_mutex m_mutex;
    std::map<int, CString> m_strings;
    std::map<int, CString> m_languageStrings;
    std::map<int, CDialogTemplate> m_dialogs;
    std::map<int, CMenuTemplate> m_menus;
    std::map<int, CAcceleratorTable> m_accelerators;
    std::map<int, CToolBarTemplate> m_toolBars;
};

// String-table access in the class library's shape. A missing id gives empty text.
bool LoadString(CString &text, int id);
CString AfxLoadString(int id);

// String 57344: the application's title (message-box captions, the main window's title).
inline constexpr int AFX_IDS_APP_TITLE = 57344;
CString AfxGetAppTitle();
