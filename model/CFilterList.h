#pragma once

#include "model/CFilter.h"
#include "model/CRecordList.h"

// The saved filters of the current settings code and view, in the order of
// their keys; a filter's 0-based position is its filter index.
class CFilterList : public CRecordList<CFilter>
{
public:
    void Add(CFilter filter) { AddTail(filter); }
    // Copies the filter at the zero-based index: 1, or 0 when the index is out
    // of range (output unchanged).
    int GetAt(int index, CFilter &output) const
    {
        const POSITION pos = FindIndex(index);
        if (!pos)
            return 0;
        output = CRecordList<CFilter>::GetAt(pos);
        return 1;
    }
    using CRecordList<CFilter>::GetAt;
};
