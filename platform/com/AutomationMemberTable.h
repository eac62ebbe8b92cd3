#pragma once

// Names and dispatch ids of an object's members, for objects that serve
// calls: a call that names its member by name is resolved here (names
// compare without regard to case).

#include "platform/com/AutomationCall.h"

#include <map>
#include <string>

class AutomationMemberTable
{
public:
    void Add(int dispId, const std::string &name);
    // The dispatch id of the call's member; -1 when it has none.
    int Resolve(const AutomationCall &call) const;

private:
    static std::string Folded(const std::string &name);

    std::map<std::string, int> m_byName;
    std::map<int, std::string> m_byId;
};
