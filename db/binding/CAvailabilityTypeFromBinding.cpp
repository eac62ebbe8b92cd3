#include "model/CAvailabilityType.h"

#include "db/binding/BindingValues.h"
#include "db/binding/CAvailabilityTypeBinding.h"

void CAvailabilityType::FromBinding(const CAvailabilityTypeBinding &row)
{
    code = BoundText(row.code, row.codeStatus);
    description = BoundText(row.description, row.descriptionStatus);
}
