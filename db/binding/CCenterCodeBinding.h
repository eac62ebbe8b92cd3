#pragma once

#include "platform/ado/CADORecordBinding.h"

// The one column cwoc of the query of the service centres of an order's engineers.
class CCenterCodeBinding : public CADORecordBinding
{
public:
    CCenterCodeBinding();

    CString cwoc;
    BindStatus cwocStatus = BindStatus::Null;
};
