#include "document/CDetailsTakeOver.h"

#include "db/planning/CDataAccess.h"
#include "document/CPlandoraDoc.h"
#include "erp/CErpSession.h"
#include "erp/CRecordTakeOver.h"

namespace {

CString Trimmed(CString text)
{
    text.Trim();
    return text;
}

void LogNotWritten(const char *what, const CString &key)
{
    CErpSession::Log(CString("the ") + what + " " + key + " cannot be written; shown as stored, nothing read back");
}

CString ActivityKey(const CServiceActivity &activity)
{
    return CString::Formatted("%s/%d/%d", activity.orno.GetString(), activity.acln, activity.asln);
}

// The record as the planning tables hold it, after its write was refused (one log line);
// none when it cannot be read.
std::optional<CServiceOrder> Stored(CPlandoraDoc &doc, const CServiceOrder &order)
{
    LogNotWritten("order", order.orno);
    // Read whole, as a queue row shows it (the project too), wherever the order stands.
    CServiceOrder stored = order;
    if (doc.m_dataAccess.ReadQueueOrder(stored) != 1)
        return std::nullopt;
    return stored;
}

std::optional<CServiceActivity> Stored(CPlandoraDoc &doc, const CServiceActivity &activity)
{
    LogNotWritten("activity", ActivityKey(activity));
    // The activity's row as stored; its assignment line keeps the fields the ERP handed
    // back, which the ERP stored itself (the read of the row leaves them empty).
    CServiceActivity stored = activity;
    if (!doc.m_dataAccess.LoadActivity(&stored))
        return std::nullopt;
    stored.asln = activity.asln;
    stored.emno = activity.emno;
    for (auto date : {&CServiceActivity::pstm, &CServiceActivity::pftm, &CServiceActivity::astm,
                      &CServiceActivity::aftm, &CServiceActivity::dltm, &CServiceActivity::actm,
                      &CServiceActivity::rjtm, &CServiceActivity::jctm, &CServiceActivity::ltct})
        stored.*date = activity.*date;
    return stored;
}

std::optional<CSpcPlan> Stored(CPlandoraDoc &doc, const CSpcPlan &plan)
{
    LogNotWritten("planned activity",
                  CString::Formatted("%s/%s/%d", plan.ccfg.GetString(), plan.crac.GetString(), plan.aseq));
    CSpcPlan stored = plan;
    if (!doc.m_dataAccess.GetPlan(stored))
        return std::nullopt;
    return stored;
}

WriteOutcome Write(CPlanningWrites &writes, const CServiceOrder &order)
{
    return writes.WriteOrder(order);
}

WriteOutcome Write(CPlanningWrites &writes, const CServiceActivity &activity)
{
    // What the screen changed the ERP stored itself; a line it left keeps its times.
    return writes.WriteActivityKeepingLines(activity);
}

WriteOutcome Write(CPlanningWrites &writes, const CSpcPlan &plan)
{
    return writes.WritePlanned(plan);
}

// What hangs on a record taken over, read back from the ERP in the order its state builds
// on itself: an order's activities, assignment lines and engineer lines; an activity's
// order. A planned activity has nothing hanging on it.
void ReadBack(CPlandoraDoc &doc, const CServiceOrder &order)
{
    doc.SyncOrderActivitiesFromErp(order);
    doc.SyncOrderAssignmentsFromErp(order);
    doc.SyncEngineerDetailsFromErp(order);
}

void ReadBack(CPlandoraDoc &doc, const CServiceActivity &activity)
{
    CServiceOrder order;
    order.orno = activity.orno;
    doc.RefreshOrderFromErp(order);
}

void ReadBack(CPlandoraDoc &, const CSpcPlan &) {}

enum class AfterWrite { Nothing, ReadBack };

// The steps every kind shares: none for no record; the record written; after a refused
// write the record as stored, nothing read back; else the record, read back when asked.
template<class Record>
std::optional<Record> Store(CPlandoraDoc &doc, const std::optional<Record> &record, AfterWrite after)
{
    if (!record)
        return std::nullopt;
    if (Write(doc.m_writes, *record) == WriteOutcome::Refused)
        return Stored(doc, *record);
    if (after == AfterWrite::ReadBack)
        ReadBack(doc, *record);
    return record;
}

// One details session: the screen's return value and the take-over of the text it left,
// under one not-stored notice.
template<class Show, class TakeOver>
auto RunDetails(CPlanningWrites &writes, Show &&show, TakeOver &&takeOver)
{
    const CRefusedWriteNotice notice(writes);
    CDetailsOutcome<typename decltype(takeOver(CString()))::value_type> outcome;
    CString text;
    outcome.result = show(&text);
    outcome.record = takeOver(text);
    return outcome;
}

} // namespace

std::optional<CServiceOrder> CDetailsTakeOver::StoreOrder(const CServiceOrder &order, const CServiceOrder &shown)
{
    const bool moved = order.pstm != shown.pstm || order.pftm != shown.pftm;
    return Store<CServiceOrder>(m_doc, order, moved ? AfterWrite::ReadBack : AfterWrite::Nothing);
}

std::optional<CServiceActivity> CDetailsTakeOver::StoreActivity(const CServiceActivity &activity,
                                                                const CServiceActivity &shown)
{
    const bool moved = activity.activityPstm != shown.activityPstm || activity.activityPftm != shown.activityPftm
                    || activity.pstm != shown.pstm || activity.pftm != shown.pftm;
    return Store<CServiceActivity>(m_doc, activity, moved ? AfterWrite::ReadBack : AfterWrite::Nothing);
}

std::optional<CSpcPlan> CDetailsTakeOver::StorePlan(const CSpcPlan &plan)
{
    return Store<CSpcPlan>(m_doc, plan, AfterWrite::Nothing);
}

std::optional<CServiceOrder> CDetailsTakeOver::TakeOverOrder(const CString &text, const CServiceOrder &asked)
{
    return Store(m_doc, CRecordTakeOver::Order(text, asked), AfterWrite::ReadBack);
}

std::optional<CServiceActivity> CDetailsTakeOver::TakeOverActivity(const CString &text, const CServiceActivity &asked)
{
    return Store(m_doc, CRecordTakeOver::Activity(text, asked), AfterWrite::ReadBack);
}

std::optional<CSpcPlan> CDetailsTakeOver::TakeOverPlan(const CString &text, const CSpcPlan &asked)
{
    return Store(m_doc, CRecordTakeOver::Plan(text, asked), AfterWrite::ReadBack);
}

CDetailsOutcome<CServiceOrder> CDetailsTakeOver::OrderDetails(const CServiceOrder &order)
{
    return RunDetails(
        m_doc.m_writes, [&](CString *text) { return m_doc.m_erpSession.ShowOrderDetails(order, text); },
        [&](const CString &text) { return TakeOverOrder(text, order); });
}

CDetailsOutcome<CServiceOrder> CDetailsTakeOver::GlobalSrp(const CServiceOrder &order)
{
    return RunDetails(
        m_doc.m_writes, [&](CString *text) { return m_doc.m_erpSession.ShowGlobalSrp(order, text); },
        [&](const CString &text) {
            // A run for no order names no record of its own.
            return Trimmed(order.orno).IsEmpty() ? std::nullopt : TakeOverOrder(text, order);
        });
}

CDetailsOutcome<CServiceActivity> CDetailsTakeOver::ActivityDetails(const CServiceActivity &activity)
{
    return RunDetails(
        m_doc.m_writes, [&](CString *text) { return m_doc.m_erpSession.ShowActivityDetails(activity, text); },
        [&](const CString &text) { return TakeOverActivity(text, activity); });
}

CDetailsOutcome<CSpcPlan> CDetailsTakeOver::PlanDetails(const CSpcPlan &plan)
{
    return RunDetails(
        m_doc.m_writes, [&](CString *text) { return m_doc.m_erpSession.ShowPlannedActivityDetails(plan, text); },
        [&](const CString &text) { return TakeOverPlan(text, plan); });
}
