#pragma once

// Reading the rows of the filter condition editor into conditions, before anything is
// stored: each row's attribute caption, condition name and value text as the grid shows
// them.

#include "platform/afx/CString.h"
#include "res/Resource.h"

#include <vector>

class CFilterConditionList;

struct CConditionRow
{
    CString attribute; // an attribute caption of the filter view
    CString condition; // an operator name for the attribute's value type
    CString value;     // the comparison value as entered or picked
};

// Messages of a bad row: IDS_CONDITION_NOT_CORRECT, IDS_DATE_TIME_NOT_VALID,
// IDS_STATUS_NOT_VALID and IDS_VALUE_TOO_LONG (more than 30 characters).

// The longest value a condition stores, in characters (UTF-8 code points).
inline constexpr int kMaxConditionValueLength = 30;

// Reads rows[0] as grid row 1, rows[1] as row 2, and so on, in the filter view's attribute
// table (view 2 activities, any other the orders). A row whose attribute no caption begins
// with (without regard to case; an empty cell included) ends the reading: it and every row
// below are ignored. A row is bad, in this order of checks, when the attribute is Status and
// the value is no status name, when the attribute is a date and the value reads as no date,
// when the condition is not an operator name of the attribute's value type, or when the
// value is longer than 30 characters. Good rows append a condition (sequence = grid row,
// attribute index, operator code, value).
//
// Answers the first bad row's grid row with its message id (the list then holds no
// condition, so nothing half-read is written), or -1 when every row read passed.
// valueFocus tells whether the value editor takes the focus for the message.
int ReadConditionRows(const std::vector<CConditionRow> &rows, int filterView, CFilterConditionList &conditions,
                      unsigned int &messageId, bool &valueFocus);

// Characters (UTF-8 code points) of a text.
int CharacterCount(const CString &text);
// A message text of the table above, from the language resources.
CString ConditionRowMessage(unsigned int messageId);
