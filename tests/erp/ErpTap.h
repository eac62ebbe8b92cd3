#pragma once

#include "platform/com/AutomationDriver.h"
#include "platform/com/AutomationObject.h"

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

// The ERP client as one board sees it: every call goes on to the stand-in in its own
// process, and the call texts of the ERP functions are recorded on the way. afterCall runs
// once a function call came back (a test changes the database there, between the ERP's
// work and the board's write).
struct ErpTap : AutomationObject
{
    AutomationReply Invoke(const AutomationCall &call, std::chrono::milliseconds timeout) override;
    // Registers progId for a new tap on the running "Vorn.Application".
    static std::shared_ptr<ErpTap> Register(const std::string &progId);

    std::vector<std::string> Calls() const;
    void ClearCalls();

    std::function<void(const std::string &callText)> afterCall;

private:
    mutable std::mutex m_mutex;
    std::vector<std::string> m_calls;
    std::unique_ptr<AutomationDriver> m_server;
};
