#include "shell/CMainFrame.h"

#include "queue/CListCtrlView.h"

CView *CMainFrame::GetQueuePane() const
{
    return m_pQueueView;
}
