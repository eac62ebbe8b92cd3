#pragma once

// What a saved filter's condition can test: the attribute tables of the two filter views
// (orders 0-35, activities 0-36) with their captions and value types, the attribute's
// text taken from a record, and the operator names per value type.

#include "platform/afx/COleDateTime.h"
#include "platform/afx/CString.h"

class CServiceActivity;
class CServiceOrder;

// Value types of a filter attribute.
enum FilterValueType : int {
    FilterTypeInteger = 0,
    FilterTypeDecimal = 1,
    FilterTypeDate = 2,
    FilterTypeText = 3,
    FilterTypeCode = 4,
};

// Filter views (the tviw column of Filters).
inline constexpr int kFilterViewNone = 0;
inline constexpr int kFilterViewOrders = 1;
inline constexpr int kFilterViewActivities = 2;

inline constexpr int kOrderAttributeCount = 36;
inline constexpr int kActivityAttributeCount = 37;
// The Status attributes, whose condition values are status names.
inline constexpr int kOrderStatusAttribute = 9;
inline constexpr int kActivityStatusAttribute = 3;

// Caption and value type of an attribute; an index outside the table leaves both as they are.
void GetOrderAttributeCaption(int index, CString &caption, int &type);
void GetActivityAttributeCaption(int index, CString &caption, int &type);

// The attribute's text as the filter compares it (flags as "Yes"/"No", decimals with two
// places, dates in the user's locale or empty when not valid) and its value type; an index
// outside the table leaves both as they are.
void GetOrderAttributeValue(int index, const CServiceOrder &order, CString &value, int &type);
void GetActivityAttributeValue(int index, const CServiceActivity &activity, CString &value, int &type);

// The date a date attribute's text is formed from (possibly not valid), so that a filter
// compares it without formatting and reading it back; false for an attribute that is no date.
bool GetOrderAttributeDate(int index, const CServiceOrder &order, COleDateTime &date);
bool GetActivityAttributeDate(int index, const CServiceActivity &activity, COleDateTime &date);

// Operator names; empty text for a code the type group does not offer.
CString GetNumberConditionName(int oper);
CString GetDateConditionName(int oper);
CString GetTextConditionName(int oper);
// By value type: 0 and 1 numbers, 2 dates, 3 and 4 texts; nothing for any other type.
CString GetConditionName(int type, int oper);
// How many operator codes (from 0) the condition editor offers for a value type.
int GetConditionCount(int type);
