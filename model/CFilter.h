#pragma once

#include "platform/afx/CString.h"

class CFilterBinding;

// One saved filter of the unassigned queue (a row of Filters).
class CFilter
{
public:
    // cflt from the row (0 when NULL), fltr as read; reserved is left alone.
    // Defined beside its row binding (db/binding).
    void FromBinding(const CFilterBinding &row);

    int reserved = 0; // carried along in copies; the filter storage does not use it
    int cflt = 0;     // the filter's key
    CString fltr;     // the filter's name
};
