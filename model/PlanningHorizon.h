#pragma once

#include "platform/afx/COleDateTime.h"

// The days of the planning horizon as every load reads them: from the first second of the
// horizon's first day to the last second of its last day. Work that starts outside them is
// on no row and in no queue once the view is loaded again.
namespace PlanningHorizon {

// True when start is a valid date on a day before the first day or after the last day of
// the horizon. A bound that is not set (an invalid or zero date) leaves its side open, as
// it does for the loads.
bool StartsOutside(const COleDateTime &start, const COleDateTime &horizonStart, const COleDateTime &horizonEnd);

} // namespace PlanningHorizon
