#include "platform/ui/CCmdUI.h"

#include "platform/ui/CCmdTarget.h"
#include "platform/ui/WindowConstants.h"

void CCmdUI::Enable(bool enable)
{
    m_enableChanged = true;
    m_enabled = enable;
}

void CCmdUI::SetCheck(int check)
{
    m_check = check;
}

void CCmdUI::SetRadio(bool on)
{
    m_check = on ? 1 : 0;
}

void CCmdUI::SetText(const CString &text)
{
    m_textChanged = true;
    m_text = text;
}

void CCmdUI::DoUpdate(CCmdTarget *target, bool disableIfNoHandler)
{
    m_enableChanged = false;
    if (!target)
        return;
    target->OnCmdMsg(m_nID, CN_UPDATE_COMMAND_UI, this);
    if (disableIfNoHandler && !m_enableChanged)
        Enable(target->OnCmdMsg(m_nID, CN_COMMAND, nullptr, true));
}
