#include "erp/CErpConfigurationDispatch.h"

AutomationStatus CErpConfigurationDispatch::TextProperty(int dispId, CString &text)
{
    AutomationValue value;
    const AutomationStatus status = m_driver.GetProperty(dispId, value);
    if (status == AutomationStatus::Ok)
        text = value.AsText();
    return status;
}

AutomationStatus CErpConfigurationDispatch::BoolMethod(int dispId, std::vector<AutomationValue> arguments, bool &answer)
{
    AutomationValue value;
    const AutomationStatus status = m_driver.InvokeMethod(dispId, std::move(arguments), &value);
    answer = status == AutomationStatus::Ok && value.AsBool();
    return status;
}

AutomationStatus CErpConfigurationDispatch::GetHost(CString &host)
{
    return TextProperty(Host, host);
}

AutomationStatus CErpConfigurationDispatch::GetApplicationProgId(CString &progId)
{
    return TextProperty(ApplicationProgId, progId);
}

AutomationStatus CErpConfigurationDispatch::Load(const CString &path, bool &loaded)
{
    return BoolMethod(LoadId, {AutomationValue::FromText(path.Str())}, loaded);
}

AutomationStatus CErpConfigurationDispatch::Save(const CString &path, bool &saved)
{
    return BoolMethod(SaveId, {AutomationValue::FromText(path.Str())}, saved);
}

AutomationStatus CErpConfigurationDispatch::Edit(bool &confirmed)
{
    return BoolMethod(EditId, {}, confirmed);
}
