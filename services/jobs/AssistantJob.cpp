#include "services/jobs/AssistantJob.h"

#include "services/RunAssistantWizard.h"

int AssistantKindForJob(int code, int viewMode)
{
    const bool orders = viewMode == 0;
    const bool activities = viewMode == 2 || viewMode == 6;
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
