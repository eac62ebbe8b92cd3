#pragma once

// The program's progress window (range 2, step 1) over the main window for one applied
// proposal.

#include "services/jobs/IAssistantJobProgress.h"

#include <memory>

class CProgressRunner;

class CProgressWindowJobProgress : public IAssistantJobProgress
{
public:
    CProgressWindowJobProgress();
    ~CProgressWindowJobProgress() override;

    void Begin(const CString &text) override;
    void Step(const CString &text) override;
    bool IsCancelled() override;

private:
    std::unique_ptr<CProgressRunner> m_runner;
    bool m_cancelled = false;
};
