#include "WalkInvariants.h"

#include "WalkBoard.h"

#include "model/ViewMode.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace WalkInvariants {

namespace {

std::string SpanText(double seconds)
{
    const long long whole = std::llround(std::abs(seconds));
    char text[48];
    std::snprintf(text, sizeof text, "%s%lld h %02lld min %02lld s", seconds < 0 ? "-" : "", whole / 3600,
                  whole / 60 % 60, whole % 60);
    return text;
}

// The times the item is planned at where the action put it: an activity's line of the
// engineer whose row it went to, else the item's own times.
bool PlannedAt(const WalkBoard::PlannedItem &planned, const ItemState &state, double &start, double &finish)
{
    start = state.start;
    finish = state.finish;
    if (planned.item.kind == WalkItem::Kind::Activity && !planned.engineer.empty()) {
        const std::optional<ItemState::Line> line = state.LineOf(planned.engineer);
        if (!line)
            return false;
        start = line->start;
        finish = line->finish;
    }
    return state.found && start != 0.0;
}

} // namespace

std::string SpanOf(WalkBoard &board, const std::string &order)
{
    CAdoRecordsetPtr rows = board.Query("SELECT pstm, pftm FROM tssoc200 WHERE orno = " + Quoted(order));
    if (rows->IsEOF() || rows->IsNull(0) || rows->IsNull(1))
        return {};
    const double start = Seconds(rows->GetText(0).Str());
    const double finish = Seconds(rows->GetText(1).Str());
    if (start == 0.0 || finish == 0.0)
        return {};
    std::string outside;
    for (CAdoRecordsetPtr activities = board.Query("SELECT acln, pstm, pftm FROM tssoc210 WHERE orno = " + Quoted(order)
                                                   + " AND pstm IS NOT NULL AND pftm IS NOT NULL ORDER BY acln");
         !activities->IsEOF(); activities->MoveNext()) {
        const double from = Seconds(activities->GetText(1).Str());
        const double until = Seconds(activities->GetText(2).Str());
        if (from == 0.0 || until == 0.0 || (from >= start && until <= finish))
            continue;
        outside += "; activity " + std::to_string(activities->GetInt(0)) + " " + TimeText(from) + " - "
                 + TimeText(until);
    }
    if (outside.empty())
        return {};
    return "its planned span " + TimeText(start) + " - " + TimeText(finish) + " does not cover" + outside;
}

double SpanOf(const ItemState &state)
{
    return state.start != 0.0 && state.finish != 0.0 ? state.finish - state.start : 0.0;
}

double StoredSpan(WalkBoard &board, const ItemState &state)
{
    return state.duration * board.DurationUnitSeconds();
}

double QueueSpan(WalkBoard &board, const WalkItem &item, const ItemState &state)
{
    const double stored = StoredSpan(board, state);
    if (item.kind != WalkItem::Kind::Order)
        return stored;
    double first = 0.0;
    double last = 0.0;
    for (CAdoRecordsetPtr activities = board.Query("SELECT pstm, pftm FROM tssoc210 WHERE orno = " + Quoted(item.orno)
                                                   + " AND pstm IS NOT NULL AND pftm IS NOT NULL");
         !activities->IsEOF(); activities->MoveNext()) {
        const double from = Seconds(activities->GetText(0).Str());
        const double until = Seconds(activities->GetText(1).Str());
        if (from == 0.0 || until == 0.0)
            continue;
        first = first == 0.0 ? from : std::min(first, from);
        last = std::max(last, until);
    }
    if (first == 0.0)
        return stored;
    if (state.start != 0.0)
        first = std::min(first, state.start);
    return std::max(stored, last - first);
}

double KeptSpan(WalkBoard &board, const ItemState &state)
{
    const double span = SpanOf(state);
    return span > 0.0 ? span : StoredSpan(board, state);
}

std::vector<Broken> Check(WalkBoard &board, const ActionRecord &record, int &checked)
{
    std::vector<Broken> broken;
    const auto add = [&](const char *invariant, const std::string &text) { broken.push_back({invariant, text}); };
    // The span holds where it held before the action (the ERP's own data may start out
    // otherwise; the action must not make it so). The assistant's wizard stand-in writes
    // the proposal of an order on the order alone, which leaves its activities where they
    // were: its proposals are held to the fresh load and the ERP's rows only.
    const bool wizardWrote = record.kind.rfind("the assistant:", 0) == 0;
    for (const auto &[order, before] : board.SpansBefore()) {
        if (wizardWrote)
            break;
        if (!before.empty())
            continue;
        ++checked;
        const std::string after = SpanOf(board, order);
        if (!after.empty())
            add("span", "order " + order + ": " + after);
    }
    // Told: a box that is no question.
    bool told = false;
    for (const WalkBox &box : record.boxes)
        told = told || !box.Question();
    const std::string horizonFrom = board.Doc().m_settings.pbst.Format("%Y-%m-%d").Str();
    const std::string horizonTo = board.Doc().m_settings.pbet.Format("%Y-%m-%d").Str();
    const double precision = board.DurationPrecision();
    for (const WalkBoard::PlannedItem &planned : board.PlannedItems()) {
        ++checked;
        const ItemState after = StateOf(board, planned.item);
        double start = 0, finish = 0;
        if (!PlannedAt(planned, after, start, finish))
            continue;
        const std::string name = planned.item.KindName() + " " + planned.item.Name()
                               + (planned.engineer.empty() ? "" : " of engineer " + planned.engineer);
        const std::string kept = "the ERP keeps durations to " + SpanText(precision);
        if (planned.span > 0.0 && std::abs((finish - start) - planned.span) > precision + planned.spanTolerance)
            add("duration", name + " did not keep its length: " + SpanText(planned.span) + " asked, "
                                + SpanText(finish - start) + " planned (" + TimeText(start) + " - " + TimeText(finish)
                                + "; " + kept + ")");
        const double unit = board.DurationUnitSeconds();
        if (planned.keepsDuration && std::abs(after.duration - planned.durationBefore) * unit > precision)
            add("duration", name + " did not keep its stored duration: " + SpanText(planned.durationBefore * unit)
                                + " before, " + SpanText(after.duration * unit) + " now (" + kept + ")");
        // The loaders read the items that start within the planning horizon's days.
        const std::string day = TimeText(start).substr(0, 10);
        if (!told && (day < horizonFrom || day > horizonTo))
            add("horizon", name + " was planned to start " + TimeText(start) + ", outside the planning horizon " + horizonFrom
                + " to " + horizonTo + ": no view of the board shows it, and the planner was not told");
    }
    return broken;
}

} // namespace WalkInvariants
