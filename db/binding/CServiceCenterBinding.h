#pragma once

#include "platform/ado/CADORecordBinding.h"

// The columns cwoc, dsca, wctp, cmwc of the service centres (tsmdm100).
class CServiceCenterBinding : public CADORecordBinding
{
public:
    CServiceCenterBinding();

    CString cwoc;
    CString dsca;
    int wctp = 0;
    CString cmwc;
    BindStatus cwocStatus = BindStatus::Null;
    BindStatus dscaStatus = BindStatus::Null;
    BindStatus wctpStatus = BindStatus::Null;
    BindStatus cmwcStatus = BindStatus::Null;
};
