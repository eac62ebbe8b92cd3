// The ERP functions that read records and settings.

#include "simulators/erp/StandInFunctions.h"
#include "simulators/erp/StandInWeeks.h"

namespace standin {
namespace {

StandInOutcome RecordAnswer(StandInContext &context, const std::optional<std::string> &text, int index)
{
    // No text: the item is unknown, or a value of it holds a separator byte.
    if (!text)
        return context.Refuse("unknown item");
    return StandInContext::Answer("0", {{index, *text}});
}

bool OrderExists(StandInContext &context, const std::string &orno)
{
    return context.Records().Order(orno).has_value();
}

} // namespace

StandInOutcome FullOrderDetails(StandInContext &context)
{
    return RecordAnswer(context, context.Records().OrderText(context.Text(1)), 2);
}

StandInOutcome FullActivityDetails(StandInContext &context)
{
    return RecordAnswer(context, context.Records().ActivityText(context.Text(1), context.Long(2), context.Long(3)), 4);
}

StandInOutcome AllActivitiesDetails(StandInContext &context)
{
    if (!OrderExists(context, context.Text(1)))
        return context.Refuse("unknown order");
    return RecordAnswer(context, context.Records().ActivitiesList(context.Text(1)), 2);
}

StandInOutcome AllAssignmentsDetails(StandInContext &context)
{
    if (!OrderExists(context, context.Text(1)))
        return context.Refuse("unknown order");
    return RecordAnswer(context, context.Records().AssignmentsList(context.Text(1)), 2);
}

StandInOutcome AllEngineerDetails(StandInContext &context)
{
    if (!OrderExists(context, context.Text(1)))
        return context.Refuse("unknown order");
    return RecordAnswer(context, context.Records().EngineersList(context.Text(1)), 2);
}

StandInOutcome FirstDayOfWeek(StandInContext &)
{
    // The setting the ERP's own week functions number the weeks by.
    return StandInContext::Answer("0", {{1, std::to_string(StandInWeeks::FirstDay)}, {2, std::to_string(StandInWeeks::Rule)}});
}

StandInOutcome PlanningMethod(StandInContext &)
{
    return StandInContext::Answer("10");
}

StandInOutcome ParameterData(StandInContext &context)
{
    const auto parameters = context.Db().QueryOne("SELECT * FROM tsparameters");
    // Durations are kept in hours: two decimals of an hour are 36 seconds, where two decimals
    // of a day would be a quarter of an hour.
    std::string text = "Hours";
    text += '\x01';
    text += parameters ? parameters->Text("nama") : std::string();
    text += '\x01';
    text += parameters ? parameters->Text("ccur") : std::string();
    return StandInContext::Answer("0", {{1, text}});
}

StandInOutcome MaximumInterruption(StandInContext &)
{
    return StandInContext::Answer("24");
}

StandInOutcome LaborRateTimeUnit(StandInContext &)
{
    return StandInContext::Answer("0", {{1, "Hour"}});
}

} // namespace standin
