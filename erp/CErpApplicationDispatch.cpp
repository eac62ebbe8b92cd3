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

AutomationStatus CErpApplicationDispatch::CloseSession(std::chrono::milliseconds deadline)
{
    return m_driver.InvokeMethod(CloseSessionId, {}, nullptr, deadline);
}

AutomationStatus CErpApplicationDispatch::CallFunction(const CString &library, const CString &callText, long timeout,
                                                       CallAnswer &answer, std::chrono::milliseconds deadline)
{
    AutomationCallScope scope;
    if (timeout >= 0)
        scope.during.emplace_back(CallTimeout, AutomationValue::FromInt(static_cast<std::int32_t>(timeout)));
    scope.readAfter = {ExtraResult, OutputCall, ReturnValue};
    AutomationValue result;
    std::vector<AutomationValue> read;
    const AutomationStatus status = m_driver.InvokeMethod(
        CallFunctionId, {AutomationValue::FromText(library.Str()), AutomationValue::FromText(callText.Str())}, scope,
        result, read, deadline);
    if (status != AutomationStatus::Ok)
        return status;
    std::int32_t number = 0;
    if (!result.ToInt(number) || read.size() != scope.readAfter.size())
        return AutomationStatus::ProtocolError;
    answer.code = number;
    answer.extraResult = read[0].AsInt();
    answer.outputCall = read[1].AsText();
    answer.returnValue = read[2].AsText();
    return status;
}
