#include "erp/CErpCallTokenizer.h"

#include <string>

int CErpCallTokenizer::Parse(const CString &text)
{
    m_error = 0;
    Clear();
    std::string token;
    bool quoted = false;
    const std::string &source = text.Str();
    for (std::size_t i = 0; i < source.size(); ++i) {
        const char c = source[i];
        if (quoted) {
            if (c != '"') {
                token.push_back(c);
            } else if (i + 1 < source.size() && source[i + 1] == '"') {
                token.push_back('"');
                ++i;
            } else {
                quoted = false;
            }
            continue;
        }
        switch (c) {
        case ' ': case '\t': case '\n': case '\v': case '\f': case '\r':
            break;
        case '"':
            quoted = true;
            break;
        case '(': case ')': case ',':
            AddToken(CString(std::move(token)));
            token.clear();
            break;
        default:
            token.push_back(c);
            break;
        }
    }
    if (quoted)
        m_error = 1;
    OnParseEnd(m_error);
    return m_error;
}
