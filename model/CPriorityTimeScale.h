#pragma once

#include "platform/afx/CString.h"

class CPriorityTimeScaleBinding;

// A threshold in hours and the text that names it.
class CPriorityTimeScale
{
public:
    // Defined beside its row binding (db/binding).
    void FromBinding(const CPriorityTimeScaleBinding &row);

    double threshold = 0.0;
    CString description;
};
