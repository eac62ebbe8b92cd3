#include "db/binding/CSkillBinding.h"

#include "db/binding/BindingValues.h"
#include "model/CSkill.h"

CSkillBinding::CSkillBinding()
{
    BindText(1, code, 4, codeStatus);
    BindText(2, description, 30, descriptionStatus);
}

void CSkill::FromBinding(const CSkillBinding &row)
{
    code = BoundText(row.code, row.codeStatus);
    description = BoundText(row.description, row.descriptionStatus);
}
