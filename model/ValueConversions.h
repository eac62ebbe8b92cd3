#pragma once

// Conversions between the three forms a value takes in the planning board:
// the typed record field, its text (record text, SQL text, ERP call text,
// tooltips and queue cells) and the time value that the ERP functions and the
// audit rows use (signed 32-bit seconds since 1970-01-01 00:00:00 UTC).
//
// Number text is always written and read in the "C" form (a full stop as the
// decimal separator), whatever the process locale: the ERP and the database
// expect it that way.

#include "platform/afx/COleDateTime.h"
#include "platform/afx/CString.h"

#include <cstdint>
#include <optional>

// Status codes of service orders and service activities.
enum OrderStatusCode : int {
    OrderStatusFree = 5,
    OrderStatusPlanned = 10,
    OrderStatusReleased = 15,
    OrderStatusCompleted = 20,
    OrderStatusCosted = 23,
    OrderStatusClosed = 25,
    OrderStatusCanceled = 35,
};

// Status codes of planned activities.
enum PlanStatusCode : int {
    PlanStatusFree = 5,
    PlanStatusReleased = 10,
    PlanStatusFinal = 15,
};

// Time values: local calendar date <-> seconds since 1970 (32-bit range).
// A year before 1970 is raised to 1970 (month, day and time of day kept);
// a moment outside the 32-bit range gives -1.
long OleDateTimeToTime(const COleDateTime &date);
// 0 gives a date whose status is invalid.
COleDateTime TimeToOleDateTime(long timeValue);

// "%Y/%m/%d %H:%M:%S" text, read by character position.
COleDateTime ParseDateTimeString(const CString &text);
CString FormatDateTimeString(const COleDateTime &date);

// Date and time in the user's locale format; empty for 0 or a date that is not valid.
CString TimeToDisplayString(long timeValue);
CString OleDateTimeToDisplayString(const COleDateTime &date);

// Leading white space skipped, stops at the first character that does not
// belong to the number, 0 when there is none. Integers saturate at the
// 32-bit limits. Numbers are decimal text ("12", "-2.5", "1.5e2"):
// StringToDouble gives 0 for what DecimalTextToDouble does not read.
int StringToInt(const CString &text);
long StringToLong(const CString &text);
double StringToDouble(const CString &text);
// The decimal number a text begins with, read as StringToDouble reads it (0
// when it begins with none); nothing when it begins with a number that is
// not decimal text or that no double holds: a hexadecimal form ("0x10"), an
// infinity or NaN ("inf", "nan"), or a value beyond the range of a double
// ("1e999"). Such a value would reach the database as text it refuses.
std::optional<double> DecimalTextToDouble(const CString &text);

CString IntToString(int value);         // "%d"
CString LongToString(long value);       // "%ld"
CString FloatToString(float value);     // "%.2f"
CString DoubleToString(double value);   // "%.2f"
// A duration or travel time as the planning tables store it: six decimals of its unit with the
// trailing zeros past the second decimal left off ("2.50", "0.833333"). Two decimals of an hour
// are 36 seconds apart: a 50-minute activity written so would come back 12 seconds short.
CString DurationToString(double value);

// "1" for 1 and 0xFF, "0" for every other byte (2 included).
CString BoolToString(unsigned char flag);
// "Yes" for any non-zero value, "No" for 0 (language resources).
CString BoolToYesNo(int value);

// Display names of the status codes (language resources); empty for unknown codes.
CString OrderStatusToName(int status);
CString PlanStatusToName(int status);
// Case-insensitive exact match against the order and activity names; 0 when none.
int StatusNameToCode(const CString &name);

// Every single quote doubled, for text put between single quotes in SQL.
CString EscapeQuotes(const CString &text);

// Zero-terminated UTF-16 text to a new zero-terminated UTF-8 buffer
// (the narrow text form of this program). The caller frees it with delete[].
// A null pointer gives an empty buffer.
char *WideToNarrow(const char16_t *wideText);

// True when both texts are equal byte for byte.
bool IsEqualText(const CString &text, const char *other);
