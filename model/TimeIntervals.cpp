#include "model/TimeIntervals.h"

#include "platform/afx/COleDateTimeSpan.h"

#include <algorithm>
#include <utility>

namespace {

COleDateTimeSpan Days(int count)
{
    return COleDateTimeSpan(std::max(count, 0), 0, 0, 0);
}

const COleDateTime &Earlier(const COleDateTime &a, const COleDateTime &b)
{
    return b < a ? b : a;
}

} // namespace

int GetTimeWindow(const COleDateTime &date, int mode, int daysBefore, int daysAfter, COleDateTime &from,
                  COleDateTime &to, const COleDateTime &windowStart, const COleDateTime &windowEnd)
{
    switch (mode) {
    case TimeWindowAround: {
        const COleDateTime start = date - Days(daysBefore);
        const COleDateTime end = date + Days(daysAfter);
        from = start < windowStart ? windowStart : start;
        to = end > windowEnd ? windowEnd : end;
        return 1;
    }
    case TimeWindowPast: {
        const COleDateTime start = date - Days(daysBefore);
        from = start < windowStart ? windowStart : start;
        to = date;
        return 1;
    }
    case TimeWindowFuture: {
        const COleDateTime end = date + Days(daysAfter);
        from = date;
        to = end > windowEnd ? windowEnd : end;
        return 1;
    }
    default:
        return 0;
    }
}

void GetFreeIntervals(COleDateTime from, COleDateTime to, const CTimeIntervalList &covered,
                      CTimeIntervalList &output, const COleDateTime &windowStart, const COleDateTime &windowEnd)
{
    if (from < windowStart || from > windowEnd)
        from = windowStart;
    if (to > windowEnd || to < windowStart)
        to = windowEnd;
    if (from > to)
        std::swap(from, to);

    output.RemoveAll();
    if (covered.IsEmpty()) {
        output.AddTail(CTimeInterval(from, to));
        return;
    }

    // The walk ends once the period is used up, so a covered interval that
    // reaches past the period's end never yields a gap that ends before it starts.
    for (POSITION pos = covered.GetHeadPosition(); pos && from < to;) {
        const CTimeInterval &busy = covered.GetNext(pos);
        if (busy.from > from) {
            const COleDateTime &gapEnd = Earlier(to, busy.from);
            output.InsertSorted(CTimeInterval(from, gapEnd));
            if (to < busy.to) {
                from = to;
                break;
            }
            from = busy.to;
        } else if (from <= busy.to) {
            from = std::max(from, busy.to);
        }
    }
    if (from < to)
        output.InsertSorted(CTimeInterval(from, to));
}

int FindEnclosingInterval(const COleDateTime &from, const COleDateTime &to, const CTimeIntervalList &intervals)
{
    for (POSITION pos = intervals.GetHeadPosition(); pos;) {
        const CTimeInterval &interval = intervals.GetNext(pos);
        if (!(from < interval.from) && !(to > interval.to))
            return 0;
    }
    return 1;
}
