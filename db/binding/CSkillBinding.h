#pragma once

#include "platform/ado/CADORecordBinding.h"

// A row of the skills (tsmdm130): code and description.
class CSkillBinding : public CADORecordBinding
{
public:
    CSkillBinding();

    CString code;
    CString description;
    BindStatus codeStatus = BindStatus::Null;
    BindStatus descriptionStatus = BindStatus::Null;
};
