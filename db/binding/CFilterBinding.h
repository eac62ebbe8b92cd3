#pragma once

#include "platform/ado/CADORecordBinding.h"

// A row of "SELECT cflt,fltr FROM Filters ...".
class CFilterBinding : public CADORecordBinding
{
public:
    CFilterBinding();

    int cflt = 0;
    CString fltr;
    BindStatus cfltStatus = BindStatus::Null;
    BindStatus fltrStatus = BindStatus::Null;
};
