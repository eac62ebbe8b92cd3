#include "model/CSkill.h"

#include "model/BindingValues.h"
#include "model/CSkillBinding.h"

void CSkill::FromBinding(const CSkillBinding &row)
{
    code = BoundText(row.code, row.codeStatus);
    description = BoundText(row.description, row.descriptionStatus);
}
