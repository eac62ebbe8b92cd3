#pragma once

#include "platform/ado/CADORecordBinding.h"

// A row of the availability types (tcccp001): code and description.
class CAvailabilityTypeBinding : public CADORecordBinding
{
public:
    CAvailabilityTypeBinding();

    CString code;
    CString description;
    BindStatus codeStatus = BindStatus::Null;
    BindStatus descriptionStatus = BindStatus::Null;
};
