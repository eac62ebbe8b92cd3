#pragma once

// Periods of the timescale: the window around a date that is to be loaded,
// the parts of a period that are not loaded yet, and whether a period is
// loaded already.

#include "model/CTimeIntervalList.h"
#include "platform/afx/COleDateTime.h"

// Modes of GetTimeWindow.
enum TimeWindowMode : int {
    TimeWindowAround = 0, // days before and after the date
    TimeWindowPast = 1,   // days before the date up to the date
    TimeWindowFuture = 2, // the date up to days after it
};

// Computes a period around date, kept inside [windowStart, windowEnd] as the
// mode says; negative day counts count as 0; whole days of 24 hours. Answers 1,
// or 0 for an unknown mode (from and to unchanged).
int GetTimeWindow(const COleDateTime &date, int mode, int daysBefore, int daysAfter, COleDateTime &from,
                  COleDateTime &to, const COleDateTime &windowStart, const COleDateTime &windowEnd);

// Empties output and fills it, in time order, with the parts of [from, to] that
// no interval of covered (ascending by start) covers. An end outside the window
// is moved to the window's edge, reversed ends are swapped. Only gaps that start
// before they end are given.
void GetFreeIntervals(COleDateTime from, COleDateTime to, const CTimeIntervalList &covered,
                      CTimeIntervalList &output, const COleDateTime &windowStart, const COleDateTime &windowEnd);

// 0 when one interval of the list holds the whole period, 1 otherwise (also for
// an empty list).
int FindEnclosingInterval(const COleDateTime &from, const COleDateTime &to, const CTimeIntervalList &intervals);
