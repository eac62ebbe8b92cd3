// The frame's commands on one selected item, run by the board's item commands on the
// frame's chart and queue.

#include "shell/CMainFrame.h"

#include "board/CClipboardRecord.h"
#include "board/CPlandoraView.h"
#include "document/CPlandoraDoc.h"
#include "model/CServiceActivity.h"
#include "model/CServiceOrder.h"
#include "queue/CListCtrlView.h"
#include "res/Resource.h"
#include "shell/CQueueViewList.h"

void CMainFrame::MapItemCommands()
{
    m_queueList = std::make_unique<CQueueViewList>(
        [this] { return m_pQueueView; }, [this] { return m_pDoc && m_pDoc->m_settings.flyn && m_flashCycle != 0; });
    m_itemCommands = std::make_unique<CItemCommands>(*this);
    m_clipboardCommands.Routines().pasteIntoQueue = [this](CClipboardRecord &record) { PasteIntoQueue(&record); };
    MapCommand(ID_MAKE_APPOINTMENT, &CMainFrame::OnMakeAppointment);
    MapCommand(ID_REMOVE_APPOINTMENT, &CMainFrame::OnRemoveAppointment);
    MapCommand(ID_RELEASE, &CMainFrame::OnRelease);
    MapCommand(ID_TRANSFER, &CMainFrame::OnTransfer);
    MapCommand(ID_INTERRUPT, &CMainFrame::OnInterrupt);
    MapCommand(ID_REMOVE_INTERRUPT, &CMainFrame::OnRemoveInterruption);
    MapCommand(ID_UNASSIGN, &CMainFrame::OnUnassign);
}

void CMainFrame::OnMakeAppointment()
{
    m_itemCommands->OnMakeAppointment();
    RefreshSelectionStates();
}

void CMainFrame::OnRemoveAppointment()
{
    m_itemCommands->OnRemoveAppointment();
    RefreshSelectionStates();
}

void CMainFrame::OnRelease()
{
    m_itemCommands->OnRelease();
    RefreshSelectionStates();
}

void CMainFrame::OnTransfer()
{
    m_itemCommands->OnTransfer();
}

void CMainFrame::OnInterrupt()
{
    m_itemCommands->OnInterrupt();
    RefreshSelectionStates();
}

void CMainFrame::OnRemoveInterruption()
{
    m_itemCommands->OnRemoveInterruption();
    RefreshSelectionStates();
}

void CMainFrame::OnUnassign()
{
    m_itemCommands->OnUnassign();
}

int CMainFrame::UnassignOrder(CServiceOrder *order, CServiceEmployee *engineer)
{
    return m_itemCommands->UnassignOrder(order, engineer);
}

int CMainFrame::UnassignActivity(CServiceActivity *activity, CServiceEmployee *engineer)
{
    return m_itemCommands->UnassignActivity(activity, engineer);
}

void CMainFrame::PasteIntoQueue(CClipboardRecord *record)
{
    m_itemCommands->PasteIntoQueue(record);
}

void CMainFrame::RefreshSelectionStates()
{
    // The command changed the selected item's record: what may be done with it next is
    // worked out again, so the idle pass after the command shows it (Remove Appointment
    // after Appointment) without another click on the item.
    const CView *active = GetActiveView();
    if (m_pChartView && active == m_pChartView) {
        const int bar = m_pChartView->m_selectedBar;
        if (bar >= 0 && bar < m_pChartView->m_chart.GetBlockCount())
            m_pChartView->UpdateActionStates();
    } else if (m_pQueueView && active == m_pQueueView) {
        m_pQueueView->UpdateCommandFlags();
    }
}
