#include "simulators/erp/StandInConfiguration.h"

#include "platform/com/AutomationRegistry.h"
#include "simulators/erp/StandInScripts.h"

#include <fstream>

namespace {

enum Member { Host = 2, ApplicationProgId = 13, LoadId = 50, SaveId = 51, EditId = 54 };

std::string Trim(const std::string &text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

} // namespace

StandInConfiguration::StandInConfiguration()
{
    m_members.Add(Host, "Host");
    m_members.Add(ApplicationProgId, "ApplicationProgId");
    m_members.Add(LoadId, "Load");
    m_members.Add(SaveId, "Save");
    m_members.Add(EditId, "Edit");
}

bool StandInConfiguration::Load(const std::string &path, std::string &host, std::string &progId)
{
    std::ifstream file(path);
    if (!file)
        return false;
    std::string line;
    std::string readHost;
    std::string readProgId;
    while (std::getline(file, line)) {
        line = Trim(line.substr(0, line.find('#')));
        if (line.empty())
            continue;
        const auto equals = line.find('=');
        if (equals == std::string::npos)
            return false;
        const std::string key = Trim(line.substr(0, equals));
        const std::string value = Trim(line.substr(equals + 1));
        if (key == "host")
            readHost = value;
        else if (key == "progid")
            readProgId = value;
        else
            return false;
    }
    if (!AutomationRegistry::IsValidProgId(readProgId))
        return false;
    host = readHost;
    progId = readProgId;
    return true;
}

bool StandInConfiguration::Save(const std::string &path, const std::string &host, const std::string &progId)
{
    std::ofstream file(path, std::ios::trunc);
    file << "# ERP configuration\nhost=" << host << "\nprogid=" << progId << "\n";
    return static_cast<bool>(file);
}

void StandInConfiguration::EditValue(const std::string &change)
{
    const auto equals = change.find('=');
    if (equals == std::string::npos)
        return;
    const std::string key = Trim(change.substr(0, equals));
    const std::string value = Trim(change.substr(equals + 1));
    if (key == "host")
        m_host = value;
    else if (key == "progid" && AutomationRegistry::IsValidProgId(value))
        m_progId = value;
}

AutomationReply StandInConfiguration::Invoke(const AutomationCall &call, std::chrono::milliseconds)
{
    switch (m_members.Resolve(call)) {
    case Host:
        return AutomationReply::Success(AutomationValue::FromText(m_host));
    case ApplicationProgId:
        return AutomationReply::Success(AutomationValue::FromText(m_progId));
    case LoadId: {
        if (call.arguments.size() != 1)
            return AutomationReply::Failure(AutomationStatus::BadArguments);
        std::string host;
        std::string progId;
        const bool loaded = Load(call.arguments[0].AsText(), host, progId);
        if (loaded) {
            m_host = host;
            m_progId = progId;
            m_loaded = true;
        }
        return AutomationReply::Success(AutomationValue::FromBool(loaded));
    }
    case SaveId:
        if (call.arguments.size() != 1)
            return AutomationReply::Failure(AutomationStatus::BadArguments);
        return AutomationReply::Success(
            AutomationValue::FromBool(m_loaded && Save(call.arguments[0].AsText(), m_host, m_progId)));
    case EditId: {
        const auto script = StandInScripts::Instance().Take("Configuration.Edit");
        const bool confirmed = m_loaded && !(script && script->action == "return" && script->parameter == "0");
        if (confirmed && script && script->action == "edit")
            EditValue(script->parameter);
        return AutomationReply::Success(AutomationValue::FromBool(confirmed));
    }
    default:
        return AutomationReply::Failure(AutomationStatus::UnknownMember);
    }
}
