#pragma once

// One dispatch call and its answer. A call names its member by dispatch id,
// or by name when the id is negative.

#include "platform/com/AutomationStatus.h"
#include "platform/com/AutomationValue.h"

#include <string>
#include <utility>
#include <vector>

enum class InvokeKind : std::uint8_t { Method = 1, PropertyGet = 2, PropertyPut = 4 };

struct AutomationCall
{
    int dispId = -1;
    std::string name;
    InvokeKind kind = InvokeKind::Method;
    std::vector<AutomationValue> arguments;
};

// What surrounds one call on the object's side: properties that hold other values for the
// length of the call (each read first and put back afterwards, whatever the call's outcome),
// and properties read right after a call that succeeded, whose values come back with its
// answer. A proxy carries a call and its surroundings as one request, so that they cost
// one round trip instead of one each.
struct AutomationCallScope
{
    std::vector<std::pair<int, AutomationValue>> during; // dispatch id, value while the call runs
    std::vector<int> readAfter;                          // dispatch ids, read in this order
};

struct AutomationReply
{
    AutomationStatus status = AutomationStatus::Ok;
    AutomationValue value;
    std::string errorText; // the server's description of an Exception
    // The properties the call's scope reads after it, in the scope's order (all of them
    // when the status is Ok).
    std::vector<AutomationValue> readValues;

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
