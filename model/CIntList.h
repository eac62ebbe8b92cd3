#pragma once

#include "model/CRecordList.h"

// Integers with a cursor: the bar indexes of the flashing bars and of the bars
// whose flashing was stopped.
class CIntList : public CRecordList<int>
{
public:
    void AddInt(int value) { AddTail(value); }
    // Removes the first element equal to value; nothing when there is none.
    void RemoveInt(int value);
    // Walks with the cursor.
    bool Contains(int value);
    // Every element greater than value is lowered by one, the order kept: after
    // bar number value is taken off the chart the higher numbers close the gap.
    void DecrementAbove(int value);
    // The chart's name for DecrementAbove.
    void InsertSorted(int value) { DecrementAbove(value); }
};
