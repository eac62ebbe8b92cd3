#include "model/ValueConversions.h"

#include "model/ResourceText.h"
#include "platform/afx/CTime.h"

#include <charconv>
#include <cmath>
#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <locale.h>
#include <string>

namespace {

constexpr long long MinInt32 = std::numeric_limits<std::int32_t>::min();
constexpr long long MaxInt32 = std::numeric_limits<std::int32_t>::max();

struct StatusName
{
    int code;
    unsigned int stringId;
    const char *englishText;
};

// In the order in which a name is looked up.
constexpr StatusName OrderStatusNames[] = {
    {OrderStatusFree, 59276, "Free"},
    {OrderStatusPlanned, 59277, "Planned"},
    {OrderStatusReleased, 59278, "Released"},
    {OrderStatusCompleted, 59280, "Completed"},
    {OrderStatusCosted, 59281, "Costed"},
    {OrderStatusClosed, 59282, "Closed"},
    {OrderStatusCanceled, 59279, "Canceled"},
};

constexpr StatusName PlanStatusNames[] = {
    {PlanStatusFree, 59276, "Free"},
    {PlanStatusReleased, 59278, "Released"},
    {PlanStatusFinal, 59287, "Final"},
};

constexpr unsigned int YesStringId = 59206;
constexpr unsigned int NoStringId = 59207;

bool IsCSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The C library's decimal integer reading (white space, sign, digits), but the
// result saturates at the 32-bit limits instead of overflowing.
long long ParseSaturatedInt32(const std::string &text)
{
    std::size_t i = 0;
    while (i < text.size() && IsCSpace(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    long long magnitude = 0;
    constexpr long long Cap = MaxInt32 + 1; // enough to saturate either way
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        magnitude = magnitude * 10 + (text[i] - '0');
        if (magnitude > Cap)
            magnitude = Cap;
    }
    const long long value = negative ? -magnitude : magnitude;
    if (value < MinInt32)
        return MinInt32;
    if (value > MaxInt32)
        return MaxInt32;
    return value;
}

locale_t CLocale()
{
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t(0));
    return locale;
}

CString NameOf(const StatusName *begin, const StatusName *end, int code)
{
    for (const StatusName *entry = begin; entry != end; ++entry) {
        if (entry->code == code)
            return LoadResourceText(entry->stringId, entry->englishText);
    }
    return CString();
}

void AppendUtf8(std::string &out, char32_t codePoint)
{
    if (codePoint < 0x80) {
        out.push_back(static_cast<char>(codePoint));
    } else if (codePoint < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (codePoint >> 6)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else if (codePoint < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (codePoint >> 12)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (codePoint >> 18)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    }
}

} // namespace

long OleDateTimeToTime(const COleDateTime &date)
{
    int year = -1, month = -1, day = -1, hour = -1, minute = -1, second = -1;
    date.GetDateTimeParts(year, month, day, hour, minute, second);
    if (year < 1970)
        year = 1970;
    if (month < 1)
        month = 1;
    if (day < 1)
        day = 1;
    if (year == 1970 && month == 1 && day == 1) {
        if (hour < 1)
            hour = 1;
        if (minute < 1)
            minute = 1;
        if (second < 1)
            second = 1;
    }
    const std::int64_t time = CTime(year, month, day, hour, minute, second, -1).GetTime();
    if (time < 0 || time > MaxInt32)
        return -1;
    return static_cast<long>(time);
}

COleDateTime TimeToOleDateTime(long timeValue)
{
    if (timeValue == 0) {
        COleDateTime none(0.0);
        none.SetStatus(COleDateTime::invalid);
        return none;
    }
    return COleDateTime::FromTimeValue(timeValue);
}

COleDateTime ParseDateTimeString(const CString &text)
{
    // Read by position; the separators between the parts are not checked.
    const int year = StringToInt(text.Mid(0, 4));
    const int month = StringToInt(text.Mid(5, 2));
    const int day = StringToInt(text.Mid(8, 2));
    const int hour = StringToInt(text.Mid(11, 2));
    const int minute = StringToInt(text.Mid(14, 2));
    const int second = StringToInt(text.Mid(17, 2));
    COleDateTime date;
    date.SetDateTime(year, month, day, hour, minute, second);
    return date;
}

CString FormatDateTimeString(const COleDateTime &date)
{
    return date.Format("%Y/%m/%d %H:%M:%S");
}

CString TimeToDisplayString(long timeValue)
{
    if (timeValue == 0)
        return CString();
    return TimeToOleDateTime(timeValue).FormatLocale();
}

CString OleDateTimeToDisplayString(const COleDateTime &date)
{
    if (!date.IsValid())
        return CString();
    return date.FormatLocale();
}

int StringToInt(const CString &text)
{
    return static_cast<int>(ParseSaturatedInt32(text.Str()));
}

long StringToLong(const CString &text)
{
    return static_cast<long>(ParseSaturatedInt32(text.Str()));
}

double StringToDouble(const CString &text)
{
    return DecimalTextToDouble(text).value_or(0.0);
}

std::optional<double> DecimalTextToDouble(const CString &text)
{
    const char *begin = text.GetString();
    char *end = nullptr;
    const double value = strtod_l(begin, &end, CLocale());
    // A decimal number holds no letter but its exponent's; the C library's reading also
    // takes hexadecimal, infinity and NaN forms, which all do.
    for (const char *c = begin; c != end; ++c) {
        const char lower = static_cast<char>(*c | 0x20);
        if (lower >= 'a' && lower <= 'z' && lower != 'e')
            return std::nullopt;
    }
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

CString IntToString(int value)
{
    // What "%d" gives, without the format parser: queue keys and rows make thousands.
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    return CString(std::string_view(digits, static_cast<std::size_t>(end - digits)));
}

CString LongToString(long value)
{
    return CString::Formatted("%ld", value);
}

CString FloatToString(float value)
{
    return CString::Formatted("%.2f", static_cast<double>(value));
}

CString DoubleToString(double value)
{
    return CString::Formatted("%.2f", value);
}

CString DurationToString(double value)
{
    std::string text = CString::Formatted("%.6f", value).Str();
    const std::size_t point = text.find('.');
    if (point != std::string::npos) {
        while (text.size() > point + 3 && text.back() == '0')
            text.pop_back();
    }
    return CString(text);
}

CString BoolToString(unsigned char flag)
{
    return (flag == 1 || flag == 0xFF) ? CString("1") : CString("0");
}

CString BoolToYesNo(int value)
{
    return value != 0 ? LoadResourceText(YesStringId, "Yes") : LoadResourceText(NoStringId, "No");
}

CString OrderStatusToName(int status)
{
    return NameOf(std::begin(OrderStatusNames), std::end(OrderStatusNames), status);
}

CString PlanStatusToName(int status)
{
    return NameOf(std::begin(PlanStatusNames), std::end(PlanStatusNames), status);
}

int StatusNameToCode(const CString &name)
{
    CString wanted = name;
    wanted.MakeUpper();
    for (const StatusName &entry : OrderStatusNames) {
        CString candidate = LoadResourceText(entry.stringId, entry.englishText);
        candidate.MakeUpper();
        if (candidate == wanted)
            return entry.code;
    }
    return 0;
}

CString EscapeQuotes(const CString &text)
{
    CString escaped = text;
    escaped.Replace("'", "''");
    return escaped;
}

char *WideToNarrow(const char16_t *wideText)
{
    std::string narrow;
    if (wideText) {
        for (const char16_t *p = wideText; *p; ++p) {
            char32_t unit = *p;
            if (unit >= 0xD800 && unit <= 0xDBFF && p[1] >= 0xDC00 && p[1] <= 0xDFFF) {
                unit = 0x10000 + ((unit - 0xD800) << 10) + (p[1] - 0xDC00);
                ++p;
            } else if (unit >= 0xD800 && unit <= 0xDFFF) {
                unit = 0xFFFD; // a lone surrogate half
            }
            AppendUtf8(narrow, unit);
        }
    }
    char *buffer = new char[narrow.size() + 1];
    narrow.copy(buffer, narrow.size());
    buffer[narrow.size()] = '\0';
    return buffer;
}

bool IsEqualText(const CString &text, const char *other)
{
    if (!other)
        return text.IsEmpty();
    return text.Str() == other;
}
