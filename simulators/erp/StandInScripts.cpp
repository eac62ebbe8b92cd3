#include "simulators/erp/StandInScripts.h"

StandInScripts &StandInScripts::Instance()
{
    static StandInScripts scripts;
    return scripts;
}

bool StandInScripts::IsKnownAction(const std::string &action)
{
    for (const char *known : {"return", "other", "output", "drop-outputs", "foreign", "code", "fail", "die", "commit-die",
                              "hang", "slow", "edit", "later"}) {
        if (action == known)
            return true;
    }
    return false;
}

void StandInScripts::Add(StandInScript script)
{
    std::lock_guard lock(m_mutex);
    m_scripts.push_back(std::move(script));
}

std::optional<StandInScript> StandInScripts::Take(const std::string &function)
{
    std::lock_guard lock(m_mutex);
    for (auto it = m_scripts.begin(); it != m_scripts.end(); ++it) {
        if (it->function == function || it->function == "*") {
            StandInScript script = std::move(*it);
            m_scripts.erase(it);
            return script;
        }
    }
    return std::nullopt;
}

std::optional<StandInScript> StandInScripts::TakeAction(const std::string &function, const std::string &action)
{
    std::lock_guard lock(m_mutex);
    for (auto it = m_scripts.begin(); it != m_scripts.end(); ++it) {
        if (it->function == function && it->action == action) {
            StandInScript script = std::move(*it);
            m_scripts.erase(it);
            return script;
        }
    }
    return std::nullopt;
}

void StandInScripts::Clear()
{
    std::lock_guard lock(m_mutex);
    m_scripts.clear();
}

int StandInScripts::Count()
{
    std::lock_guard lock(m_mutex);
    return static_cast<int>(m_scripts.size());
}
