// What the unassigned queue asks of the frame for its commands and its drag.

#include "shell/CMainFrame.h"
#include "platform/afx/UiThreadCheck.h"

#include "board/CPlandoraView.h"
#include "platform/ui/CClipboardFormats.h"
#include "queue/CListCtrlView.h"

#include <QPoint>
#include <QWidget>

bool CMainFrame::ClipboardHoldsFormat(const CString &formatName) const
{
    RegisterClipboardFormats();
    return IsClipboardFormatAvailable(RegisterClipboardFormat(formatName));
}

bool CMainFrame::IsPasteAvailable() const
{
    return m_clipboardCommands.IsPasteAvailable() == 1;
}

void CMainFrame::RunChartViewCommand(int id)
{
    if (m_pChartView)
        m_pChartView->OnCmdMsg(id, CN_COMMAND);
}

int CMainFrame::GetSnapMinutes() const
{
    return m_pChartView ? m_pChartView->GetSnapMinutes() : 1;
}

QWidget *CMainFrame::GetChartControl() const
{
    return m_pChartView ? m_pChartView->m_chart.GetWidget() : nullptr;
}

COleDateTime CMainFrame::GetChartTimeAtPoint(int x, int y) const
{
    if (m_pChartView && m_pChartView->m_chart.IsWindow())
        return m_pChartView->m_chart.GetTimeAtPoint(x, y);
    return IQueueFrame::GetChartTimeAtPoint(x, y);
}

void CMainFrame::SetStatusPaneText(int pane, const CString &text)
{
    AssertUiThread("frame");
    m_wndStatusBar.SetPaneText(pane, text);
}

// A queue row released over the chart: the item of the keys the drag took when it began
// is assigned to the engineer row and the time under the release point.
void CMainFrame::DropQueueRowOnGantt(int screenX, int screenY)
{
    const QWidget *chart = GetChartControl();
    if (!m_pQueueView || !chart)
        return;
    const QPoint point = chart->mapFromGlobal(QPoint(screenX, screenY));
    m_pChartView->DropFromQueue(m_pQueueView->m_draggedOrder, m_pQueueView->m_draggedLine, point.x(), point.y());
}
