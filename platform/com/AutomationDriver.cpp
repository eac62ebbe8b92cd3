#include "platform/com/AutomationDriver.h"

#include "platform/com/AutomationRegistry.h"

AutomationStatus AutomationDriver::CreateDispatch(const std::string &progId)
{
    Release();
    return AutomationRegistry::Instance().CreateObject(progId, m_object, m_lastErrorText);
}

AutomationStatus AutomationDriver::AttachActive(const std::string &progId)
{
    Release();
    return AutomationRegistry::Instance().GetActiveObject(progId, m_object, m_lastErrorText);
}

AutomationStatus AutomationDriver::CreateRemote(const std::string &progId, const std::string &machine, std::uint16_t port)
{
    Release();
    return AutomationRegistry::Instance().CreateRemoteObject(progId, machine, port, m_object, m_lastErrorText);
}

void AutomationDriver::Attach(std::shared_ptr<AutomationObject> object)
{
    m_object = std::move(object);
}

void AutomationDriver::Release()
{
    m_object.reset();
}

AutomationStatus AutomationDriver::InvokeMethod(int dispId, std::vector<AutomationValue> arguments, AutomationValue *result)
{
    return InvokeMethod(dispId, std::move(arguments), result, m_timeout);
}

AutomationStatus AutomationDriver::InvokeMethod(int dispId, std::vector<AutomationValue> arguments,
                                                AutomationValue *result, std::chrono::milliseconds timeout)
{
    AutomationCall call;
    call.dispId = dispId;
    call.kind = InvokeKind::Method;
    call.arguments = std::move(arguments);
    return Run(std::move(call), result, timeout);
}

AutomationStatus AutomationDriver::InvokeMethod(int dispId, std::vector<AutomationValue> arguments,
                                                const AutomationCallScope &scope, AutomationValue &result,
                                                std::vector<AutomationValue> &readValues,
                                                std::chrono::milliseconds timeout)
{
    if (!m_object) {
        m_lastErrorText = "no object";
        return AutomationStatus::NotConnected;
    }
    AutomationCall call;
    call.dispId = dispId;
    call.kind = InvokeKind::Method;
    call.arguments = std::move(arguments);
    AutomationReply reply = m_object->InvokeScoped(call, scope, timeout);
    m_lastErrorText = reply.errorText;
    if (reply.status == AutomationStatus::Ok) {
        result = std::move(reply.value);
        readValues = std::move(reply.readValues);
    }
    return reply.status;
}

AutomationStatus AutomationDriver::InvokeMethod(const std::string &name, std::vector<AutomationValue> arguments,
                                                AutomationValue *result)
{
    AutomationCall call;
    call.name = name;
    call.kind = InvokeKind::Method;
    call.arguments = std::move(arguments);
    return Run(std::move(call), result, m_timeout);
}

AutomationStatus AutomationDriver::GetProperty(int dispId, AutomationValue &result)
{
    AutomationCall call;
    call.dispId = dispId;
    call.kind = InvokeKind::PropertyGet;
    return Run(std::move(call), &result, m_timeout);
}

AutomationStatus AutomationDriver::GetProperty(const std::string &name, AutomationValue &result)
{
    AutomationCall call;
    call.name = name;
    call.kind = InvokeKind::PropertyGet;
    return Run(std::move(call), &result, m_timeout);
}

AutomationStatus AutomationDriver::SetProperty(int dispId, AutomationValue value)
{
    AutomationCall call;
    call.dispId = dispId;
    call.kind = InvokeKind::PropertyPut;
    call.arguments.push_back(std::move(value));
    return Run(std::move(call), nullptr, m_timeout);
}

AutomationStatus AutomationDriver::SetProperty(const std::string &name, AutomationValue value)
{
    AutomationCall call;
    call.name = name;
    call.kind = InvokeKind::PropertyPut;
    call.arguments.push_back(std::move(value));
    return Run(std::move(call), nullptr, m_timeout);
}

AutomationStatus AutomationDriver::Run(AutomationCall call, AutomationValue *result, std::chrono::milliseconds timeout)
{
    if (!m_object) {
        m_lastErrorText = "no object";
        return AutomationStatus::NotConnected;
    }
    AutomationReply reply = m_object->Invoke(call, timeout);
    m_lastErrorText = reply.errorText;
    if (reply.status == AutomationStatus::Ok && result)
        *result = std::move(reply.value);
    return reply.status;
}
