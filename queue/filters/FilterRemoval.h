#pragma once

// The rules of deleting a saved filter from the filter list, and what becomes of the
// active filter index (the position of the applied filter in the list, -1 for none).

#include "res/Resource.h"

struct CFilterRemoval
{
    bool remove = false;        // delete the chosen filter
    unsigned int messageId = 0; // refusal to show instead, or 0
    int activeIndex = -1;       // the active index afterwards
};

// gridRows: rows of the list's grid; onlyRowEmpty: its single row holds no name (every
// filter already deleted); chosen: the selected row, -1 for none (nothing happens).
CFilterRemoval DecideFilterRemoval(int gridRows, bool onlyRowEmpty, int chosen, int activeIndex);
