#pragma once

// The data layer with its planning writers open, for the tests and benchmarks that write
// planning records through the data layer itself: the writers' own tests, and another
// connection that stamps rows as another board would. The program writes them only
// through its door (CPlanningWrites); this type is the one other way in, and it lives here,
// out of reach of the program's own code.
//
// A header of its own, like AccessEngineTest.h: only the programs that link the access
// objects use it.

#include "db/planning/CDataAccess.h"

class PlanningWritesProbe : public CDataAccess
{
public:
    using CDataAccess::BeginChange;
    using CDataAccess::Delete;
    using CDataAccess::DeleteAllAssignments;
    using CDataAccess::DeleteEngineer;
    using CDataAccess::GetAndUpdate;
    using CDataAccess::GetAndUpdateAssignments;
    using CDataAccess::SetActivityAudit;
    using CDataAccess::Update;
    using CDataAccess::UpdateActivityAssignmentsTimes;
    using CDataAccess::UpdateInterrupt;
};
