#pragma once

#include "platform/afx/COleDateTime.h"
#include "platform/afx/CString.h"

class CCalendarLineBinding;

// One line of an engineer's calendar (tcccp030).
class CCalendarLine
{
public:
    // Hours that are not read become "0 hrs"; a date that is not read gets the
    // status null.
    // Defined beside its row binding (db/binding).
    void FromBinding(const CCalendarLineBinding &row);

    CString ccal; // calendar code
    CString ract; // availability type
    COleDateTime ustm; // start of the line
    COleDateTime uftm; // end of the line
    CString ahrs; // hours of the line, as text
};
