#pragma once

#include "platform/afx/CString.h"

#include <chrono>
#include <string>
#include <vector>

// The command line of a further view (a child instance): login, data source, database,
// password, view code, settings code, configuration path and server name, in that order.
// Any argument makes the process a child instance, which shows no splash.
//
// Arguments travel as a list, each whole: blanks and a leading "-" or "/" stay part of
// the value. An empty value travels as EmptyMarker. The password never travels on the
// command line, where every local user could read it: its place holds StdinMarker and
// the password follows on the child's standard input.
class CAppCommandLineInfo
{
public:
    static constexpr const char *EmptyMarker = "___|EMPTY|___";
    static constexpr const char *StdinMarker = "___|STDIN|___";
    static constexpr int ArgumentSlots = 8;

    CAppCommandLineInfo();
    ~CAppCommandLineInfo();

    // One argument, in order; flag and last are not used.
    void ParseParam(const char *param, bool flag, bool last);
    // Every argument after the program name.
    void ParseCommandLine(const std::vector<std::string> &arguments);

    // When the password's place held StdinMarker: reads standard input to its end (at most
    // the time-out) and takes it as the password (one final line end removed). Answers
    // false when the input did not end in time; the password then stays empty.
    bool ReadPasswordFromStdin(std::chrono::milliseconds timeout);
    bool IsPasswordOnStdin() const { return m_passwordOnStdin; }

    // The argument list of a child: the values in their places, EmptyMarker for empty
    // ones, StdinMarker in the password's place.
    static std::vector<std::string> BuildArguments(const CString &login, const CString &dataSource,
                                                   const CString &database, int viewCode,
                                                   const CString &settingsCode, const CString &configPath,
                                                   const CString &serverName);

    bool IsChildInstance() const { return m_argumentCount > 0; }

    // Of the class library's command-line record only these two are used.
    bool m_bShowSplash = true;
    enum Shell { FileNew };
    Shell m_nShellCommand = FileNew;

    CString m_configPath;
    CString m_settingsCode;
    int m_viewCode = 0;
    CString m_password;
    CString m_dataSource;
    CString m_database;
    CString m_login;
    int m_argumentCount = 0;
    CString m_serverName;

private:
    bool m_passwordOnStdin = false;
};
