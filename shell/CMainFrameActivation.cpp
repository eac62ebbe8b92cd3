// What the planning board view's bar activation asks of the frame: the queue row of an
// order that left the chart.
#include "shell/CMainFrame.h"

#include "queue/CListCtrlView.h"

void CMainFrame::AppendOrderToQueue(const CServiceOrder &order)
{
    if (!m_pQueueView)
        return;
    const int row = m_pQueueView->InsertOrderRow(m_pQueueView->GetItemCount(), order);
    if (row >= 0)
        m_pQueueView->RedrawRow(row);
}
