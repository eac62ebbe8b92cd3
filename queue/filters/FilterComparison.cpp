#include "queue/filters/FilterComparison.h"

#include "model/ValueConversions.h"
#include "platform/afx/CLocaleDateFormat.h"

#include <array>
#include <cctype>
#include <cstring>
#include <string_view>

namespace {

enum Operator : int {
    OpEqual = 0,
    OpNotEqual = 1,
    OpTwo = 2,
    OpThree = 3,
    OpGreater = 4,
    OpLess = 5,
    OpIn = 6,
    OpNotIn = 7,
    OpContains = 8,
    OpNotContains = 9,
};

// The table of codes 0-5 for an ordering: cmp < 0, == 0 or > 0 for A against V.
// lowFirst: code 2 tests A <= V (texts and dates); otherwise A >= V (numbers).
bool Ordered(int cmp, int oper, bool lowFirst)
{
    switch (oper) {
    case OpEqual: return cmp == 0;
    case OpNotEqual: return cmp != 0;
    case OpTwo: return lowFirst ? cmp <= 0 : cmp >= 0;
    case OpThree: return lowFirst ? cmp >= 0 : cmp <= 0;
    case OpGreater: return cmp > 0;
    case OpLess: return cmp < 0;
    default: return false;
    }
}

template<typename T>
int Compare(T a, T b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

const CLocaleDateFormat &FixedForm()
{
    static const CLocaleDateFormat form("%Y/%m/%d", "%H:%M:%S");
    return form;
}

bool ReadNumber(std::string_view text, std::size_t &pos, int maxDigits, int &out)
{
    int digits = 0;
    out = 0;
    while (pos < text.size() && digits < maxDigits && std::isdigit(static_cast<unsigned char>(text[pos]))) {
        out = out * 10 + (text[pos] - '0');
        ++pos;
        ++digits;
    }
    return digits > 0;
}

bool Expect(std::string_view text, std::size_t &pos, char ch)
{
    if (pos >= text.size() || text[pos] != ch)
        return false;
    ++pos;
    return true;
}

bool ExpectWord(std::string_view text, std::size_t &pos, std::string_view word)
{
    if (text.size() - pos < word.size())
        return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[pos + i])) != std::tolower(static_cast<unsigned char>(word[i])))
            return false;
    }
    pos += word.size();
    return true;
}

// "September/30/2024 11:59:59 PM": English month names whatever the locale.
bool ParseOldEnglishForm(std::string_view text, COleDateTime &date)
{
    static constexpr std::array<std::string_view, 12> months = {
        "January", "February", "March", "April", "May", "June", "July",
        "August", "September", "October", "November", "December"};
    std::size_t pos = 0;
    int month = 0;
    for (std::size_t i = 0; i < months.size() && !month; ++i) {
        if (ExpectWord(text, pos, months[i]))
            month = static_cast<int>(i) + 1;
    }
    int day = 0, year = 0, hour = 0, minute = 0, second = 0;
    if (!month || !Expect(text, pos, '/') || !ReadNumber(text, pos, 2, day) || !Expect(text, pos, '/')
        || !ReadNumber(text, pos, 4, year) || !Expect(text, pos, ' ') || !ReadNumber(text, pos, 2, hour)
        || !Expect(text, pos, ':') || !ReadNumber(text, pos, 2, minute) || !Expect(text, pos, ':')
        || !ReadNumber(text, pos, 2, second) || !Expect(text, pos, ' '))
        return false;
    const bool pm = ExpectWord(text, pos, "PM");
    if (!pm && !ExpectWord(text, pos, "AM"))
        return false;
    if (pos != text.size() || hour < 1 || hour > 12)
        return false;
    hour = hour % 12 + (pm ? 12 : 0);
    return date.SetDateTime(year, month, day, hour, minute, second) == 0;
}

// Calendar day and time of day of a date that is valid.
struct DayAndTime
{
    int day;  // yyyymmdd
    int time; // seconds since midnight
};

DayAndTime Split(const COleDateTime &date)
{
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    date.GetDateTimeParts(year, month, day, hour, minute, second);
    return {year * 10000 + month * 100 + day, hour * 3600 + minute * 60 + second};
}

// A filter compares one condition value with every row: the value is read once, while it
// stays the same text.
bool ParseConditionDate(const CString &value, COleDateTime &date)
{
    thread_local CString lastText;
    thread_local COleDateTime lastDate;
    thread_local bool lastRead = false;
    thread_local bool primed = false;
    if (!primed || value != lastText) {
        lastText = value;
        lastRead = ParseFilterDate(value, lastDate);
        primed = true;
    }
    date = lastDate;
    return lastRead;
}

} // namespace

CString FormatFilterDate(const COleDateTime &date)
{
    return date.Format("%Y/%m/%d %H:%M:%S");
}

bool ParseFilterDate(const CString &text, COleDateTime &date)
{
    CString trimmed = text;
    trimmed.Trim();
    const std::string_view view(trimmed.GetString(), static_cast<std::size_t>(trimmed.GetLength()));
    if (view.empty())
        return false;
    COleDateTime parsed;
    if (FixedForm().Parse(view, parsed) || CLocaleDateFormat::Current().Parse(view, parsed)
        || ParseOldEnglishForm(view, parsed)) {
        date = parsed;
        return true;
    }
    return false;
}

bool CompareFilterInteger(const CString &attribute, const CString &value, int oper)
{
    return Ordered(Compare(StringToInt(attribute), StringToInt(value)), oper, false);
}

bool CompareFilterDecimal(const CString &attribute, const CString &value, int oper)
{
    return Ordered(Compare(StringToDouble(attribute), StringToDouble(value)), oper, false);
}

bool CompareFilterDate(const CString &attribute, const CString &value, int oper)
{
    COleDateTime a;
    // An empty side, or one no form reads, leaves the condition holding.
    if (!ParseFilterDate(attribute, a))
        return true;
    return CompareFilterDateValue(a, value, oper);
}

bool ReadConditionDate(const CString &value, COleDateTime &date)
{
    return ParseConditionDate(value, date);
}

bool CompareFilterDateValue(const COleDateTime &a, const CString &value, int oper)
{
    if (!a.IsValid())
        return true;
    COleDateTime v;
    const bool read = ParseConditionDate(value, v);
    return CompareFilterDates(a, read, v, oper);
}

bool CompareFilterDates(const COleDateTime &a, bool valueRead, const COleDateTime &v, int oper)
{
    if (!a.IsValid() || !valueRead)
        return true;
    if (oper < OpEqual || oper > OpLess)
        return false;
    const DayAndTime left = Split(a);
    const DayAndTime right = Split(v);
    if (left.day == right.day)
        return Ordered(Compare(left.time, right.time), oper, true);
    return Ordered(Compare(left.day, right.day), oper, true);
}

bool CompareFilterText(const CString &attribute, const CString &value, int oper)
{
    CString a = attribute;
    CString v = value;
    a.Trim();
    v.Trim();
    switch (oper) {
    case OpIn:
    case OpNotIn:
        return MatchesValueList(a, v, oper);
    case OpContains:
        return a.Find(v.GetString()) >= 0;
    case OpNotContains:
        return a.Find(v.GetString()) < 0;
    default:
        return Ordered(std::strcmp(a.GetString(), v.GetString()), oper, true);
    }
}

bool MatchesValueList(const CString &attribute, const CString &value, int oper)
{
    if (oper != OpIn && oper != OpNotIn)
        return false;
    const std::string_view list(value.GetString(), static_cast<std::size_t>(value.GetLength()));
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = list.find(',', start);
        const std::size_t end = comma == std::string_view::npos ? list.size() : comma;
        CString item(std::string(list.substr(start, end - start)));
        item.Trim();
        if (item == attribute)
            return oper == OpIn;
        if (comma == std::string_view::npos)
            break;
        start = comma + 1;
    }
    return oper == OpNotIn;
}

bool CompareFilterValue(const CString &attribute, const CString &value, int type, int oper)
{
    switch (type) {
    case 0:
        return oper == OpIn || oper == OpNotIn ? MatchesValueList(attribute, value, oper)
                                               : CompareFilterInteger(attribute, value, oper);
    case 1:
        return oper == OpIn || oper == OpNotIn ? MatchesValueList(attribute, value, oper)
                                               : CompareFilterDecimal(attribute, value, oper);
    case 2:
        return CompareFilterDate(attribute, value, oper);
    case 3:
    case 4:
        return CompareFilterText(attribute, value, oper);
    default:
        return false;
    }
}
