// The scheduling assistant's commands. Each captures its job as a value on the
// user-interface thread and starts a worker that holds only that value; the worker's
// proposal comes back to this thread, which applies it with the busy flag set. Two
// commands given back to back are two jobs, each with its own code and keys.

#include "shell/CMainFrame.h"

#include "board/CPlandoraView.h"
#include "document/CPlandoraDoc.h"
#include "model/ValueConversions.h"
#include "platform/ui/CListCtrl.h"
#include "platform/ui/CResources.h"
#include "queue/CListCtrlView.h"
#include "res/Resource.h"
#include "services/jobs/AssistantJobCapture.h"
#include "services/jobs/CDocumentJobData.h"
#include "services/UiAsk.h"
#include "services/UiPost.h"
#include "shell/CBusyGuard.h"
#include "appui/ShowMessage.h"

#include <memory>

namespace {

constexpr int kOrderColumn = 2;
constexpr int kActivityColumn = 3;

} // namespace

void CMainFrame::MapAssistantCommands()
{
    MapCommand(ID_SCHEDULE_NEW_ENGINEER, &CMainFrame::OnScheduleNewEngineer);
    MapCommand(ID_SCHEDULE_NEW_ORDER, &CMainFrame::OnScheduleNewOrder);
    MapCommand(ID_QUEUE_SCHEDULE_NEW_ENGINEER, &CMainFrame::OnQueueScheduleNewEngineer);
    MapCommand(ID_GLOBAL_SCHEDULE_ORDERS, &CMainFrame::OnGlobalScheduleOrders);
    MapCommand(ID_GLOBAL_SCHEDULE_ACTIVITIES, &CMainFrame::OnGlobalScheduleActivities);
}

void CMainFrame::OnScheduleNewEngineer()
{
    CBusyGuard busy(m_busy);
    AssistantJob job;
    if (m_pChartView
        && AssistantJobCapture::ForBar(job, m_pChartView->m_chart, m_pChartView->m_selectedBar, m_viewMode,
                                       m_pChartView->m_selectedTime))
        StartAssistantJob(job);
}

void CMainFrame::OnScheduleNewOrder()
{
    CBusyGuard busy(m_busy);
    AssistantJob job;
    if (m_pChartView
        && AssistantJobCapture::ForRow(job, m_pChartView->m_chart, m_pChartView->m_selectedRow, m_viewMode,
                                       m_pChartView->m_selectedTime))
        StartAssistantJob(job);
}

void CMainFrame::OnQueueScheduleNewEngineer()
{
    CBusyGuard busy(m_busy);
    if (!m_pQueueView)
        return;
    const CListCtrl &list = m_pQueueView->GetListCtrl();
    const int row = list.GetNextItem(-1, LVNI_SELECTED);
    if (row < 0)
        return;
    AssistantJob job;
    if (AssistantJobCapture::ForQueueRow(job, list.GetItemText(row, kOrderColumn),
                                         static_cast<int>(StringToLong(list.GetItemText(row, kActivityColumn))),
                                         m_viewMode, COleDateTime::GetCurrentTime()))
        StartAssistantJob(job);
}

void CMainFrame::OnGlobalScheduleOrders()
{
    AssistantJob job;
    AssistantJobCapture::ForGlobalSchedule(job, AssistantJob::GlobalOrders, m_viewMode);
    StartAssistantJob(job);
}

void CMainFrame::OnGlobalScheduleActivities()
{
    AssistantJob job;
    AssistantJobCapture::ForGlobalSchedule(job, AssistantJob::GlobalActivities, m_viewMode);
    StartAssistantJob(job);
}

CAssistantJobApply::Outcome CMainFrame::ApplyAssistantProposal(const AssistantJob &job,
                                                               const AssistantProposal &proposal)
{
    if (!m_pDoc)
        return CAssistantJobApply::Outcome::Ended;
    CDocumentJobData data(*m_pDoc);
    CAssistantJobApply apply(*m_pDoc, data, m_busy);
    apply.SetChart(m_pChartView ? &m_pChartView->m_chart : nullptr);
    apply.SetQueue(m_queueList.get());
    apply.SetViewModeSource([this] { return m_viewMode; });
    apply.SetStatusShower([this](const CString &note) { ShowAssistantNote(note); });
    return apply.Apply(job, proposal);
}

void CMainFrame::ShowAssistantNote(const CString &note)
{
    // Only the assistant's own note is taken back; what other commands said stays.
    if (note.IsEmpty() && m_wndStatusBar.GetPaneText(PaneMessage) != AfxLoadString(CAssistantJobApply::NotShownStatus))
        return;
    SetStatusPaneText(PaneMessage, note.IsEmpty() ? CString(" ") : note);
}

bool CMainFrame::StartAssistantJob(AssistantJob job)
{
    if (!m_pDoc || job.kind == 0)
        return false;
    // An earlier job's note is not this job's state.
    ShowAssistantNote(CString());
    // The worker holds copies of the login values and settings, never the document.
    job.context = AssistantJobCapture::ContextOf(*m_pDoc);
    job.context.showMessage = [](int /*stringId*/, const CString &text) {
        UiAsk(text, MessageKindWarning, MB_OK);
    };
    // The proposal is applied only while this frame lives.
    const std::weak_ptr<CMainFrame *> alive = m_assistantAlive;
    CZEFThread::Delivery deliver = [alive](const AssistantJob &done, const AssistantProposal &proposal) {
        UiPost(alive, std::function<void(CMainFrame *&)>([done, proposal](CMainFrame *&frame) {
                   frame->ApplyAssistantProposal(done, proposal);
               }));
    };
    return CZEFThread::Start(GetJobRegistry(), job, m_assistant, std::move(deliver));
}
