#include "model/CServiceType.h"

#include "db/binding/BindingValues.h"
#include "db/binding/CServiceTypeBinding.h"

void CServiceType::FromBinding(const CServiceTypeBinding &row)
{
    code = BoundText(row.code, row.codeStatus);
    description = BoundText(row.description, row.descriptionStatus);
    column3 = BoundText(row.column3, row.column3Status);
    column4 = BoundText(row.column4, row.column4Status);
    column5 = BoundFlag(row.column5, row.column5Status);
}
