// The typed operations of CErpServiceSession that read records, settings and figures.

#include "erp/CErpServiceSession.h"

#include "erp/CErpCallText.h"
#include "model/ValueConversions.h"

namespace {

using Arg = CErpCallArgument;

bool IsZero(const CString &result)
{
    return StringToLong(result) == 0;
}

CString TrimmedRight(CString text)
{
    text.TrimRight();
    return text;
}

template <typename Number>
void Assign(Number *target, Number value)
{
    if (target)
        *target = value;
}

} // namespace

CString CErpServiceSession::ReadRecordCall(const char *pattern, std::initializer_list<CErpCallArgument> arguments,
                                           int index, CString *text)
{
    std::lock_guard lock(CallMutex());
    CString result;
    const bool completed = RunTypedCall(pattern, arguments, CallKind::Read, result);
    FinishTextOutputs(completed && IsZero(result), result, {{index, text}});
    return result;
}

CString CErpServiceSession::GetFullOrderDetails(CServiceOrder order, CString *orderText)
{
    return ReadRecordCall("vodeveve400021.Get.Full.Order.Details(%d,\"%s\", \"%s\")",
                          {Arg::Whole(GetCompany()), Arg::Text(order.orno), Arg::TextOutput(100)}, 2, orderText);
}

CString CErpServiceSession::GetFullActivityDetails(CServiceActivity activity, CString *activityText)
{
    return ReadRecordCall("vodeveve400021.Get.Full.Activity.Details(%d,\"%s\", %d,%d,\"%s\")",
                          {Arg::Whole(GetCompany()), Arg::Text(activity.orno), Arg::Whole(activity.acln),
                           Arg::Whole(activity.asln), Arg::TextOutput(400)},
                          4, activityText);
}

CString CErpServiceSession::GetAllActivitiesDetails(CServiceOrder order, CString *text)
{
    return ReadRecordCall("vodeveve400021.Get.All.Activities.Details(%d,\"%s\", \"%s\")",
                          {Arg::Whole(GetCompany()), Arg::Text(order.orno), Arg::TextOutput(1000)}, 2, text);
}

CString CErpServiceSession::GetAllAssignmentsDetails(CServiceOrder order, CString *text)
{
    return ReadRecordCall("vodeveve400021.Get.All.Assignments.Details(%d,\"%s\", \"%s\")",
                          {Arg::Whole(GetCompany()), Arg::Text(order.orno), Arg::TextOutput(1000)}, 2, text);
}

CString CErpServiceSession::GetAllEngineerDetails(CServiceOrder order, CString *text)
{
    return ReadRecordCall("vodeveve400021.get.all.engineer.details(%d,\"%s\", \"%s\")",
                          {Arg::Whole(GetCompany()), Arg::Text(order.orno), Arg::TextOutput(600)}, 2, text);
}

bool CErpServiceSession::RunNumberRead(const char *pattern, std::initializer_list<CErpCallArgument> arguments,
                                       TextOutputs outputs, CString &result)
{
    if (!RunTypedCall(pattern, arguments, CallKind::Read, result) || !IsZero(result))
        return false;
    if (ReadOutputTexts(outputs))
        return true;
    result = "-20";
    return false;
}

CString CErpServiceSession::GetFirstDayOfWeek(int *first, int *second)
{
    std::lock_guard lock(CallMutex());
    CString result;
    CString firstText;
    CString secondText;
    if (RunNumberRead("vodeveve400021.get.firstday.week(%d,%d,%d)",
                      {Arg::Whole(m_company), Arg::WholeOutput(0), Arg::WholeOutput(0)},
                      {{1, &firstText}, {2, &secondText}}, result)) {
        Assign(first, StringToInt(firstText));
        Assign(second, StringToInt(secondText));
    }
    return result;
}

CString CErpServiceSession::GetPlanningMethod(long *method)
{
    std::lock_guard lock(CallMutex());
    CString result;
    if (RunTypedCall("vodeveve400021.get.planning.method(%d)", {Arg::Whole(m_company)}, CallKind::Read, result))
        Assign(method, StringToLong(result));
    return result;
}

CString CErpServiceSession::GetParameterData(CString *text)
{
    return ReadRecordCall("vodeveve400021.get.parameter.data(%d,\"%s\")",
                          {Arg::Whole(GetCompany()), Arg::TextOutput(100)}, 1, text);
}

CString CErpServiceSession::GetMaximumInterruption(double *hours)
{
    std::lock_guard lock(CallMutex());
    CString result;
    if (RunTypedCall("vodeveve400021.get.maximum.interruption(%d)", {Arg::Whole(m_company)}, CallKind::Read, result))
        Assign(hours, StringToDouble(result));
    return result;
}

CString CErpServiceSession::GetLaborRateTimeUnit(CString *text)
{
    return ReadRecordCall("vodeveve400021.get.labor.rate.time.unit(%d,\"%s\")",
                          {Arg::Whole(GetCompany()), Arg::TextOutput(10)}, 1, text);
}

CString CErpServiceSession::GetActualCapacity(CString engineer, long from, long to, CString *text)
{
    return ReadRecordCall("vodeveve400021.Get.Actual.Capacity(%d,\"%s\",%d,%d,\"%s\")",
                          {Arg::Whole(GetCompany()), Arg::Text(engineer), Arg::Whole(from), Arg::Whole(to),
                           Arg::TextOutput(600)},
                          4, text);
}

CString CErpServiceSession::GetActualCapacityPerWeek(CString engineer, long from, long to, CString condition,
                                                     CString *text)
{
    return ReadRecordCall("vodeveve400021.Get.Actual.CapacityPerWeek(%d,\"%s\",%d,%d,\"%s\",\"%s\")",
                          {Arg::Whole(GetCompany()), Arg::Text(engineer), Arg::Whole(from), Arg::Whole(to),
                           Arg::Text(condition), Arg::TextOutput(1000)},
                          5, text);
}

CString CErpServiceSession::GetActualWeeks(long from, long to, CString *text)
{
    return ReadRecordCall("vodeveve400021.Get.Actual.Weeks(%d,%d,%d,\"%s\")",
                          {Arg::Whole(GetCompany()), Arg::Whole(from), Arg::Whole(to), Arg::TextOutput(1000)}, 3,
                          text);
}

CString CErpServiceSession::GetWeekNumbers(long date, int *first, int *second)
{
    std::lock_guard lock(CallMutex());
    CString result;
    CString firstText;
    CString secondText;
    if (RunNumberRead("vodeveve400021.Get.Week.Numbers(%d,%d,%d)",
                      {Arg::Whole(date), Arg::WholeOutput(first ? *first : 0), Arg::WholeOutput(second ? *second : 0)},
                      {{1, &firstText}, {2, &secondText}}, result)) {
        Assign(first, StringToInt(firstText));
        Assign(second, StringToInt(secondText));
    }
    return result;
}

CString CErpServiceSession::GetStartOfFirstWeek(long a, long b, long *first, long *second)
{
    std::lock_guard lock(CallMutex());
    CString result;
    CString firstText;
    CString secondText;
    if (RunNumberRead("vodeveve400021.Get.Start.Of.First.Week(%d,%d,%d,\"%s\",\"%s\")",
                      {Arg::Whole(m_company), Arg::Whole(a), Arg::Whole(b), Arg::TextOutput(15), Arg::TextOutput(15)},
                      {{3, &firstText}, {4, &secondText}}, result)) {
        Assign(first, StringToLong(firstText));
        Assign(second, StringToLong(secondText));
    }
    return result;
}

CString CErpServiceSession::GetCumulativeOrderDurationByWeek(CString &list, CString condition, long from, long to,
                                                             double *first, double *second)
{
    std::lock_guard lock(CallMutex());
    CString result;
    CString firstText;
    CString secondText;
    if (RunNumberRead("vodeveve400021.Get.Cumulative.Order.Duration.ByWeek(%d,\"%s\",\"%s\",%d,1,%d,%d,\"%s\",\"%s\")",
                      {Arg::Whole(m_company), Arg::Text(list), Arg::Text(condition), Arg::Whole(list.GetLength()),
                       Arg::Whole(from), Arg::Whole(to), Arg::TextOutput(20), Arg::TextOutput(20)},
                      {{7, &firstText}, {8, &secondText}}, result)) {
        Assign(first, StringToDouble(TrimmedRight(firstText)));
        Assign(second, StringToDouble(TrimmedRight(secondText)));
    }
    return result;
}

CString CErpServiceSession::GetCumulativePlansDurationByWeek(CString &list, long from, long to, double *first,
                                                             double *second)
{
    std::lock_guard lock(CallMutex());
    CString result;
    CString firstText;
    CString secondText;
    if (RunNumberRead("vodeveve400021.Get.Cumulative.Plans.Duration.ByWeek(%d,\"%s\", %d,1,%d,%d,\"%s\",\"%s\")",
                      {Arg::Whole(m_company), Arg::Text(list), Arg::Whole(list.GetLength()), Arg::Whole(from),
                       Arg::Whole(to), Arg::TextOutput(20), Arg::TextOutput(20)},
                      {{6, &firstText}, {7, &secondText}}, result)) {
        Assign(first, StringToDouble(TrimmedRight(firstText)));
        Assign(second, StringToDouble(TrimmedRight(secondText)));
    }
    return result;
}

CString CErpServiceSession::GetOvertimeActualTime(CString engineer, int year, int week, double *first,
                                                  double *second, double *third)
{
    std::lock_guard lock(CallMutex());
    CString result;
    CString texts[3];
    if (RunNumberRead("vodeveve400021.get.overtime.actual.time(%d,\"%s\",%d,%d,%g,%g,%g)",
                      {Arg::Whole(m_company), Arg::Text(engineer), Arg::Whole(year), Arg::Whole(week),
                       Arg::DecimalOutput(0.1), Arg::DecimalOutput(0.1), Arg::DecimalOutput(0.1)},
                      {{4, &texts[0]}, {5, &texts[1]}, {6, &texts[2]}}, result)) {
        Assign(first, StringToDouble(texts[0]));
        Assign(second, StringToDouble(texts[1]));
        Assign(third, StringToDouble(texts[2]));
    }
    return result;
}

CString CErpServiceSession::GetActivityProgress(CServiceActivity activity, double *first, double *second)
{
    std::lock_guard lock(CallMutex());
    CString result;
    CString firstText;
    CString secondText;
    if (RunNumberRead("vodeveve400021.get.activity.progress(%d,\"%s\",%d,%g,%g)",
                      {Arg::Whole(m_company), Arg::Text(activity.orno), Arg::Whole(activity.acln),
                       Arg::DecimalOutput(first ? *first : 0), Arg::DecimalOutput(second ? *second : 0)},
                      {{3, &firstText}, {4, &secondText}}, result)) {
        Assign(first, StringToDouble(firstText));
        Assign(second, StringToDouble(secondText));
    }
    return result;
}

CString CErpServiceSession::GetEfficiencyFactorForServiceOrder(CServiceOrder order, long *recommended, int *assigned)
{
    std::lock_guard lock(CallMutex());
    CString result;
    CString recommendedText;
    CString assignedText;
    if (RunNumberRead("vodeveve400021.get.efficiency.factor.for.service.order(%d,\"%s\",%d,%d)",
                      {Arg::Whole(m_company), Arg::Text(order.orno), Arg::WholeOutput(0), Arg::WholeOutput(0)},
                      {{2, &recommendedText}, {3, &assignedText}}, result)) {
        Assign(recommended, StringToLong(recommendedText));
        Assign(assigned, StringToInt(assignedText));
    }
    return result;
}

CString CErpServiceSession::GetEfficiencyFactorForServiceActivity(CServiceActivity activity, long *recommended,
                                                                  int *assigned)
{
    std::lock_guard lock(CallMutex());
    CString result;
    CString recommendedText;
    CString assignedText;
    if (RunNumberRead("vodeveve400021.get.efficiency.factor.for.service.activity(%d,\"%s\",%d,%d,%d)",
                      {Arg::Whole(m_company), Arg::Text(activity.orno), Arg::Whole(activity.acln),
                       Arg::WholeOutput(0), Arg::WholeOutput(0)},
                      {{3, &recommendedText}, {4, &assignedText}}, result)) {
        Assign(recommended, StringToLong(recommendedText));
        Assign(assigned, StringToInt(assignedText));
    }
    return result;
}
