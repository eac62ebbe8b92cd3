#pragma once

// Outcome of one automation operation. Failures never travel as exceptions:
// every operation of this layer answers one of these codes.
//
// The codes tell whether a request reached the server: NotConnected means
// that nothing was sent (the connection was gone before the request left),
// ConnectionLost and TimedOut mean that the request was sent and no answer
// came back, so the server may or may not have carried it out.

#include <cstdint>

enum class AutomationStatus : std::int32_t {
    Ok = 0,
    ClassNotRegistered = 1, // no class for the ProgID in the program's registry
    ServerStartFailed = 2,  // the local server could not be started or reached
    NotConnected = 3,       // not sent: no live connection to the object
    ConnectionLost = 4,     // sent: the connection broke before the answer
    TimedOut = 5,           // sent: no answer before the deadline; connection closed
    Exception = 6,          // the server raised an error for this call
    UnknownMember = 7,      // no member with that name or dispatch id
    BadArguments = 8,       // wrong number or type of arguments
    ProtocolError = 9,      // the peer's answer could not be read
};

inline bool IsSucceeded(AutomationStatus status)
{
    return status == AutomationStatus::Ok;
}

// True when the request may have reached the server (the outcome is unknown
// or the server answered).
inline bool WasSent(AutomationStatus status)
{
    switch (status) {
    case AutomationStatus::ClassNotRegistered:
    case AutomationStatus::ServerStartFailed:
    case AutomationStatus::NotConnected:
        return false;
    default:
        return true;
    }
}

// True when the connection to the object is unusable after this status.
inline bool IsConnectionFailure(AutomationStatus status)
{
    return status == AutomationStatus::NotConnected || status == AutomationStatus::ConnectionLost
        || status == AutomationStatus::TimedOut || status == AutomationStatus::ProtocolError;
}

const char *DescribeAutomationStatus(AutomationStatus status);
