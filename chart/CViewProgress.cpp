#include "chart/CViewProgress.h"

void CViewProgress::Begin(int upper, int step, const CString &text)
{
    m_runner.BeginProgressOverView(upper, step, text);
}

bool CViewProgress::Step(const CString &text)
{
    return m_runner.StepProgress(text);
}
