#include "services/jobs/AssistantJob.h"

#include "model/ViewMode.h"
#include "services/RunAssistantWizard.h"

int AssistantKindForJob(int code, ViewMode viewMode)
{
    const bool orders = viewMode == ViewMode::OrdersByEngineer;
    const bool activities = ShowsEngineerActivities(viewMode);
    switch (code) {
    case AssistantJob::EngineerForBar:
    case AssistantJob::EngineerForQueueRow:
        return orders ? AssistantKindOrderEngineer : activities ? AssistantKindActivityEngineer : 0;
    case AssistantJob::OrderForRow:
        return orders ? AssistantKindEngineerOrder : activities ? AssistantKindEngineerActivity : 0;
    case AssistantJob::GlobalOrders:
        return AssistantKindGlobalOrders;
    case AssistantJob::GlobalActivities:
        return AssistantKindGlobalActivities;
    default:
        return 0;
    }
}
