#pragma once

#include "platform/afx/CString.h"

class CSkillBinding;

class CSkill
{
public:
    void FromBinding(const CSkillBinding &row);

    CString code;
    CString description;
};
