#pragma once

// Test helper: fills every column of a row binding with a value derived from
// its ordinal, the way the recordset fills it, so that a test can tell which
// column ended up in which record field.

#include "platform/ado/CADORecordBinding.h"
#include "platform/afx/COleDateTime.h"
#include "platform/afx/CString.h"

#include <set>
#include <stdexcept>

namespace bindingfill {

inline CString TextOf(int ordinal)
{
    return CString::Formatted("%d", ordinal);
}
inline double DoubleOf(int ordinal)
{
    return ordinal + 0.25;
}
inline unsigned char FlagOf(int ordinal)
{
    return ordinal % 2 ? 0xFF : 0;
}
// Noon of the ordinal-th day of 2001.
inline COleDateTime DateOf(int ordinal)
{
    return COleDateTime(2001, 1, 1, 12, 0, 0) + COleDateTimeSpan(ordinal - 1, 0, 0, 0);
}

inline void FillByOrdinal(const CADORecordBinding &binding)
{
    for (const BindingEntry &entry : binding.Entries()) {
        switch (entry.type) {
        case BindType::Text: entry.SetText(TextOf(entry.ordinal).View()); break;
        case BindType::Int: entry.SetInt(entry.ordinal); break;
        case BindType::Double: entry.SetDouble(DoubleOf(entry.ordinal)); break;
        case BindType::Flag: entry.SetInt(entry.ordinal % 2); break;
        case BindType::Date: entry.SetDate(DateOf(entry.ordinal)); break;
        }
    }
}

inline void SetAllNull(const CADORecordBinding &binding)
{
    for (const BindingEntry &entry : binding.Entries())
        entry.SetNull();
}

// The binding entry of a column, by its ordinal.
inline const BindingEntry &Column(const CADORecordBinding &binding, int ordinal)
{
    for (const BindingEntry &entry : binding.Entries()) {
        if (entry.ordinal == ordinal)
            return entry;
    }
    throw std::out_of_range("column not bound");
}

inline std::set<int> Ordinals(const CADORecordBinding &binding)
{
    std::set<int> ordinals;
    for (const BindingEntry &entry : binding.Entries())
        ordinals.insert(entry.ordinal);
    return ordinals;
}

} // namespace bindingfill
