#pragma once

// What the chart's timescale shows, read after every change of what it shows (a timescale,
// a scroll, Find, a view switch, Get Latest Data, Reload All Data): each caption of the
// header names the time its column begins at and each column line stands where a column
// begins (TimescaleCaptions). The walk reads the board's model everywhere else; this is what a
// planner reads off the screen, held to what the board is to show without the control's help:
// the timescale's units and label formats as its preset (or the custom settings) gives them,
// the weeks as the ERP numbers them, and the counting captions counted from the first unit of
// the planning horizon.

#include "tests/shell/erp/TimescaleCaptions.h"

#include <string>

class WalkBoard;

namespace WalkCaptions {

// What the board's timescale is to show now: the preset of the frame's timescale (the custom
// settings for Custom), read with the ERP's first day of the week and rule of week 1, over
// the planning horizon of the settings.
TimescaleCaptions::Shown Expected(WalkBoard &board);

// Lets the board finish drawing what the action changed, then reads the timescale from the
// chart control: a caption or line that does not hold is a finding that stops the walk, named
// with what came before it (a test failure the walk reports at its step).
void Check(WalkBoard &board, const std::string &after);

} // namespace WalkCaptions
