#pragma once

// BM_FirstSwitchIntoActivities runs each round in a process of its own: this program again,
// with this variable set, whose main runs RunFirstSwitchChild instead of the benchmarks.
inline constexpr const char *FirstSwitchChildVariable = "PLANDORA_BENCH_FIRST_SWITCH";

// Opens the board in the current folder (the large company's, prepared by the parent) to
// its painted chart, switches into activities by engineer (the first switch), then three
// times back and into it again, and writes "first wall, first CPU, later wall, later CPU
// (ms; medians of the later ones), resident MB before and after the first switch" to
// stdout. Answers the process's exit code.
int RunFirstSwitchChild();
