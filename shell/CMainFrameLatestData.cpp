#include "shell/CMainFrame.h"

#include "board/CPlandoraView.h"
#include "document/CPlandoraDoc.h"
#include "model/ValueConversions.h"
#include "model/ViewMode.h"
#include "platform/ui/CCmdUI.h"
#include "platform/ui/CMessageBoxService.h"
#include "platform/ui/CResources.h"
#include "platform/ui/CWaitCursor.h"
#include "res/Resource.h"
#include "shell/CBusyGuard.h"
#include "shell/CLatestDataRun.h"
#include "appui/ShowMessage.h"

// Get Latest Data: F8 and the refresh timer bring into the board what other planners,
// the ERP and the synchronisation server changed since the board's last load.

namespace {


} // namespace

void CMainFrame::OnGetLatestData()
{
    GetLatestData(false);
}

void CMainFrame::OnUpdateGetLatestData(CCmdUI *cmdUI)
{
    cmdUI->Enable(!ShowsPlannedActivities(m_viewMode));
}

CString CMainFrame::BuildQuotedList(CString &list)
{
    list.Empty();
    CPlandoraDoc *doc = ActiveDocument();
    if (!doc)
        return list;
    CServiceEmployee engineer;
    for (int more = doc->m_engineers.GetFirst(engineer); more; more = doc->m_engineers.GetNext(engineer)) {
        CString code = engineer.emno;
        code.TrimRight();
        list += "'" + EscapeQuotes(code) + "',";
    }
    if (!list.IsEmpty())
        list = list.Left(list.GetLength() - 1);
    return list;
}

void CMainFrame::GetLatestData(bool fromTimer)
{
    CPlandoraDoc *doc = ActiveDocument();
    if (!doc)
        return;
    CBusyGuard busy(m_busy);
    CWaitCursor wait;
    if (!m_pChartView || !m_pQueueView)
        FindViewsAndShowHost();
    doc->m_getLatest = 1;
    // The new stamp is taken before anything is read: what changes while the run reads
    // is newer and comes with the next run.
    const COleDateTime since = doc->m_lastLoadTime;
    const COleDateTime stamp = m_latestDataClock ? m_latestDataClock() : COleDateTime::GetCurrentTime();
    // A refresh window that cannot be used ends the run; the changes since the last load
    // stay to be read.
    m_latestDataFromTimer = fromTimer;
    const int usable = CheckRefreshWindow();
    m_latestDataFromTimer = false;
    if (!usable) {
        doc->m_getLatest = 0;
        return;
    }
    if (RunLatestDataPath(*doc, since, fromTimer) == LatestDataEnd::Advance)
        doc->m_lastLoadTime = stamp;
    // The correction the timer's run made to the refresh window is what the planner did
    // not see happen: it stays in view over the run's own note.
    if (!m_refreshWindowNote.IsEmpty())
        m_wndStatusBar.SetPaneText(PaneMessage, m_refreshWindowNote);
    m_wndStatusBar.SetPaneText(PaneStatusText, " ");
    doc->m_getLatest = 0;
}

CMainFrame::LatestDataEnd CMainFrame::RunLatestDataPath(CPlandoraDoc &doc, const COleDateTime &since,
                                                        bool fromTimer)
{
    const bool orders = ShowsOrders(m_viewMode);
    const bool activities = ShowsActivities(m_viewMode);
    // Without its chart view the board shows nothing to bring up to date yet.
    if ((!orders && !activities) || !m_pChartView)
        return LatestDataEnd::Advance;
    if (!doc.m_dataAccess.CheckLogTableForChangedData(orders ? 1 : 2, since))
        return OnFullSynchronisation(doc, fromTimer);

    m_wndStatusBar.SetPaneText(PaneStatusText, AfxLoadString(IDS_GETTING_LATEST_DATA));
    m_wndStatusBar.SetPaneText(PaneMessage, " ");
    CString engineers;
    if (!doc.m_engineers.IsEmpty())
        BuildQuotedList(engineers);
    CLatestDataRun run(doc, m_pChartView->m_chart, m_queueList.get(), m_viewMode,
                       m_activitiesByOrderOrder.orno);
    const CLatestDataRun::Outcome outcome = orders ? run.RunOrders(since, engineers)
                                                   : run.RunActivities(since, engineers);
    switch (outcome) {
    case CLatestDataRun::NotRead:
        m_wndStatusBar.SetPaneText(PaneMessage, AfxLoadString(IDS_LATEST_DATA_NOT_READ));
        return LatestDataEnd::Keep;
    case CLatestDataRun::NothingChanged:
        m_wndStatusBar.SetPaneText(PaneMessage, AfxLoadString(IDS_NO_CHANGED_DATA));
        return LatestDataEnd::Advance;
    case CLatestDataRun::Placed:
        break;
    }
    return LatestDataEnd::Advance;
}

CMainFrame::LatestDataEnd CMainFrame::OnFullSynchronisation(CPlandoraDoc &doc, bool fromTimer)
{
    // The refresh timer asks nothing: the planner reads in the status bar why nothing came.
    if (fromTimer || m_refreshTimerRunning) {
        m_wndStatusBar.SetPaneText(PaneMessage, AfxLoadString(IDS_FULL_SYNC_NOTE));
        return LatestDataEnd::Advance;
    }
    const int answer = ShowMessageId(IDS_FULL_SYNC_QUESTION, MessageKindQuestion, MB_YESNO);
    if (answer != IDYES)
        return LatestDataEnd::Advance;
    // The reload is a load of its own: it fills the queue and stamps the last load itself.
    doc.m_getLatest = 0;
    if (!OnCmdMsg(ID_RELOAD_ALL_DATA, CN_COMMAND))
        RunViewModeCommand(m_viewMode);
    return LatestDataEnd::Keep;
}
