#include "db/binding/CServiceObjectBinding.h"

#include "db/binding/BindingValues.h"
#include "model/CServiceObject.h"

CServiceObjectBinding::CServiceObjectBinding()
{
    BindText(1, ccfg, 8, ccfgStatus);
    BindText(2, crob, 50, crobStatus);
    BindInt(3, oseq, oseqStatus);
    BindText(4, dsca, 30, dscaStatus);
    BindText(11, column11, 6, column11Status);
    BindText(18, column18, 3, column18Status);
    BindText(29, column29, 25, column29Status);
    BindText(43, column43, 9, column43Status);
    BindText(22, column22, 9, column22Status);
}

void CServiceObject::FromBinding(const CServiceObjectBinding &row)
{
    ccfg = BoundText(row.ccfg, row.ccfgStatus);
    crob = BoundText(row.crob, row.crobStatus);
    oseq = BoundInt(row.oseq, row.oseqStatus);
    dsca = BoundText(row.dsca, row.dscaStatus);
    column11 = BoundText(row.column11, row.column11Status);
    column18 = BoundText(row.column18, row.column18Status);
    column29 = BoundText(row.column29, row.column29Status);
    column43 = BoundText(row.column43, row.column43Status);
    column22 = BoundText(row.column22, row.column22Status);
}
