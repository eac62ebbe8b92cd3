// The frame's command for the unassigned queue's sort settings.
#include "shell/CMainFrame.h"

#include "platform/ui/CCmdUI.h"
#include "queue/CListCtrlView.h"
#include "queue/CSortUnassignedDlg.h"

void CMainFrame::OnSortUnassignedView()
{
    CSortUnassignedDlg dialog(this, m_pDoc, m_viewMode);
    RunDialogCommand(dialog, [this](int) {
        if (m_pQueueView)
            m_pQueueView->ResortBySettings();
    });
}

void CMainFrame::OnUpdateSortUnassignedView(CCmdUI *cmdUI)
{
    OnUpdateQueueModeCommand(cmdUI);
}
