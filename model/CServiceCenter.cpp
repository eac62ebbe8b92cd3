#include "model/CServiceCenter.h"

#include "model/BindingValues.h"
#include "model/CServiceCenterBinding.h"

void CServiceCenter::FromBinding(const CServiceCenterBinding &row)
{
    cwoc = BoundText(row.cwoc, row.cwocStatus);
    dsca = BoundText(row.dsca, row.dscaStatus);
    wctp = BoundInt(row.wctp, row.wctpStatus);
    cmwc = row.cmwcStatus == BindStatus::Ok ? row.cmwc : CString(" ");
}
