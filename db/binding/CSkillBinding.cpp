#include "db/binding/CSkillBinding.h"

CSkillBinding::CSkillBinding()
{
    BindText(1, code, 4, codeStatus);
    BindText(2, description, 30, descriptionStatus);
}
