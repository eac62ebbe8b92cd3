#pragma once

#include "platform/ado/CADORecordBinding.h"

// An object row (tscfg200.*), bound by the columns' positions in the table.
class CServiceObjectBinding : public CADORecordBinding
{
public:
    CServiceObjectBinding();

    CString ccfg;
    CString crob;
    int oseq = 0;
    CString dsca;
    CString column11;
    CString column18;
    CString column29;
    CString column43;
    CString column22;
    BindStatus ccfgStatus = BindStatus::Null;
    BindStatus crobStatus = BindStatus::Null;
    BindStatus oseqStatus = BindStatus::Null;
    BindStatus dscaStatus = BindStatus::Null;
    BindStatus column11Status = BindStatus::Null;
    BindStatus column18Status = BindStatus::Null;
    BindStatus column29Status = BindStatus::Null;
    BindStatus column43Status = BindStatus::Null;
    BindStatus column22Status = BindStatus::Null;
};
