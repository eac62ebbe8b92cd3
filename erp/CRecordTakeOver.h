#pragma once

// Takes a record over from the record text that an ERP screen or read
// leaves behind. The text replaces what the board holds only when it is a
// whole record of the item asked for:
// - it is not empty or blank (a failed or untouched call leaves the blank
//   placeholder),
// - it has the record's full field count (order 22, activity 43, planned
//   activity 22): a text cut short or carrying a stray separator would
//   shift every later field,
// - for activities and planned activities, its keys are the keys asked
//   (an order text carries no order number),
// - its numbers are decimal numbers a double holds (a duration of "inf",
//   "nan", "1e999" or "0x10" would be written back as a value the database
//   refuses, or as another one).
// Otherwise there is no record, and one log line tells why.
//
// The record starts as a copy of the one asked for, so fields that the text
// does not carry (the order number, a plan's travel time, the board's own
// columns) keep their values.

#include "model/CServiceActivity.h"
#include "model/CServiceOrder.h"
#include "model/CSpcPlan.h"

#include <optional>

class CRecordTakeOver
{
public:
    static constexpr int OrderFieldCount = 22;
    static constexpr int ActivityFieldCount = 43;
    static constexpr int PlanFieldCount = 22;

    static std::optional<CServiceOrder> Order(const CString &text, const CServiceOrder &asked);
    static std::optional<CServiceActivity> Activity(const CString &text, const CServiceActivity &asked);
    // As Activity, for a reschedule that may answer with another assignment line of the
    // activity (a new line for the engineer it went to): the order and line must match.
    static std::optional<CServiceActivity> RescheduledActivity(const CString &text, const CServiceActivity &asked);
    static std::optional<CSpcPlan> Plan(const CString &text, const CSpcPlan &asked);

    // The fields of a text as the record parsers split it (0x01, and 0x02
    // unless fieldSeparatorOnly); 0 for an empty or blank text.
    static int CountFields(const CString &text, bool fieldSeparatorOnly);

    // The assignment line of an order's assignment list (records separated by
    // 0x01, fields by 0x02: assignment line, activity line, engineer, ...)
    // that gives the engineer the activity line; none when no record does.
    static std::optional<int> EngineerLine(const CString &assignments, int activityLine, const CString &engineer);
};
