#pragma once

#include "platform/afx/CString.h"

// The colour of a key in a settings colour map (entries of 0x01, key, 0x02 and a decimal
// colour, closed by 0x01): the first entry whose key begins with the given key answers;
// -1 when there is none.
int LookupColourMap(const CString &map, const CString &key);
