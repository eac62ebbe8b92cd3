#include "CapacityErpRecorder.h"

#include "platform/com/AutomationRegistry.h"

std::shared_ptr<CapacityErpRecorder> CapacityErpRecorder::Register()
{
    auto recorder = std::make_shared<CapacityErpRecorder>();
    AutomationRegistry::Instance().RegisterInProcess(ProgId, [recorder]() -> std::shared_ptr<AutomationObject> {
        return recorder->Connect() ? recorder : nullptr;
    });
    AutomationRegistry::Instance().RevokeActiveObject(ProgId);
    return recorder;
}

bool CapacityErpRecorder::Connect()
{
    std::lock_guard lock(m_mutex);
    std::string error;
    std::shared_ptr<AutomationObject> target;
    if (AutomationRegistry::Instance().CreateObject("Vorn.Application", target, error) != AutomationStatus::Ok)
        return false;
    m_target = target;
    return true;
}

AutomationReply CapacityErpRecorder::Invoke(const AutomationCall &call, std::chrono::milliseconds timeout)
{
    std::shared_ptr<AutomationObject> target;
    {
        std::lock_guard lock(m_mutex);
        if (call.dispId == 8 && call.arguments.size() >= 2)
            m_calls.push_back(call.arguments[1].AsText());
        target = m_target;
    }
    if (!target)
        return AutomationReply::Failure(AutomationStatus::NotConnected);
    return target->Invoke(call, timeout);
}

bool CapacityErpRecorder::IsAlive() const
{
    std::lock_guard lock(m_mutex);
    return m_target && m_target->IsAlive();
}

std::vector<std::string> CapacityErpRecorder::CallsOf(const std::string &function) const
{
    std::lock_guard lock(m_mutex);
    std::vector<std::string> calls;
    const std::string marker = "." + function + "(";
    for (const std::string &call : m_calls) {
        if (call.find(marker) != std::string::npos)
            calls.push_back(call);
    }
    return calls;
}

std::vector<std::string> CapacityErpRecorder::Calls() const
{
    std::lock_guard lock(m_mutex);
    return m_calls;
}

void CapacityErpRecorder::Clear()
{
    std::lock_guard lock(m_mutex);
    m_calls.clear();
}
