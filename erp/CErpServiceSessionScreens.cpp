// The typed operations of CErpServiceSession that open a screen of the ERP
// client. Their return value is handed back; four of them also hand back
// the record that the screen leaves behind. Opening a screen is not
// repeated once the call may have reached the client.

#include "erp/CErpServiceSession.h"

#include "erp/CErpCallText.h"

namespace {

using Arg = CErpCallArgument;

constexpr int OrderTextSize = 200;
constexpr int ActivityTextSize = 400;

} // namespace

CString CErpServiceSession::ScreenWithRecordCall(const char *pattern, std::initializer_list<CErpCallArgument> arguments,
                                                 int index, CString *text)
{
    std::lock_guard lock(CallMutex());
    CString result;
    const bool completed = CompleteTypedCall(pattern, arguments, CallKind::Change, result);
    CString value;
    if (completed && GetOutputArgument(index, value) != 0) {
        Log(CString::Formatted("the answer lacks output argument %d", index));
        value.Empty();
    }
    if (text)
        *text = completed ? value : CString();
    if (completed && !IsNumberText(result))
        result = "-20";
    return result;
}

CString CErpServiceSession::ShowOrderDetails(CServiceOrder order, CString *orderText)
{
    return ScreenWithRecordCall("vodeveve400021.show.order.details(%d,\"%s\", \"%s\")",
                                {Arg::Whole(GetCompany()), Arg::Text(order.orno), Arg::TextOutput(OrderTextSize)}, 2,
                                orderText);
}

CString CErpServiceSession::ShowActivityDetails(CServiceActivity activity, CString *activityText)
{
    return ScreenWithRecordCall("vodeveve400021.show.activity.details(%d,\"%s\",%d,%d,\"%s\")",
                                {Arg::Whole(GetCompany()), Arg::Text(activity.orno), Arg::Whole(activity.acln),
                                 Arg::Whole(activity.asln), Arg::TextOutput(ActivityTextSize)},
                                4, activityText);
}

CString CErpServiceSession::ShowPlannedActivityDetails(CSpcPlan plan, CString *planText)
{
    return ScreenWithRecordCall("vodeveve400021.show.planned.activity.details(%d,\"%s\",\"%s\",%d, \"%s\")",
                                {Arg::Whole(GetCompany()), Arg::Text(plan.ccfg), Arg::Text(plan.crac),
                                 Arg::Whole(plan.aseq), Arg::TextOutput(ActivityTextSize)},
                                4, planText);
}

CString CErpServiceSession::ShowGlobalSrp(CServiceOrder order, CString *orderText)
{
    return ScreenWithRecordCall("vodeveve400021.show.GSRP(%d,\"%s\", \"%s\")",
                                {Arg::Whole(GetCompany()), Arg::Text(order.orno), Arg::TextOutput(OrderTextSize)}, 2,
                                orderText);
}

CString CErpServiceSession::ShowOrders(CServiceOrder order)
{
    return RunWithoutOutputs("vodeveve400021.show.orders(%d,\"%s\")",
                             {Arg::Whole(GetCompany()), Arg::Text(order.orno)});
}

CString CErpServiceSession::ShowActivities(CServiceActivity activity)
{
    return RunWithoutOutputs("vodeveve400021.show.activities(%d,\"%s\")",
                             {Arg::Whole(GetCompany()), Arg::Text(activity.orno)});
}

CString CErpServiceSession::ShowEstimatedMaterialLines(CServiceOrder order)
{
    return RunWithoutOutputs("vodeveve400021.show.estimated.materiallines(%d,\"%s\")",
                             {Arg::Whole(GetCompany()), Arg::Text(order.orno)});
}

CString CErpServiceSession::ShowActualMaterialLines(CServiceOrder order)
{
    return RunWithoutOutputs("vodeveve400021.show.actual.materiallines(%d,\"%s\")",
                             {Arg::Whole(GetCompany()), Arg::Text(order.orno)});
}

CString CErpServiceSession::ShowEstimatedLaborLines(CServiceOrder order)
{
    return RunWithoutOutputs("vodeveve400021.show.estimated.laborlines(%d,\"%s\")",
                             {Arg::Whole(GetCompany()), Arg::Text(order.orno)});
}

CString CErpServiceSession::ShowActualLaborLines(CServiceOrder order)
{
    return RunWithoutOutputs("vodeveve400021.show.actual.laborlines(%d,\"%s\")",
                             {Arg::Whole(GetCompany()), Arg::Text(order.orno)});
}

CString CErpServiceSession::ShowEstimatedOtherLines(CServiceOrder order)
{
    return RunWithoutOutputs("vodeveve400021.show.estimated.otherlines(%d,\"%s\")",
                             {Arg::Whole(GetCompany()), Arg::Text(order.orno)});
}

CString CErpServiceSession::ShowActualOtherLines(CServiceOrder order)
{
    return RunWithoutOutputs("vodeveve400021.show.actual.otherlines(%d,\"%s\")",
                             {Arg::Whole(GetCompany()), Arg::Text(order.orno)});
}

CString CErpServiceSession::ShowOrderEngineers(CServiceOrder order)
{
    return RunWithoutOutputs("vodeveve400021.show.orderengineers(%d,\"%s\")",
                             {Arg::Whole(GetCompany()), Arg::Text(order.orno)});
}

CString CErpServiceSession::ShowHoursAccounting(CServiceOrder order)
{
    return RunWithoutOutputs("vodeveve400021.show.hoursaccounting(%d,\"%s\")",
                             {Arg::Whole(GetCompany()), Arg::Text(order.orno)});
}

CString CErpServiceSession::ShowObjects(CConfiguration configuration)
{
    return RunWithoutOutputs("vodeveve400021.show.objects(%d,\"%s\")",
                             {Arg::Whole(GetCompany()), Arg::Text(configuration.ccfg)});
}

CString CErpServiceSession::ShowConfigurationDetails(CConfiguration configuration)
{
    return RunWithoutOutputs("vodeveve400021.show.configuration.details(%d,\"%s\")",
                             {Arg::Whole(GetCompany()), Arg::Text(configuration.ccfg)});
}

CString CErpServiceSession::ShowEngineerDetails(CServiceEmployee engineer)
{
    return RunWithoutOutputs("vodeveve400021.show.engineer.details(%d,\"%s\")",
                             {Arg::Whole(GetCompany()), Arg::Text(engineer.emno)});
}

CString CErpServiceSession::ShowSkillsByEngineer(CServiceEmployee engineer)
{
    return RunWithoutOutputs("vodeveve400021.show.skills.by.engineer(%d,\"%s\")",
                             {Arg::Whole(GetCompany()), Arg::Text(engineer.emno)});
}

CString CErpServiceSession::ShowHoursAccountingByEmployee(CServiceEmployee engineer)
{
    return RunWithoutOutputs("vodeveve400021.show.hoursaccounting.by.emno(%d,\"%s\")",
                             {Arg::Whole(GetCompany()), Arg::Text(engineer.emno)});
}

CString CErpServiceSession::ShowCallSession()
{
    return RunWithoutOutputs("vodeveve400021.show.tsclm1100(%d)", {Arg::Whole(GetCompany())});
}

CString CErpServiceSession::ShowPlannedMaterialLines(CSpcPlan plan)
{
    return RunWithoutOutputs("vodeveve400021.show.tsspc2510(%d,\"%s\", \"%s\",%d)",
                             {Arg::Whole(GetCompany()), Arg::Text(plan.ccfg), Arg::Text(plan.crac),
                              Arg::Whole(plan.aseq)});
}

CString CErpServiceSession::ShowPlannedLaborLines(CSpcPlan plan)
{
    return RunWithoutOutputs("vodeveve400021.show.tsspc2511(%d,\"%s\", \"%s\",%d)",
                             {Arg::Whole(GetCompany()), Arg::Text(plan.ccfg), Arg::Text(plan.crac),
                              Arg::Whole(plan.aseq)});
}

CString CErpServiceSession::ShowPlannedOtherLines(CSpcPlan plan)
{
    return RunWithoutOutputs("vodeveve400021.show.tsspc2512(%d,\"%s\", \"%s\",%d)",
                             {Arg::Whole(GetCompany()), Arg::Text(plan.ccfg), Arg::Text(plan.crac),
                              Arg::Whole(plan.aseq)});
}

CString CErpServiceSession::ShowPlannedActivities()
{
    return RunWithoutOutputs("vodeveve400021.show.tsspc2500(%d)", {Arg::Whole(GetCompany())});
}

CString CErpServiceSession::ShowObjectDetails(CServiceObject object)
{
    return RunWithoutOutputs("vodeveve400021.show.tscfg2100(%d,\"%s\",\"%s\",%d)",
                             {Arg::Whole(GetCompany()), Arg::Text(object.ccfg), Arg::Text(object.crob),
                              Arg::Whole(object.oseq)});
}

CString CErpServiceSession::ShowDetailSrp()
{
    return RunWithoutOutputs("vodeveve400021.show.DSRP(%d)", {Arg::Whole(GetCompany())});
}

CString CErpServiceSession::StartCalendars()
{
    // The ERP function is spelled this way.
    return RunWithoutOutputs("vodeveve400021.start.calenders(%d)", {Arg::Whole(GetCompany())});
}

CString CErpServiceSession::StartOgaBrowser()
{
    return RunWithoutOutputs("vodeveve400021.start.oga.browser(%d)", {Arg::Whole(GetCompany())});
}
