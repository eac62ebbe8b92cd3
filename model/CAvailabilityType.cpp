#include "model/CAvailabilityType.h"

#include "model/BindingValues.h"
#include "model/CAvailabilityTypeBinding.h"

void CAvailabilityType::FromBinding(const CAvailabilityTypeBinding &row)
{
    code = BoundText(row.code, row.codeStatus);
    description = BoundText(row.description, row.descriptionStatus);
}
