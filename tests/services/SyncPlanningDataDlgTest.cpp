// Synchronize Planning Data: OK captures the ticked tables with changed data and starts one
// job; Cancel starts nothing.

#include "platform/ui/CDialog.h"
#include "platform/ui/WindowConstants.h"
#include "services/CSyncPlanningDataDlg.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

template <typename Button>
Button *FindButton(CDialog &dialog, const QString &text)
{
    for (Button *button : dialog.GetWidget()->findChildren<Button *>()) {
        if (button->text().remove('&') == text)
            return button;
    }
    return nullptr;
}

} // namespace

TEST(SyncPlanningDataDlgTest, OkStartsOneJobWithTheTickedTablesAndChangedData)
{
    struct Case
    {
        std::vector<QString> untick;
        QString close;
        int jobs;
        int orders, activities, assignments;
    };
    const std::vector<Case> cases = {
        {{}, "OK", 1, 1, 1, 1},
        {{"Service Order Activities"}, "OK", 1, 1, 0, 1},
        {{"Service Orders", "Service Order Activities", "Service Execution Assignments"}, "OK", 1, 0, 0, 0},
        {{"Service Orders"}, "Cancel", 0, 0, 0, 0},
    };
    for (const Case &c : cases) {
        CSyncPlanningDataDlg dialog;
        dialog.m_jobTemplate.databaseName = "plandora";
        std::vector<SyncJob> started;
        dialog.m_startJob = [&](const SyncJob &job) { started.push_back(job); };
        bool methodHidden = false;
        QObject context;
        CDialog::SetModalHook([&](CDialog &shown) {
            // Once the dialog runs, as the planner would.
            QTimer::singleShot(0, &context, [&] {
                QRadioButton *fullTable = FindButton<QRadioButton>(shown, "Full Table");
                methodHidden = fullTable && !fullTable->isVisible() && fullTable->isChecked();
                for (const QString &box : c.untick)
                    FindButton<QCheckBox>(shown, box)->click();
                FindButton<QPushButton>(shown, c.close)->click();
                if (shown.IsWindow() && shown.IsWindowVisible())
                    shown.EndDialog(IDABORT);
            });
        });
        const int result = dialog.DoModal();
        CDialog::SetModalHook(nullptr);
        EXPECT_TRUE(methodHidden);
        ASSERT_EQ(static_cast<int>(started.size()), c.jobs);
        EXPECT_EQ(result, c.jobs ? IDOK : IDCANCEL);
        if (!c.jobs)
            continue;
        const SyncJob &job = started.front();
        EXPECT_EQ(job.kind, SyncJob::Kind::Tables);
        EXPECT_EQ(job.serviceOrders, c.orders);
        EXPECT_EQ(job.serviceOrderActivities, c.activities);
        EXPECT_EQ(job.serviceExecutionAssignments, c.assignments);
        EXPECT_EQ(job.Method(), 2);
        EXPECT_EQ(job.databaseName, "plandora");
    }
}
