#include "db/binding/CResponseTimeBinding.h"

#include "db/binding/BindingValues.h"
#include "model/CResponseTime.h"

CResponseTimeBinding::CResponseTimeBinding()
{
    BindText(1, code, 3, codeStatus);
    BindText(2, column2, 30, column2Status);
    BindText(3, column3, 9, column3Status);
    BindDouble(4, column4, column4Status);
    BindDouble(5, column5, column5Status);
    BindDouble(6, column6, column6Status);
}

void CResponseTime::FromBinding(const CResponseTimeBinding &row)
{
    code = BoundText(row.code, row.codeStatus);
    column4 = BoundDouble(row.column4, row.column4Status);
    column5 = BoundDouble(row.column5, row.column5Status);
    column6 = BoundDouble(row.column6, row.column6Status);
}
