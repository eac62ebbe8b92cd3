#include "simulators/erp/StandInScreenLog.h"

StandInScreenLog &StandInScreenLog::Instance()
{
    static StandInScreenLog log;
    return log;
}

StandInScreenLog &StandInScreenLog::Calls()
{
    static StandInScreenLog log;
    return log;
}

StandInScreenLog &StandInScreenLog::Refusals()
{
    static StandInScreenLog log;
    return log;
}

void StandInScreenLog::Append(const std::string &callText)
{
    std::lock_guard lock(m_mutex);
    m_calls.push_back(callText);
}

std::string StandInScreenLog::Text()
{
    std::lock_guard lock(m_mutex);
    std::string text;
    for (const std::string &call : m_calls)
        text += call + "\n";
    return text;
}

void StandInScreenLog::Clear()
{
    std::lock_guard lock(m_mutex);
    m_calls.clear();
}
