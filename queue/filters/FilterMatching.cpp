#include "queue/filters/FilterMatching.h"

#include "model/CFilterConditionList.h"
#include "model/CServiceActivity.h"
#include "model/CServiceOrder.h"
#include "model/ValueConversions.h"
#include "queue/filters/FilterAttributes.h"
#include "queue/filters/FilterComparison.h"

namespace {

template<typename Record, typename Reader, typename DateReader>
bool MatchesAll(const CFilterConditionList &conditions, const Record &record, int statusAttribute, Reader read,
                DateReader readDate)
{
    for (POSITION pos = conditions.GetHeadPosition(); pos;) {
        const CFilterCondition &condition = conditions.GetNext(pos);
        // A date attribute compares its date as it is; its text would only be read back.
        COleDateTime date;
        if (readDate(condition.cfld, record, date)) {
            if (!CompareFilterDateValue(date, condition.valu, condition.oper))
                return false;
            continue;
        }
        CString attribute;
        int type = -1;
        read(condition.cfld, record, attribute, type);
        // The stored value stays a name; the comparison takes its code.
        const CString value = condition.cfld == statusAttribute ? IntToString(StatusNameToCode(condition.valu))
                                                                : condition.valu;
        if (!CompareFilterValue(attribute, value, type, condition.oper))
            return false;
    }
    return true;
}

template<typename Record, typename Reader, typename DateReader>
bool MatchesAllPrepared(std::vector<CPreparedFilter::Condition> &conditions, const Record &record,
                        int statusAttribute, Reader read, DateReader readDate)
{
    for (CPreparedFilter::Condition &prepared : conditions) {
        const CFilterCondition &condition = prepared.condition;
        COleDateTime date;
        if (readDate(condition.cfld, record, date)) {
            if (!date.IsValid())
                continue; // an attribute without a date passes, whatever the value
            if (prepared.dateRead < 0)
                prepared.dateRead = ReadConditionDate(condition.valu, prepared.date) ? 1 : 0;
            if (!CompareFilterDates(date, prepared.dateRead == 1, prepared.date, condition.oper))
                return false;
            continue;
        }
        CString attribute;
        int type = -1;
        read(condition.cfld, record, attribute, type);
        if (condition.cfld == statusAttribute && !prepared.statusCodeMade) {
            prepared.statusCode = IntToString(StatusNameToCode(condition.valu));
            prepared.statusCodeMade = true;
        }
        const CString &value = condition.cfld == statusAttribute ? prepared.statusCode : condition.valu;
        if (!CompareFilterValue(attribute, value, type, condition.oper))
            return false;
    }
    return true;
}

} // namespace

CPreparedFilter::CPreparedFilter(const CFilterConditionList &conditions)
{
    for (POSITION pos = conditions.GetHeadPosition(); pos;) {
        Condition prepared;
        prepared.condition = conditions.GetNext(pos);
        m_conditions.push_back(prepared);
    }
}

bool CPreparedFilter::Matches(const CServiceOrder &order)
{
    return MatchesAllPrepared(m_conditions, order, kOrderStatusAttribute, GetOrderAttributeValue,
                              GetOrderAttributeDate);
}

bool CPreparedFilter::Matches(const CServiceActivity &activity)
{
    return MatchesAllPrepared(m_conditions, activity, kActivityStatusAttribute, GetActivityAttributeValue,
                              GetActivityAttributeDate);
}

bool MatchesOrderFilter(const CFilterConditionList &conditions, const CServiceOrder &order)
{
    return MatchesAll(conditions, order, kOrderStatusAttribute, GetOrderAttributeValue, GetOrderAttributeDate);
}

bool MatchesActivityFilter(const CFilterConditionList &conditions, const CServiceActivity &activity)
{
    return MatchesAll(conditions, activity, kActivityStatusAttribute, GetActivityAttributeValue,
                      GetActivityAttributeDate);
}
