#include "db/binding/CServiceTypeBinding.h"

CServiceTypeBinding::CServiceTypeBinding()
{
    BindText(1, code, 3, codeStatus);
    BindText(2, description, 30, descriptionStatus);
    BindText(3, column3, 50, column3Status);
    BindText(4, column4, 6, column4Status);
    BindFlag(5, column5, column5Status);
}
