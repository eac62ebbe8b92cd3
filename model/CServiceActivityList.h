#pragma once

#include "model/CRecordList.h"
#include "model/CServiceActivity.h"

// Service activities by value with a built-in cursor. Positions are matched by
// IsSameActivity (order number compared exactly, and activity line); the same
// activity may stand in the list once per engineer's assignment line.
class CServiceActivityList : public CRecordList<CServiceActivity>
{
public:
    void AddActivity(const CServiceActivity &activity);
    // Removes the first element with the same order and line, whatever its asln.
    void RemoveActivity(CServiceActivity activity);
    // First element from start (the head when none) with the same order and line.
    POSITION FindPosition(CServiceActivity activity, POSITION start = nullptr) const;
    // Walks with the cursor from the head. A probe with asln > 0 matches only that
    // assignment line, otherwise any line of the activity. The match is copied into
    // the probe: 1, or 0 when there is none.
    int FindActivity(CServiceActivity &probe);
    // As FindActivity, but asln always has to match (0 matches only 0).
    int FindActivityExact(CServiceActivity &probe);
    // Puts a copy of newActivity in the place of the first element with
    // oldActivity's orno, acln and asln; false when there is none.
    bool ReplaceActivity(const CServiceActivity &oldActivity, const CServiceActivity &newActivity);
    // Empties output, then appends every element with the probe's order number.
    void CollectOrderActivities(CServiceActivity probe, CServiceActivityList &output);
};
