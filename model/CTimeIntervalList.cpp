#include "model/CTimeIntervalList.h"

namespace {

bool IsSameMoment(const COleDateTime &a, const COleDateTime &b)
{
    return a.GetOleDate() == b.GetOleDate() && a.GetStatus() == b.GetStatus();
}

} // namespace

bool CTimeIntervalList::IsBefore(const CTimeInterval &first, const CTimeInterval &second)
{
    return first.from < second.from && first.to <= second.from;
}

void CTimeIntervalList::InsertSorted(const CTimeInterval &interval)
{
    const POSITION before = FindPositionIf([&](const CTimeInterval &element) { return IsBefore(interval, element); });
    if (before)
        InsertBefore(before, interval);
    else
        AddTail(interval);
}

void CTimeIntervalList::MergeAdjacent()
{
    if (GetCount() < 2)
        return;
    CTimeIntervalList merged;
    POSITION pos = GetHeadPosition();
    CTimeInterval current = GetNext(pos);
    while (pos) {
        const CTimeInterval &next = GetNext(pos);
        if (IsSameMoment(next.from, current.to)) {
            current.to = next.to;
        } else {
            merged.AddTail(current);
            current = next;
        }
    }
    merged.AddTail(current);
    Copy(merged);
}
