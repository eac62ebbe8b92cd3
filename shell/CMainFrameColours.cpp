// The colour basis (status, service type, priority) and the priority basis of bars and
// queue rows, chosen from the Options menu and kept in the current settings.

#include "shell/CMainFrame.h"

#include "board/CPlandoraView.h"
#include "document/CPlandoraDoc.h"
#include "model/ViewMode.h"
#include "platform/ui/CCmdUI.h"
#include "queue/CListCtrlView.h"
#include "shell/CBusyGuard.h"

namespace {

enum ColorBasis : int { ByStatus = 0, ByPriority = 1, ByServiceType = 2 };
enum PriorityBasis : int { PlannedStart = 10, PlannedFinish = 20, LatestFinish = 30, EarliestStart = 40 };

} // namespace

void CMainFrame::SetColorBasis(int crla, int prsh)
{
    CBusyGuard busy(m_busy);
    CPlandoraDoc *doc = ActiveDocument();
    if (!doc)
        return;
    doc->m_settings.crla = crla;
    if (crla == ByPriority)
        doc->m_settings.prsh = prsh;
    if (m_pChartView)
        m_pChartView->RecolourAllBars(m_viewMode);
    // Activities by Order keeps its queue's colours: only the two engineer views' queues
    // follow.
    if (m_pQueueView && (m_viewMode == ViewMode::OrdersByEngineer || m_viewMode == ViewMode::ActivitiesByEngineer))
        m_pQueueView->RecolorRows(m_viewMode);
}

void CMainFrame::OnColorByStatus()
{
    SetColorBasis(ByStatus, 0);
}

void CMainFrame::OnColorByServiceType()
{
    SetColorBasis(ByServiceType, 0);
}

void CMainFrame::OnPriorityPlannedStart()
{
    SetColorBasis(ByPriority, PlannedStart);
}

void CMainFrame::OnPriorityPlannedFinish()
{
    SetColorBasis(ByPriority, PlannedFinish);
}

void CMainFrame::OnPriorityLatestFinish()
{
    SetColorBasis(ByPriority, LatestFinish);
}

void CMainFrame::OnPriorityEarliestStart()
{
    SetColorBasis(ByPriority, EarliestStart);
}

void CMainFrame::OnUpdateColorByStatus(CCmdUI *cmdUI)
{
    const int crla = m_pDoc ? m_pDoc->m_settings.crla : ByStatus;
    // The order views have no service-type colours: status stands in for them there.
    const bool marked = crla == ByStatus || (crla == ByServiceType && ShowsOrders(m_viewMode));
    cmdUI->SetRadio(marked);
}

void CMainFrame::OnUpdateColorByServiceType(CCmdUI *cmdUI)
{
    CBusyGuard busy(m_busy);
    if (ShowsOrders(m_viewMode)) {
        cmdUI->Enable(false);
        cmdUI->SetRadio(false);
        return;
    }
    cmdUI->Enable(true);
    cmdUI->SetRadio(m_pDoc && m_pDoc->m_settings.crla == ByServiceType);
}

void CMainFrame::UpdatePriorityItem(CCmdUI *cmdUI, int prsh) const
{
    cmdUI->SetRadio(m_pDoc && m_pDoc->m_settings.crla == ByPriority && m_pDoc->m_settings.prsh == prsh);
}

void CMainFrame::OnUpdatePriorityPlannedStart(CCmdUI *cmdUI)
{
    UpdatePriorityItem(cmdUI, PlannedStart);
}

void CMainFrame::OnUpdatePriorityPlannedFinish(CCmdUI *cmdUI)
{
    UpdatePriorityItem(cmdUI, PlannedFinish);
}

void CMainFrame::OnUpdatePriorityLatestFinish(CCmdUI *cmdUI)
{
    UpdatePriorityItem(cmdUI, LatestFinish);
}

void CMainFrame::OnUpdatePriorityEarliestStart(CCmdUI *cmdUI)
{
    UpdatePriorityItem(cmdUI, EarliestStart);
}
