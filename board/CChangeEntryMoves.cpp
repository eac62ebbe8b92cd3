#include "board/CChangeEntryMoves.h"

#include "model/ViewMode.h"
#include "platform/ui/CResources.h"
#include "res/Resource.h"

namespace {

CChangeEntry OrderMove(ViewMode viewMode)
{
    CChangeEntry entry;
    entry.kind = ChangeItemKind::Order;
    entry.ruleChecks = viewMode == ViewMode::OrdersByConfiguration;
    entry.dateWindow = true;
    entry.questionId = IDS_SAVE_ORDER;
    entry.overlapQuestion = true;
    if (viewMode == ViewMode::OrdersByConfiguration) {
        entry.progressText = AfxLoadString(IDS_CHECKING_OVERLAP);
        entry.progressStepText = AfxLoadString(IDS_SAVING_ORDER);
    }
    entry.erpFunction = ChangeErpFunction::RescheduleOrder;
    entry.doneValues = {0};
    entry.readBacks = ReadBackOrderActivities | ReadBackOrderAssignments;
    if (viewMode == ViewMode::OrdersByConfiguration)
        entry.readBacks |= ReadBackEngineerDetails;
    entry.shown = {ChangeShown::BarTakesRecord};
    entry.shownAtList = {ChangeShown::ListTakesRecord};
    entry.doneSteps = {ChangeDoneStep::Chart, ChangeDoneStep::Write, ChangeDoneStep::ReadBacks, ChangeDoneStep::List};
    entry.lanes = true;
    entry.notSavedId = IDS_ORDER_NOT_SAVED;
    entry.startInHorizon = true;
    entry.failureAction = ChangeFailureAction::PutBack;
    return entry;
}

CChangeEntry EngineerActivityMove()
{
    CChangeEntry entry;
    entry.kind = ChangeItemKind::Activity;
    entry.dateWindow = true;
    entry.questionId = IDS_SAVE_ACTIVITY;
    entry.overlapQuestion = true;
    entry.erpFunction = ChangeErpFunction::RescheduleActivity;
    entry.doneValues = {0, 10};
    entry.readBacks = ReadBackRefreshSavedOrder | ReadBackAssignmentLine;
    entry.shown = {ChangeShown::BarTakesRecord};
    entry.shownAtList = {ChangeShown::ListTakesRecord};
    entry.doneSteps = {ChangeDoneStep::Chart, ChangeDoneStep::Write, ChangeDoneStep::ReadBacks, ChangeDoneStep::List};
    entry.lanes = true;
    entry.notSavedId = IDS_ACTIVITY_NOT_SAVED;
    entry.startInHorizon = true;
    entry.failureAction = ChangeFailureAction::PutBack;
    return entry;
}

CChangeEntry ObjectActivityMove()
{
    CChangeEntry entry = EngineerActivityMove();
    entry.progressText = AfxLoadString(IDS_CHECKING_OVERLAP);
    entry.doneValues = {0};
    entry.readBacks = ReadBackRefreshOrder | ReadBackEngineerDetails;
    entry.shownAtList = {ChangeShown::ListTakesRecordByKey};
    entry.doneSteps = {ChangeDoneStep::Write, ChangeDoneStep::ReadBacks, ChangeDoneStep::List, ChangeDoneStep::Chart};
    return entry;
}

CChangeEntry PlannedMove(bool lengthChanged)
{
    CChangeEntry entry;
    entry.kind = ChangeItemKind::Planned;
    entry.dateWindow = true;
    entry.questionId = IDS_SAVE_PLANNED;
    entry.overlapQuestion = true;
    entry.progressText = AfxLoadString(IDS_CHECKING_OVERLAP);
    entry.erpFunction =
        lengthChanged ? ChangeErpFunction::ReschedulePlannedWithDuration : ChangeErpFunction::ReschedulePlanned;
    entry.doneValues = {0};
    entry.readBacks = ReadBackNone;
    entry.shown = {ChangeShown::BarTakesRecord};
    entry.shownAtList = {ChangeShown::ListTakesRecord};
    entry.doneSteps = {ChangeDoneStep::Chart, ChangeDoneStep::Write, ChangeDoneStep::List};
    entry.lanes = true;
    entry.notSavedId = IDS_PLANNED_NOT_SAVED;
    entry.startInHorizon = true;
    entry.failureAction = ChangeFailureAction::PutBack;
    return entry;
}

} // namespace

CChangeEntry MoveChangeEntry(ViewMode viewMode, bool lengthChanged)
{
    switch (viewMode) {
    case ViewMode::OrdersByEngineer:
    case ViewMode::OrdersByConfiguration:
        return OrderMove(viewMode);
    case ViewMode::ActivitiesByEngineer:
    case ViewMode::ActivitiesByOrder:
        return EngineerActivityMove();
    case ViewMode::ActivitiesByObject:
        return ObjectActivityMove();
    case ViewMode::PlannedActivitiesByConfiguration:
    case ViewMode::PlannedActivitiesByObject:
        return PlannedMove(lengthChanged);
    default:
        return CChangeEntry{};
    }
}
