#include "services/IAssistantEngine.h"

#include "platform/com/AutomationRegistry.h"
#include "services/AssistantCallError.h"
#include "services/IAssistantParameters.h"
#include "services/IAssistantResult.h"

IAssistantEngine::IAssistantEngine(std::chrono::milliseconds callTimeout) : m_callTimeout(callTimeout)
{
    m_driver.SetCallTimeout(callTimeout);
}

AutomationStatus IAssistantEngine::CreateLocal()
{
    Release();
    std::string error;
    const AutomationStatus status = AutomationRegistry::Instance().CreateObject(ProgId, m_object, error);
    if (!IsSucceeded(status)) {
        m_object.reset();
        m_errorText = DescribeAssistantCallError(status, error);
        return status;
    }
    m_driver.Attach(m_object);
    return status;
}

AutomationStatus IAssistantEngine::CreateRemote(const CString &machine, std::uint16_t port)
{
    Release();
    std::string error;
    const AutomationStatus status =
        AutomationRegistry::Instance().CreateRemoteObject(ProgId, machine.Str(), port, m_object, error);
    if (!IsSucceeded(status)) {
        m_object.reset();
        m_errorText = DescribeAssistantCallError(status, error);
        return status;
    }
    m_driver.Attach(m_object);
    return status;
}

void IAssistantEngine::Release()
{
    m_driver.Release();
    m_object.reset();
}

AutomationStatus IAssistantEngine::Initialize()
{
    return Finish(m_driver.InvokeMethod(AssistantSlot(AssistantInterface::Engine, InitializeSlot), {}));
}

AutomationStatus IAssistantEngine::GetParameters(std::unique_ptr<IAssistantParameters> &parameters)
{
    const AutomationStatus status =
        Finish(m_driver.InvokeMethod(AssistantSlot(AssistantInterface::Engine, GetParametersSlot), {}));
    if (IsSucceeded(status))
        parameters = std::make_unique<IAssistantParameters>(m_object, m_callTimeout);
    return status;
}

AutomationStatus IAssistantEngine::GetResult(long which, std::shared_ptr<IAssistantResult> &result)
{
    const AutomationStatus status = Finish(m_driver.InvokeMethod(
        AssistantSlot(AssistantInterface::Engine, GetResultSlot),
        {AutomationValue::FromInt(static_cast<std::int32_t>(which))}));
    if (IsSucceeded(status))
        result = std::make_shared<IAssistantResult>(m_object, m_callTimeout);
    return status;
}

AutomationStatus IAssistantEngine::Finish(AutomationStatus status)
{
    if (!IsSucceeded(status))
        m_errorText = DescribeAssistantCallError(status, m_driver.GetLastErrorText());
    return status;
}
