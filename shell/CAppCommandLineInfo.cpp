#include "shell/CAppCommandLineInfo.h"

#include <cerrno>
#include <cstdlib>
#include <poll.h>
#include <unistd.h>

namespace {

CString ValueOrMarker(const CString &value)
{
    return value.IsEmpty() ? CString(CAppCommandLineInfo::EmptyMarker) : value;
}

} // namespace

CAppCommandLineInfo::CAppCommandLineInfo() = default;

CAppCommandLineInfo::~CAppCommandLineInfo() = default;

void CAppCommandLineInfo::ParseParam(const char *param, bool /*flag*/, bool /*last*/)
{
    m_bShowSplash = false;
    const std::string raw = param ? param : "";
    const CString value = raw == EmptyMarker ? CString() : CString(raw.c_str());
    switch (m_argumentCount) {
    case 0:
        m_login = value;
        break;
    case 1:
        m_dataSource = value;
        break;
    case 2:
        m_database = value;
        break;
    case 3:
        m_passwordOnStdin = raw == StdinMarker;
        m_password = m_passwordOnStdin ? CString() : value;
        break;
    case 4:
        m_viewCode = std::atoi(value.GetString());
        break;
    case 5:
        m_settingsCode = value;
        break;
    case 6:
        m_configPath = value;
        break;
    case 7:
        m_serverName = value;
        break;
    default:
        break;
    }
    ++m_argumentCount;
}

void CAppCommandLineInfo::ParseCommandLine(const std::vector<std::string> &arguments)
{
    for (std::size_t i = 0; i < arguments.size(); ++i)
        ParseParam(arguments[i].c_str(), false, i + 1 == arguments.size());
}

bool CAppCommandLineInfo::ReadPasswordFromStdin(std::chrono::milliseconds timeout)
{
    if (!m_passwordOnStdin)
        return true;
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    std::string text;
    char buffer[256];
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return false;
        pollfd input{STDIN_FILENO, POLLIN, 0};
        const int ready = ::poll(&input, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return false;
        const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return false;
        if (got == 0)
            break;
        text.append(buffer, static_cast<std::size_t>(got));
    }
    if (!text.empty() && text.back() == '\n')
        text.pop_back();
    m_password = text.c_str();
    return true;
}

std::vector<std::string> CAppCommandLineInfo::BuildArguments(const CString &login, const CString &dataSource,
                                                             const CString &database, int viewCode,
                                                             const CString &settingsCode, const CString &configPath,
                                                             const CString &serverName)
{
    return {ValueOrMarker(login).GetString(),        ValueOrMarker(dataSource).GetString(),
            ValueOrMarker(database).GetString(),     StdinMarker,
            std::to_string(viewCode),                ValueOrMarker(settingsCode).GetString(),
            ValueOrMarker(configPath).GetString(),   ValueOrMarker(serverName).GetString()};
}
