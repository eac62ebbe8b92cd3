#pragma once

#include "platform/ado/CADORecordBinding.h"

// The columns csar, dsca, artp, cmsa, cwoc of the service areas (tsmdm105).
class CServiceAreaBinding : public CADORecordBinding
{
public:
    CServiceAreaBinding();

    CString csar;
    CString dsca;
    int artp = 0;
    CString cmsa;
    CString cwoc;
    BindStatus csarStatus = BindStatus::Null;
    BindStatus dscaStatus = BindStatus::Null;
    BindStatus artpStatus = BindStatus::Null;
    BindStatus cmsaStatus = BindStatus::Null;
    BindStatus cwocStatus = BindStatus::Null;
};
