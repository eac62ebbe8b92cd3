#pragma once

#include "platform/afx/CString.h"

// The key of one assignment line as the ERP's engineer-details function
// returns it.
class CAssignmentLine
{
public:
    // Record text: order number, assignment line, engineer, activity line (the
    // engineer comes before the activity line). Blanks at both ends are ignored;
    // an empty text leaves the record unchanged.
    CAssignmentLine &FromString(CString text);

    CString orno; // order number
    int asln = 0; // assignment line
    int acln = 0; // activity line
    CString emno; // engineer
};
