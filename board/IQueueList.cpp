#include "board/IQueueList.h"

#include "model/ValueConversions.h"

int IQueueList::FindRow(int hint, const CString &orno, int acln) const
{
    if (RowShows(hint, orno, acln))
        return hint;
    for (int row = 0; row < GetItemCount(); ++row) {
        if (RowShows(row, orno, acln))
            return row;
    }
    return -1;
}

bool IQueueList::RowShows(int row, const CString &orno, int acln) const
{
    return row >= 0 && row < GetItemCount() && GetItemText(row, kOrderNumberColumn) == orno
        && (acln == 0 || StringToInt(GetItemText(row, kActivityLineColumn)) == acln);
}
