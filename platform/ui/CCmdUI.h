#pragma once

#include "platform/afx/CString.h"

class CCmdTarget;

// The user-interface item of one command (menu item, toolbar button, accelerator) while
// its update-UI handler runs. Update handlers call Enable, SetCheck, SetRadio and SetText;
// the item classes carry them out. The base only records what was asked, which is what a
// test or the accelerator check needs.
class CCmdUI
{
public:
    explicit CCmdUI(int id) : m_nID(id) {}
    virtual ~CCmdUI() = default;

    virtual void Enable(bool enable = true);
    virtual void SetCheck(int check = 1); // 0 clear, 1 checked, 2 indeterminate
    virtual void SetRadio(bool on = true);
    virtual void SetText(const CString &text);

    // Runs the update of this item through target. When no update handler set the enable
    // state and disableIfNoHandler is true, the item is enabled exactly when target routes a
    // command handler for the id (items without a handler are greyed).
    void DoUpdate(CCmdTarget *target, bool disableIfNoHandler);

    int m_nID;

    bool IsEnableChanged() const { return m_enableChanged; }
    bool IsEnabled() const { return m_enabled; }
    int GetCheck() const { return m_check; }
    bool IsTextChanged() const { return m_textChanged; }
    const CString &GetText() const { return m_text; }

private:
    bool m_enableChanged = false;
    bool m_enabled = true;
    int m_check = 0;
    bool m_textChanged = false;
    CString m_text;
};
