#include "queue/filters/FilterRemoval.h"

CFilterRemoval DecideFilterRemoval(int gridRows, bool onlyRowEmpty, int chosen, int activeIndex)
{
    CFilterRemoval result;
    result.activeIndex = activeIndex;
    if (chosen < 0)
        return result;
    if (gridRows == 1 && onlyRowEmpty) {
        result.messageId = IDS_NO_MORE_FILTERS;
        return result;
    }
    if (chosen == activeIndex) {
        result.messageId = IDS_FILTER_IN_USE;
        return result;
    }
    result.remove = true;
    if (gridRows == 1)
        result.activeIndex = -1;
    else if (activeIndex > chosen)
        result.activeIndex = activeIndex - 1;
    return result;
}
