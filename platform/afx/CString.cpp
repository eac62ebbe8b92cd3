#include "platform/afx/CString.h"

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <locale.h>
#include <ostream>

namespace {

const char kBlanks[] = " \t\r\n\v\f";

char AsciiLower(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

char AsciiUpper(char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

int Sign(int v)
{
    return v < 0 ? -1 : (v > 0 ? 1 : 0);
}

// Switches the calling thread to the "C" locale for the lifetime of the object, so that
// snprintf writes numbers with a full stop whatever the process locale is.
class CLocaleScope
{
public:
    CLocaleScope()
    {
        static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
        if (cLocale)
            m_previous = uselocale(cLocale);
    }
    ~CLocaleScope()
    {
        if (m_previous)
            uselocale(m_previous);
    }
    CLocaleScope(const CLocaleScope &) = delete;
    CLocaleScope &operator=(const CLocaleScope &) = delete;

private:
    locale_t m_previous = locale_t(nullptr);
};

// One conversion directive taken from the pattern.
struct Directive
{
    std::string flags;
    int width = -1;
    int precision = -1;
    char conversion = 0;
};

void AppendPadded(std::string &out, std::string_view body, const Directive &directive)
{
    const bool left = directive.flags.find('-') != std::string::npos;
    const int pad = directive.width > static_cast<int>(body.size()) ? directive.width - static_cast<int>(body.size()) : 0;
    if (!left)
        out.append(static_cast<std::size_t>(pad), ' ');
    out.append(body);
    if (left)
        out.append(static_cast<std::size_t>(pad), ' ');
}

// Renders one number with snprintf; the directive's width and precision are passed as
// arguments, so the pattern itself is always a fixed, checked shape.
template<typename V>
void AppendNumber(std::string &out, const Directive &directive, const char *lengthModifier, char conversion, V value)
{
    std::string pattern = "%" + directive.flags + "*.*" + lengthModifier + conversion;
    if (directive.precision < 0)
        pattern = "%" + directive.flags + "*" + lengthModifier + conversion;
    char buffer[512];
    const int width = std::min(directive.width < 0 ? 0 : directive.width, 400);
    const int precision = std::min(directive.precision, 300);
    int n;
    if (directive.precision < 0)
        n = std::snprintf(buffer, sizeof buffer, pattern.c_str(), width, value);
    else
        n = std::snprintf(buffer, sizeof buffer, pattern.c_str(), width, precision, value);
    if (n > 0)
        out.append(buffer, static_cast<std::size_t>(std::min<int>(n, sizeof buffer - 1)));
}

void AppendConversion(std::string &out, const Directive &directive, const detail::FormatArg *arg)
{
    using Kind = detail::FormatArg::Kind;
    switch (directive.conversion) {
    case 'd':
    case 'i': {
        if (arg && arg->kind() == Kind::Text)
            return AppendPadded(out, "", directive);
        AppendNumber(out, directive, "ll", 'd', arg ? arg->asSigned() : 0LL);
        return;
    }
    case 'u':
    case 'o':
    case 'x':
    case 'X': {
        if (arg && arg->kind() == Kind::Text)
            return AppendPadded(out, "", directive);
        AppendNumber(out, directive, "ll", directive.conversion, arg ? arg->asUnsigned() : 0ULL);
        return;
    }
    case 'f':
    case 'F':
    case 'e':
    case 'E':
    case 'g':
    case 'G':
    case 'a':
    case 'A': {
        if (arg && arg->kind() == Kind::Text)
            return AppendPadded(out, "", directive);
        AppendNumber(out, directive, "", directive.conversion, arg ? arg->asDouble() : 0.0);
        return;
    }
    case 'c': {
        if (!arg)
            return AppendPadded(out, "", directive);
        if (arg->kind() == Kind::Text)
            return AppendPadded(out, arg->asText().substr(0, 1), directive);
        const char ch = static_cast<char>(arg->asSigned());
        return AppendPadded(out, std::string_view(&ch, 1), directive);
    }
    case 's': {
        if (!arg)
            return AppendPadded(out, "", directive);
        if (arg->kind() != Kind::Text) {
            // A number under %s is written as its decimal text rather than read as a pointer.
            Directive numberDirective = directive;
            numberDirective.precision = -1;
            std::string number;
            if (arg->kind() == Kind::Floating)
                AppendNumber(number, Directive{}, "", 'g', arg->asDouble());
            else if (arg->kind() == Kind::Char)
                number.assign(1, static_cast<char>(arg->asSigned()));
            else if (arg->kind() == Kind::Unsigned)
                AppendNumber(number, Directive{}, "ll", 'u', arg->asUnsigned());
            else if (arg->kind() == Kind::Pointer)
                AppendNumber(number, Directive{}, "", 'p', arg->asPointer());
            else
                AppendNumber(number, Directive{}, "ll", 'd', arg->asSigned());
            return AppendPadded(out, number, numberDirective);
        }
        std::string_view text = arg->asText();
        if (directive.precision >= 0 && static_cast<std::size_t>(directive.precision) < text.size())
            text = text.substr(0, static_cast<std::size_t>(directive.precision));
        return AppendPadded(out, text, directive);
    }
    case 'p': {
        const void *p = (arg && arg->kind() == Kind::Pointer) ? arg->asPointer() : nullptr;
        AppendNumber(out, directive, "", 'p', p);
        return;
    }
    default:
        return;
    }
}

} // namespace

CString::CString(const char *text)
    : m_text(text ? text : "")
{
}

CString::CString(const char *text, int length)
{
    if (text && length > 0)
        m_text.assign(text, static_cast<std::size_t>(length));
}

CString::CString(char ch, int repeat)
{
    if (repeat > 0)
        m_text.assign(static_cast<std::size_t>(repeat), ch);
}

CString &CString::operator=(const char *text)
{
    m_text = text ? text : "";
    return *this;
}

CString &CString::operator=(const std::string &text)
{
    m_text = text;
    return *this;
}

CString &CString::operator=(char ch)
{
    m_text.assign(1, ch);
    return *this;
}

char CString::GetAt(int index) const
{
    if (index < 0 || index >= GetLength())
        return 0;
    return m_text[static_cast<std::size_t>(index)];
}

void CString::SetAt(int index, char ch)
{
    if (index < 0 || index >= GetLength())
        return;
    m_text[static_cast<std::size_t>(index)] = ch;
}

CString &CString::operator+=(const CString &other)
{
    m_text += other.m_text;
    return *this;
}

CString &CString::operator+=(const char *text)
{
    if (text)
        m_text += text;
    return *this;
}

CString &CString::operator+=(char ch)
{
    m_text += ch;
    return *this;
}

CString &CString::operator+=(const std::string &text)
{
    m_text += text;
    return *this;
}

CString operator+(const CString &a, const CString &b)
{
    return CString(a.m_text + b.m_text);
}

CString operator+(const CString &a, const char *b)
{
    CString result(a);
    result += b;
    return result;
}

CString operator+(const char *a, const CString &b)
{
    CString result(a);
    result += b;
    return result;
}

CString operator+(const CString &a, char b)
{
    CString result(a);
    result += b;
    return result;
}

CString operator+(char a, const CString &b)
{
    CString result(a);
    result += b;
    return result;
}

int CString::Compare(const char *text) const
{
    return Sign(m_text.compare(text ? text : ""));
}

int CString::CompareNoCase(const char *text) const
{
    const std::string_view other = text ? text : "";
    const std::size_t n = std::min(m_text.size(), other.size());
    for (std::size_t i = 0; i < n; ++i) {
        const unsigned char a = static_cast<unsigned char>(AsciiLower(m_text[i]));
        const unsigned char b = static_cast<unsigned char>(AsciiLower(other[i]));
        if (a != b)
            return a < b ? -1 : 1;
    }
    if (m_text.size() == other.size())
        return 0;
    return m_text.size() < other.size() ? -1 : 1;
}

bool operator==(const CString &a, const char *b)
{
    return a.m_text == (b ? b : "");
}

std::strong_ordering operator<=>(const CString &a, const CString &b)
{
    return a.m_text.compare(b.m_text) <=> 0;
}

std::strong_ordering operator<=>(const CString &a, const char *b)
{
    return a.m_text.compare(b ? b : "") <=> 0;
}

CString CString::Left(int count) const
{
    if (count <= 0)
        return CString();
    return CString(m_text.substr(0, static_cast<std::size_t>(count)));
}

CString CString::Mid(int first) const
{
    return Mid(first, GetLength());
}

CString CString::Mid(int first, int count) const
{
    if (first < 0)
        first = 0;
    if (count <= 0 || first >= GetLength())
        return CString();
    return CString(m_text.substr(static_cast<std::size_t>(first), static_cast<std::size_t>(count)));
}

CString CString::Right(int count) const
{
    if (count <= 0)
        return CString();
    if (count >= GetLength())
        return *this;
    return CString(m_text.substr(m_text.size() - static_cast<std::size_t>(count)));
}

int CString::Find(char ch, int start) const
{
    if (start < 0)
        start = 0;
    if (start >= GetLength())
        return -1;
    const std::size_t pos = m_text.find(ch, static_cast<std::size_t>(start));
    return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

int CString::Find(const char *sub, int start) const
{
    if (!sub)
        return -1;
    if (start < 0)
        start = 0;
    if (start > GetLength())
        return -1;
    const std::size_t pos = m_text.find(sub, static_cast<std::size_t>(start));
    return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

int CString::ReverseFind(char ch) const
{
    const std::size_t pos = m_text.rfind(ch);
    return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

int CString::FindOneOf(const char *chars) const
{
    if (!chars || !*chars)
        return -1;
    const std::size_t pos = m_text.find_first_of(chars);
    return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

CString &CString::Trim()
{
    return TrimRight().TrimLeft();
}

CString &CString::Trim(char ch)
{
    return TrimRight(ch).TrimLeft(ch);
}

CString &CString::Trim(const char *chars)
{
    return TrimRight(chars).TrimLeft(chars);
}

CString &CString::TrimLeft()
{
    return TrimLeft(kBlanks);
}

CString &CString::TrimLeft(char ch)
{
    const char set[2] = {ch, 0};
    if (ch == 0)
        return *this;
    return TrimLeft(set);
}

CString &CString::TrimLeft(const char *chars)
{
    if (!chars || !*chars)
        return *this;
    const std::size_t pos = m_text.find_first_not_of(chars);
    m_text.erase(0, pos == std::string::npos ? m_text.size() : pos);
    return *this;
}

CString &CString::TrimRight()
{
    return TrimRight(kBlanks);
}

CString &CString::TrimRight(char ch)
{
    const char set[2] = {ch, 0};
    if (ch == 0)
        return *this;
    return TrimRight(set);
}

CString &CString::TrimRight(const char *chars)
{
    if (!chars || !*chars)
        return *this;
    const std::size_t pos = m_text.find_last_not_of(chars);
    m_text.erase(pos == std::string::npos ? 0 : pos + 1);
    return *this;
}

CString &CString::MakeUpper()
{
    std::transform(m_text.begin(), m_text.end(), m_text.begin(), AsciiUpper);
    return *this;
}

CString &CString::MakeLower()
{
    std::transform(m_text.begin(), m_text.end(), m_text.begin(), AsciiLower);
    return *this;
}

int CString::Replace(char oldCh, char newCh)
{
    int count = 0;
    for (char &c : m_text) {
        if (c == oldCh) {
            c = newCh;
            ++count;
        }
    }
    return count;
}

int CString::Replace(const char *oldText, const char *newText)
{
    if (!oldText || !*oldText)
        return 0;
    const std::string_view from(oldText);
    const std::string_view to(newText ? newText : "");
    std::string result;
    int count = 0;
    std::size_t start = 0;
    for (std::size_t pos = m_text.find(from); pos != std::string::npos; pos = m_text.find(from, start)) {
        result.append(m_text, start, pos - start);
        result.append(to);
        start = pos + from.size();
        ++count;
    }
    if (count == 0)
        return 0;
    result.append(m_text, start);
    m_text.swap(result);
    return count;
}

int CString::Remove(char ch)
{
    const auto end = std::remove(m_text.begin(), m_text.end(), ch);
    const int count = static_cast<int>(m_text.end() - end);
    m_text.erase(end, m_text.end());
    return count;
}

int CString::Insert(int index, char ch)
{
    index = std::clamp(index, 0, GetLength());
    m_text.insert(static_cast<std::size_t>(index), 1, ch);
    return GetLength();
}

int CString::Insert(int index, const char *text)
{
    index = std::clamp(index, 0, GetLength());
    if (text)
        m_text.insert(static_cast<std::size_t>(index), text);
    return GetLength();
}

int CString::Delete(int index, int count)
{
    if (index < 0)
        index = 0;
    if (count > 0 && index < GetLength())
        m_text.erase(static_cast<std::size_t>(index), static_cast<std::size_t>(count));
    return GetLength();
}

std::string CString::FormatArgs(const char *pattern, const detail::FormatArg *args, std::size_t count)
{
    std::string out;
    if (!pattern)
        return out;
    CLocaleScope cLocale;
    std::size_t next = 0;
    auto take = [&]() -> const detail::FormatArg * { return next < count ? &args[next++] : nullptr; };
    auto takeInt = [&]() -> int {
        const detail::FormatArg *arg = take();
        if (!arg || arg->kind() == detail::FormatArg::Kind::Text)
            return 0;
        return static_cast<int>(std::clamp<long long>(arg->asSigned(), -400, 400));
    };

    const char *p = pattern;
    while (*p) {
        if (*p != '%') {
            const char *q = std::strchr(p, '%');
            const std::size_t n = q ? static_cast<std::size_t>(q - p) : std::strlen(p);
            out.append(p, n);
            p += n;
            continue;
        }
        ++p; // '%'
        if (*p == '%') {
            out += '%';
            ++p;
            continue;
        }
        Directive directive;
        while (*p && std::strchr("-+ #0", *p))
            directive.flags += *p++;
        if (*p == '*') {
            directive.width = takeInt();
            if (directive.width < 0) {
                directive.flags += '-';
                directive.width = -directive.width;
            }
            ++p;
        } else {
            int width = 0;
            bool any = false;
            while (*p >= '0' && *p <= '9') {
                width = std::min(width * 10 + (*p++ - '0'), 400);
                any = true;
            }
            if (any)
                directive.width = width;
        }
        if (*p == '.') {
            ++p;
            if (*p == '*') {
                directive.precision = takeInt();
                ++p;
            } else {
                int precision = 0;
                while (*p >= '0' && *p <= '9')
                    precision = std::min(precision * 10 + (*p++ - '0'), 300);
                directive.precision = precision;
            }
        }
        // Length modifiers tell the C library the argument's size; here the argument's type
        // is known, so they are skipped.
        while (*p && std::strchr("hlLqjzt", *p))
            ++p;
        if (p[0] == 'I' && p[1] == '6' && p[2] == '4')
            p += 3;
        else if (p[0] == 'I' && p[1] == '3' && p[2] == '2')
            p += 3;
        if (!*p)
            break;
        directive.conversion = *p++;
        if (!std::strchr("diuoxXfFeEgGaAcsp", directive.conversion)) {
            // Unknown conversion: written as it stands, consuming nothing.
            out += '%';
            out += directive.conversion;
            continue;
        }
        AppendConversion(out, directive, take());
    }
    return out;
}

std::ostream &operator<<(std::ostream &out, const CString &text)
{
    return out << text.Str();
}
