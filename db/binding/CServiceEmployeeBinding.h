#pragma once

#include "platform/ado/CADORecordBinding.h"

// The first ten columns of an engineer row (tsmdm140.*); a column the loader
// appends after them for its own conditions is not bound.
class CServiceEmployeeBinding : public CADORecordBinding
{
public:
    CServiceEmployeeBinding();

    CString emno;
    CString dsca;
    CString cwoc;
    CString csar;
    CString column8;
    double column7 = 0.0;
    CString ccal;
    CString column10;
    BindStatus emnoStatus = BindStatus::Null;
    BindStatus dscaStatus = BindStatus::Null;
    BindStatus cwocStatus = BindStatus::Null;
    BindStatus csarStatus = BindStatus::Null;
    BindStatus column8Status = BindStatus::Null;
    BindStatus column7Status = BindStatus::Null;
    BindStatus ccalStatus = BindStatus::Null;
    BindStatus column10Status = BindStatus::Null;
};
