#pragma once

#include "platform/afx/COleDateTime.h"

// The grid of the Today timescale, the one snap rule of the board: a time snaps down to the
// snap interval, and a time within the first interval of its hour (the interval itself
// included) snaps to the full hour. The status bar's time during a drag and the time the
// drop assigns are the same value.
namespace TodayGridSnap {

// The timescale mode of Today.
constexpr int TodayTimescale = 0;

// What a snapped time keeps of its seconds. A time taken from the chart for a queue item
// (the time under a dragged row, the time of a paste or a drop) starts on the full minute;
// the start of a bar pressed on the chart moves by whole minutes and keeps its seconds.
enum class Seconds { Zero, Keep };

// time snapped when the timescale is Today and the user's grid is on (grid > 0). Any other
// timescale, grid 0 or an invalid time: time as it is. An interval below 1 minute counts
// as 1.
COleDateTime Snap(const COleDateTime &time, int timescaleMode, int grid, int snapMinutes,
                  Seconds seconds = Seconds::Zero);

} // namespace TodayGridSnap
