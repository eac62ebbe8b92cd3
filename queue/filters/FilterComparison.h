#pragma once

// One comparison of a filter condition: the attribute's text A (as the attribute tables
// form it) against the condition's value V, by the attribute's value type and the
// operator code. Codes 2 and 3 run opposite ways for numbers (A >= V, A <= V) and for
// texts and dates (A <= V, A >= V).

#include "platform/afx/COleDateTime.h"
#include "platform/afx/CString.h"

bool CompareFilterValue(const CString &attribute, const CString &value, int type, int oper);

// Both texts read as atoi reads them.
bool CompareFilterInteger(const CString &attribute, const CString &value, int oper);
// Both texts read as strtod reads them ("C" form); equality is exact.
bool CompareFilterDecimal(const CString &attribute, const CString &value, int oper);
// Holds when either side is empty or reads as no date. Otherwise compares the calendar
// days, and the times of day when the days are equal; codes above 5 never hold.
bool CompareFilterDate(const CString &attribute, const CString &value, int oper);
// The same comparison with the attribute's date itself: holds when it is not valid or the
// value is empty or reads as no date.
bool CompareFilterDateValue(const COleDateTime &attribute, const CString &value, int oper);
// The same with the condition's value read already (valueRead false: it did not read as a
// date and time, and the condition holds).
bool CompareFilterDates(const COleDateTime &attribute, bool valueRead, const COleDateTime &value, int oper);
// The condition's value read as a date and time the way the date comparison reads it.
bool ReadConditionDate(const CString &value, COleDateTime &date);
// Both texts stripped of outer white space, compared byte for byte (case matters);
// 8 Contains and 9 Does not Contain test V as a substring of A.
bool CompareFilterText(const CString &attribute, const CString &value, int oper);
// 6 In: some item of the ","-separated list V (items stripped) equals A exactly;
// 7 Not in: none does. Other codes never hold.
bool MatchesValueList(const CString &attribute, const CString &value, int oper);

// Date values of conditions are written in one fixed form, "%Y/%m/%d %H:%M:%S", so that
// planners of different locales sharing a settings code read them alike.
CString FormatFilterDate(const COleDateTime &date);
// Reads a condition's or an attribute's date text: the fixed form first, then the user's
// locale form (the attribute texts), then the older English form "%B/%d/%Y %I:%M:%S %p"
// of stored conditions. False when none of them reads the text.
bool ParseFilterDate(const CString &text, COleDateTime &date);
