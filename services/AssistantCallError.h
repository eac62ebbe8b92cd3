#pragma once

// How the assistant's three interfaces share one connection to the engine,
// and the text that tells the planner why a call on them failed.
//
// The engine object serves its engine, parameter and result interfaces on
// the same connection; each interface numbers its members from its own base,
// so the slot numbers of the interfaces stay those the engine documents.

#include "platform/afx/CString.h"
#include "platform/com/AutomationStatus.h"

#include <string>

enum class AssistantInterface : int { Engine = 0, Parameters = 100, Result = 200 };

constexpr int AssistantSlot(AssistantInterface anInterface, int slot)
{
    return static_cast<int>(anInterface) + slot;
}

// The failure's own text: the server's description when it gave one, else
// the description of the status ("timed out" for a hung engine).
CString DescribeAssistantCallError(AutomationStatus status, const std::string &serverText);
