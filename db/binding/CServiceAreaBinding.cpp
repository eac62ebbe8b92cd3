#include "db/binding/CServiceAreaBinding.h"

#include "db/binding/BindingValues.h"
#include "model/CServiceArea.h"

CServiceAreaBinding::CServiceAreaBinding()
{
    BindText(1, csar, 3, csarStatus);
    BindText(2, dsca, 30, dscaStatus);
    BindInt(3, artp, artpStatus);
    BindText(4, cmsa, 3, cmsaStatus);
    BindText(5, cwoc, 6, cwocStatus);
}

void CServiceArea::FromBinding(const CServiceAreaBinding &row)
{
    csar = BoundText(row.csar, row.csarStatus);
    dsca = BoundText(row.dsca, row.dscaStatus);
    artp = BoundInt(row.artp, row.artpStatus);
    cmsa = BoundText(row.cmsa, row.cmsaStatus);
    cwoc = BoundText(row.cwoc, row.cwocStatus);
}
