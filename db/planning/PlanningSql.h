#pragma once

#include "model/CUserSettings.h"
#include "platform/ado/CAdoRecordset.h"
#include "platform/afx/CString.h"

// Small pieces shared by the statements and row readers of the planning store.
namespace PlanningSql {

// Whether any of the seven order-status flags (vfro .. vclo) is set.
bool AnyOrderStatus(const CUserSettings &settings);

// The terms " <column> = 5 " ... of the set order-status flags, in the order 5, 10, 15, 20,
// 23, 35, 25, joined by " OR " (empty when none is set).
CString OrderStatusTerms(const CUserSettings &settings, const char *column);

// A value of the current row as text; NULL reads as empty text.
CString TextOrEmpty(const CAdoRecordset &rows, int index);
CString TextOrEmpty(const CAdoRecordset &rows, const char *name);
// A value of the current row as a date; NULL or empty text gives a null date.
COleDateTime DateOrNull(const CAdoRecordset &rows, int index);

// The first non-empty of the four names (object engineer first), untrimmed.
CString FirstNonEmpty(const CString &a, const CString &b, const CString &c, const CString &d);

} // namespace PlanningSql
