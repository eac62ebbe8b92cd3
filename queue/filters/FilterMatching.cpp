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

} // namespace

bool MatchesOrderFilter(const CFilterConditionList &conditions, const CServiceOrder &order)
{
    return MatchesAll(conditions, order, kOrderStatusAttribute, GetOrderAttributeValue, GetOrderAttributeDate);
}

bool MatchesActivityFilter(const CFilterConditionList &conditions, const CServiceActivity &activity)
{
    return MatchesAll(conditions, activity, kActivityStatusAttribute, GetActivityAttributeValue,
                      GetActivityAttributeDate);
}
