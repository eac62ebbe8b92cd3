// The typed operations of CErpServiceSession that change planning data.

#include "erp/CErpServiceSession.h"

#include "erp/CErpCallText.h"
#include "model/ValueConversions.h"

namespace {

using Arg = CErpCallArgument;

constexpr int RecordSize = 400;
constexpr int ReasonSize = 132;

bool AnswersOneOf(const CString &result, std::initializer_list<long> values)
{
    const long number = StringToLong(result);
    for (long value : values) {
        if (number == value)
            return true;
    }
    return false;
}

} // namespace

CString CErpServiceSession::RescheduleOrder(CServiceOrder order, CServiceEmployee from, CServiceEmployee to,
                                            long start, long finish, int flag, CString *orderText, CString *secondText)
{
    std::lock_guard lock(CallMutex());
    CString result;
    const bool completed = RunTypedCall(
        "vodeveve400021.rescheduleorder(%d,\"%s\",%d, \"%s\",\"%s\",%d,%d,%d, \"%s\", \"%s\")",
        {Arg::Whole(m_company), Arg::Text(order.orno), Arg::Whole(order.osta), Arg::Text(from.emno),
         Arg::Text(to.emno), Arg::Whole(start), Arg::Whole(finish), Arg::Whole(flag), Arg::TextOutput(RecordSize),
         Arg::TextOutput(ReasonSize)},
        CallKind::Change, result);
    FinishTextOutputs(completed && AnswersOneOf(result, {0}), result, {{8, orderText}, {9, secondText}});
    return result;
}

CString CErpServiceSession::RescheduleOrderForCopy(CServiceOrder order, int cutFlag, CServiceEmployee from,
                                                   CServiceEmployee to, long start, long finish, CString *orderText,
                                                   CString *secondText)
{
    std::lock_guard lock(CallMutex());
    CString result;
    const CString orderEngineer = cutFlag == 1 ? order.emno : CString();
    const bool completed = RunTypedCall(
        "vodeveve400021.rescheduleorderforcopy(%d,\"%s\",\"%s\",%d, \"%s\",\"%s\",%d,%d, \"%s\", \"%s\")",
        {Arg::Whole(m_company), Arg::Text(order.orno), Arg::Text(orderEngineer), Arg::Whole(order.osta),
         Arg::Text(from.emno), Arg::Text(to.emno), Arg::Whole(start), Arg::Whole(finish),
         Arg::TextOutput(RecordSize), Arg::TextOutput(ReasonSize)},
        CallKind::Change, result);
    FinishTextOutputs(completed && AnswersOneOf(result, {0}), result, {{8, orderText}, {9, secondText}});
    return result;
}

CString CErpServiceSession::RescheduleActivityCall(const char *pattern, const CServiceActivity &activity,
                                                   const CServiceEmployee &from, const CServiceEmployee &to,
                                                   long start, long finish, CString *activityText,
                                                   CString *secondText, bool tenIsDone)
{
    std::lock_guard lock(CallMutex());
    CString result;
    const bool completed = RunTypedCall(
        pattern,
        {Arg::Whole(m_company), Arg::Text(activity.orno), Arg::Whole(activity.acln), Arg::Whole(activity.asln),
         Arg::Whole(activity.asta), Arg::Text(from.emno), Arg::Text(to.emno), Arg::Whole(start), Arg::Whole(finish),
         Arg::TextOutput(RecordSize), Arg::TextOutput(ReasonSize)},
        CallKind::Change, result);
    const bool done = completed && (tenIsDone ? AnswersOneOf(result, {0, 10}) : AnswersOneOf(result, {0}));
    FinishTextOutputs(done, result, {{9, activityText}, {10, secondText}});
    return result;
}

CString CErpServiceSession::RescheduleActivity(CServiceActivity activity, CServiceEmployee from, CServiceEmployee to,
                                               long start, long finish, CString *activityText, CString *secondText)
{
    return RescheduleActivityCall(
        "vodeveve400021.rescheduleactivity(%d,\"%s\", %d,%d,%d,\"%s\",\"%s\",%d,%d, \"%s\", \"%s\")", activity, from,
        to, start, finish, activityText, secondText, true);
}

CString CErpServiceSession::RescheduleActivityWithCopy(CServiceActivity activity, CServiceEmployee from,
                                                       CServiceEmployee to, long start, long finish,
                                                       CString *activityText, CString *secondText)
{
    return RescheduleActivityCall(
        "vodeveve400021.rescheduleactivitywithcopy(%d,\"%s\", %d,%d,%d,\"%s\",\"%s\",%d,%d, \"%s\", \"%s\")",
        activity, from, to, start, finish, activityText, secondText, false);
}

CString CErpServiceSession::ReleaseOrder(CServiceOrder order, CServiceEmployee engineer, long start, long finish,
                                         CString *orderText, CString *secondText)
{
    std::lock_guard lock(CallMutex());
    CString result;
    const bool completed = RunTypedCall(
        "vodeveve400021.releaseorder(%d,\"%s\",%d, \"%s\",%d,%d,\"%s\", \"%s\")",
        {Arg::Whole(m_company), Arg::Text(order.orno), Arg::Whole(order.osta), Arg::Text(engineer.emno),
         Arg::Whole(start), Arg::Whole(finish), Arg::TextOutput(RecordSize), Arg::TextOutput(ReasonSize)},
        CallKind::Change, result);
    // The return value is not looked at: the callers take the order from its record text,
    // and a blank text leaves the order as they hold it.
    FinishTextOutputs(completed, result, {{6, orderText}, {7, secondText}});
    return result;
}

CString CErpServiceSession::ReleaseActivity(CServiceActivity activity, CServiceEmployee engineer, long start,
                                            long finish, CString *activityText, CString *secondText)
{
    std::lock_guard lock(CallMutex());
    CString result;
    const bool completed = RunTypedCall(
        "vodeveve400021.releaseactivity(%d,\"%s\",%d,%d,%d,\"%s\",%d,%d,\"%s\", \"%s\")",
        {Arg::Whole(m_company), Arg::Text(activity.orno), Arg::Whole(activity.acln), Arg::Whole(activity.asln),
         Arg::Whole(activity.asta), Arg::Text(engineer.emno), Arg::Whole(start), Arg::Whole(finish),
         Arg::TextOutput(RecordSize), Arg::TextOutput(ReasonSize)},
        CallKind::Change, result);
    FinishTextOutputs(completed && AnswersOneOf(result, {0, 10, 20}), result, {{8, activityText}, {9, secondText}});
    return result;
}

CString CErpServiceSession::InterruptOrder(CServiceOrder order, int status, int interrupt)
{
    std::lock_guard lock(CallMutex());
    CString result;
    const bool completed = RunTypedCall("vodeveve400021.interruptorder(%d,\"%s\",%d,%d)",
                                        {Arg::Whole(m_company), Arg::Text(order.orno), Arg::Whole(status),
                                         Arg::Whole(interrupt)},
                                        CallKind::Change, result);
    // The callers take the answer for the order's new state: any other answer
    // of the ERP must read as "refused". A call that was not made or ran out of
    // time keeps its own code, so that the callers can tell it from a refusal.
    result.Trim();
    if (!completed || result == "0" || result == "1" || result == "-20" || result == "-10")
        return result;
    return "-1";
}

CString CErpServiceSession::SetAppointment(CServiceOrder order, int line, int status, int appointment)
{
    std::lock_guard lock(CallMutex());
    CString result;
    RunTypedCall("vodeveve400021.setappointment(%d,\"%s\",%d,%d,%d)",
                 {Arg::Whole(m_company), Arg::Text(order.orno), Arg::Whole(line), Arg::Whole(status),
                  Arg::Whole(appointment)},
                 CallKind::Change, result);
    return result;
}

CString CErpServiceSession::RunWithoutOutputs(const char *pattern, std::initializer_list<CErpCallArgument> arguments)
{
    std::lock_guard lock(CallMutex());
    CString result;
    RunTypedCall(pattern, arguments, CallKind::Change, result);
    return result;
}

CString CErpServiceSession::RemoveAllEngineers(CServiceOrder order)
{
    return RunWithoutOutputs("vodeveve400021.Remove.allengineers(%d,\"%s\")",
                             {Arg::Whole(GetCompany()), Arg::Text(order.orno)});
}

CString CErpServiceSession::RemoveOnlyHeaderEngineer(CServiceOrder order)
{
    return RunWithoutOutputs("vodeveve400021.Remove.only.header.engineer(%d,\"%s\")",
                             {Arg::Whole(GetCompany()), Arg::Text(order.orno)});
}

CString CErpServiceSession::RemoveEngineerForActivity(CServiceActivity activity, CString engineer, CString *resultText)
{
    std::lock_guard lock(CallMutex());
    CString result;
    const bool completed = RunTypedCall(
        "vodeveve400021.Remove.engineerforactivity(%d,\"%s\",%d,%d,\"%s\",\"%s\")",
        {Arg::Whole(m_company), Arg::Text(activity.orno), Arg::Whole(activity.acln), Arg::Whole(activity.asln),
         Arg::Text(engineer), Arg::TextOutput(7)},
        CallKind::Change, result);
    FinishTextOutputs(completed && AnswersOneOf(result, {0, 10, 20}), result, {{5, resultText}});
    return result;
}

CString CErpServiceSession::ReschedulePlanCall(const char *pattern, const CSpcPlan &plan, long start, long finish,
                                               CString *planText)
{
    std::lock_guard lock(CallMutex());
    CString result;
    const bool completed = RunTypedCall(
        pattern,
        {Arg::Whole(m_company), Arg::Text(plan.ccfg), Arg::Text(plan.crac), Arg::Whole(plan.aseq),
         Arg::Whole(plan.stat), Arg::Whole(start), Arg::Whole(finish), Arg::TextOutput(RecordSize)},
        CallKind::Change, result);
    FinishTextOutputs(completed && AnswersOneOf(result, {0}), result, {{7, planText}});
    return result;
}

CString CErpServiceSession::ReschedulePlannedActivity(CSpcPlan plan, long start, long finish, CString *planText)
{
    return ReschedulePlanCall("vodeveve400021.rescheduleplannedactivity(%d,\"%s\",\"%s\", %d,%d,%d,%d, \"%s\")",
                              plan, start, finish, planText);
}

CString CErpServiceSession::ReschedulePlannedActivityWithDuration(CSpcPlan plan, long start, long finish,
                                                                  CString *planText)
{
    return ReschedulePlanCall(
        "vodeveve400021.rescheduleplannedactivitywithduration(%d,\"%s\",\"%s\", %d,%d,%d,%d, \"%s\")", plan, start,
        finish, planText);
}

CString CErpServiceSession::TransferPlansToServiceOrder()
{
    return RunWithoutOutputs("vodeveve400021.transfer.plans.to.service.order(%d)", {Arg::Whole(GetCompany())});
}
