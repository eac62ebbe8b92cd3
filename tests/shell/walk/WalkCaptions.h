#pragma once

// What the chart's timescale shows, read after every change of what it shows (a timescale,
// Find, a view switch): each caption of the header names the time its column begins at and
// each column line stands where a column begins (TimescaleCaptions). The walk reads the board's
// model everywhere else; this is what a planner reads off the screen.

#include <string>

class WalkBoard;

namespace WalkCaptions {

// Lets the board finish drawing what the action changed, then reads the timescale from the
// chart control: a caption or line that does not hold is a finding that stops the walk, named
// with what came before it (a test failure the walk reports at its step).
void Check(WalkBoard &board, const std::string &after);

} // namespace WalkCaptions
