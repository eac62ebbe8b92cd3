// What the unassigned queue asks of the frame for its commands and its drag.

#include "shell/CMainFrame.h"

#include "board/CPlandoraView.h"
#include "platform/ui/CClipboardFormats.h"
#include "shell/ClipboardFormats.h"

namespace {

// The formats that Paste reads in a view mode (modes 2 and 6 take either activity format).
std::vector<const char *> PasteFormatsOf(int viewMode)
{
    switch (viewMode) {
    case 0:
        return {"LMT 2.1 OBE"};
    case 1:
        return {"LMT 2.1 OBC"};
    case 2:
    case 6:
        return {"LMT 2.1 ABE", "LMT 2.1 ABOR"};
    case 3:
        return {"LMT 2.1 ABO"};
    case 4:
        return {"LMT 2.1 PABC"};
    case 5:
        return {"LMT 2.1 PABO"};
    default:
        return {};
    }
}

} // namespace

bool CMainFrame::ClipboardHoldsFormat(const CString &formatName) const
{
    RegisterClipboardFormats();
    return IsClipboardFormatAvailable(RegisterClipboardFormat(formatName));
}

bool CMainFrame::IsPasteAvailable() const
{
    for (const char *name : PasteFormatsOf(m_viewMode)) {
        if (ClipboardHoldsFormat(name))
            return true;
    }
    return false;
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
