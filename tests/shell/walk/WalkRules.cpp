#include "WalkRules.h"

#include "WalkBoard.h"
#include "WalkInvariants.h"

#include "board/CPlandoraView.h"
#include "document/CPlandoraDoc.h"
#include "model/ViewMode.h"
#include "model/PlanningHorizon.h"
#include "platform/gantt/GanttTime.h"

#include <cmath>

namespace WalkRules {

bool MayLeaveEngineer(const ItemState &state)
{
    return state.status == 5 || state.status == 10 || state.status == 15;
}

void IntoQueue(WalkBoard &board, const WalkItem &item, const ItemState &before, const std::string &statusRefusal)
{
    board.Watch(item);
    const std::string status = "status " + std::to_string(before.status);
    if (item.kind == WalkItem::Kind::Order && before.status == 15) {
        // The ERP takes only the header engineer off a released order. "Order could not be
        // unassigned." tells that the ERP refused that call: the refusal explains it, not a
        // rule of the board's.
        board.BoardRule("Order Header Employee cannot be removed from a Released Order.", "a released order");
    } else if (!MayLeaveEngineer(before)) {
        board.BoardRule(statusRefusal, status);
    }
    // Done is the item taken off its engineer by this action: one that had left already (a
    // clipboard's record older than the item) is refused.
    board.Asks(item.KindName(), [&board, item, before] {
        const ItemState after = StateOf(board, item);
        if (!after.found || !after.PlannedOtherwiseThan(before))
            return false;
        if (item.kind == WalkItem::Kind::Order)
            return after.engineer.empty();
        return !after.lines.count(item.asln);
    });
}

bool StartsInHorizon(WalkBoard &board, double time)
{
    const double margin = board.TimeTolerance() + 60.0;
    const CUserSettings &settings = board.Doc().m_settings;
    for (const double start : {time - margin, time + margin}) {
        const GanttCivil civil = GanttTimeMath::toCivil(static_cast<GanttTime>(start));
        const COleDateTime day(civil.year, civil.month, civil.day, civil.hour, civil.minute, civil.second);
        if (PlanningHorizon::StartsOutside(day, settings.pbst, settings.pbet))
            return false;
    }
    return true;
}

void StartInHorizon(WalkBoard &board, double time)
{
    if (StartsInHorizon(board, time))
        return;
    // The log names the start asked, so that each refusal the rule credits can be audited
    // against the horizon's days.
    const CUserSettings &settings = board.Doc().m_settings;
    board.Note("the start asked, " + TimeText(time) + ", lies outside the planning horizon or within "
               + std::to_string(static_cast<long long>(board.TimeTolerance() + 60.0)) + " s of its edge ("
               + settings.pbst.Format("%Y-%m-%d").Str() + " to " + settings.pbet.Format("%Y-%m-%d").Str() + ")");
    board.BoardRule("", "a start outside the planning horizon");
}

void OntoRow(WalkBoard &board, const WalkItem &item, const std::string &engineer, double time, bool fromQueue,
             std::optional<double> span, bool exact)
{
    const ItemState before = StateOf(board, item);
    const double tolerance = exact ? 0.0 : board.SnapTolerance();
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
    board.Plans(item, item.kind == WalkItem::Kind::Activity ? engineer : std::string(),
                span              ? *span
                : fromQueue ? WalkInvariants::QueueSpan(board, item, before)
                            : WalkInvariants::KeptSpan(board, before));
    if (before.interrupted)
        board.DrawnOn(engineer);
    // In Today's timescale with the grid on, a queue item goes to the grid's step at or
    // before the time asked (a column line's time is a step itself).
    if (fromQueue && !exact && board.Frame().m_timescaleMode == 0 && board.Doc().m_settings.grid > 0)
        board.SnapsDownFrom(time, 60.0 * board.Frame().GetChartView()->GetSnapMinutes());
    board.Asks(item.KindName(), [&board, item, engineer, time, tolerance, before] {
        const ItemState after = StateOf(board, item);
        // Done is the item changed as asked: a refusal leaves it as it was, also where it
        // stood near the time asked already.
        if (!after.found || !after.PlannedOtherwiseThan(before))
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
        // Work of no duration (a planned activity shrunk to nothing, transferred) ends where
        // it starts.
        return std::abs(start - time) <= tolerance && finish != 0.0 && finish >= start;
    });
}

int BarTypeOf(WalkBoard &board, const WalkItem &item)
{
    constexpr int movableAndStretchable = 0, movable = 2, fixed = 4;
    const ViewMode mode = board.Frame().m_viewMode;
    const std::string order = Quoted(item.orno);
    const auto set = [](CAdoRecordsetPtr &rows, int column) {
        return !rows->IsNull(column) && !rows->GetText(column).IsEmpty();
    };
    if (item.kind == WalkItem::Kind::Plan) {
        const std::string status = board.Read("SELECT stat FROM tsspc200 WHERE ccfg = " + Quoted(item.ccfg)
                                              + " AND crac = " + Quoted(item.crac) + " AND aseq = " + std::to_string(item.aseq));
        return status == "5" || status == "10" ? movableAndStretchable : fixed;
    }
    if (item.kind == WalkItem::Kind::Order) {
        CAdoRecordsetPtr rows = board.Query("SELECT osta, blyn, astm FROM tssoc200 WHERE orno = " + order);
        if (rows->IsEOF())
            return fixed;
        const int status = rows->GetInt(0);
        const bool started = mode == ViewMode::OrdersByEngineer && set(rows, 2) && !board.Frame().IsPlannedProgress();
        return (status == 5 || status == 10 || status == 15) && rows->GetInt(1) == 0 && !started ? movable : fixed;
    }
    CAdoRecordsetPtr rows = board.Query("SELECT a.asta, o.blyn FROM tssoc210 a JOIN tssoc200 o ON o.orno = a.orno WHERE a.orno = "
                                        + order + " AND a.acln = " + std::to_string(item.acln));
    if (rows->IsEOF())
        return fixed;
    const int status = rows->GetInt(0);
    const bool blocked = rows->GetInt(1) != 0;
    int type = status == 5 || status == 10 || status == 15 ? movable
             : status == 20 || status == 23 || status == 25 || status == 35 ? fixed
                                                                            : movableAndStretchable;
    // The assignment's times decide in the activity views by engineer and by order, below
    // Costed.
    if ((mode == ViewMode::ActivitiesByEngineer || mode == ViewMode::ActivitiesByOrder) && status < 23 && item.asln > 0) {
        CAdoRecordsetPtr line = board.Query("SELECT astm, aftm, dltm, jctm, actm, rjtm FROM tssoc206 WHERE orno = " + order
                                            + " AND asln = " + std::to_string(item.asln));
        if (!line->IsEOF()) {
            if (set(line, 0) || set(line, 1) || set(line, 2) || set(line, 3) || set(line, 4))
                type = fixed;
            if (set(line, 2) && !set(line, 4))
                type = movable;
            if (set(line, 5))
                type = movable;
        }
    }
    return blocked ? fixed : type;
}

} // namespace WalkRules
