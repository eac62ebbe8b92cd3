#include "simulators/erp/StandInFunctions.h"

#include <charconv>
#include <cmath>

namespace {

const StandInFunction Functions[] = {
    {"rescheduleorder", "dsdssdddss", true, true, "1", standin::RescheduleOrder},
    {"rescheduleorderforcopy", "dssdssddss", true, true, "1", standin::RescheduleOrderForCopy},
    {"rescheduleactivity", "dsddd ssddss", true, true, "1", standin::RescheduleActivity},
    {"rescheduleactivitywithcopy", "dsddd ssddss", true, true, "1", standin::RescheduleActivityWithCopy},
    {"releaseorder", "dsdsddss", true, true, "1", standin::ReleaseOrder},
    {"releaseactivity", "dsdddsddss", true, true, "1", standin::ReleaseActivity},
    {"interruptorder", "dsdd", true, true, "-1", standin::InterruptOrder},
    {"setappointment", "dsddd", true, true, "1", standin::SetAppointment},
    {"Remove.allengineers", "ds", true, true, "1", standin::RemoveAllEngineers},
    {"Remove.only.header.engineer", "ds", true, true, "1", standin::RemoveOnlyHeaderEngineer},
    {"Remove.engineerforactivity", "dsddss", true, true, "1", standin::RemoveEngineerForActivity},
    {"rescheduleplannedactivity", "dssdddds", true, true, "1", standin::ReschedulePlannedActivity},
    {"rescheduleplannedactivitywithduration", "dssdddds", true, true, "1", standin::ReschedulePlannedActivityWithDuration},
    {"transfer.plans.to.service.order", "d", true, true, "1", standin::TransferPlans},

    {"Get.Full.Order.Details", "dss", false, true, "1", standin::FullOrderDetails},
    {"Get.Full.Activity.Details", "dsdds", false, true, "1", standin::FullActivityDetails},
    {"Get.All.Activities.Details", "dss", false, true, "1", standin::AllActivitiesDetails},
    {"Get.All.Assignments.Details", "dss", false, true, "1", standin::AllAssignmentsDetails},
    {"get.all.engineer.details", "dss", false, true, "1", standin::AllEngineerDetails},
    {"get.firstday.week", "dgg", false, true, "1", standin::FirstDayOfWeek},
    {"get.planning.method", "d", false, true, "", standin::PlanningMethod},
    {"get.parameter.data", "ds", false, true, "1", standin::ParameterData},
    {"get.maximum.interruption", "d", false, true, "", standin::MaximumInterruption},
    {"get.labor.rate.time.unit", "ds", false, true, "1", standin::LaborRateTimeUnit},

    {"Get.Actual.Capacity", "dsdds", false, true, "1", standin::ActualCapacity},
    {"Get.Actual.CapacityPerWeek", "dsddss", false, true, "1", standin::ActualCapacityPerWeek},
    {"Get.Actual.Weeks", "ddds", false, true, "1", standin::ActualWeeks},
    {"Get.Week.Numbers", "dgg", false, false, "1", standin::WeekNumbers},
    {"Get.Start.Of.First.Week", "dddss", false, true, "1", standin::StartOfFirstWeek},
    {"Get.Cumulative.Order.Duration.ByWeek", "dssdddd ss", false, true, "1", standin::CumulativeOrderDuration},
    {"Get.Cumulative.Plans.Duration.ByWeek", "dsdddd ss", false, true, "1", standin::CumulativePlansDuration},
    {"get.overtime.actual.time", "dsddggg", false, true, "1", standin::OvertimeActualTime},
    {"get.activity.progress", "dsdgg", false, true, "1", standin::ActivityProgress},
    {"get.efficiency.factor.for.service.order", "dsgg", false, true, "1", standin::EfficiencyForOrder},
    {"get.efficiency.factor.for.service.activity", "dsdgg", false, true, "1", standin::EfficiencyForActivity},

    // Screens. The four that leave a record behind run in a transaction,
    // because a planner may change the record in the screen (script "edit").
    {"show.order.details", "dss", true, true, "1", standin::ShowOrderDetails},
    {"show.GSRP", "dss", true, true, "1", standin::ShowGlobalSrp},
    {"show.activity.details", "dsdds", true, true, "1", standin::ShowActivityDetails},
    {"show.planned.activity.details", "dssds", true, true, "1", standin::ShowPlannedActivityDetails},
    {"show.orders", "ds", false, true, "1", standin::OpenScreen},
    {"show.activities", "ds", false, true, "1", standin::OpenScreen},
    {"show.estimated.materiallines", "ds", false, true, "1", standin::OpenScreen},
    {"show.actual.materiallines", "ds", false, true, "1", standin::OpenScreen},
    {"show.estimated.laborlines", "ds", false, true, "1", standin::OpenScreen},
    {"show.actual.laborlines", "ds", false, true, "1", standin::OpenScreen},
    {"show.estimated.otherlines", "ds", false, true, "1", standin::OpenScreen},
    {"show.actual.otherlines", "ds", false, true, "1", standin::OpenScreen},
    {"show.orderengineers", "ds", false, true, "1", standin::OpenScreen},
    {"show.hoursaccounting", "ds", false, true, "1", standin::OpenScreen},
    {"show.hoursaccounting.by.emno", "ds", false, true, "1", standin::OpenScreen},
    {"show.objects", "ds", false, true, "1", standin::OpenScreen},
    {"show.configuration.details", "ds", false, true, "1", standin::OpenScreen},
    {"show.engineer.details", "ds", false, true, "1", standin::OpenScreen},
    {"show.skills.by.engineer", "ds", false, true, "1", standin::OpenScreen},
    {"show.tsclm1100", "d", false, true, "1", standin::OpenScreen},
    {"show.tsspc2510", "dssd", false, true, "1", standin::OpenScreen},
    {"show.tsspc2511", "dssd", false, true, "1", standin::OpenScreen},
    {"show.tsspc2512", "dssd", false, true, "1", standin::OpenScreen},
    {"show.tsspc2500", "d", false, true, "1", standin::OpenScreen},
    {"show.tscfg2100", "dssd", false, true, "1", standin::OpenScreen},
    {"show.DSRP", "d", false, true, "1", standin::OpenScreen},
    {"start.calenders", "d", false, true, "1", standin::OpenScreen},
    {"start.oga.browser", "d", false, true, "1", standin::OpenScreen},
};

bool ParseNumber(const std::string &text, double &value)
{
    if (text.empty())
        return false;
    const char *first = text.data();
    if (*first == '+')
        ++first;
    const auto result = std::from_chars(first, text.data() + text.size(), value);
    return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

} // namespace

const StandInFunction *FindStandInFunction(const std::string &name)
{
    for (const StandInFunction &function : Functions) {
        if (name == function.name)
            return &function;
    }
    return nullptr;
}

bool MatchesSignature(const StandInFunction &function, const StandInCall &call)
{
    std::size_t index = 0;
    for (const char *kind = function.signature; *kind; ++kind) {
        if (*kind == ' ')
            continue; // readability only
        if (index >= call.arguments.size())
            return false;
        const StandInArgument &argument = call.arguments[index++];
        if (*kind == 's') {
            if (!argument.quoted)
                return false;
            continue;
        }
        double number = 0;
        if (argument.quoted || !ParseNumber(argument.value, number))
            return false;
        if (*kind == 'd' && number != std::floor(number))
            return false;
    }
    return index == call.arguments.size();
}

long StandInContext::Long(int index) const
{
    return std::lround(Double(index));
}

std::string StandInContext::Engineer(int index) const
{
    const std::string &code = Text(index);
    return code.find_first_not_of(' ') == std::string::npos ? std::string() : code;
}

double StandInContext::Double(int index) const
{
    double value = 0;
    ParseNumber(Text(index), value);
    return value;
}
