#include "model/CServiceObject.h"

#include "db/binding/BindingValues.h"
#include "db/binding/CServiceObjectBinding.h"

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
