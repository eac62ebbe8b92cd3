#pragma once

#include "platform/ado/CADORecordBinding.h"

// A configuration row (tscfg220.*), bound by the columns' positions in the table.
class CConfigurationBinding : public CADORecordBinding
{
public:
    CConfigurationBinding();

    CString ccfg;
    CString dsca;
    CString column14;
    CString column6;
    CString column7;
    CString column9;
    CString column10;
    CString column11;
    CString column18;
    double column19 = 0.0;
    double column20 = 0.0;
    CString column27;
    CString column16;
    BindStatus ccfgStatus = BindStatus::Null;
    BindStatus dscaStatus = BindStatus::Null;
    BindStatus column14Status = BindStatus::Null;
    BindStatus column6Status = BindStatus::Null;
    BindStatus column7Status = BindStatus::Null;
    BindStatus column9Status = BindStatus::Null;
    BindStatus column10Status = BindStatus::Null;
    BindStatus column11Status = BindStatus::Null;
    BindStatus column18Status = BindStatus::Null;
    BindStatus column19Status = BindStatus::Null;
    BindStatus column20Status = BindStatus::Null;
    BindStatus column27Status = BindStatus::Null;
    BindStatus column16Status = BindStatus::Null;
};
