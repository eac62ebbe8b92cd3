#pragma once

#include "platform/ado/CADORecordBinding.h"

// A row of the priority time scales (tsclm024).
class CPriorityTimeScaleBinding : public CADORecordBinding
{
public:
    CPriorityTimeScaleBinding();

    double threshold = 0.0;
    CString description;
    BindStatus thresholdStatus = BindStatus::Null;
    BindStatus descriptionStatus = BindStatus::Null;
};
