#include "platform/ui/CScriptedMessageBox.h"

int CScriptedMessageBox::Show(const MessageBoxRequest &request)
{
    ShowHook hook;
    int index = 0;
    {
        std::lock_guard lock(m_mutex);
        m_shown.push_back({request, std::this_thread::get_id()});
        index = static_cast<int>(m_shown.size()) - 1;
        hook = m_onShow;
    }
    if (hook)
        hook(request, index);
    std::lock_guard lock(m_mutex);
    if (!m_planned.empty()) {
        const int answer = m_planned.front();
        m_planned.pop_front();
        return answer;
    }
    return m_defaultAnswer != 0 ? m_defaultAnswer : FirstButtonOf(request.style);
}

void CScriptedMessageBox::PlanAnswer(int answer)
{
    std::lock_guard lock(m_mutex);
    m_planned.push_back(answer);
}

void CScriptedMessageBox::SetOnShow(ShowHook hook)
{
    std::lock_guard lock(m_mutex);
    m_onShow = std::move(hook);
}

void CScriptedMessageBox::SetDefaultAnswer(int answer)
{
    std::lock_guard lock(m_mutex);
    m_defaultAnswer = answer;
}

std::vector<CScriptedMessageBox::Shown> CScriptedMessageBox::Requests() const
{
    std::lock_guard lock(m_mutex);
    return m_shown;
}

int CScriptedMessageBox::Count() const
{
    std::lock_guard lock(m_mutex);
    return static_cast<int>(m_shown.size());
}

CScriptedMessageBox::Shown CScriptedMessageBox::Last() const
{
    std::lock_guard lock(m_mutex);
    return m_shown.empty() ? Shown{} : m_shown.back();
}

void CScriptedMessageBox::Clear()
{
    std::lock_guard lock(m_mutex);
    m_shown.clear();
    m_planned.clear();
    m_defaultAnswer = 0;
    m_onShow = nullptr;
}

int CScriptedMessageBox::FirstButtonOf(unsigned style)
{
    switch (style & MB_TYPEMASK) {
    case MB_ABORTRETRYIGNORE:
        return IDABORT;
    case MB_YESNOCANCEL:
    case MB_YESNO:
        return IDYES;
    case MB_RETRYCANCEL:
        return IDRETRY;
    default:
        return IDOK;
    }
}
