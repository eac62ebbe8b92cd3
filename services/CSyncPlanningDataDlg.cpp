#include "services/CSyncPlanningDataDlg.h"

#include "platform/ui/CDataExchange.h"
#include "res/Resource.h"

CSyncPlanningDataDlg::CSyncPlanningDataDlg(CWnd *parent) : CDialog(IDD_SYNC_PLANNING_DATA, parent)
{
    MapCommand(IDC_SYNC_ASSIGNMENTS, &CSyncPlanningDataDlg::OnAssignments);
    MapCommand(IDC_SYNC_ORDERS, &CSyncPlanningDataDlg::OnOrders);
    MapCommand(IDC_SYNC_ACTIVITIES, &CSyncPlanningDataDlg::OnActivities);
    MapCommand(IDC_SYNC_FULL_TABLE, &CSyncPlanningDataDlg::OnMethod);
    MapCommand(IDC_SYNC_CHANGED_DATA, &CSyncPlanningDataDlg::OnMethod);
}

void CSyncPlanningDataDlg::DoDataExchange(CDataExchange *pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SYNC_ORDERS, m_ordersBox);
    DDX_Control(pDX, IDC_SYNC_ACTIVITIES, m_activitiesBox);
    DDX_Control(pDX, IDC_SYNC_ASSIGNMENTS, m_assignmentsBox);
    DDX_Control(pDX, IDC_SYNC_FULL_TABLE, m_fullTableButton);
    DDX_Control(pDX, IDC_SYNC_CHANGED_DATA, m_changedDataButton);
}

bool CSyncPlanningDataDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_ordersBox.SetCheck(1);
    m_activitiesBox.SetCheck(1);
    m_assignmentsBox.SetCheck(1);
    // The hidden method group keeps "Full Table" ticked on screen while the flags ask
    // for changed data; nothing can change them afterwards.
    m_fullTableButton.SetCheck(1);
    m_changedDataButton.SetCheck(0);
    m_serviceOrders = 1;
    m_serviceOrderActivities = 1;
    m_serviceExecutionAssignments = 1;
    m_changedData = 1;
    m_fullTable = 0;
    return true;
}

void CSyncPlanningDataDlg::OnAssignments()
{
    m_serviceExecutionAssignments = m_assignmentsBox.GetCheck();
}

void CSyncPlanningDataDlg::OnOrders()
{
    m_serviceOrders = m_ordersBox.GetCheck();
}

void CSyncPlanningDataDlg::OnActivities()
{
    m_serviceOrderActivities = m_activitiesBox.GetCheck();
}

void CSyncPlanningDataDlg::OnMethod()
{
    m_fullTable = m_fullTableButton.GetCheck();
    m_changedData = m_changedDataButton.GetCheck();
}

SyncJob CSyncPlanningDataDlg::CaptureJob() const
{
    SyncJob job = m_jobTemplate;
    job.kind = SyncJob::Kind::Tables;
    job.serviceExecutionAssignments = m_serviceExecutionAssignments;
    job.serviceOrders = m_serviceOrders;
    job.serviceOrderActivities = m_serviceOrderActivities;
    job.fullTable = m_fullTable;
    job.changedData = m_changedData;
    return job;
}

void CSyncPlanningDataDlg::OnOK()
{
    // No check that a table is ticked: the server is then only logged on to.
    if (m_startJob)
        m_startJob(CaptureJob());
    EndDialog(IDOK);
}
