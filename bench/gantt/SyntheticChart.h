#pragma once

#include "platform/afx/CString.h"

class CSchedOCX;

// A large chart of the kind the planning board shows: engineers as rows, a month of order
// bars with their own styles, and a calendar of non-working periods, loaded the way the
// chart loads it (redraw off, row by row and bar by bar, dates as locale text).
struct SyntheticChartSize
{
    int rows = 700;
    int bars = 15000;
    int days = 31; // calendar blocks from 1 May 2024 on
};

void LoadSyntheticChart(CSchedOCX &chart, const SyntheticChartSize &size = SyntheticChartSize());
// The week of 13 May 2024 in seven day columns.
void ShowSyntheticWeek(CSchedOCX &chart);
// The chart's timescale presets on that week's day: the week as above, the month of May in
// weeks, its quarter in months, its year in quarters (from the chart's first date on).
enum class SyntheticTimescale { Week = 1, Month = 2, Quarter = 3, Year = 4 };
void ShowSyntheticTimescale(CSchedOCX &chart, SyntheticTimescale timescale);
CString SyntheticDate(int day, int hour, int minute);
