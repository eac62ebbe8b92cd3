// The frame's Order Progress and Overtime Info commands.

#include "shell/CMainFrame.h"

#include "dialogs/COrderProgressDlg.h"
#include "dialogs/COvertimeInfoDlg.h"
#include "res/Resource.h"
#include "shell/CBusyGuard.h"

void CMainFrame::MapProgressCommands()
{
    MapCommand(ID_ORDER_PROGRESS, &CMainFrame::OnViewOrderProgress);
    MapCommand(ID_OVERTIME_INFO, &CMainFrame::OnOvertimeInfo);
}

void CMainFrame::OnViewOrderProgress()
{
    // Busy from the look-up of the selection on, not only while the dialog is open.
    CBusyGuard busy(m_busy);
    const CString orderNumber = GetOrderProgressOrder();
    if (orderNumber.IsEmpty())
        return;
    CServiceOrder order;
    order.orno = orderNumber;
    COrderProgressDlg dialog;
    dialog.m_pDoc = ActiveDocument();
    dialog.SetOrder(order);
    RunDialogCommand(dialog);
}

void CMainFrame::OnOvertimeInfo()
{
    COvertimeInfoDlg dialog;
    dialog.m_pDoc = ActiveDocument();
    dialog.DoModal();
}
