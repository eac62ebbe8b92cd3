#pragma once

// The scheduling-assistant engine's result object: it hands out the answer
// text, possibly in several pieces, one piece per GetText call.

#include "platform/afx/CString.h"
#include "platform/com/AutomationDriver.h"

#include <memory>

class IAssistantResult
{
public:
    static constexpr int GetTextSlot = 8;
    static constexpr long DefaultPieceSize = 800;

    explicit IAssistantResult(AutomationDriver driver);
    IAssistantResult(std::shared_ptr<AutomationObject> object, std::chrono::milliseconds callTimeout);

    // The next piece of the answer; an empty piece ends it.
    AutomationStatus GetText(long size, CString &text);

    // Describes the last failed call, for the planner's message.
    const CString &GetErrorText() const { return m_errorText; }

private:
    AutomationDriver m_driver;
    CString m_errorText;
};
