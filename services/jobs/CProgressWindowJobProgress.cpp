#include "services/jobs/CProgressWindowJobProgress.h"

#include "appui/CProgressDlg.h"
#include "appui/CProgressRunner.h"

CProgressWindowJobProgress::CProgressWindowJobProgress() : m_runner(std::make_unique<CProgressRunner>())
{
}

CProgressWindowJobProgress::~CProgressWindowJobProgress() = default;

void CProgressWindowJobProgress::Begin(const CString &text)
{
    m_runner->BeginProgress(2, 1, text);
}

void CProgressWindowJobProgress::Step(const CString &text)
{
    if (!m_runner->StepProgress(text))
        m_cancelled = true;
}

bool CProgressWindowJobProgress::IsCancelled()
{
    if (!m_cancelled && m_runner->Dialog().CheckCancelled())
        m_cancelled = true;
    return m_cancelled;
}
