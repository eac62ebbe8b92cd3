#include "platform/com/AutomationStatus.h"

const char *DescribeAutomationStatus(AutomationStatus status)
{
    switch (status) {
    case AutomationStatus::Ok: return "succeeded";
    case AutomationStatus::ClassNotRegistered: return "class not registered";
    case AutomationStatus::ServerStartFailed: return "server could not be started";
    case AutomationStatus::NotConnected: return "not connected, call not sent";
    case AutomationStatus::ConnectionLost: return "connection lost, call sent without answer";
    case AutomationStatus::TimedOut: return "call timed out without answer";
    case AutomationStatus::Exception: return "server raised an exception";
    case AutomationStatus::UnknownMember: return "unknown member";
    case AutomationStatus::BadArguments: return "bad arguments";
    case AutomationStatus::ProtocolError: return "unreadable answer";
    }
    return "unknown status";
}
