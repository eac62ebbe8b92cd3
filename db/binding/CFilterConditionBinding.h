#pragma once

#include "platform/ado/CADORecordBinding.h"

// A row of "SELECT seqn,cfld,oper,valu FROM FilterConditions ...".
class CFilterConditionBinding : public CADORecordBinding
{
public:
    CFilterConditionBinding();

    int seqn = 0;
    int cfld = 0;
    int oper = 0;
    CString valu;
    BindStatus seqnStatus = BindStatus::Null;
    BindStatus cfldStatus = BindStatus::Null;
    BindStatus operStatus = BindStatus::Null;
    BindStatus valuStatus = BindStatus::Null;
};
