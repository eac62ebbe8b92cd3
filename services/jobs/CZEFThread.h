#pragma once

// The scheduling assistant's job runner: one worker per assistant command. The worker
// holds only its job value; it puts the question to the assistant (blocked while the
// wizard is open) and hands a usable proposal back to the user-interface thread, which
// applies it. It never touches the document, the frame, the chart or the queue.

#include "services/jobs/AssistantJob.h"
#include "services/jobs/AssistantProposal.h"

#include <functional>
#include <optional>

class JobRegistry;

class CZEFThread
{
public:
    // The assistant's two operations (by default the real ones; tests give their own).
    using ScheduleFunction = std::function<int(const CAssistantContext &, CString &, int &, CString &,
                                               COleDateTime &, COleDateTime &, int, const COleDateTime &)>;
    using WizardFunction = std::function<int(const CAssistantContext &, int, int)>;
    struct Assistant
    {
        ScheduleFunction schedule;
        WizardFunction wizard;
    };
    // ScheduleWithAssistant and RunAssistantWizard.
    static Assistant DefaultAssistant();

    // Where a usable proposal goes: the frame posts it to the user-interface thread.
    using Delivery = std::function<void(const AssistantJob &, const AssistantProposal &)>;

    // The assistant's part of the job, on the calling thread: the wizard alone for the
    // global schedules (no proposal), the question and its proposal for the others.
    // Nothing when the job has nothing to ask, the assistant found nothing or the job
    // was cancelled meanwhile.
    static std::optional<AssistantProposal> RunAssistant(const AssistantJob &job, const Assistant &assistant);

    // The whole worker: RunAssistant, then the proposal handed to deliver.
    static void Run(const AssistantJob &job, const Assistant &assistant, const Delivery &deliver);

    // Starts the worker of one job on a thread of the registry. Cancelling the job (the
    // registry does at exit) ends the wizard the job started and hands nothing back.
    // False when the registry no longer starts jobs.
    static bool Start(JobRegistry &registry, AssistantJob job, Assistant assistant, Delivery deliver);
};
