// The synchronisation commands of the frame: Synchronize Planning Data (F7) and the
// procedure behind the planning board view's Update Calendar. Both only capture values on
// the user-interface thread and register a job; the job reports back through posted status
// texts and non-modal questions in front of the main window.

#include "shell/CMainFrame.h"

#include "document/CPlandoraDoc.h"
#include "res/Resource.h"
#include "services/CSyncPlanningDataDlg.h"
#include "services/SyncRunner.h"
#include "services/SyncUiReporter.h"

void CMainFrame::MapSyncCommands()
{
    MapCommand(ID_SYNCHRONIZE_PLANNING_DATA, &CMainFrame::OnSynchronizePlanningData);
}

SyncJob CMainFrame::SyncJobFromDocument() const
{
    SyncJob job;
    if (const CPlandoraDoc *doc = m_pDoc) {
        job.startDirectory = doc->m_startDirectory.GetString();
        job.databaseName = doc->m_database.GetString();
        job.databaseServerName = doc->m_serverName.GetString();
        job.company = doc->m_company;
    }
    return job;
}

void CMainFrame::StartSyncJob(const SyncJob &job)
{
    auto reporter = std::make_shared<SyncUiReporter>([this](const CString &text) {
        if (m_pDoc)
            m_pDoc->m_statusText = text;
        SetStatusPaneText(PaneStatusText, text);
    });
    SyncRunner::Start(m_jobRegistry, job, std::move(reporter));
}

void CMainFrame::OnSynchronizePlanningData()
{
    CSyncPlanningDataDlg dialog;
    dialog.m_jobTemplate = SyncJobFromDocument();
    dialog.m_startJob = [this](const SyncJob &job) { StartSyncJob(job); };
    RunDialogCommand(dialog);
}

void CMainFrame::StartCalendarSync(const CString &engineer)
{
    SyncJob job = SyncJobFromDocument();
    job.kind = SyncJob::Kind::Calendar;
    job.engineer = engineer.GetString();
    StartSyncJob(job);
}
