#include "tests/erp/ErpTap.h"

#include "platform/com/AutomationRegistry.h"

AutomationReply ErpTap::Invoke(const AutomationCall &call, std::chrono::milliseconds timeout)
{
    if (!m_server || !m_server->IsAlive()) {
        m_server = std::make_unique<AutomationDriver>();
        if (m_server->AttachActive("Vorn.Application") != AutomationStatus::Ok) {
            m_server.reset();
            return AutomationReply::Failure(AutomationStatus::NotConnected);
        }
    }
    m_server->SetCallTimeout(timeout);
    AutomationValue result;
    AutomationStatus status = AutomationStatus::Ok;
    if (call.kind == InvokeKind::PropertyGet) {
        status = m_server->GetProperty(call.dispId, result);
    } else if (call.kind == InvokeKind::PropertyPut) {
        status = m_server->SetProperty(call.dispId, call.arguments.empty() ? AutomationValue() : call.arguments[0]);
    } else {
        if (call.dispId == 8 && call.arguments.size() > 1) {
            // Without the blanks the call text puts after some commas.
            std::string text = call.arguments[1].AsText();
            for (std::size_t at = text.find(", "); at != std::string::npos; at = text.find(", ", at))
                text.erase(at + 1, 1);
            std::lock_guard lock(m_mutex);
            m_calls.push_back(text);
        }
        status = m_server->InvokeMethod(call.dispId, call.arguments, &result);
        if (call.dispId == 8 && afterCall && call.arguments.size() > 1)
            afterCall(call.arguments[1].AsText());
    }
    if (status != AutomationStatus::Ok)
        return AutomationReply::Failure(status);
    return AutomationReply::Success(result);
}

std::shared_ptr<ErpTap> ErpTap::Register(const std::string &progId)
{
    auto tap = std::make_shared<ErpTap>();
    AutomationRegistry::Instance().RegisterInProcess(progId, [tap] { return tap; });
    AutomationRegistry::Instance().RevokeActiveObject(progId);
    return tap;
}

std::vector<std::string> ErpTap::Calls() const
{
    std::lock_guard lock(m_mutex);
    return m_calls;
}

void ErpTap::ClearCalls()
{
    std::lock_guard lock(m_mutex);
    m_calls.clear();
}
