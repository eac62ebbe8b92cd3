#include "queue/filters/FilterMatching.h"

#include "model/CFilterConditionList.h"
#include "model/CServiceActivity.h"
#include "model/CServiceOrder.h"
#include "model/ValueConversions.h"
#include "queue/filters/FilterAttributes.h"
#include "queue/filters/FilterComparison.h"

namespace {

template<typename Record, typename Reader>
bool MatchesAll(const CFilterConditionList &conditions, const Record &record, int statusAttribute, Reader read)
{
    for (POSITION pos = conditions.GetHeadPosition(); pos;) {
        const CFilterCondition &condition = conditions.GetNext(pos);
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
    return MatchesAll(conditions, order, kOrderStatusAttribute, GetOrderAttributeValue);
}

bool MatchesActivityFilter(const CFilterConditionList &conditions, const CServiceActivity &activity)
{
    return MatchesAll(conditions, activity, kActivityStatusAttribute, GetActivityAttributeValue);
}
