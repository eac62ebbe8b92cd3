#pragma once

#include "board/CChangeEntry.h"
#include "model/ViewMode.h"

// The entries of a bar moved on the chart (control event 46), one per view mode: 0 and 1
// orders, 2 and 6 activities on engineer rows, 3 activities on object rows, 4 and 5
// planned activities. lengthChanged (the bar was stretched during the move) chooses the
// planned-activity reschedule that takes the new duration. Any other mode gives an entry
// with no ERP function to call: the caller does not run it.
CChangeEntry MoveChangeEntry(ViewMode viewMode, bool lengthChanged);
