#include "platform/ui/CColorDialog.h"

#include "platform/ui/WindowConstants.h"

#include <QColor>
#include <QColorDialog>

#include <mutex>

namespace {

// The Qt colour dialog over the owner window.
class QtColorDialogService : public CColorDialogService
{
public:
    bool Choose(COLORREF initial, QWidget *owner, COLORREF &chosen) override
    {
        const QColor start(GetRValue(initial), GetGValue(initial), GetBValue(initial));
        const QColor color = QColorDialog::getColor(start, owner);
        if (!color.isValid())
            return false;
        chosen = RGB(color.red(), color.green(), color.blue());
        return true;
    }
};

std::mutex g_serviceMutex;
std::shared_ptr<CColorDialogService> g_service;

} // namespace

void CColorDialogService::Install(std::shared_ptr<CColorDialogService> service)
{
    std::lock_guard lock(g_serviceMutex);
    g_service = std::move(service);
}

std::shared_ptr<CColorDialogService> CColorDialogService::Current()
{
    std::lock_guard lock(g_serviceMutex);
    if (!g_service)
        g_service = std::make_shared<QtColorDialogService>();
    return g_service;
}

CColorDialog::CColorDialog(COLORREF initial, QWidget *owner) : m_color(initial), m_owner(owner)
{
}

int CColorDialog::DoModal()
{
    COLORREF chosen = m_color;
    if (!CColorDialogService::Current()->Choose(m_color, m_owner, chosen))
        return IDCANCEL;
    m_color = chosen;
    return IDOK;
}

bool CScriptedColorDialog::Choose(COLORREF initial, QWidget *, COLORREF &chosen)
{
    ++m_count;
    m_lastInitial = initial;
    if (m_next >= m_planned.size())
        return false;
    const Answer answer = m_planned[m_next++];
    if (answer.ok)
        chosen = answer.color;
    return answer.ok;
}

void CScriptedColorDialog::PlanColor(COLORREF color)
{
    m_planned.push_back({true, color});
}

void CScriptedColorDialog::PlanCancel()
{
    m_planned.push_back({false, 0});
}
