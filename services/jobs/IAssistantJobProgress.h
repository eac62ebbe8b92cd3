#pragma once

// The progress window of one applied proposal: it opens with "Updating...", steps to
// "Updating Data..." and "Updating Screen...", and closes when the object goes. Its
// Cancel is asked before the job writes anything.

#include "platform/afx/CString.h"

class IAssistantJobProgress
{
public:
    virtual ~IAssistantJobProgress() = default;

    virtual void Begin(const CString &text) = 0;
    virtual void Step(const CString &text) = 0;
    // True once the planner pressed Cancel.
    virtual bool IsCancelled() = 0;
};
