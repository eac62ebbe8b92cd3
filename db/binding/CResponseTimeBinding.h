#pragma once

#include "platform/ado/CADORecordBinding.h"

// A row of the response times (tsclm020).
class CResponseTimeBinding : public CADORecordBinding
{
public:
    CResponseTimeBinding();

    CString code;
    CString column2;
    CString column3;
    double column4 = 0.0;
    double column5 = 0.0;
    double column6 = 0.0;
    BindStatus codeStatus = BindStatus::Null;
    BindStatus column2Status = BindStatus::Null;
    BindStatus column3Status = BindStatus::Null;
    BindStatus column4Status = BindStatus::Null;
    BindStatus column5Status = BindStatus::Null;
    BindStatus column6Status = BindStatus::Null;
};
