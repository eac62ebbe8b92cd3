#pragma once

// One details session of the ERP client and the take-over of what the planner changed
// there: the screen is opened for an item, the record text it leaves behind is taken
// over only when it is a whole record of the item asked for, that record is written to
// the planning tables (with its audit row where the table has one) and what hangs on the
// order is read back from the ERP.
//
// Nothing is written when the session failed (-20), ran out of time (-10) or left no
// whole record of the keys asked: an older copy of the item would otherwise overwrite
// what the ERP or another planner stored, and its audit row would spread it to every
// board. Nothing is read back either then; Get Latest Data brings whatever the session
// changed. The caller changes its lists, bars and rows only when a record comes back.
//
// A write the planning tables refuse leaves the ERP's own change standing: the record that
// comes back is then the one the tables hold, as a fresh load shows it, so the screen
// never shows the refused copy as stored; nothing is read back, and the planner hears of
// it with the action's not-stored notice.

#include "model/CServiceActivity.h"
#include "model/CServiceOrder.h"
#include "model/CSpcPlan.h"
#include "platform/afx/CString.h"

#include <optional>

class CPlandoraDoc;

template <class Record>
struct CDetailsOutcome
{
    // The return value of the ERP screen as the session handed it back.
    CString result;
    // The record to show: the one taken over and written, or after a refused write the
    // one the planning tables hold; none when the session left no record.
    std::optional<Record> record;

    // The call reached the ERP and was answered (not -20, not -10).
    bool WasAnswered() const { return result != "-20" && result != "-10"; }
};

class CDetailsTakeOver
{
public:
    explicit CDetailsTakeOver(CPlandoraDoc &doc) : m_doc(doc) {}

    // show.order.details: the order (tssoc200 and its audit row), then its activities,
    // assignment lines and engineer lines read back from the ERP.
    CDetailsOutcome<CServiceOrder> OrderDetails(const CServiceOrder &order);
    // show.GSRP for an order, taken over like the order details. An empty order number
    // runs the planning run for no order: the call is made, nothing is written or read.
    CDetailsOutcome<CServiceOrder> GlobalSrp(const CServiceOrder &order);
    // show.activity.details: the activity (tssoc210, its audit row and the times of its
    // assignment lines), then its order refreshed from the ERP.
    CDetailsOutcome<CServiceActivity> ActivityDetails(const CServiceActivity &activity);
    // show.planned.activity.details: the planned activity (tsspc200, no audit row).
    CDetailsOutcome<CSpcPlan> PlanDetails(const CSpcPlan &plan);

    // The write and read-back steps alone, for a record text the caller already holds:
    // the record to show, or none (one log line why).
    std::optional<CServiceOrder> TakeOverOrder(const CString &text, const CServiceOrder &asked);
    std::optional<CServiceActivity> TakeOverActivity(const CString &text, const CServiceActivity &asked);
    std::optional<CSpcPlan> TakeOverPlan(const CString &text, const CSpcPlan &asked);

    // The write alone, for a whole record the caller has taken over from the screen of the
    // item it showed as `shown`: the record to show. Nothing else is read, unless the edit
    // moved the item's planned times: the ERP keeps an order spanning its activities, so
    // it moved what hangs on the item as well, which is read back then as after a take-over
    // (an order's activities and lines, an activity's order). Otherwise those rows would
    // change without an audit row, and no other board would learn of it.
    std::optional<CServiceOrder> StoreOrder(const CServiceOrder &order, const CServiceOrder &shown);
    std::optional<CServiceActivity> StoreActivity(const CServiceActivity &activity, const CServiceActivity &shown);
    std::optional<CSpcPlan> StorePlan(const CSpcPlan &plan);

private:
    CPlandoraDoc &m_doc;
};
