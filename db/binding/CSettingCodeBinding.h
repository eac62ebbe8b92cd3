#pragma once

#include "platform/ado/CADORecordBinding.h"

// The one column seco of the list of user-settings codes.
class CSettingCodeBinding : public CADORecordBinding
{
public:
    CSettingCodeBinding();

    CString seco;
    BindStatus secoStatus = BindStatus::Null;
};
