#pragma once

// One ERP call text as the ERP client receives it:
// "vodeveve400021.<function>(<arguments>)", texts in double quotes, numbers
// bare. The client never escapes a double quote inside a text, so such a
// text (and one holding the byte 0x01 or 0x02) makes the call unreadable
// and it is refused as a whole.

#include <map>
#include <string>
#include <vector>

struct StandInArgument
{
    std::string value;
    bool quoted = false;
};

class StandInCall
{
public:
    static constexpr char Prefix[] = "vodeveve400021.";

    // False, with the reason, when the text is not a well-formed call.
    static bool Parse(const std::string &text, StandInCall &call, std::string &error);

    // The call text with the given output arguments filled in; quotes inside
    // values are doubled. keepArguments < 0 keeps every argument, otherwise
    // only the first keepArguments ones.
    std::string Format(const std::map<int, std::string> &outputs, int keepArguments = -1) const;

    std::string text; // as received
    std::string function;
    std::vector<StandInArgument> arguments;
};
