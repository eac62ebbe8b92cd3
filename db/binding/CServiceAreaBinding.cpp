#include "db/binding/CServiceAreaBinding.h"

CServiceAreaBinding::CServiceAreaBinding()
{
    BindText(1, csar, 3, csarStatus);
    BindText(2, dsca, 30, dscaStatus);
    BindInt(3, artp, artpStatus);
    BindText(4, cmsa, 3, cmsaStatus);
    BindText(5, cwoc, 6, cwocStatus);
}
