#include "db/binding/CServiceTypeBinding.h"

#include "db/binding/BindingValues.h"
#include "model/CServiceType.h"

CServiceTypeBinding::CServiceTypeBinding()
{
    BindText(1, code, 3, codeStatus);
    BindText(2, description, 30, descriptionStatus);
    BindText(3, column3, 50, column3Status);
    BindText(4, column4, 6, column4Status);
    BindFlag(5, column5, column5Status);
}

void CServiceType::FromBinding(const CServiceTypeBinding &row)
{
    code = BoundText(row.code, row.codeStatus);
    description = BoundText(row.description, row.descriptionStatus);
    column3 = BoundText(row.column3, row.column3Status);
    column4 = BoundText(row.column4, row.column4Status);
    column5 = BoundFlag(row.column5, row.column5Status);
}
