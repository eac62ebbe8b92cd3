#pragma once

// The ERP stand-in (its own process) behind an in-process front that records every call
// text the session sends, so a test checks which calls a run made and in what order.

#include "platform/com/AutomationObject.h"

#include <memory>
#include <mutex>
#include <string>
#include <vector>

class CapacityErpRecorder : public AutomationObject
{
public:
    static constexpr const char *ProgId = "Test.CapacityRecorder";

    // Registers the front under ProgId; each connection reaches a new object of the
    // stand-in ("Vorn.Application").
    static std::shared_ptr<CapacityErpRecorder> Register();

    AutomationReply Invoke(const AutomationCall &call, std::chrono::milliseconds timeout) override;
    bool IsAlive() const override;

    // The call texts of one ERP function (its name after the library's dot), in order.
    std::vector<std::string> CallsOf(const std::string &function) const;
    std::vector<std::string> Calls() const;
    void Clear();

private:
    bool Connect();

    mutable std::mutex m_mutex;
    std::shared_ptr<AutomationObject> m_target;
    std::vector<std::string> m_calls;
};
