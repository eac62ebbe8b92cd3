#pragma once

#include "model/CRecordList.h"
#include "model/CSpcPlan.h"

// Planned activities by value with a built-in cursor.
class CSpcPlanList : public CRecordList<CSpcPlan>
{
public:
    void AddPlan(const CSpcPlan &plan);
    // Walks with the cursor from the head and finds the first plan whose ccfg and
    // crac equal the probe's once trailing blanks are cut on both sides, and whose
    // aseq is the probe's. The match is copied into the probe with ccfg and crac
    // cut the same way: 1, or 0 when there is none.
    int FindPlan(CSpcPlan &probe);
    // Puts a copy of newPlan in the place of the first plan whose key equals the
    // probe's exactly: 1, or 0 when there is none.
    int ReplacePlan(const CSpcPlan &probe, const CSpcPlan &newPlan);
};
