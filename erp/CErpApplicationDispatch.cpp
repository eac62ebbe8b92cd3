#include "erp/CErpApplicationDispatch.h"

AutomationStatus CErpApplicationDispatch::GetCallTimeout(long &timeout)
{
    AutomationValue value;
    const AutomationStatus status = m_driver.GetProperty(CallTimeout, value);
    if (status == AutomationStatus::Ok)
        timeout = value.AsInt();
    return status;
}

AutomationStatus CErpApplicationDispatch::SetCallTimeout(long timeout)
{
    return m_driver.SetProperty(CallTimeout, AutomationValue::FromInt(static_cast<std::int32_t>(timeout)));
}

AutomationStatus CErpApplicationDispatch::GetExtraResult(long &result)
{
    AutomationValue value;
    const AutomationStatus status = m_driver.GetProperty(ExtraResult, value);
    if (status == AutomationStatus::Ok)
        result = value.AsInt();
    return status;
}

AutomationStatus CErpApplicationDispatch::GetReturnValue(CString &text)
{
    AutomationValue value;
    const AutomationStatus status = m_driver.GetProperty(ReturnValue, value);
    if (status == AutomationStatus::Ok)
        text = value.AsText();
    return status;
}

AutomationStatus CErpApplicationDispatch::GetOutputCall(CString &text)
{
    AutomationValue value;
    const AutomationStatus status = m_driver.GetProperty(OutputCall, value);
    if (status == AutomationStatus::Ok)
        text = value.AsText();
    return status;
}

AutomationStatus CErpApplicationDispatch::CloseSession(std::chrono::milliseconds deadline)
{
    return m_driver.InvokeMethod(CloseSessionId, {}, nullptr, deadline);
}

AutomationStatus CErpApplicationDispatch::CallFunction(const CString &library, const CString &callText, long &code,
                                                       std::chrono::milliseconds deadline)
{
    AutomationValue result;
    const AutomationStatus status = m_driver.InvokeMethod(
        CallFunctionId, {AutomationValue::FromText(library.Str()), AutomationValue::FromText(callText.Str())}, &result,
        deadline);
    if (status != AutomationStatus::Ok)
        return status;
    std::int32_t number = 0;
    if (!result.ToInt(number))
        return AutomationStatus::ProtocolError;
    code = number;
    return status;
}
