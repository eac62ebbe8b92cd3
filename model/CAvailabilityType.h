#pragma once

#include "platform/afx/CString.h"

class CAvailabilityTypeBinding;

class CAvailabilityType
{
public:
    // Defined beside its row binding (db/binding).
    void FromBinding(const CAvailabilityTypeBinding &row);

    CString code;
    CString description;
};
