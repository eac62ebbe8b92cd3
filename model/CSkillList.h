#pragma once

#include "model/CRecordList.h"
#include "model/CSkill.h"

class CSkillList : public CRecordList<CSkill>
{
public:
    void AddSkill(const CSkill &skill) { AddTail(skill); }
    // Compares codes without trailing blanks; the found skill comes back with its
    // code trimmed the same way. 1 when found, else 0 (probe unchanged).
    int FindSkill(CSkill &probe);
};
