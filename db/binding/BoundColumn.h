#pragma once

// One column of a row binding: the buffer that the recordset fills and the
// status it reports for it. The records' FromBinding operations read the
// buffer only when the status says the value is there (the rules of
// BindingValues.h).

#include "db/binding/BindingValues.h"
#include "platform/ado/CADORecordBinding.h"
#include "platform/afx/COleDateTime.h"

template<typename T>
struct BoundColumn
{
    T value{};
    BindStatus status = BindStatus::Null;

    bool IsOk() const { return status == BindStatus::Ok; }
};

// The value of an OK column, otherwise the type's empty value (empty text, 0).
template<typename T>
T OkValueOrEmpty(const BoundColumn<T> &column)
{
    return column.IsOk() ? column.value : T{};
}

// The text of an OK column without blanks at either end; empty otherwise.
inline CString TrimmedOkText(const BoundColumn<CString> &column)
{
    CString text = OkValueOrEmpty(column);
    text.Trim();
    return text;
}

// A date field takes the value of an OK column; any other status marks the
// field as "no date" and leaves its value as it was.
inline void TakeBoundDate(COleDateTime &field, const BoundColumn<COleDateTime> &column)
{
    TakeBoundDate(field, column.value, column.status);
}
