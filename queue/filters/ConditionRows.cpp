#include "queue/filters/ConditionRows.h"

#include "model/CFilterConditionList.h"
#include "model/ResourceText.h"
#include "model/ValueConversions.h"
#include "queue/filters/FilterAttributes.h"
#include "queue/filters/FilterComparison.h"

#include <cctype>

namespace {

bool BeginsWithNoCase(const CString &item, const CString &text)
{
    if (text.GetLength() > item.GetLength())
        return false;
    for (int i = 0; i < text.GetLength(); ++i) {
        if (std::tolower(static_cast<unsigned char>(item[i])) != std::tolower(static_cast<unsigned char>(text[i])))
            return false;
    }
    return true;
}

// Position of the first attribute caption that begins with the text; -1 for none or empty text.
int FindAttribute(const CString &text, int filterView, int &type)
{
    if (text.IsEmpty())
        return -1;
    const bool activities = filterView == kFilterViewActivities;
    const int count = activities ? kActivityAttributeCount : kOrderAttributeCount;
    for (int index = 0; index < count; ++index) {
        CString caption;
        if (activities)
            GetActivityAttributeCaption(index, caption, type);
        else
            GetOrderAttributeCaption(index, caption, type);
        if (BeginsWithNoCase(caption, text))
            return index;
    }
    return -1;
}

// Position of the operator name equal to the text (without regard to case); -1 for none.
int FindCondition(const CString &text, int type)
{
    if (text.IsEmpty())
        return -1;
    for (int oper = 0; oper < GetConditionCount(type); ++oper) {
        if (GetConditionName(type, oper).CompareNoCase(text.GetString()) == 0)
            return oper;
    }
    return -1;
}

} // namespace

int CharacterCount(const CString &text)
{
    int count = 0;
    for (int i = 0; i < text.GetLength(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80)
            ++count;
    }
    return count;
}

CString ConditionRowMessage(unsigned int messageId)
{
    switch (messageId) {
    case IDS_CONDITION_NOT_CORRECT: return LoadResourceText(messageId, "Condition is not correct.");
    case IDS_DATE_TIME_NOT_VALID: return LoadResourceText(messageId, "Date / Time is not valid.");
    case IDS_STATUS_NOT_VALID:
        return LoadResourceText(messageId, "The value of Status is invalid. Please enter a valid Status. ");
    case IDS_VALUE_TOO_LONG:
        return LoadResourceText(messageId, "The value may hold at most 30 characters.");
    default: return CString();
    }
}

int ReadConditionRows(const std::vector<CConditionRow> &rows, int filterView, CFilterConditionList &conditions,
                      unsigned int &messageId, bool &valueFocus)
{
    messageId = 0;
    valueFocus = false;
    const int statusAttribute = filterView == kFilterViewActivities ? kActivityStatusAttribute : kOrderStatusAttribute;
    for (int at = 0; at < static_cast<int>(rows.size()); ++at) {
        const CConditionRow &row = rows[at];
        const int gridRow = at + 1;
        int type = -1;
        const int attribute = FindAttribute(row.attribute, filterView, type);
        if (attribute < 0)
            return -1;
        const int oper = FindCondition(row.condition, type);
        COleDateTime date;
        if (attribute == statusAttribute && StatusNameToCode(row.value) == 0) {
            messageId = IDS_STATUS_NOT_VALID;
            valueFocus = true;
        } else if (type == FilterTypeDate && !ParseFilterDate(row.value, date)) {
            messageId = IDS_DATE_TIME_NOT_VALID;
        } else if (oper < 0) {
            messageId = IDS_CONDITION_NOT_CORRECT;
        } else if (CharacterCount(row.value) > kMaxConditionValueLength) {
            // The storage keeps 30 characters; a longer value would be cut without a word.
            messageId = IDS_VALUE_TOO_LONG;
            valueFocus = type != FilterTypeDate;
        }
        if (messageId) {
            conditions.RemoveAll();
            return gridRow;
        }
        CFilterCondition condition;
        condition.seqn = gridRow;
        condition.cfld = attribute;
        condition.oper = oper;
        condition.valu = row.value;
        conditions.Add(condition);
    }
    return -1;
}
