#include "model/CServiceActivityList.h"

namespace {

bool IsSameLine(const CServiceActivity &a, const CServiceActivity &b)
{
    return a.IsSameActivity(b) && a.asln == b.asln;
}

} // namespace

void CServiceActivityList::AddActivity(const CServiceActivity &activity)
{
    AddTail(activity);
}

void CServiceActivityList::RemoveActivity(CServiceActivity activity)
{
    const POSITION pos = FindPosition(activity);
    if (pos)
        RemoveAt(pos);
}

POSITION CServiceActivityList::FindPosition(CServiceActivity activity, POSITION start) const
{
    return FindPositionIf([&activity](const CServiceActivity &element) { return element.IsSameActivity(activity); },
                          start);
}

int CServiceActivityList::FindActivity(CServiceActivity &probe)
{
    if (probe.asln > 0)
        return FindActivityExact(probe);
    const CServiceActivity key = probe;
    return FindWithCursor(probe, [&key](const CServiceActivity &element) { return element.IsSameActivity(key); });
}

int CServiceActivityList::FindActivityExact(CServiceActivity &probe)
{
    const CServiceActivity key = probe;
    return FindWithCursor(probe, [&key](const CServiceActivity &element) { return IsSameLine(element, key); });
}

bool CServiceActivityList::ReplaceActivity(const CServiceActivity &oldActivity, const CServiceActivity &newActivity)
{
    const POSITION pos =
        FindPositionIf([&oldActivity](const CServiceActivity &element) { return IsSameLine(element, oldActivity); });
    if (!pos)
        return false;
    InsertBefore(pos, newActivity);
    RemoveAt(pos);
    return true;
}

void CServiceActivityList::CollectOrderActivities(CServiceActivity probe, CServiceActivityList &output)
{
    if (&output == this)
        return;
    output.RemoveAll();
    CServiceActivity *element = nullptr;
    for (int more = GetFirstPointer(element); more; more = GetNextPointer(element)) {
        if (element->orno == probe.orno)
            output.AddActivity(*element);
    }
}
