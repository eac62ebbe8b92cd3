#pragma once

// The messages of the automation transport. Every frame on the connection is
// a 32-bit little-endian length followed by one message:
//   Create   kind 1, request id, ProgID                 -> Reply
//   Invoke   kind 2, request id, dispatch id, member name, invoke kind,
//            argument count, arguments, scope: count of properties set
//            during the call, each dispatch id and value, count of
//            properties read after it, their dispatch ids  -> Reply
//   Reply    kind 3, request id of the request, status, value, error text,
//            count of the scope's values read after the call, the values
//   Hello    kind 4, request id, secret                 -> Reply
// A client that holds the listener's secret sends Hello first; a TCP listener
// with a secret closes a connection that opens with anything else. The first
// Create on a connection creates the one object that the connection then
// serves; closing the connection releases it.

#include "platform/com/AutomationCall.h"

#include <cstdint>
#include <optional>
#include <string>

struct AutomationMessage
{
    enum class Kind : std::uint8_t { Create = 1, Invoke = 2, Reply = 3, Hello = 4 };

    Kind kind = Kind::Invoke;
    std::uint64_t requestId = 0;
    std::string progId;     // Create
    std::string secret;     // Hello
    AutomationCall call;    // Invoke
    AutomationCallScope scope; // Invoke
    AutomationReply reply;  // Reply
};

class AutomationWire
{
public:
    static std::string Encode(const AutomationMessage &message);
    // Nothing when the payload is not a well-formed message.
    static std::optional<AutomationMessage> Decode(const std::string &payload);
};
