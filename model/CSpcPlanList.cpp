#include "model/CSpcPlanList.h"

#include "model/CodeLookup.h"

void CSpcPlanList::AddPlan(const CSpcPlan &plan)
{
    AddTail(plan);
}

int CSpcPlanList::FindPlan(CSpcPlan &probe)
{
    const CString ccfg = WithoutTrailingBlanks(probe.ccfg);
    const CString crac = WithoutTrailingBlanks(probe.crac);
    const int aseq = probe.aseq;
    const int found = FindWithCursor(probe, [&](const CSpcPlan &plan) {
        return plan.aseq == aseq && WithoutTrailingBlanks(plan.ccfg) == ccfg && WithoutTrailingBlanks(plan.crac) == crac;
    });
    if (found) {
        probe.ccfg = ccfg;
        probe.crac = crac;
    }
    return found;
}

int CSpcPlanList::ReplacePlan(const CSpcPlan &probe, const CSpcPlan &newPlan)
{
    const POSITION pos = FindPositionIf([&probe](const CSpcPlan &plan) { return plan.IsSameKey(probe); });
    if (!pos)
        return 0;
    InsertBefore(pos, newPlan);
    RemoveAt(pos);
    return 1;
}
