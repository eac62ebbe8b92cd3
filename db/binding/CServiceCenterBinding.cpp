#include "db/binding/CServiceCenterBinding.h"

CServiceCenterBinding::CServiceCenterBinding()
{
    BindText(1, cwoc, 6, cwocStatus);
    BindText(2, dsca, 30, dscaStatus);
    BindInt(3, wctp, wctpStatus);
    BindText(4, cmwc, 6, cmwcStatus);
}
