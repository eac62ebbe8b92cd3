#pragma once

#include "platform/ui/CButton.h"
#include "platform/ui/CDialog.h"
#include "services/SyncJob.h"

#include <functional>

// Synchronize Planning Data (dialog 209): which planning tables the synchronisation server
// refreshes. The method group is hidden, so every synchronisation started here asks for
// changed data (method 2). OK captures the choices and the login values in a SyncJob and
// hands it to the starter (which registers the job), then closes; the planner follows the
// outcome in the status bar.
class CSyncPlanningDataDlg : public CDialog
{
public:
    // Registers the captured job; set by the frame's command.
    using JobStarter = std::function<void(const SyncJob &job)>;

    explicit CSyncPlanningDataDlg(CWnd *parent = nullptr);

    // The login values and start directory of the document, copied by the caller.
    SyncJob m_jobTemplate;
    JobStarter m_startJob;

    // The flags, non-zero meaning on.
    int m_serviceExecutionAssignments = 0;
    int m_serviceOrders = 0;
    int m_serviceOrderActivities = 0;
    int m_fullTable = 0;
    int m_changedData = 1;

    // The job OK would start with the current flags.
    SyncJob CaptureJob() const;

protected:
    void DoDataExchange(CDataExchange *pDX) override;
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void OnAssignments();
    void OnOrders();
    void OnActivities();
    void OnMethod();

    CButton m_ordersBox;
    CButton m_activitiesBox;
    CButton m_assignmentsBox;
    CButton m_fullTableButton;
    CButton m_changedDataButton;
};
