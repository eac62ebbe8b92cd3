// The frame's command for the unassigned queue's sort settings.
#include "shell/CMainFrame.h"

#include "queue/CListCtrlView.h"
#include "queue/CSortUnassignedDlg.h"

void CMainFrame::OnSortUnassignedView()
{
    CSortUnassignedDlg dialog(this, m_pDoc, m_viewMode);
    dialog.DoModal();
    if (m_pQueueView)
        m_pQueueView->ResortBySettings();
}
