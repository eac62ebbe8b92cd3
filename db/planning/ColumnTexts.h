#pragma once

#include "platform/afx/CString.h"

#include <functional>

// The texts that a writer puts into its statement, cut to their columns' character limits
// (the engines differ with an over-long text: one rejects it, one cuts it silently, one
// stores it whole). Key values are never cut: a cut key would name another row.
namespace ColumnTexts {

// One text column of a record: its qualified name, its limit in characters and the
// record field that fills it.
template<typename Record>
struct Column
{
    const char *name;
    int limit;
    CString Record::*field;
};

using Report = std::function<void(const CString &message)>;

// Cuts text to limit characters (never inside a character); a cut is reported as
// "<column> cut from <n> to <limit> characters".
void Fit(CString &text, const char *column, int limit, const Report &report);

// Fit for every listed column of the record.
template<typename Record, std::size_t N>
void FitAll(Record &record, const Column<Record> (&columns)[N], const Report &report)
{
    for (const Column<Record> &column : columns)
        Fit(record.*column.field, column.name, column.limit, report);
}

} // namespace ColumnTexts
