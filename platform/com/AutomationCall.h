#pragma once

// One dispatch call and its answer. A call names its member by dispatch id,
// or by name when the id is negative.

#include "platform/com/AutomationStatus.h"
#include "platform/com/AutomationValue.h"

#include <string>
#include <vector>

enum class InvokeKind : std::uint8_t { Method = 1, PropertyGet = 2, PropertyPut = 4 };

struct AutomationCall
{
    int dispId = -1;
    std::string name;
    InvokeKind kind = InvokeKind::Method;
    std::vector<AutomationValue> arguments;
};

struct AutomationReply
{
    AutomationStatus status = AutomationStatus::Ok;
    AutomationValue value;
    std::string errorText; // the server's description of an Exception

    static AutomationReply Failure(AutomationStatus status, std::string text = {})
    {
        AutomationReply reply;
        reply.status = status;
        reply.errorText = std::move(text);
        return reply;
    }
    static AutomationReply Success(AutomationValue value = {})
    {
        AutomationReply reply;
        reply.value = std::move(value);
        return reply;
    }
};
