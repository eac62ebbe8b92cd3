#pragma once

#include "platform/afx/COleDateTimeSpan.h"
#include "platform/afx/CString.h"
#include "platform/afx/CTime.h"

#include <cstdint>
#include <string_view>

// Date and time of the class library: days since 30 December 1899 00:00 as a double (the
// fraction is the time of day; before that day the integer part counts back while the
// fraction still counts forward, as in the OLE date type) plus a status.
//
// Valid dates run from 1 January 100 to 31 December 9999. A default-constructed value is
// valid and holds 0 (30 December 1899 00:00:00). Calendar parts of a date whose status is
// not valid are -1. Parts are read rounded to the whole second.
//
// Conversions to and from time values (seconds since 1970) go through local time with
// daylight saving decided by the system; they are 64-bit, so dates after 2038 and before
// 1970 convert too.
//
// Locale text: FormatLocale/ParseDateTime use the process's LC_TIME locale through
// CLocaleDateFormat (short date, a blank, the time; widened so that nothing is lost).
class COleDateTime
{
public:
    enum DateTimeStatus { valid = 0, invalid = 1, null = 2 };

    COleDateTime() = default;
    COleDateTime(double oleDate);
    COleDateTime(int year, int month, int day, int hour, int minute, int second);
    COleDateTime(const CTime &time);

    static COleDateTime GetCurrentTime(); // local time, whole seconds
    // A value with status null (used for "no date").
    static COleDateTime Null();
    // From a time value (seconds since 1970, read as local time); invalid when the local
    // date lies outside the valid range.
    static COleDateTime FromTimeValue(std::int64_t time);

    // Setters return 0 on success; on failure they return 1 and leave the status invalid.
    int SetDateTime(int year, int month, int day, int hour, int minute, int second);
    int SetDate(int year, int month, int day);  // time 00:00:00
    int SetTime(int hour, int minute, int second); // date 30 December 1899
    void SetStatus(DateTimeStatus status) { m_status = status; }
    DateTimeStatus GetStatus() const { return m_status; }
    bool IsValid() const { return m_status == valid; }

    double GetOleDate() const { return m_dt; }
    explicit operator double() const { return m_dt; }

    int GetYear() const;
    int GetMonth() const;
    int GetDay() const;
    int GetHour() const;
    int GetMinute() const;
    int GetSecond() const;
    int GetDayOfWeek() const; // 1 = Sunday .. 7 = Saturday
    int GetDayOfYear() const; // 1 = 1 January
    // All six parts at once; false (parts -1) when the status is not valid.
    bool GetDateTimeParts(int &year, int &month, int &day, int &hour, int &minute, int &second) const;

    // Time value of the local date and time (mktime rules for daylight saving); -1 when
    // the status is not valid.
    std::int64_t GetAsTimeValue() const;
    CTime GetAsCTime() const { return CTime(GetAsTimeValue()); }

    // strftime pattern ("%Y-%m-%d %H:%M:%S"); empty text when the status is not valid.
    CString Format(const char *pattern) const;
    // Without pattern: the locale text of FormatLocale.
    CString Format() const { return FormatLocale(); }
    // The user's locale text: short date, a blank and the time; the date alone at exactly
    // midnight, the time alone on 30 December 1899; empty text when not valid.
    CString FormatLocale() const;
    // Parses the locale text written by FormatLocale (also the date alone, the time alone,
    // and the forms "YYYY-MM-DD HH:MM:SS" and "YYYY/MM/DD HH:MM:SS"). On bad text returns
    // false and leaves the status invalid.
    bool ParseDateTime(const char *text);
    // Reads "YYYY-MM-DD", "YYYY-MM-DD HH:MM:SS" (also with 'T' between, '/' in the date,
    // and a fraction of a second, which is dropped). False and out invalid on other text.
    static bool ParseIsoDateTime(std::string_view text, COleDateTime &out);

    COleDateTime &operator=(const CTime &time);

    COleDateTime operator+(const COleDateTimeSpan &span) const;
    COleDateTime operator-(const COleDateTimeSpan &span) const;
    COleDateTime &operator+=(const COleDateTimeSpan &span);
    COleDateTime &operator-=(const COleDateTimeSpan &span);
    COleDateTimeSpan operator-(const COleDateTime &other) const;

    // Comparison by point in time to the whole second (status is not compared).
    bool operator==(const COleDateTime &other) const;
    bool operator!=(const COleDateTime &other) const { return !(*this == other); }
    bool operator<(const COleDateTime &other) const;
    bool operator>(const COleDateTime &other) const { return other < *this; }
    bool operator<=(const COleDateTime &other) const { return !(other < *this); }
    bool operator>=(const COleDateTime &other) const { return !(*this < other); }

    // Helpers shared with CLocaleDateFormat: whole seconds since 30 December 1899 00:00
    // (linear, negative before it) and back.
    std::int64_t GetLinearSeconds() const;
    static COleDateTime FromLinearSeconds(std::int64_t seconds);

private:
    double m_dt = 0.0;
    DateTimeStatus m_status = valid;
};
