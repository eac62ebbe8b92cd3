#include "chart/CGanttChart.h"

#include "model/CServiceActivity.h"
#include "model/CServiceOrder.h"
#include "model/CSpcPlan.h"
#include "model/ViewMode.h"

namespace {

enum WindowCheck : int { WindowOk = 0, StartsTooEarly = 1, EndsTooLate = 2 };

// A test runs only when both of its dates are valid; the start test comes first.
int CheckWindow(const COleDateTime &plannedStart, const COleDateTime &plannedFinish,
                const COleDateTime &earliestStart, const COleDateTime &latestFinish)
{
    if (plannedStart.IsValid() && earliestStart.IsValid() && plannedStart < earliestStart)
        return StartsTooEarly;
    if (plannedFinish.IsValid() && latestFinish.IsValid() && plannedFinish > latestFinish)
        return EndsTooLate;
    return WindowOk;
}

} // namespace

int CGanttChart::CheckOrderWindow(CServiceOrder order) const
{
    return CheckWindow(order.pstm, order.pftm, order.estm, order.lftm);
}

int CGanttChart::CheckActivityWindow(CServiceActivity activity) const
{
    if (ViewMode() == ViewMode::ActivitiesByObject)
        return CheckWindow(activity.activityPstm, activity.activityPftm, activity.estm, activity.lftm);
    return CheckWindow(activity.pstm, activity.pftm, activity.estm, activity.lftm);
}

int CGanttChart::CheckPlannedWindow(CSpcPlan plan) const
{
    return CheckWindow(plan.psct, plan.pfct, plan.esct, plan.lfct);
}
