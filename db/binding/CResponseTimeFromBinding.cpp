#include "model/CResponseTime.h"

#include "db/binding/BindingValues.h"
#include "db/binding/CResponseTimeBinding.h"

void CResponseTime::FromBinding(const CResponseTimeBinding &row)
{
    code = BoundText(row.code, row.codeStatus);
    column4 = BoundDouble(row.column4, row.column4Status);
    column5 = BoundDouble(row.column5, row.column5Status);
    column6 = BoundDouble(row.column6, row.column6Status);
}
