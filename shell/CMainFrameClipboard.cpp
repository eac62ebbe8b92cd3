// Cut, Copy and Paste of the main frame: the commands live in the board's clipboard
// commands; the frame maps them and answers what they ask of the queue.

#include "shell/CMainFrame.h"

#include "board/CPlandoraView.h"
#include "board/IQueueList.h"
#include "queue/CListCtrlView.h"
#include "res/Resource.h"

void CMainFrame::MapClipboardCommands()
{
    MapCommand(ID_EDIT_CUT, &CMainFrame::OnCut);
    MapCommand(ID_EDIT_COPY, &CMainFrame::OnCopy);
    MapCommand(ID_EDIT_PASTE, &CMainFrame::OnPaste);
    MapUpdateCommandUI(ID_EDIT_PASTE, [this](CCmdUI *cmdUI) { OnUpdatePaste(cmdUI); });
    PasteRoutines &routines = m_clipboardCommands.Routines();
    routines.pasteOntoRow = [this](CClipboardRecord &record) {
        if (m_pChartView)
            m_pChartView->PasteOntoRow(record);
    };
    routines.pasteBetweenRows = [this](CClipboardRecord &record) {
        if (m_pChartView)
            m_pChartView->PasteBetweenRows(record);
    };
    routines.pasteFromQueue = [this](CClipboardRecord &record) { PasteFromQueue(&record); };
}

void CMainFrame::OnCut()
{
    m_clipboardCommands.OnCut();
}

void CMainFrame::OnCopy()
{
    m_clipboardCommands.OnCopy();
}

void CMainFrame::OnPaste()
{
    m_clipboardCommands.OnPaste();
}

void CMainFrame::OnUpdatePaste(CCmdUI *cmdUI)
{
    m_clipboardCommands.OnUpdatePaste(cmdUI);
}

void CMainFrame::FillClipboardRecord(CClipboardRecord &record)
{
    m_clipboardCommands.FillClipboardRecord(record);
}

int CMainFrame::IsQueueViewActive() const
{
    return m_clipboardCommands.IsQueueViewActive();
}

void CMainFrame::DispatchPaste(CClipboardRecord &record, int destination)
{
    m_clipboardCommands.DispatchPaste(record, destination);
}

std::optional<CClipboardRecord::Bytes> CMainFrame::GetClipboardFile() const
{
    return m_clipboardCommands.GetClipboardFile();
}

bool CMainFrame::GetQueueSelectionKeys(CString &orderNumber, CString &activityLine) const
{
    if (!m_pQueueView)
        return false;
    const int row = m_queueList->GetFirstSelectedRow();
    if (row < 0)
        return false;
    orderNumber = m_queueList->GetItemText(row, IQueueList::kOrderNumberColumn);
    activityLine = m_queueList->GetItemText(row, IQueueList::kActivityLineColumn);
    return true;
}

void CMainFrame::PasteFromQueue(CClipboardRecord *record)
{
    if (m_pChartView && record)
        m_pChartView->PasteFromQueue(*record);
}

void CMainFrame::ResetQueueFlashImages()
{
    if (m_pQueueView)
        m_pQueueView->ResetFlashImages();
}

void CMainFrame::UpdateQueueFlashingRows(ViewMode viewMode)
{
    if (m_pQueueView)
        m_pQueueView->UpdateFlashingRows(viewMode);
}
