#pragma once

// Evaluation of a saved filter's conditions against one record of the queue.

#include "model/CFilterCondition.h"
#include "platform/afx/COleDateTime.h"

#include <vector>

class CFilterConditionList;
class CServiceActivity;
class CServiceOrder;

// True when the record satisfies every condition, in list order (an empty list passes
// every record). A Status condition's value is a status name, compared as its code.
bool MatchesOrderFilter(const CFilterConditionList &conditions, const CServiceOrder &order);
bool MatchesActivityFilter(const CFilterConditionList &conditions, const CServiceActivity &activity);

// A filter's conditions made ready for many records: what does not depend on the record
// (a date value read with the user's locale, a status name turned into its code) is worked
// out once, at the first record that needs it. The result is that of the functions above.
class CPreparedFilter
{
public:
    explicit CPreparedFilter(const CFilterConditionList &conditions);
    bool Matches(const CServiceOrder &order);
    bool Matches(const CServiceActivity &activity);

    struct Condition
    {
        CFilterCondition condition;
        int dateRead = -1; // -1 not yet read, 0 not a date and time, 1 read into date
        COleDateTime date;
        bool statusCodeMade = false;
        CString statusCode;
    };

private:
    std::vector<Condition> m_conditions;
};
