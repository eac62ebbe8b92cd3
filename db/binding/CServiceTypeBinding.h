#pragma once

#include "platform/ado/CADORecordBinding.h"

// A row of the service types (tsmdm030), bound by column position.
class CServiceTypeBinding : public CADORecordBinding
{
public:
    CServiceTypeBinding();

    CString code;
    CString description;
    CString column3;
    CString column4;
    unsigned char column5 = 0;
    BindStatus codeStatus = BindStatus::Null;
    BindStatus descriptionStatus = BindStatus::Null;
    BindStatus column3Status = BindStatus::Null;
    BindStatus column4Status = BindStatus::Null;
    BindStatus column5Status = BindStatus::Null;
};
