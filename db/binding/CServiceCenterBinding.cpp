#include "db/binding/CServiceCenterBinding.h"

#include "db/binding/BindingValues.h"
#include "model/CServiceCenter.h"

CServiceCenterBinding::CServiceCenterBinding()
{
    BindText(1, cwoc, 6, cwocStatus);
    BindText(2, dsca, 30, dscaStatus);
    BindInt(3, wctp, wctpStatus);
    BindText(4, cmwc, 6, cmwcStatus);
}

void CServiceCenter::FromBinding(const CServiceCenterBinding &row)
{
    cwoc = BoundText(row.cwoc, row.cwocStatus);
    dsca = BoundText(row.dsca, row.dscaStatus);
    wctp = BoundInt(row.wctp, row.wctpStatus);
    cmwc = row.cmwcStatus == BindStatus::Ok ? row.cmwc : CString(" ");
}
