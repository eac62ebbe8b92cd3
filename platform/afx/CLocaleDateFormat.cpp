#include "platform/afx/CLocaleDateFormat.h"

#include <clocale>
#include <cstring>
#include <langinfo.h>
#include <memory>

namespace {

constexpr int kMaxExpansionDepth = 4;

std::string LangInfo(nl_item item)
{
    const char *text = nl_langinfo(item);
    return text ? std::string(text) : std::string();
}

// Replaces compound and equivalent conversions by the simple ones the tokenizer knows:
// %D %T %R %r %F %x %X %c are spelled out, %y becomes %Y (four-digit year), %e %k %l %h
// become %d %H %I %b, and the E/O modifiers and glibc padding flags are dropped.
std::string Expand(std::string_view pattern, int depth)
{
    std::string out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] != '%') {
            out += pattern[i];
            continue;
        }
        ++i;
        while (i < pattern.size() && std::strchr("EO_-0^#", pattern[i]))
            ++i;
        if (i >= pattern.size())
            break;
        const char c = pattern[i];
        auto nested = [&](std::string_view inner) {
            if (depth < kMaxExpansionDepth)
                out += Expand(inner, depth + 1);
            else
                out += "%?";
        };
        switch (c) {
        case 'D': out += "%m/%d/%Y"; break;
        case 'F': out += "%Y-%m-%d"; break;
        case 'T': out += "%H:%M:%S"; break;
        case 'R': out += "%H:%M"; break;
        case 'r': {
            const std::string ampm = LangInfo(T_FMT_AMPM);
            nested(ampm.empty() ? std::string("%I:%M:%S %p") : ampm);
            break;
        }
        case 'x': nested(LangInfo(D_FMT)); break;
        case 'X': nested(LangInfo(T_FMT)); break;
        case 'c': nested(LangInfo(D_T_FMT)); break;
        case 'y': out += "%Y"; break;
        case 'e': out += "%d"; break;
        case 'k': out += "%H"; break;
        case 'l': out += "%I"; break;
        case 'h': out += "%b"; break;
        case 'P': out += "%p"; break;
        case 'Z':
        case 'z': break; // a zone name cannot be read back; the wall time is complete without it
        case 'n':
        case 't': out += ' '; break;
        default:
            out += '%';
            out += c;
            break;
        }
    }
    return out;
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

char AsciiLower(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool StartsWithNoCase(std::string_view text, std::size_t pos, std::string_view word)
{
    if (word.empty() || text.size() - pos < word.size())
        return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (AsciiLower(text[pos + i]) != AsciiLower(word[i]))
            return false;
    }
    return true;
}

// Index of the longest name that the text continues with, or -1.
int MatchName(std::string_view text, std::size_t pos, const std::vector<std::string> &names, std::size_t &length)
{
    int best = -1;
    length = 0;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i].size() > length && StartsWithNoCase(text, pos, names[i])) {
            best = static_cast<int>(i);
            length = names[i].size();
        }
    }
    return best;
}

bool ReadNumber(std::string_view text, std::size_t &pos, int maxDigits, int &value, int &digits)
{
    digits = 0;
    value = 0;
    while (pos < text.size() && digits < maxDigits && text[pos] >= '0' && text[pos] <= '9') {
        value = value * 10 + (text[pos] - '0');
        ++pos;
        ++digits;
    }
    return digits > 0;
}

void AppendNumber(std::string &out, int value, int digits)
{
    char buffer[12];
    int n = 0;
    unsigned v = value < 0 ? 0u : static_cast<unsigned>(value);
    do {
        buffer[n++] = static_cast<char>('0' + v % 10);
        v /= 10;
    } while (v && n < 11);
    for (int i = n; i < digits; ++i)
        out += '0';
    while (n > 0)
        out += buffer[--n];
}

} // namespace

CLocaleDateFormat::CLocaleDateFormat()
{
    LoadNames();
    Build(LangInfo(D_FMT), LangInfo(T_FMT));
}

CLocaleDateFormat::CLocaleDateFormat(std::string_view datePattern, std::string_view timePattern)
{
    LoadNames();
    Build(datePattern, timePattern);
}

const CLocaleDateFormat &CLocaleDateFormat::Current()
{
    thread_local std::string name;
    thread_local std::unique_ptr<CLocaleDateFormat> format;
    const char *current = std::setlocale(LC_TIME, nullptr);
    const std::string_view currentName = current ? current : "C";
    if (!format || name != currentName) {
        format = std::make_unique<CLocaleDateFormat>();
        name = currentName;
    }
    return *format;
}

void CLocaleDateFormat::LoadNames()
{
    m_am = LangInfo(AM_STR);
    m_pm = LangInfo(PM_STR);
    for (int i = 0; i < 12; ++i) {
        m_monthAbbrev.push_back(LangInfo(static_cast<nl_item>(ABMON_1 + i)));
        m_monthNames.push_back(LangInfo(static_cast<nl_item>(MON_1 + i)));
    }
    for (int i = 0; i < 7; ++i) {
        m_weekdayAbbrev.push_back(LangInfo(static_cast<nl_item>(ABDAY_1 + i)));
        m_weekdayNames.push_back(LangInfo(static_cast<nl_item>(DAY_1 + i)));
    }
}

std::vector<CLocaleDateFormat::Token> CLocaleDateFormat::Tokenize(std::string_view pattern, bool &ok)
{
    using Kind = Token::Kind;
    std::vector<Token> tokens;
    ok = true;
    auto literal = [&](char c) {
        if (tokens.empty() || tokens.back().kind != Kind::Literal)
            tokens.push_back({Kind::Literal, {}});
        tokens.back().literal += c;
    };
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (IsBlank(c)) {
            if (tokens.empty() || tokens.back().kind != Kind::Space)
                tokens.push_back({Kind::Space, " "});
            continue;
        }
        if (c != '%') {
            literal(c);
            continue;
        }
        if (++i >= pattern.size()) {
            ok = false;
            break;
        }
        switch (pattern[i]) {
        case 'Y': tokens.push_back({Kind::Year, {}}); break;
        case 'm': tokens.push_back({Kind::Month, {}}); break;
        case 'b': tokens.push_back({Kind::MonthAbbrev, {}}); break;
        case 'B': tokens.push_back({Kind::MonthName, {}}); break;
        case 'd': tokens.push_back({Kind::Day, {}}); break;
        case 'a': tokens.push_back({Kind::WeekdayAbbrev, {}}); break;
        case 'A': tokens.push_back({Kind::WeekdayName, {}}); break;
        case 'H': tokens.push_back({Kind::Hour24, {}}); break;
        case 'I': tokens.push_back({Kind::Hour12, {}}); break;
        case 'M': tokens.push_back({Kind::Minute, {}}); break;
        case 'S': tokens.push_back({Kind::Second, {}}); break;
        case 'p': tokens.push_back({Kind::AmPm, {}}); break;
        case '%': literal('%'); break;
        default: ok = false; break;
        }
    }
    return tokens;
}

void CLocaleDateFormat::Build(std::string_view datePattern, std::string_view timePattern)
{
    using Kind = Token::Kind;
    auto has = [](const std::vector<Token> &tokens, std::initializer_list<Kind> kinds) {
        for (const Token &t : tokens) {
            for (Kind k : kinds) {
                if (t.kind == k)
                    return true;
            }
        }
        return false;
    };
    auto trimSpaces = [](std::vector<Token> &tokens) {
        while (!tokens.empty() && tokens.front().kind == Kind::Space)
            tokens.erase(tokens.begin());
        while (!tokens.empty() && tokens.back().kind == Kind::Space)
            tokens.pop_back();
    };

    bool ok = false;
    m_dateTokens = Tokenize(Expand(datePattern, 0), ok);
    trimSpaces(m_dateTokens);
    if (!ok || !has(m_dateTokens, {Kind::Year}) || !has(m_dateTokens, {Kind::Month, Kind::MonthAbbrev, Kind::MonthName})
        || !has(m_dateTokens, {Kind::Day}) || has(m_dateTokens, {Kind::Hour24, Kind::Hour12, Kind::Minute, Kind::Second, Kind::AmPm}))
        m_dateTokens = Tokenize("%Y-%m-%d", ok);

    m_timeTokens = Tokenize(Expand(timePattern, 0), ok);
    trimSpaces(m_timeTokens);
    if (!ok || !has(m_timeTokens, {Kind::Hour24, Kind::Hour12}) || !has(m_timeTokens, {Kind::Minute})
        || has(m_timeTokens, {Kind::Year, Kind::Month, Kind::MonthAbbrev, Kind::MonthName, Kind::Day}))
        m_timeTokens = Tokenize("%H:%M:%S", ok);

    // Seconds after the minutes, with the separator that stands before the minutes.
    if (!has(m_timeTokens, {Kind::Second})) {
        for (std::size_t i = 0; i < m_timeTokens.size(); ++i) {
            if (m_timeTokens[i].kind != Kind::Minute)
                continue;
            std::string separator = ":";
            if (i > 0 && m_timeTokens[i - 1].kind == Kind::Literal)
                separator = m_timeTokens[i - 1].literal;
            m_timeTokens.insert(m_timeTokens.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                                {Token{Kind::Literal, separator}, Token{Kind::Second, {}}});
            break;
        }
    }

    // A 12-hour clock needs two distinct, non-empty markers to be read back; otherwise
    // the hour is written on the 24-hour clock and the marker is left out.
    const bool markersUsable = !m_am.empty() && !m_pm.empty() && m_am != m_pm;
    if (!markersUsable || !has(m_timeTokens, {Kind::AmPm}) || !has(m_timeTokens, {Kind::Hour12})) {
        std::vector<Token> tokens;
        for (const Token &t : m_timeTokens) {
            if (t.kind == Kind::AmPm)
                continue;
            tokens.push_back(t.kind == Kind::Hour12 ? Token{Kind::Hour24, {}} : t);
        }
        // Collapse blanks that stood around the marker.
        std::vector<Token> collapsed;
        for (const Token &t : tokens) {
            if (t.kind == Kind::Space && !collapsed.empty() && collapsed.back().kind == Kind::Space)
                continue;
            collapsed.push_back(t);
        }
        trimSpaces(collapsed);
        m_timeTokens = collapsed;
    }

    auto render = [](const std::vector<Token> &tokens) {
        std::string out;
        for (const Token &t : tokens) {
            switch (t.kind) {
            case Kind::Literal:
                for (char c : t.literal) {
                    out += c;
                    if (c == '%')
                        out += '%';
                }
                break;
            case Kind::Space: out += ' '; break;
            case Kind::Year: out += "%Y"; break;
            case Kind::Month: out += "%m"; break;
            case Kind::MonthAbbrev: out += "%b"; break;
            case Kind::MonthName: out += "%B"; break;
            case Kind::Day: out += "%d"; break;
            case Kind::WeekdayAbbrev: out += "%a"; break;
            case Kind::WeekdayName: out += "%A"; break;
            case Kind::Hour24: out += "%H"; break;
            case Kind::Hour12: out += "%I"; break;
            case Kind::Minute: out += "%M"; break;
            case Kind::Second: out += "%S"; break;
            case Kind::AmPm: out += "%p"; break;
            }
        }
        return out;
    };
    m_datePattern = render(m_dateTokens);
    m_timePattern = render(m_timeTokens);
}

void CLocaleDateFormat::AppendTokens(std::string &out, const std::vector<Token> &tokens, const int parts[6], int weekday) const
{
    using Kind = Token::Kind;
    for (const Token &t : tokens) {
        switch (t.kind) {
        case Kind::Literal:
        case Kind::Space: out += t.literal; break;
        case Kind::Year: AppendNumber(out, parts[0], 4); break;
        case Kind::Month: AppendNumber(out, parts[1], 2); break;
        case Kind::MonthAbbrev: out += m_monthAbbrev[static_cast<std::size_t>(parts[1] - 1)]; break;
        case Kind::MonthName: out += m_monthNames[static_cast<std::size_t>(parts[1] - 1)]; break;
        case Kind::Day: AppendNumber(out, parts[2], 2); break;
        case Kind::WeekdayAbbrev: out += m_weekdayAbbrev[static_cast<std::size_t>(weekday)]; break;
        case Kind::WeekdayName: out += m_weekdayNames[static_cast<std::size_t>(weekday)]; break;
        case Kind::Hour24: AppendNumber(out, parts[3], 2); break;
        case Kind::Hour12: AppendNumber(out, parts[3] % 12 == 0 ? 12 : parts[3] % 12, 2); break;
        case Kind::Minute: AppendNumber(out, parts[4], 2); break;
        case Kind::Second: AppendNumber(out, parts[5], 2); break;
        case Kind::AmPm: out += parts[3] < 12 ? m_am : m_pm; break;
        }
    }
}

CString CLocaleDateFormat::Format(const COleDateTime &value) const
{
    int parts[6];
    if (!value.GetDateTimeParts(parts[0], parts[1], parts[2], parts[3], parts[4], parts[5]))
        return CString();
    const bool zeroDay = parts[0] == 1899 && parts[1] == 12 && parts[2] == 30;
    const bool midnight = parts[3] == 0 && parts[4] == 0 && parts[5] == 0;
    std::string out;
    const int weekday = value.GetDayOfWeek() - 1;
    if (zeroDay) {
        AppendTokens(out, m_timeTokens, parts, weekday);
    } else if (midnight) {
        AppendTokens(out, m_dateTokens, parts, weekday);
    } else {
        AppendTokens(out, m_dateTokens, parts, weekday);
        out += ' ';
        AppendTokens(out, m_timeTokens, parts, weekday);
    }
    return CString(std::move(out));
}

CString CLocaleDateFormat::FormatDateTime(const COleDateTime &value) const
{
    int parts[6];
    if (!value.GetDateTimeParts(parts[0], parts[1], parts[2], parts[3], parts[4], parts[5]))
        return CString();
    std::string out;
    AppendTokens(out, m_dateTokens, parts, value.GetDayOfWeek() - 1);
    out += ' ';
    AppendTokens(out, m_timeTokens, parts, value.GetDayOfWeek() - 1);
    return CString(std::move(out));
}

CString CLocaleDateFormat::FormatDate(const COleDateTime &value) const
{
    int parts[6];
    if (!value.GetDateTimeParts(parts[0], parts[1], parts[2], parts[3], parts[4], parts[5]))
        return CString();
    std::string out;
    AppendTokens(out, m_dateTokens, parts, value.GetDayOfWeek() - 1);
    return CString(std::move(out));
}

CString CLocaleDateFormat::FormatTime(const COleDateTime &value) const
{
    int parts[6];
    if (!value.GetDateTimeParts(parts[0], parts[1], parts[2], parts[3], parts[4], parts[5]))
        return CString();
    std::string out;
    AppendTokens(out, m_timeTokens, parts, value.GetDayOfWeek() - 1);
    return CString(std::move(out));
}

bool CLocaleDateFormat::ParseTokens(std::string_view text, std::size_t &pos, const std::vector<Token> &tokens, Parts &parts) const
{
    using Kind = Token::Kind;
    int value = 0;
    int digits = 0;
    std::size_t length = 0;
    for (const Token &t : tokens) {
        switch (t.kind) {
        case Kind::Literal:
            if (text.substr(pos, t.literal.size()) != t.literal)
                return false;
            pos += t.literal.size();
            break;
        case Kind::Space:
            if (pos >= text.size() || !IsBlank(text[pos]))
                return false;
            while (pos < text.size() && IsBlank(text[pos]))
                ++pos;
            break;
        case Kind::Year:
            if (!ReadNumber(text, pos, 4, value, digits))
                return false;
            // A two-digit year typed by hand is read in the window 1930..2029.
            parts.year = digits == 2 ? (value < 30 ? 2000 + value : 1900 + value) : value;
            break;
        case Kind::Month:
            if (!ReadNumber(text, pos, 2, parts.month, digits))
                return false;
            break;
        case Kind::MonthAbbrev:
        case Kind::MonthName: {
            int index = MatchName(text, pos, m_monthNames, length);
            std::size_t abbrevLength = 0;
            const int abbrev = MatchName(text, pos, m_monthAbbrev, abbrevLength);
            if (abbrev >= 0 && abbrevLength > length) {
                index = abbrev;
                length = abbrevLength;
            }
            if (index < 0)
                return false;
            parts.month = index + 1;
            pos += length;
            break;
        }
        case Kind::Day:
            if (!ReadNumber(text, pos, 2, parts.day, digits))
                return false;
            break;
        case Kind::WeekdayAbbrev:
        case Kind::WeekdayName: {
            std::size_t abbrevLength = 0;
            const int full = MatchName(text, pos, m_weekdayNames, length);
            const int abbrev = MatchName(text, pos, m_weekdayAbbrev, abbrevLength);
            if (full < 0 && abbrev < 0)
                return false;
            pos += std::max(length, abbrevLength);
            break;
        }
        case Kind::Hour24:
            if (!ReadNumber(text, pos, 2, parts.hour, digits))
                return false;
            break;
        case Kind::Hour12:
            if (!ReadNumber(text, pos, 2, parts.hour, digits) || parts.hour < 1 || parts.hour > 12)
                return false;
            break;
        case Kind::Minute:
            if (!ReadNumber(text, pos, 2, parts.minute, digits))
                return false;
            break;
        case Kind::Second:
            if (!ReadNumber(text, pos, 2, parts.second, digits))
                return false;
            break;
        case Kind::AmPm: {
            const bool am = StartsWithNoCase(text, pos, m_am);
            const bool pm = StartsWithNoCase(text, pos, m_pm);
            if (!am && !pm)
                return false;
            // When one marker begins with the other, the longer match wins.
            const bool isPm = pm && (!am || m_pm.size() > m_am.size());
            parts.pm = isPm ? 1 : 0;
            pos += isPm ? m_pm.size() : m_am.size();
            break;
        }
        }
    }
    return true;
}

bool CLocaleDateFormat::Parse(std::string_view text, COleDateTime &out) const
{
    out = COleDateTime();
    out.SetStatus(COleDateTime::invalid);
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    if (text.empty())
        return false;

    Parts parts;
    std::size_t pos = 0;
    bool ok = false;
    if (ParseTokens(text, pos, m_dateTokens, parts)) {
        if (pos == text.size()) {
            ok = true;
        } else if (IsBlank(text[pos])) {
            while (pos < text.size() && IsBlank(text[pos]))
                ++pos;
            ok = ParseTokens(text, pos, m_timeTokens, parts) && pos == text.size();
        }
    }
    if (!ok) {
        parts = Parts();
        pos = 0;
        ok = ParseTokens(text, pos, m_timeTokens, parts) && pos == text.size();
    }
    if (!ok)
        return false;
    if (parts.pm >= 0)
        parts.hour = parts.hour % 12 + (parts.pm == 1 ? 12 : 0);
    if (out.SetDateTime(parts.year, parts.month, parts.day, parts.hour, parts.minute, parts.second) != 0)
        return false;
    return true;
}
