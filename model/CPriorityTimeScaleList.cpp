#include "model/CPriorityTimeScaleList.h"

CPriorityTimeScale CPriorityTimeScaleList::GetPriorityTimeScale(double value) const
{
    if (IsEmpty())
        return CPriorityTimeScale();
    const CPriorityTimeScale *best = nullptr;
    for (POSITION pos = GetHeadPosition(); pos;) {
        const CPriorityTimeScale &entry = GetNext(pos);
        if (entry.threshold >= value && (!best || entry.threshold < best->threshold))
            best = &entry;
    }
    return best ? *best : GetTail();
}
