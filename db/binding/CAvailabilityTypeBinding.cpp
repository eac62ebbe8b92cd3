#include "db/binding/CAvailabilityTypeBinding.h"

CAvailabilityTypeBinding::CAvailabilityTypeBinding()
{
    BindText(1, code, 6, codeStatus);
    BindText(2, description, 30, descriptionStatus);
}
