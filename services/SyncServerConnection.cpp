#include "services/SyncServerConnection.h"

#include "platform/com/AutomationRegistry.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <unistd.h>

namespace {

std::string Folded(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

} // namespace

std::uint16_t SyncServerConnection::TcpPort()
{
    if (const char *configured = std::getenv("PLANDORA_SYNC_SERVER_PORT"); configured && *configured) {
        const long value = std::strtol(configured, nullptr, 10);
        if (value > 0 && value < 65536)
            return static_cast<std::uint16_t>(value);
    }
    return DefaultTcpPort;
}

bool SyncServerConnection::IsThisHost(const std::string &machine)
{
    const std::string name = Folded(machine);
    if (name.empty() || name == "localhost")
        return true;
    char buffer[256] = {};
    if (::gethostname(buffer, sizeof buffer - 1) != 0)
        return false;
    const std::string host = Folded(buffer);
    const std::string shortHost = host.substr(0, host.find('.'));
    return name == host || name == shortHost;
}

AutomationStatus SyncServerConnection::Create(const std::string &machine, std::chrono::milliseconds callTimeout,
                                              std::unique_ptr<SyncServerConnection> &connection,
                                              std::string &errorText)
{
    auto created = std::make_unique<SyncServerConnection>();
    AutomationRegistry::Instance().RegisterClassIds(ProgId, ClassId, InterfaceId);
    const AutomationStatus status = IsThisHost(machine) ? created->m_driver.CreateDispatch(ProgId)
                                                        : created->m_driver.CreateRemote(ProgId, machine, TcpPort());
    if (status != AutomationStatus::Ok) {
        errorText = created->m_driver.GetLastErrorText();
        if (errorText.empty())
            errorText = DescribeAutomationStatus(status);
        return status;
    }
    created->m_driver.SetCallTimeout(callTimeout);
    created->m_object = created->m_driver.GetObject();
    connection = std::move(created);
    return AutomationStatus::Ok;
}

AutomationStatus SyncServerConnection::CallForInt(int slot, std::vector<AutomationValue> arguments,
                                                  std::optional<std::int32_t> &out)
{
    AutomationValue result;
    const AutomationStatus status = m_driver.InvokeMethod(slot, std::move(arguments), &result);
    std::int32_t value = 0;
    if (status == AutomationStatus::Ok && !result.IsEmpty() && result.ToInt(value))
        out = value;
    return status;
}

AutomationStatus SyncServerConnection::Logon(const std::string &logonText, const std::string &database,
                                             const std::string &databaseServer, const std::string &company,
                                             std::int32_t &logonId)
{
    std::optional<std::int32_t> id;
    const AutomationStatus status =
        CallForInt(SlotLogon,
                   {AutomationValue::FromText(logonText), AutomationValue::FromText(database),
                    AutomationValue::FromText(databaseServer), AutomationValue::FromText(company)},
                   id);
    if (id)
        logonId = *id;
    return status;
}

AutomationStatus SyncServerConnection::StartTableTask(std::int32_t logonId, std::int32_t taskCode, std::int32_t method,
                                                      std::int32_t &taskId)
{
    std::optional<std::int32_t> id;
    const AutomationStatus status = CallForInt(
        SlotStartTableTask,
        {AutomationValue::FromInt(logonId), AutomationValue::FromInt(taskCode), AutomationValue::FromInt(method)}, id);
    if (id)
        taskId = *id;
    return status;
}

AutomationStatus SyncServerConnection::StartCalendarTask(std::int32_t logonId, const std::string &engineer,
                                                         std::int32_t &taskId)
{
    std::optional<std::int32_t> id;
    const AutomationStatus status =
        CallForInt(SlotStartCalendarTask,
                   {AutomationValue::FromInt(logonId), AutomationValue::FromText(engineer),
                    AutomationValue::FromText(""), AutomationValue::FromInt(1)},
                   id);
    if (id)
        taskId = *id;
    return status;
}

AutomationStatus SyncServerConnection::GetTaskState(std::int32_t logonId, std::int32_t taskId,
                                                    std::optional<std::int32_t> &state)
{
    return CallForInt(SlotGetTaskState, {AutomationValue::FromInt(logonId), AutomationValue::FromInt(taskId)}, state);
}

void SyncServerConnection::Interrupt()
{
    if (m_object)
        m_object->Interrupt();
}
