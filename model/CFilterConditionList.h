#pragma once

#include "model/CFilterCondition.h"
#include "model/CRecordList.h"

// The conditions of one saved filter, in the order they were added.
class CFilterConditionList : public CRecordList<CFilterCondition>
{
public:
    void Add(CFilterCondition condition) { AddTail(condition); }
    int GetFirst(CFilterCondition *output) { return output ? CRecordList::GetFirst(*output) : 0; }
    int GetNext(CFilterCondition *output) { return output ? CRecordList::GetNext(*output) : 0; }
    using CRecordList<CFilterCondition>::GetFirst;
    using CRecordList<CFilterCondition>::GetNext;
};
