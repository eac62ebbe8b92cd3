#include "services/IAssistantParameters.h"

#include "services/AssistantCallError.h"

IAssistantParameters::IAssistantParameters(std::shared_ptr<AutomationObject> object,
                                           std::chrono::milliseconds callTimeout)
{
    m_driver.Attach(std::move(object));
    m_driver.SetCallTimeout(callTimeout);
}

AutomationStatus IAssistantParameters::Put(int slot, const CString &value)
{
    return Finish(m_driver.InvokeMethod(AssistantSlot(AssistantInterface::Parameters, slot),
                                        {AutomationValue::FromText(value.Str())}));
}

AutomationStatus IAssistantParameters::Apply()
{
    return Finish(m_driver.InvokeMethod(AssistantSlot(AssistantInterface::Parameters, ApplySlot), {}));
}

AutomationStatus IAssistantParameters::Finish(AutomationStatus status)
{
    if (!IsSucceeded(status))
        m_errorText = DescribeAssistantCallError(status, m_driver.GetLastErrorText());
    return status;
}
