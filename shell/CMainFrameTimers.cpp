#include "shell/CMainFrame.h"

#include "board/CPlandoraView.h"
#include "document/CPlandoraDoc.h"
#include "model/ViewMode.h"
#include "platform/ui/CCmdUI.h"
#include "queue/CListCtrlView.h"
#include "shell/CBusyGuard.h"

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

void CMainFrame::OnTimer(int id)
{
    // A tick that arrives in the middle of a command, an event or a gesture is dropped,
    // not repeated: the next one comes a period later.
    if (m_busy)
        return;
    CBusyGuard busy(m_busy);
    if (id == m_flashTimer)
        RunFlashCycle();
    else if (id == m_blinkTimer)
        BlinkFlashing();
    else if (id == m_refreshTimer)
        RunRefreshTick();
    CFrameWnd::OnTimer(id);
}

void CMainFrame::RunFlashCycle()
{
    KillTimer(BlinkTimerId);
    m_blinkTimer = 0;
    if (m_pChartView)
        m_pChartView->UpdateFlashing(m_viewMode);
    switch (m_viewMode) {
    case ViewMode::ActivitiesByEngineer:
        // The flash rules of activity rows read each row's order from the queue orders,
        // which this mode does not otherwise keep current.
        if (m_pDoc) {
            m_pDoc->m_queueOrders.RemoveAll();
            m_pDoc->m_dataAccess.LoadServiceOrders(30, m_pDoc->m_settings, &m_pDoc->m_queueOrders,
                                                   m_pDoc->m_settings.pbst, m_pDoc->m_settings.pbet);
        }
        [[fallthrough]];
    case ViewMode::OrdersByEngineer:
    case ViewMode::ActivitiesByOrder:
        if (m_pQueueView) {
            m_pQueueView->UpdateFlashingRows(m_viewMode);
            m_flashCycle = 1;
        }
        break;
    default:
        break;
    }
    m_blinkTimer = SetTimer(BlinkTimerId, 1000);
}

void CMainFrame::BlinkFlashing()
{
    if (m_pChartView)
        m_pChartView->ToggleFlashing();
    if (m_pQueueView)
        m_pQueueView->ToggleFlashImages();
}

void CMainFrame::RunRefreshTick()
{
    // The timer's run asks nothing: a full synchronisation since the last load is skipped.
    GetLatestData(true);
}

void CMainFrame::OnToggleFlashing()
{
    CBusyGuard busy(m_busy);
    if (!m_pDoc)
        return;
    CUserSettings &settings = m_pDoc->m_settings;
    if (settings.flyn) {
        settings.flyn = 0;
        StopFlashing();
        return;
    }
    settings.flyn = 1;
    // The queue's rule for interruptions to be removed needs the ERP's limit; whatever
    // the call hands back is used, and flashing starts in any case.
    m_pDoc->m_erpSession.GetMaximumInterruption(&m_pDoc->m_maxInterruption);
    StartFlashTimer();
}

void CMainFrame::OnUpdateToggleFlashing(CCmdUI *cmdUI)
{
    cmdUI->SetCheck(m_pDoc && m_pDoc->m_settings.flyn ? 1 : 0);
}
