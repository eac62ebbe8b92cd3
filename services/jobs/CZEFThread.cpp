#include "services/jobs/CZEFThread.h"

#include "services/RunAssistantWizard.h"

CZEFThread::Assistant CZEFThread::DefaultAssistant()
{
    return Assistant{ScheduleWithAssistant, RunAssistantWizard};
}

std::optional<AssistantProposal> CZEFThread::RunAssistant(const AssistantJob &job, const Assistant &assistant)
{
    if (job.kind == AssistantKindGlobalOrders || job.kind == AssistantKindGlobalActivities) {
        if (assistant.wizard)
            assistant.wizard(job.context, 1, job.kind);
        return std::nullopt;
    }
    if (job.kind < AssistantKindActivityEngineer || job.kind > AssistantKindEngineerOrder || !assistant.schedule)
        return std::nullopt;
    // The outputs start from the job's own keys: those the kind does not return keep them.
    AssistantProposal proposal;
    proposal.orderNumber = job.orderNumber;
    proposal.activityLine = job.activityLine;
    proposal.engineer = job.engineer;
    const int found = assistant.schedule(job.context, proposal.orderNumber, proposal.activityLine, proposal.engineer,
                                         proposal.plannedStart, proposal.plannedFinish, job.kind, job.windowStart);
    if (found != 1 || job.context.IsCancelled())
        return std::nullopt;
    return proposal;
}

void CZEFThread::Run(const AssistantJob &job, const Assistant &assistant, const Delivery &deliver)
{
    std::optional<AssistantProposal> proposal = RunAssistant(job, assistant);
    if (proposal && deliver)
        deliver(job, *proposal);
}
