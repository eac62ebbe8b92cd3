#include "platform/com/AutomationMemberTable.h"

#include <cctype>

void AutomationMemberTable::Add(int dispId, const std::string &name)
{
    m_byName[Folded(name)] = dispId;
    m_byId[dispId] = name;
}

int AutomationMemberTable::Resolve(const AutomationCall &call) const
{
    if (call.dispId >= 0)
        return m_byId.count(call.dispId) ? call.dispId : -1;
    const auto found = m_byName.find(Folded(call.name));
    return found == m_byName.end() ? -1 : found->second;
}

std::string AutomationMemberTable::Folded(const std::string &name)
{
    std::string folded = name;
    for (char &c : folded)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return folded;
}
