#include "model/CSkill.h"

#include "db/binding/BindingValues.h"
#include "db/binding/CSkillBinding.h"

void CSkill::FromBinding(const CSkillBinding &row)
{
    code = BoundText(row.code, row.codeStatus);
    description = BoundText(row.description, row.descriptionStatus);
}
