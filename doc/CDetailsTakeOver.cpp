#include "doc/CDetailsTakeOver.h"

#include "db/planning/CDataAccess.h"
#include "doc/CPlandoraDoc.h"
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

} // namespace

std::optional<CServiceOrder> CDetailsTakeOver::StoredOrder(const CServiceOrder &order)
{
    LogNotWritten("order", order.orno);
    CServiceOrder stored = order;
    CDataAccess &data = m_doc.m_dataAccess;
    if (data.GetOrder(stored) != 1 || !data.LoadAssignedOrder(stored))
        return std::nullopt;
    return stored;
}

std::optional<CServiceActivity> CDetailsTakeOver::StoredActivity(const CServiceActivity &activity)
{
    LogNotWritten("activity", ActivityKey(activity));
    // The activity's row as stored; its assignment line keeps the fields the ERP handed
    // back, which the ERP stored itself (the read of the row leaves them empty).
    CServiceActivity stored = activity;
    if (!m_doc.m_dataAccess.LoadActivity(&stored))
        return std::nullopt;
    stored.asln = activity.asln;
    stored.emno = activity.emno;
    for (auto date : {&CServiceActivity::pstm, &CServiceActivity::pftm, &CServiceActivity::astm,
                      &CServiceActivity::aftm, &CServiceActivity::dltm, &CServiceActivity::actm,
                      &CServiceActivity::rjtm, &CServiceActivity::jctm, &CServiceActivity::ltct})
        stored.*date = activity.*date;
    return stored;
}

std::optional<CSpcPlan> CDetailsTakeOver::StoredPlan(const CSpcPlan &plan)
{
    LogNotWritten("planned activity",
                  CString::Formatted("%s/%s/%d", plan.ccfg.GetString(), plan.crac.GetString(), plan.aseq));
    CSpcPlan stored = plan;
    if (!m_doc.m_dataAccess.GetPlan(stored))
        return std::nullopt;
    return stored;
}

std::optional<CServiceOrder> CDetailsTakeOver::StoreOrder(const CServiceOrder &order)
{
    if (m_doc.m_writes.WriteOrder(order) == WriteOutcome::Refused)
        return StoredOrder(order);
    return order;
}

std::optional<CServiceActivity> CDetailsTakeOver::StoreActivity(const CServiceActivity &activity)
{
    if (m_doc.m_writes.WriteActivity(activity) == WriteOutcome::Refused)
        return StoredActivity(activity);
    return activity;
}

std::optional<CSpcPlan> CDetailsTakeOver::StorePlan(const CSpcPlan &plan)
{
    if (m_doc.m_writes.WritePlanned(plan) == WriteOutcome::Refused)
        return StoredPlan(plan);
    return plan;
}

std::optional<CServiceOrder> CDetailsTakeOver::TakeOverOrder(const CString &text, const CServiceOrder &asked)
{
    std::optional<CServiceOrder> order = CRecordTakeOver::Order(text, asked);
    if (!order)
        return std::nullopt;
    if (m_doc.m_writes.WriteOrder(*order) == WriteOutcome::Refused)
        return StoredOrder(*order);
    // What hangs on the order, in the order the ERP's state builds on itself.
    m_doc.SyncOrderActivitiesFromErp(*order);
    m_doc.SyncOrderAssignmentsFromErp(*order);
    m_doc.SyncEngineerDetailsFromErp(*order);
    return order;
}

std::optional<CServiceActivity> CDetailsTakeOver::TakeOverActivity(const CString &text, const CServiceActivity &asked)
{
    std::optional<CServiceActivity> activity = CRecordTakeOver::Activity(text, asked);
    if (!activity)
        return std::nullopt;
    if (m_doc.m_writes.WriteActivity(*activity) == WriteOutcome::Refused)
        return StoredActivity(*activity);
    CServiceOrder order;
    order.orno = activity->orno;
    m_doc.RefreshOrderFromErp(order);
    return activity;
}

std::optional<CSpcPlan> CDetailsTakeOver::TakeOverPlan(const CString &text, const CSpcPlan &asked)
{
    const std::optional<CSpcPlan> plan = CRecordTakeOver::Plan(text, asked);
    if (!plan)
        return std::nullopt;
    return StorePlan(*plan);
}

CDetailsOutcome<CServiceOrder> CDetailsTakeOver::OrderDetails(const CServiceOrder &order)
{
    const CRefusedWriteNotice notice(m_doc.m_writes);
    CDetailsOutcome<CServiceOrder> outcome;
    CString text;
    outcome.result = m_doc.m_erpSession.ShowOrderDetails(order, &text);
    outcome.record = TakeOverOrder(text, order);
    return outcome;
}

CDetailsOutcome<CServiceOrder> CDetailsTakeOver::GlobalSrp(const CServiceOrder &order)
{
    const CRefusedWriteNotice notice(m_doc.m_writes);
    CDetailsOutcome<CServiceOrder> outcome;
    CString text;
    outcome.result = m_doc.m_erpSession.ShowGlobalSrp(order, &text);
    // A run for no order names no record of its own.
    if (Trimmed(order.orno).IsEmpty())
        return outcome;
    outcome.record = TakeOverOrder(text, order);
    return outcome;
}

CDetailsOutcome<CServiceActivity> CDetailsTakeOver::ActivityDetails(const CServiceActivity &activity)
{
    const CRefusedWriteNotice notice(m_doc.m_writes);
    CDetailsOutcome<CServiceActivity> outcome;
    CString text;
    outcome.result = m_doc.m_erpSession.ShowActivityDetails(activity, &text);
    outcome.record = TakeOverActivity(text, activity);
    return outcome;
}

CDetailsOutcome<CSpcPlan> CDetailsTakeOver::PlanDetails(const CSpcPlan &plan)
{
    const CRefusedWriteNotice notice(m_doc.m_writes);
    CDetailsOutcome<CSpcPlan> outcome;
    CString text;
    outcome.result = m_doc.m_erpSession.ShowPlannedActivityDetails(plan, &text);
    outcome.record = TakeOverPlan(text, plan);
    return outcome;
}
