// Find and what the queue's saved filters and Find ask of the frame: the chart's locate,
// the chart or the queue as the active view (shown again when the planner hid its row),
// and the find request of Activities by Order.

#include "shell/CMainFrame.h"

#include "board/CPlandoraView.h"
#include "queue/CListCtrlView.h"
#include "res/Resource.h"

void CMainFrame::OnFind()
{
    RunDialogCommand(m_findDlg);
}

int CMainFrame::LocateOnChart(const CString &key1, const CString &key2, const CString &key3)
{
    return m_pChartView ? m_pChartView->LocateItem(key1, key2, key3) : 0;
}

void CMainFrame::ActivateQueueView()
{
    if (!m_pQueueView)
        return;
    // The view the keys act on is one the planner sees: a queue row hidden with its
    // toolbar switch shows again, as Show Unassigned Queue would show it.
    if (!m_queueRowShown) {
        m_queueRowShown = 1;
        m_wndSplitter.ShowRow();
    }
    SetActiveView(m_pQueueView);
    // The queue takes the keyboard focus as well, as a click on its row gives it. Otherwise
    // the focus goes back to the chart when the dialog that asked for the queue closes, the
    // chart becomes the active view again, and the keys act on its bar instead of the row.
    m_pQueueView->TakeKeyboardFocus();
}

void CMainFrame::ActivateChartView()
{
    if (!m_pChartView)
        return;
    // Likewise a chart row hidden with its switch shows again with the found bar on it.
    if (!m_chartRowShown) {
        m_chartRowShown = 1;
        m_wndSplitter.ShowRow();
    }
    SetActiveView(m_pChartView);
    // The chart's control takes the keyboard focus too, so that the focus does not go back
    // to the queue when the Find dialog closes and make the queue the active view again.
    m_pChartView->m_chart.SetFocus();
}

void CMainFrame::RunFindRequest(const CString &orderNumber, int lookupInQueue)
{
    m_activitiesByOrderOrder = CServiceOrder();
    m_activitiesByOrderOrder.orno = orderNumber;
    m_orderPreset = 1;
    m_orderLookupInQueue = lookupInQueue;
    RunFrameCommand(ID_VIEW_ACTIVITIES_BY_ORDER);
}
