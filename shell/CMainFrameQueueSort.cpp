// The frame's command for the unassigned queue's sort settings.
#include "shell/CMainFrame.h"

#include "platform/ui/CCmdUI.h"
#include "queue/CListCtrlView.h"
#include "queue/CSortUnassignedDlg.h"
#include "shell/CBusyGuard.h"

void CMainFrame::OnSortUnassignedView()
{
    CBusyGuard busy(m_busy);
    CSortUnassignedDlg dialog(this, m_pDoc, m_viewMode);
    dialog.DoModal();
    if (m_pQueueView)
        m_pQueueView->ResortBySettings();
}

void CMainFrame::OnUpdateSortUnassignedView(CCmdUI *cmdUI)
{
    CBusyGuard busy(m_busy);
    cmdUI->Enable(IsQueueMode());
}
