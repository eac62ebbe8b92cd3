#include "platform/afx/TmFormat.h"

#include <cstdio>

namespace detail {

namespace {

void AppendNumber(std::string &out, int value, int digits, char pad = '0')
{
    char buffer[16];
    int n = 0;
    bool negative = value < 0;
    unsigned v = negative ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
    do {
        buffer[n++] = static_cast<char>('0' + v % 10);
        v /= 10;
    } while (v && n < 15);
    if (negative)
        out += '-';
    for (int i = n; i < digits; ++i)
        out += pad;
    while (n > 0)
        out += buffer[--n];
}

} // namespace

std::string FormatTm(const char *pattern, const std::tm &tm)
{
    std::string out;
    if (!pattern)
        return out;
    for (const char *p = pattern; *p; ++p) {
        if (*p != '%') {
            out += *p;
            continue;
        }
        const char *start = p;
        ++p;
        if (*p == '#' || *p == 'E' || *p == 'O') // modifiers: handed to strftime below
            ++p;
        if (!*p) {
            out.append(start);
            break;
        }
        if (p == start + 1) {
            switch (*p) {
            case 'Y': AppendNumber(out, tm.tm_year + 1900, 4); continue;
            case 'm': AppendNumber(out, tm.tm_mon + 1, 2); continue;
            case 'd': AppendNumber(out, tm.tm_mday, 2); continue;
            case 'e': AppendNumber(out, tm.tm_mday, 2, ' '); continue;
            case 'H': AppendNumber(out, tm.tm_hour, 2); continue;
            case 'M': AppendNumber(out, tm.tm_min, 2); continue;
            case 'S': AppendNumber(out, tm.tm_sec, 2); continue;
            case 'y': AppendNumber(out, ((tm.tm_year + 1900) % 100 + 100) % 100, 2); continue;
            case 'j': AppendNumber(out, tm.tm_yday + 1, 3); continue;
            case '%': out += '%'; continue;
            default: break;
            }
        }
        const std::string one(start, static_cast<std::size_t>(p - start + 1));
        char buffer[256];
        const std::size_t n = std::strftime(buffer, sizeof buffer, one.c_str(), &tm);
        out.append(buffer, n);
    }
    return out;
}

} // namespace detail
