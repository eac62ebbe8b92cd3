// The frame's analysis dialog commands.

#include "shell/CMainFrame.h"

#include "dialogs/CCapacityCalculatorDlg.h"
#include "res/Resource.h"

void CMainFrame::MapAnalysisCommands()
{
    MapCommand(ID_CAPACITY_CALCULATOR, &CMainFrame::OnCapacityCalculator);
}

void CMainFrame::OnCapacityCalculator()
{
    CCapacityCalculatorDlg dialog;
    dialog.m_pDoc = ActiveDocument();
    RunDialogCommand(dialog);
}
