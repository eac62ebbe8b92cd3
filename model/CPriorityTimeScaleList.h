#pragma once

#include "model/CPriorityTimeScale.h"
#include "model/CRecordList.h"

// The priority time scales in ascending order of their thresholds.
class CPriorityTimeScaleList : public CRecordList<CPriorityTimeScale>
{
public:
    void AddTimeScale(const CPriorityTimeScale &scale) { AddTail(scale); }

    // The entry with the smallest threshold not below value (the first of equal
    // ones); the last entry when every threshold lies below value; an empty
    // entry for an empty list.
    CPriorityTimeScale GetPriorityTimeScale(double value) const;
};
