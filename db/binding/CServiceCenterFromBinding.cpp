#include "model/CServiceCenter.h"

#include "db/binding/BindingValues.h"
#include "db/binding/CServiceCenterBinding.h"

void CServiceCenter::FromBinding(const CServiceCenterBinding &row)
{
    cwoc = BoundText(row.cwoc, row.cwocStatus);
    dsca = BoundText(row.dsca, row.dscaStatus);
    wctp = BoundInt(row.wctp, row.wctpStatus);
    cmwc = row.cmwcStatus == BindStatus::Ok ? row.cmwc : CString(" ");
}
