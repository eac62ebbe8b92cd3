#pragma once

// The ERP functions the stand-in carries out, and what one call of them
// sees: its arguments and the database.
//
// A function answers its return value and the output arguments it fills;
// a refusal answers the function's refusal value and fills nothing, and
// names the condition that refused it (for the stand-in's refusal log, never
// in an output argument). A function that changes data runs inside one
// transaction that the caller commits when the function did not refuse.

#include "simulators/erp/StandInCall.h"
#include "simulators/erp/StandInDatabase.h"
#include "simulators/erp/StandInRecords.h"

#include <map>
#include <string>

struct StandInOutcome
{
    std::string returnValue;
    std::map<int, std::string> outputs;
    bool refused = false;
    // The condition that refused the call, in a few words ("status differs", "blocked
    // order").
    std::string condition;
};

class StandInContext
{
public:
    StandInContext(const StandInCall &call, StandInDatabase &database, std::string refusal)
        : m_call(call), m_database(database), m_records(database), m_refusal(std::move(refusal))
    {
    }

    const StandInCall &Call() const { return m_call; }
    const std::string &Text(int index) const { return m_call.arguments.at(static_cast<std::size_t>(index)).value; }
    long Long(int index) const;
    double Double(int index) const;
    // The engineer code an argument names. A code of blanks names no engineer, as an
    // empty one does: the board sends six blanks for an item that has none (an activity
    // assigned from the queue).
    std::string Engineer(int index) const;

    StandInDatabase &Db() { return m_database; }
    StandInRecords &Records() { return m_records; }

    StandInOutcome Refuse(std::string condition) const
    {
        StandInOutcome outcome;
        outcome.returnValue = m_refusal;
        outcome.refused = true;
        outcome.condition = std::move(condition);
        return outcome;
    }
    static StandInOutcome Answer(std::string value, std::map<int, std::string> outputs = {})
    {
        StandInOutcome outcome;
        outcome.returnValue = std::move(value);
        outcome.outputs = std::move(outputs);
        return outcome;
    }

private:
    const StandInCall &m_call;
    StandInDatabase &m_database;
    StandInRecords m_records;
    std::string m_refusal;
};

using StandInHandler = StandInOutcome (*)(StandInContext &);

struct StandInFunction
{
    const char *name;
    // One letter per argument: "s" a quoted text, "d" a whole number, "g" any number.
    const char *signature;
    bool changesData;
    bool takesCompany;  // argument 0 is the company
    const char *refusal;
    StandInHandler handler;
};

// Nothing for an unknown function.
const StandInFunction *FindStandInFunction(const std::string &name);
// Whether the call's arguments fit the function's signature.
bool MatchesSignature(const StandInFunction &function, const StandInCall &call);

// The handlers, by family.
namespace standin {
StandInOutcome RescheduleOrder(StandInContext &context);
StandInOutcome RescheduleOrderForCopy(StandInContext &context);
StandInOutcome RescheduleActivity(StandInContext &context);
StandInOutcome RescheduleActivityWithCopy(StandInContext &context);
StandInOutcome ReleaseOrder(StandInContext &context);
StandInOutcome ReleaseActivity(StandInContext &context);
StandInOutcome InterruptOrder(StandInContext &context);
StandInOutcome SetAppointment(StandInContext &context);
StandInOutcome RemoveAllEngineers(StandInContext &context);
StandInOutcome RemoveOnlyHeaderEngineer(StandInContext &context);
StandInOutcome RemoveEngineerForActivity(StandInContext &context);
StandInOutcome ReschedulePlannedActivity(StandInContext &context);
StandInOutcome ReschedulePlannedActivityWithDuration(StandInContext &context);
StandInOutcome TransferPlans(StandInContext &context);

StandInOutcome FullOrderDetails(StandInContext &context);
StandInOutcome FullActivityDetails(StandInContext &context);
StandInOutcome AllActivitiesDetails(StandInContext &context);
StandInOutcome AllAssignmentsDetails(StandInContext &context);
StandInOutcome AllEngineerDetails(StandInContext &context);
StandInOutcome FirstDayOfWeek(StandInContext &context);
StandInOutcome PlanningMethod(StandInContext &context);
StandInOutcome ParameterData(StandInContext &context);
StandInOutcome MaximumInterruption(StandInContext &context);
StandInOutcome LaborRateTimeUnit(StandInContext &context);

StandInOutcome ActualCapacity(StandInContext &context);
StandInOutcome ActualCapacityPerWeek(StandInContext &context);
StandInOutcome ActualWeeks(StandInContext &context);
StandInOutcome WeekNumbers(StandInContext &context);
StandInOutcome StartOfFirstWeek(StandInContext &context);
StandInOutcome CumulativeOrderDuration(StandInContext &context);
StandInOutcome CumulativePlansDuration(StandInContext &context);
StandInOutcome OvertimeActualTime(StandInContext &context);
StandInOutcome ActivityProgress(StandInContext &context);
StandInOutcome EfficiencyForOrder(StandInContext &context);
StandInOutcome EfficiencyForActivity(StandInContext &context);

StandInOutcome ShowOrderDetails(StandInContext &context);
StandInOutcome ShowGlobalSrp(StandInContext &context);
StandInOutcome ShowActivityDetails(StandInContext &context);
StandInOutcome ShowPlannedActivityDetails(StandInContext &context);
// Any screen without a record: the screen opens (the call is logged).
StandInOutcome OpenScreen(StandInContext &context);

// After the order's planned start moved by shift seconds (0: it did not move) or one of its
// activities changed its times outside the functions above (an edit in a details screen):
// its activities and their lines move with the order, the order spans them again and its
// engineer's order-level lines take the order's times, as the reschedule functions leave
// an order.
void KeepOrderSpanningActivities(StandInDatabase &db, const std::string &orno, long shift);
} // namespace standin
