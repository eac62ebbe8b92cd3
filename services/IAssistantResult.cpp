#include "services/IAssistantResult.h"

#include "platform/ui/CResources.h"
#include "res/Resource.h"
#include "services/AssistantCallError.h"

IAssistantResult::IAssistantResult(AutomationDriver driver) : m_driver(std::move(driver)) {}

IAssistantResult::IAssistantResult(std::shared_ptr<AutomationObject> object, std::chrono::milliseconds callTimeout)
{
    m_driver.Attach(std::move(object));
    m_driver.SetCallTimeout(callTimeout);
}

AutomationStatus IAssistantResult::GetText(long size, CString &text)
{
    text.Empty();
    AutomationValue value;
    const AutomationStatus status = m_driver.InvokeMethod(
        AssistantSlot(AssistantInterface::Result, GetTextSlot), {AutomationValue::FromInt(static_cast<std::int32_t>(size))},
        &value);
    if (!IsSucceeded(status)) {
        m_errorText = DescribeAssistantCallError(status, m_driver.GetLastErrorText());
        return status;
    }
    if (value.GetType() != AutomationValue::Type::Text && !value.IsEmpty()) {
        m_errorText = DescribeAssistantCallError(AutomationStatus::ProtocolError,
                                                 AfxLoadString(IDS_ZEF_ANSWER_NOT_TEXT).Str());
        return AutomationStatus::ProtocolError;
    }
    text = value.AsText();
    return status;
}
