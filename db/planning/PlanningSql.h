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

// How a queue statement spells its start window: the word that joins the second term, the
// word of its OR and the gap before that OR. The statements differ only in these spellings,
// which their exact texts keep.
struct QueueWindowSpelling
{
    const char *andWord;
    const char *orWord;
    const char *secondGap;
};

// The start window of an unassigned queue: an item passes without a start, or with one that
// meets lower (when hasFrom) and upper (when hasTo); empty when neither side is set.
CString QueueStartWindow(const char *column, const CString &lower, const CString &upper, bool hasFrom, bool hasTo,
                         const QueueWindowSpelling &spelling);

// A start window with both sides optional: " AND ", then lower (when hasFrom), then upper
// (when hasTo) after the statement's own glue, bothGlue after lower or toOnlyGlue alone;
// empty when neither side is set.
CString StartWindow(const CString &lower, const CString &upper, bool hasFrom, bool hasTo, const char *bothGlue,
                    const char *toOnlyGlue);

// A value of the current row as text; NULL reads as empty text.
CString TextOrEmpty(const CAdoRecordset &rows, int index);
CString TextOrEmpty(const CAdoRecordset &rows, const char *name);
// A value of the current row as a date; NULL or empty text gives a null date.
COleDateTime DateOrNull(const CAdoRecordset &rows, int index);

// The first non-empty of the four names (object engineer first), untrimmed.
CString FirstNonEmpty(const CString &a, const CString &b, const CString &c, const CString &d);

} // namespace PlanningSql
