#pragma once

#include "platform/afx/COleDateTime.h"

// The time of one bar of a chart row and the lane that the overlap counting
// gives it: count is the number of lanes of its group of overlapping bars (0
// for a bar that overlaps nothing), level its lane (always below count).
class COverlapSlot
{
public:
    COverlapSlot() = default;
    COverlapSlot(const COverlapSlot &) = default;
    COverlapSlot &operator=(const COverlapSlot &) = default;
    virtual ~COverlapSlot() = default;

    COleDateTime from;
    COleDateTime to;
    int id = 0; // the caller's key of the bar (a bar index: charts hold more than 32,767 bars)
    int count = 0;
    int level = 0;
};
