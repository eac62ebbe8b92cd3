#include "appui/CProgressRunner.h"

#include "appui/CProgressDlg.h"

#include "platform/ui/CWinApp.h"
#include "platform/ui/UiThread.h"

#include <mutex>

namespace {

std::mutex g_locatorMutex;
std::function<CWnd *()> g_planningViewLocator;

} // namespace

CProgressRunner::CProgressRunner() : m_dialog(std::make_unique<CProgressDlg>())
{
}

CProgressRunner::~CProgressRunner()
{
    RunOnUiThread([this] { m_dialog.reset(); });
}

void CProgressRunner::SetPlanningViewLocator(std::function<CWnd *()> locator)
{
    std::lock_guard lock(g_locatorMutex);
    g_planningViewLocator = std::move(locator);
}

void CProgressRunner::BeginProgress(int upper, int step, const CString &text)
{
    RunOnUiThread([&] { Begin(AfxGetMainWnd(), upper, step, text); });
}

void CProgressRunner::BeginProgressOverView(int upper, int step, const CString &text)
{
    RunOnUiThread([&] {
        std::function<CWnd *()> locator;
        {
            std::lock_guard lock(g_locatorMutex);
            locator = g_planningViewLocator;
        }
        CWnd *view = locator ? locator() : nullptr;
        Begin(view ? view : AfxGetMainWnd(), upper, step, text);
    });
}

void CProgressRunner::Begin(CWnd *parent, int upper, int step, const CString &text)
{
    m_dialog->SetRange(0, upper);
    m_dialog->SetStep(step);
    if (!m_dialog->IsWindow())
        m_dialog->Create(parent);
    m_dialog->SetStatusText(text);
}

bool CProgressRunner::StepProgress(const CString &text)
{
    bool goOn = true;
    RunOnUiThread([&] {
        m_dialog->SetStatusText(text);
        m_dialog->StepIt();
        goOn = !m_dialog->CheckCancelled();
    });
    return goOn;
}
