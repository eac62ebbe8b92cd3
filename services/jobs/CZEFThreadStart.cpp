#include "services/jobs/CZEFThread.h"

#include "services/JobRegistry.h"

#include <atomic>
#include <memory>
#include <string>

bool CZEFThread::Start(JobRegistry &registry, AssistantJob job, Assistant assistant, Delivery deliver)
{
    const std::string name = "assistant job " + std::to_string(job.code);
    return registry.Start(name,
                          [job = std::move(job), assistant = std::move(assistant),
                           deliver = std::move(deliver)](JobContext &context) mutable {
                              auto cancelled = std::make_shared<std::atomic<bool>>(context.IsCancelled());
                              const int ticket = context.AddCloser([cancelled] { cancelled->store(true); });
                              job.context.cancelFlag = cancelled;
                              Run(job, assistant, deliver);
                              context.RemoveCloser(ticket);
                          })
        != nullptr;
}
