#pragma once

// How a record's FromBinding takes one bound column: the value when the
// column's status is Ok, otherwise the field's empty value (empty text, 0, or a
// date whose status becomes null while its value is kept). A text that did not
// fit its buffer therefore reads as empty, not as a cut text.

#include "platform/ado/CADORecordBinding.h"
#include "platform/afx/COleDateTime.h"
#include "platform/afx/CString.h"

inline CString BoundText(const CString &value, BindStatus status)
{
    return status == BindStatus::Ok ? value : CString();
}

inline int BoundInt(int value, BindStatus status)
{
    return status == BindStatus::Ok ? value : 0;
}

inline double BoundDouble(double value, BindStatus status)
{
    return status == BindStatus::Ok ? value : 0.0;
}

inline unsigned char BoundFlag(unsigned char value, BindStatus status)
{
    return status == BindStatus::Ok ? value : 0;
}

inline void TakeBoundDate(COleDateTime &field, const COleDateTime &value, BindStatus status)
{
    if (status == BindStatus::Ok)
        field = value;
    else
        field.SetStatus(COleDateTime::null);
}
