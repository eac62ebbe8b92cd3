#include "db/binding/CAvailabilityTypeBinding.h"

#include "db/binding/BindingValues.h"
#include "model/CAvailabilityType.h"

CAvailabilityTypeBinding::CAvailabilityTypeBinding()
{
    BindText(1, code, 6, codeStatus);
    BindText(2, description, 30, descriptionStatus);
}

void CAvailabilityType::FromBinding(const CAvailabilityTypeBinding &row)
{
    code = BoundText(row.code, row.codeStatus);
    description = BoundText(row.description, row.descriptionStatus);
}
