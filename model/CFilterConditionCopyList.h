#pragma once

#include "model/CFilterConditionList.h"

// A condition list built as a copy of another one, every condition in order;
// the filter editor hands one by value to the condition storage.
class CFilterConditionCopyList : public CFilterConditionList
{
public:
    CFilterConditionCopyList() = default;
    CFilterConditionCopyList(const CFilterConditionList &other) : CFilterConditionList(other) {}
};
