#pragma once

#include "model/CRecordList.h"
#include "model/CTimeInterval.h"

// Periods of time, meant to be held in ascending order of their start (the
// parts of the timescale whose calendar blocks are loaded).
class CTimeIntervalList : public CRecordList<CTimeInterval>
{
public:
    // True when first starts strictly before second starts and ends at or before it.
    static bool IsBefore(const CTimeInterval &first, const CTimeInterval &second);

    // Inserts before the first interval that the new one lies wholly before;
    // otherwise appends it.
    void InsertSorted(const CTimeInterval &interval);
    // Joins each interval with the next one while the next starts exactly where
    // it ends (same value and status). Overlapping intervals are not merged.
    void MergeAdjacent();
};
