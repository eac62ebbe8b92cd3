// What the unassigned queue asks of the frame for its commands and its drag.

#include "shell/CMainFrame.h"

#include "board/CPlandoraView.h"
#include "platform/ui/CClipboardFormats.h"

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

CString CMainFrame::GetChartDateAtPoint(int x, int y) const
{
    return m_pChartView && m_pChartView->m_chart.IsWindow() ? m_pChartView->m_chart.GetDateAtPoint(x, y) : CString();
}

void CMainFrame::SetStatusPaneText(int pane, const CString &text)
{
    m_wndStatusBar.SetPaneText(pane, text);
}

// The assignment of a dropped queue row to the engineer row and time under the release point
// belongs to the board's paste-from-queue sequence, which is not built yet: until then a
// release over the chart changes nothing.
void CMainFrame::DropQueueRowOnGantt(int /*screenX*/, int /*screenY*/)
{
}
