// What the planning board view's bar activation asks of the frame: the queue row of an
// order that left the chart.
#include "shell/CMainFrame.h"

#include "queue/CListCtrlView.h"

void CMainFrame::PlaceOrderInQueue(const CServiceOrder &order)
{
    if (!m_pQueueView)
        return;
    const int row = m_pQueueView->PlaceOrderRow(order);
    if (row >= 0)
        m_pQueueView->RedrawRow(row);
}
