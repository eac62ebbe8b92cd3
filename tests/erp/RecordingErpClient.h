#pragma once

// An in-process stand-in of the ERP client's application object that
// records every call text and answers what the test prepared: a code, a
// return value and an output call text (by default the call text itself
// with chosen output arguments replaced).

#include "platform/com/AutomationObject.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

struct RecordingErpClient : AutomationObject
{
    AutomationReply Invoke(const AutomationCall &call, std::chrono::milliseconds timeout) override;
    bool IsAlive() const override { return alive; }

    std::vector<std::string> calls;
    std::vector<std::string> libraries;
    std::int32_t timeout = 0;
    std::vector<std::int32_t> timeoutsDuringCalls;

    std::int32_t code = 0;
    std::string returnValue = "0";
    std::map<int, std::string> outputs;   // argument index -> raw text written in place (quotes included)
    std::string outputCall;               // used when not empty
    AutomationStatus failure = AutomationStatus::Ok;
    int failureCount = -1; // calls that fail with it; -1: every call
    bool alive = true;     // false: the client has closed the connection

    std::string lastOutputCall;

    // Registers the ProgID "Test.Recorder" for this object.
    static std::shared_ptr<RecordingErpClient> Register();
};
