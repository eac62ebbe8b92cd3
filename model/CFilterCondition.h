#pragma once

#include "platform/afx/CString.h"

class CFilterConditionBinding;

// One condition of a saved filter (a row of FilterConditions).
class CFilterCondition
{
public:
    // All four columns as read.
    // Defined beside its row binding (db/binding).
    void FromBinding(const CFilterConditionBinding &row);

    int seqn = 0; // 1-based row of the condition in the editor's grid
    int cfld = 0; // attribute index
    int oper = 0; // operator code
    CString valu; // the value to compare with, at most 30 characters
};
