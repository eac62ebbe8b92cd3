#include "model/CServiceEmployee.h"

#include "db/binding/BindingValues.h"
#include "db/binding/CServiceEmployeeBinding.h"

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
