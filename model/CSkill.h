#pragma once

#include "platform/afx/CString.h"

class CSkillBinding;

class CSkill
{
public:
    // Defined beside its row binding (db/binding).
    void FromBinding(const CSkillBinding &row);

    CString code;
    CString description;
};
