#include "model/CIntList.h"

void CIntList::RemoveInt(int value)
{
    if (const POSITION pos = FindPositionIf([value](int element) { return element == value; }))
        RemoveAt(pos);
}

bool CIntList::Contains(int value)
{
    int probe = 0;
    return FindWithCursor(probe, [value](int element) { return element == value; }) != 0;
}

void CIntList::DecrementAbove(int value)
{
    for (POSITION pos = GetHeadPosition(); pos;) {
        int &element = GetNext(pos);
        if (element > value)
            --element;
    }
}
