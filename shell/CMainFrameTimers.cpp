#include "shell/CMainFrame.h"

#include "board/CPlandoraView.h"
#include "doc/CPlandoraDoc.h"
#include "queue/CListCtrlView.h"

#include <climits>

// The frame's periodic jobs: the flash cycle (1000) with its blink (1001), and the
// automatic Get Latest Data (1002). The view-mode commands stop them around every load.

namespace {

// Minutes of a settings interval as timer milliseconds; 0 for an interval that runs
// no timer (none, or a negative one, which would otherwise fire without pause).
int IntervalMilliseconds(int minutes)
{
    if (minutes <= 0)
        return 0;
    const long long milliseconds = static_cast<long long>(minutes) * 60000LL;
    return milliseconds > INT_MAX ? INT_MAX : static_cast<int>(milliseconds);
}

} // namespace

void CMainFrame::StartFlashTimer()
{
    if (!m_pDoc || !m_pDoc->m_settings.flyn)
        return;
    const int elapse = IntervalMilliseconds(m_pDoc->m_settings.flin);
    if (elapse == 0)
        return;
    m_flashTimer = SetTimer(FlashTimerId, elapse);
}

void CMainFrame::StopFlashing()
{
    KillTimer(FlashTimerId);
    KillTimer(BlinkTimerId);
    if (m_pChartView)
        m_pChartView->StopAllFlashing();
    if (m_pQueueView)
        m_pQueueView->ResetFlashImages();
    m_flashCycle = 0;
}

void CMainFrame::StartRefreshTimer()
{
    if (!m_pDoc || !m_pDoc->m_settings.aurf)
        return;
    const int elapse = IntervalMilliseconds(m_pDoc->m_settings.rein);
    if (elapse == 0)
        return;
    m_refreshTimer = SetTimer(RefreshTimerId, elapse);
    m_refreshTimerRunning = 1;
}

void CMainFrame::StopRefreshTimer()
{
    KillTimer(RefreshTimerId);
    m_refreshTimerRunning = 0;
}
