#pragma once

#include "platform/afx/CString.h"

class CAvailabilityTypeBinding;

class CAvailabilityType
{
public:
    void FromBinding(const CAvailabilityTypeBinding &row);

    CString code;
    CString description;
};
