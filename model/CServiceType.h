#pragma once

#include "platform/afx/CString.h"

class CServiceTypeBinding;

// One service type; its code is the value of an activity's cstp.
class CServiceType
{
public:
    // Defined beside its row binding (db/binding).
    void FromBinding(const CServiceTypeBinding &row);

    CString code;
    CString description;
    CString column3;
    CString column4;
    unsigned char column5 = 0;
};
