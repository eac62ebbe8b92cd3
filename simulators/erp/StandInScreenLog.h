#pragma once

// The screens the stand-in has opened: the text of every screen call that
// passed its checks, in order. Like the scripts it belongs to the server,
// so a test reads it through its own connection (members 103 and 104). The
// calls it took and the calls it refused are logged alike.

#include <mutex>
#include <string>
#include <vector>

class StandInScreenLog
{
public:
    static StandInScreenLog &Instance();
    // Every function call the stand-in took, screens or not (member 105).
    static StandInScreenLog &Calls();
    // Every call the stand-in refused, with the condition that refused it (member 107):
    // "<call text>\t<condition>".
    static StandInScreenLog &Refusals();

    void Append(const std::string &callText);
    // The call texts, one a line.
    std::string Text();
    void Clear();

private:
    std::mutex m_mutex;
    std::vector<std::string> m_calls;
};
