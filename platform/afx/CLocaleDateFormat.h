#pragma once

#include "platform/afx/COleDateTime.h"
#include "platform/afx/CString.h"

#include <string>
#include <string_view>
#include <vector>

// The user's locale date-time text, read once from the process's LC_TIME locale
// (nl_langinfo D_FMT and T_FMT) and made lossless: compound conversions (%D %T %R %r %c
// %x %X %F) are expanded, a two-digit year is widened to four digits, a time without
// seconds gets seconds after the minutes (with the separator that stands before the
// minutes), and a 12-hour clock without a usable AM/PM marker becomes a 24-hour clock.
// Order and separators of the locale stay as they are. A locale pattern with conversions
// that cannot be parsed back falls back to "%Y-%m-%d" / "%H:%M:%S".
//
// Formatting and parsing run on a prepared token list, without strftime/strptime per call,
// so a caller can convert many dates fast. Parsing is exact for the one format (numbers
// may drop their leading zeros, blanks may repeat, AM/PM and month names ignore ASCII
// case); a two-digit year where four are expected is read in the window 1930..2029.
class CLocaleDateFormat
{
public:
    // Built from the process's current LC_TIME locale.
    CLocaleDateFormat();
    // Built from explicit strftime-style patterns (for tests and fixed formats).
    CLocaleDateFormat(std::string_view datePattern, std::string_view timePattern);

    // The format of the current LC_TIME locale, cached per thread and rebuilt when the
    // locale name changes; the reference stays valid until the next call after a change.
    static const CLocaleDateFormat &Current();

    // The widened patterns in strftime notation, e.g. "%m/%d/%Y" and "%I:%M:%S %p".
    const std::string &DatePattern() const { return m_datePattern; }
    const std::string &TimePattern() const { return m_timePattern; }

    // Display text: date, blank, time; the date alone at exactly midnight, the time alone
    // on 30 December 1899; empty text when the status is not valid.
    CString Format(const COleDateTime &value) const;
    // Always date, blank and time.
    CString FormatDateTime(const COleDateTime &value) const;
    CString FormatDate(const COleDateTime &value) const;
    CString FormatTime(const COleDateTime &value) const;

    // Parses "date time", "date" (midnight) or "time" (30 December 1899). False on text
    // that does not match or names no real date; out is then left with status invalid.
    bool Parse(std::string_view text, COleDateTime &out) const;

private:
    struct Token
    {
        enum class Kind { Literal, Space, Year, Month, MonthAbbrev, MonthName, Day, WeekdayAbbrev,
                          WeekdayName, Hour24, Hour12, Minute, Second, AmPm };
        Kind kind;
        std::string literal;
    };
    struct Parts
    {
        int year = 1899, month = 12, day = 30, hour = 0, minute = 0, second = 0;
        int pm = -1; // -1 none, 0 AM, 1 PM
    };

    void Build(std::string_view datePattern, std::string_view timePattern);
    void LoadNames();
    static std::vector<Token> Tokenize(std::string_view pattern, bool &ok);
    void AppendTokens(std::string &out, const std::vector<Token> &tokens, const int parts[6], int weekday) const;
    bool ParseTokens(std::string_view text, std::size_t &pos, const std::vector<Token> &tokens, Parts &parts) const;

    std::string m_datePattern;
    std::string m_timePattern;
    std::vector<Token> m_dateTokens;
    std::vector<Token> m_timeTokens;
    std::string m_am = "AM";
    std::string m_pm = "PM";
    std::vector<std::string> m_monthAbbrev;
    std::vector<std::string> m_monthNames;
    std::vector<std::string> m_weekdayAbbrev;
    std::vector<std::string> m_weekdayNames;
};
