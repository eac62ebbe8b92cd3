#pragma once

#include "platform/afx/COleDateTime.h"

// The days of the planning horizon as every load reads them: from the first second of the
// horizon's first day to the last second of its last day. Work that starts outside them is
// on no row and in no queue once the view is loaded again. The chart's dark area, the
// refusal of a target there, the time the status bar shows and the menus' Paste all take
// their edge from here, so that what is dark is what is refused.
namespace PlanningHorizon {

// 00:00:00 of the day of the horizon's start. A bound that is not set (an invalid or zero
// date) is answered as it is: it leaves its side open.
COleDateTime FirstMoment(const COleDateTime &horizonStart);
// 23:59:59 of the day of the horizon's end; a bound that is not set as it is.
COleDateTime LastMoment(const COleDateTime &horizonEnd);

// True when start is a valid date before the first moment or after the last moment of the
// horizon. A bound that is not set leaves its side open, as it does for the loads.
bool StartsOutside(const COleDateTime &start, const COleDateTime &horizonStart, const COleDateTime &horizonEnd);

} // namespace PlanningHorizon
