#include "WalkRules.h"

#include "WalkBoard.h"

#include "document/CPlandoraDoc.h"
#include "model/PlanningHorizon.h"
#include "platform/gantt/GanttTime.h"

#include <cmath>

namespace WalkRules {

bool MayLeaveEngineer(const ItemState &state)
{
    return state.status == 5 || state.status == 10 || state.status == 15;
}

void IntoQueue(WalkBoard &board, const WalkItem &item, const ItemState &before)
{
    board.Watch(item);
    const std::string status = "status " + std::to_string(before.status);
    if (item.kind == WalkItem::Kind::Order && before.status == 15) {
        // The ERP takes only the header engineer off a released order.
        board.BoardRule("Order Header Employee cannot be removed from a Released Order.", "a released order");
        board.BoardRule("Order could not be unassigned.", "a released order");
    } else if (!MayLeaveEngineer(before)) {
        board.BoardRule("", status);
    }
    board.Asks(item.KindName(), [&board, item] {
        const ItemState after = StateOf(board, item);
        if (item.kind == WalkItem::Kind::Order)
            return after.found && after.engineer.empty();
        return after.found && !after.lines.count(item.asln);
    });
}

void StartInHorizon(WalkBoard &board, double time)
{
    const double margin = board.TimeTolerance() + 60.0;
    const CUserSettings &settings = board.Doc().m_settings;
    for (const double start : {time - margin, time + margin}) {
        const GanttCivil civil = GanttTimeMath::toCivil(static_cast<GanttTime>(start));
        const COleDateTime day(civil.year, civil.month, civil.day, civil.hour, civil.minute, civil.second);
        if (PlanningHorizon::StartsOutside(day, settings.pbst, settings.pbet)) {
            board.BoardRule("", "a start outside the planning horizon");
            return;
        }
    }
}

void OntoRow(WalkBoard &board, const WalkItem &item, const std::string &engineer, double time)
{
    const ItemState before = StateOf(board, item);
    const double tolerance = board.TimeTolerance();
    board.Watch(item);
    StartInHorizon(board, time);
    if (item.kind == WalkItem::Kind::Activity && before.LineOf(engineer))
        board.BoardRule("Activity is already assigned to the Engineer.", "the engineer holds the activity");
    if (item.kind == WalkItem::Kind::Order && !before.engineer.empty() && before.engineer == engineer)
        board.BoardRule("Order is already assigned to the Engineer.", "the engineer holds the order");
    // An interrupted order's activity placed on a row shows there, and so does the order
    // itself while the ERP keeps it interrupted; a full load lists them in the queue.
    if (before.interrupted) {
        board.WhenDone([&board, item] {
            if (item.kind == WalkItem::Kind::Activity || StateOf(board, item).interrupted)
                board.InterruptedAsBars().insert(item.orno);
        });
    }
    board.Asks(item.KindName(), [&board, item, engineer, time, tolerance] {
        const ItemState after = StateOf(board, item);
        if (!after.found)
            return false;
        double start = after.start;
        double finish = after.finish;
        if (item.kind == WalkItem::Kind::Activity) {
            const std::optional<ItemState::Line> line = after.LineOf(engineer);
            if (!line)
                return false;
            start = line->start;
            finish = line->finish;
        } else if (after.engineer != engineer) {
            return false;
        }
        // A minute more for a paste that takes the present moment.
        return std::abs(start - time) <= tolerance + 60.0 && finish > start;
    });
}

} // namespace WalkRules
