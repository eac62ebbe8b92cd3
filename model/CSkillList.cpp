#include "model/CSkillList.h"

#include "model/CodeLookup.h"

int CSkillList::FindSkill(CSkill &probe)
{
    const CString wanted = WithoutTrailingBlanks(probe.code);
    if (!FindWithCursor(probe, [&](const CSkill &skill) { return WithoutTrailingBlanks(skill.code) == wanted; }))
        return 0;
    probe.code = wanted;
    return 1;
}
