#pragma once

// The scripted "edit": a planner's change in an ERP screen, or a planning
// run, made to the rows of the record that the screen shows, before the
// screen answers with that record. The parameter is "column=value;…":
//   show.order.details, show.GSRP     tssoc200 row of the order
//   show.activity.details             tssoc210 row of the activity; a column
//                                     written "tssoc206.column" goes to its
//                                     assignment line (asln of the call)
//   show.planned.activity.details     tsspc200 row of the plan
// A value is written as a literal of its column ("NULL" for none). Columns
// must be ones of the row; anything else is refused as a whole (an
// exception), so that the call's transaction is rolled back. As after a
// reschedule, the order then spans its activities: an order given another
// start takes them along, and an activity moved outside its order widens it.

#include "simulators/erp/StandInFunctions.h"

#include <string>

class StandInEdit
{
public:
    // True when the function names a record that an edit can change.
    static bool IsEditable(const std::string &function);
    // Applies the edit inside the call's transaction; an unknown record is
    // left to the function to refuse.
    static void Apply(StandInContext &context, const std::string &function, const std::string &parameter);
};
