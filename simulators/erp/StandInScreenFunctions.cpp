// The ERP functions that open a screen of the ERP client. The stand-in has
// no screens: it writes the call into the screen log, and the four screens
// that leave a record behind answer the record as it stands after the
// screen (a scripted "edit" plays the planner's change in it).

#include "simulators/erp/StandInFunctions.h"
#include "simulators/erp/StandInScreenLog.h"

namespace standin {
namespace {

StandInOutcome ScreenRecord(StandInContext &context, const std::optional<std::string> &text, int index)
{
    StandInScreenLog::Instance().Append(context.Call().text);
    if (!text)
        return context.Refuse("unknown item");
    return StandInContext::Answer("0", {{index, *text}});
}

} // namespace

StandInOutcome ShowOrderDetails(StandInContext &context)
{
    return ScreenRecord(context, context.Records().OrderText(context.Text(1)), 2);
}

StandInOutcome ShowGlobalSrp(StandInContext &context)
{
    // Without an order the planning run covers everything and names no record.
    if (context.Text(1).empty()) {
        StandInScreenLog::Instance().Append(context.Call().text);
        return StandInContext::Answer("0");
    }
    return ScreenRecord(context, context.Records().OrderText(context.Text(1)), 2);
}

StandInOutcome ShowActivityDetails(StandInContext &context)
{
    return ScreenRecord(context, context.Records().ActivityText(context.Text(1), context.Long(2), context.Long(3)), 4);
}

StandInOutcome ShowPlannedActivityDetails(StandInContext &context)
{
    return ScreenRecord(context, context.Records().PlanText(context.Text(1), context.Text(2), context.Long(3)), 4);
}

StandInOutcome OpenScreen(StandInContext &context)
{
    StandInScreenLog::Instance().Append(context.Call().text);
    return StandInContext::Answer("0");
}

} // namespace standin
