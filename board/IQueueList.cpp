#include "board/IQueueList.h"

#include "model/ValueConversions.h"

int IQueueList::FindRow(int hint, const CString &orno, int acln) const
{
    auto shows = [&](int row) {
        return GetItemText(row, kOrderNumberColumn) == orno
            && (acln == 0 || StringToInt(GetItemText(row, kActivityLineColumn)) == acln);
    };
    if (hint >= 0 && hint < GetItemCount() && shows(hint))
        return hint;
    for (int row = 0; row < GetItemCount(); ++row) {
        if (shows(row))
            return row;
    }
    return -1;
}
