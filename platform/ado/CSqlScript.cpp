#include "platform/ado/CSqlScript.h"

namespace {

bool IsBlank(const std::string &text)
{
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

} // namespace

std::vector<std::string> CSqlScript::Split(std::string_view script)
{
    std::vector<std::string> statements;
    std::string current;
    char quote = 0;
    for (std::size_t i = 0; i < script.size(); ++i) {
        const char ch = script[i];
        if (quote != 0) {
            current += ch;
            if (ch == quote)
                quote = 0; // a doubled quote simply reopens on the next character
            continue;
        }
        if (ch == '\'' || ch == '"') {
            quote = ch;
            current += ch;
        } else if (ch == '-' && i + 1 < script.size() && script[i + 1] == '-') {
            while (i < script.size() && script[i] != '\n')
                ++i;
            current += '\n';
        } else if (ch == ';') {
            if (!IsBlank(current))
                statements.push_back(current);
            current.clear();
        } else {
            current += ch;
        }
    }
    if (!IsBlank(current))
        statements.push_back(current);
    for (std::string &statement : statements) {
        const std::size_t first = statement.find_first_not_of(" \t\r\n");
        const std::size_t last = statement.find_last_not_of(" \t\r\n");
        statement = statement.substr(first, last - first + 1);
    }
    return statements;
}
