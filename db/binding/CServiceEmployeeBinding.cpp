#include "db/binding/CServiceEmployeeBinding.h"

#include "db/binding/BindingValues.h"
#include "model/CServiceEmployee.h"

CServiceEmployeeBinding::CServiceEmployeeBinding()
{
    BindText(1, emno, 6, emnoStatus);
    BindText(2, dsca, 35, dscaStatus);
    BindText(3, cwoc, 6, cwocStatus);
    BindText(4, csar, 3, csarStatus);
    BindText(8, column8, 6, column8Status);
    BindDouble(7, column7, column7Status);
    BindText(9, ccal, 9, ccalStatus);
    BindText(10, column10, 9, column10Status);
}

void CServiceEmployee::FromBinding(const CServiceEmployeeBinding &row)
{
    emno = BoundText(row.emno, row.emnoStatus);
    dsca = BoundText(row.dsca, row.dscaStatus);
    cwoc = BoundText(row.cwoc, row.cwocStatus);
    csar = BoundText(row.csar, row.csarStatus);
    column8 = BoundText(row.column8, row.column8Status);
    column7 = BoundDouble(row.column7, row.column7Status);
    ccal = BoundText(row.ccal, row.ccalStatus);
    column10 = BoundText(row.column10, row.column10Status);
}
