#include "model/TodayGridSnap.h"

namespace TodayGridSnap {

COleDateTime Snap(const COleDateTime &time, int timescaleMode, int grid, int snapMinutes, Seconds seconds)
{
    if (timescaleMode != TodayTimescale || grid <= 0 || time.GetStatus() != COleDateTime::valid)
        return time;
    const int interval = snapMinutes > 0 ? snapMinutes : 1;
    const int minute = time.GetMinute();
    const int snapped = minute <= interval ? 0 : minute - minute % interval;
    return COleDateTime(time.GetYear(), time.GetMonth(), time.GetDay(), time.GetHour(), snapped,
                        seconds == Seconds::Keep ? time.GetSecond() : 0);
}

} // namespace TodayGridSnap
