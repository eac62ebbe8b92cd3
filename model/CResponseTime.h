#pragma once

#include "platform/afx/CString.h"

class CResponseTimeBinding;

// One response time; its code is the value of an activity's crtc.
class CResponseTime
{
public:
    // Defined beside its row binding (db/binding).
    void FromBinding(const CResponseTimeBinding &row);

    CString code;
    double column4 = 0.0;
    double column5 = 0.0;
    double column6 = 0.0;
};
