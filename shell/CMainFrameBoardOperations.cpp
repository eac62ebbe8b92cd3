#include "shell/CMainFrame.h"
#include "platform/afx/UiThreadCheck.h"

#include "board/CPlandoraView.h"
#include "platform/ui/WindowConstants.h"

void CMainFrame::ExecuteAction(int code)
{
    AssertUiThread("frame");
    m_boardOperations.ExecuteAction(code);
}

bool CMainFrame::RunFrameCommand(int commandId)
{
    // Only the frame's own map: the views bind their board commands to ExecuteAction, so
    // routing through the active view would come back here.
    return DispatchOwnCmdMsg(commandId, CN_COMMAND, nullptr, false);
}

CPlandoraView *CMainFrame::GetBoardView() const
{
    return m_ownedChart.get();
}
