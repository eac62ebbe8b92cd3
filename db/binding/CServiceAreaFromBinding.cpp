#include "model/CServiceArea.h"

#include "db/binding/BindingValues.h"
#include "db/binding/CServiceAreaBinding.h"

void CServiceArea::FromBinding(const CServiceAreaBinding &row)
{
    csar = BoundText(row.csar, row.csarStatus);
    dsca = BoundText(row.dsca, row.dscaStatus);
    artp = BoundInt(row.artp, row.artpStatus);
    cmsa = BoundText(row.cmsa, row.cmsaStatus);
    cwoc = BoundText(row.cwoc, row.cwocStatus);
}
