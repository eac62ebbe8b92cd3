#include "simulators/erp/StandInCall.h"

#include <cstring>

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

} // namespace

bool StandInCall::Parse(const std::string &text, StandInCall &call, std::string &error)
{
    call = StandInCall();
    const std::size_t prefixLength = std::strlen(Prefix);
    if (text.compare(0, prefixLength, Prefix) != 0) {
        error = "the call does not start with the module prefix";
        return false;
    }
    const std::size_t open = text.find('(', prefixLength);
    if (open == std::string::npos || open == prefixLength) {
        error = "no function name";
        return false;
    }
    call.function = text.substr(prefixLength, open - prefixLength);
    for (char c : call.function) {
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_')) {
            error = "bad function name";
            return false;
        }
    }

    std::size_t i = open + 1;
    bool closed = false;
    while (i < text.size() && !closed) {
        StandInArgument argument;
        while (i < text.size() && IsBlank(text[i]))
            ++i;
        if (i < text.size() && text[i] == '"') {
            argument.quoted = true;
            const std::size_t end = text.find('"', i + 1);
            if (end == std::string::npos) {
                error = "a text argument is not closed";
                return false;
            }
            argument.value = text.substr(i + 1, end - i - 1);
            i = end + 1;
            while (i < text.size() && IsBlank(text[i]))
                ++i;
            if (i >= text.size() || (text[i] != ',' && text[i] != ')')) {
                error = "a text argument holds a double quote";
                return false;
            }
        } else {
            while (i < text.size() && text[i] != ',' && text[i] != ')') {
                if (text[i] == '"') {
                    error = "a double quote inside a number";
                    return false;
                }
                if (!IsBlank(text[i]))
                    argument.value.push_back(text[i]);
                ++i;
            }
            if (i >= text.size()) {
                error = "the call is not closed";
                return false;
            }
        }
        if (argument.value.find_first_of("\x01\x02") != std::string::npos) {
            error = "an argument holds a separator byte";
            return false;
        }
        closed = text[i] == ')';
        ++i;
        // "f()" has no arguments rather than one empty one.
        if (!(closed && !argument.quoted && argument.value.empty() && call.arguments.empty()))
            call.arguments.push_back(std::move(argument));
    }
    if (!closed) {
        error = "the call is not closed";
        return false;
    }
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    if (i != text.size()) {
        error = "text after the call";
        return false;
    }
    call.text = text;
    return true;
}

std::string StandInCall::Format(const std::map<int, std::string> &outputs, int keepArguments) const
{
    std::string text = Prefix + function + "(";
    const int count = keepArguments < 0 ? static_cast<int>(arguments.size())
                                        : std::min(keepArguments, static_cast<int>(arguments.size()));
    for (int index = 0; index < count; ++index) {
        if (index > 0)
            text += ',';
        const StandInArgument &argument = arguments[static_cast<std::size_t>(index)];
        const auto output = outputs.find(index);
        const std::string &value = output != outputs.end() ? output->second : argument.value;
        if (!argument.quoted) {
            text += value;
            continue;
        }
        text += '"';
        for (char c : value) {
            if (c == '"')
                text += '"';
            text += c;
        }
        text += '"';
    }
    return text + ")";
}
