#include "db/binding/CServiceEmployeeBinding.h"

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
