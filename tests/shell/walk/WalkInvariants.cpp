#include "WalkInvariants.h"

#include "WalkBoard.h"

#include "model/ViewMode.h"
#include "platform/gantt/GanttControl.h"
#include "platform/ui/CListCtrl.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>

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

// What of the activities sticks out of a planned span from start to finish ("" when none).
std::string Outside(const std::vector<std::pair<int, std::pair<double, double>>> &activities, double start, double finish)
{
    std::string outside;
    for (const auto &[acln, times] : activities) {
        if (times.first >= start && times.second <= finish)
            continue;
        outside += "; activity " + std::to_string(acln) + " " + TimeText(times.first) + " - " + TimeText(times.second);
    }
    return outside;
}

} // namespace

std::string SpanOf(WalkBoard &board, const std::string &order)
{
    CAdoRecordsetPtr rows = board.Query("SELECT pstm, pftm, emno FROM tssoc200 WHERE orno = " + Quoted(order));
    if (rows->IsEOF() || rows->IsNull(0) || rows->IsNull(1))
        return {};
    const double start = Seconds(rows->GetText(0).Str());
    const double finish = Seconds(rows->GetText(1).Str());
    const std::string engineer = rows->IsNull(2) ? std::string() : Trimmed(rows->GetText(2));
    if (start == 0.0 || finish == 0.0)
        return {};
    std::vector<std::pair<int, std::pair<double, double>>> activities;
    for (CAdoRecordsetPtr each = board.Query("SELECT acln, pstm, pftm FROM tssoc210 WHERE orno = " + Quoted(order)
                                             + " AND pstm IS NOT NULL AND pftm IS NOT NULL ORDER BY acln");
         !each->IsEOF(); each->MoveNext()) {
        const double from = Seconds(each->GetText(1).Str());
        const double until = Seconds(each->GetText(2).Str());
        if (from != 0.0 && until != 0.0)
            activities.push_back({each->GetInt(0), {from, until}});
    }
    std::string text;
    if (const std::string outside = Outside(activities, start, finish); !outside.empty())
        text = "its planned span " + TimeText(start) + " - " + TimeText(finish) + " does not cover" + outside;
    // The engineer of the whole order works on it from its first activity to its last: his
    // order-level line spans the activities as the order does.
    if (engineer.empty())
        return text;
    for (CAdoRecordsetPtr lines = board.Query("SELECT asln, pstm, pftm FROM tssoc206 WHERE acln = 0 AND orno = "
                                              + Quoted(order) + " AND emno = " + Quoted(engineer)
                                              + " AND pstm IS NOT NULL AND pftm IS NOT NULL ORDER BY asln");
         !lines->IsEOF(); lines->MoveNext()) {
        const double from = Seconds(lines->GetText(1).Str());
        const double until = Seconds(lines->GetText(2).Str());
        if (from == 0.0 || until == 0.0)
            continue;
        if (const std::string outside = Outside(activities, from, until); !outside.empty())
            text += (text.empty() ? "" : "; ") + std::string("its engineer ") + engineer + "'s order line "
                  + std::to_string(lines->GetInt(0)) + " " + TimeText(from) + " - " + TimeText(until)
                  + " does not cover" + outside;
    }
    return text;
}

std::set<std::string> OrdersNotSpanning(WalkBoard &board)
{
    std::set<std::string> orders;
    for (CAdoRecordsetPtr rows = board.Query("SELECT DISTINCT orno FROM tssoc210 WHERE pstm IS NOT NULL");
         !rows->IsEOF(); rows->MoveNext()) {
        const std::string order = Trimmed(rows->GetText(0));
        if (!SpanOf(board, order).empty())
            orders.insert(order);
    }
    return orders;
}

std::set<std::string> TouchedOrders(WalkBoard &board, const ActionRecord &record)
{
    std::set<std::string> orders = record.orders;
    for (const auto &[order, before] : board.SpansBefore())
        orders.insert(order);
    for (const std::string &order : board.Ledger().NotedOrders())
        orders.insert(order);
    for (const char *table : {"tssoc200_audit", "tssoc210_audit", "tssoc206_audit"}) {
        for (CAdoRecordsetPtr rows = board.Query(std::string("SELECT DISTINCT orno FROM ") + table + " WHERE time >= "
                                                 + Quoted(board.ActionUtc()));
             !rows->IsEOF(); rows->MoveNext())
            orders.insert(Trimmed(rows->GetText(0)));
    }
    orders.insert(board.OrdersChangedElsewhere().begin(), board.OrdersChangedElsewhere().end());
    return orders;
}

void NoteSpans(WalkBoard &board, const ActionRecord &record)
{
    for (const std::string &order : TouchedOrders(board, record)) {
        if (SpanOf(board, order).empty())
            board.OrdersNotSpanning().erase(order);
        else
            board.OrdersNotSpanning().insert(order);
    }
}

std::set<std::string> PlannedAlone(WalkBoard &board, const std::string &order)
{
    std::set<std::string> alone;
    const std::string where = order.empty() ? std::string() : " AND a.orno = " + Quoted(order);
    for (CAdoRecordsetPtr rows = board.Query("SELECT a.orno, a.acln FROM tssoc210 a WHERE a.asta = 10" + where
                                             + " AND NOT EXISTS (SELECT 1 FROM tssoc206 l WHERE l.orno = a.orno AND "
                                               "l.acln = a.acln)");
         !rows->IsEOF(); rows->MoveNext())
        alone.insert(Trimmed(rows->GetText(0)) + "/" + std::to_string(rows->GetInt(1)));
    return alone;
}

void NotePlannedAlone(WalkBoard &board, const ActionRecord &record)
{
    for (const std::string &order : TouchedOrders(board, record)) {
        std::set<std::string> &known = board.ActivitiesPlannedAlone();
        for (auto each = known.lower_bound(order + "/"); each != known.end() && each->rfind(order + "/", 0) == 0;)
            each = known.erase(each);
        const std::set<std::string> now = PlannedAlone(board, order);
        known.insert(now.begin(), now.end());
    }
}

std::string OverlapsDrawnOver(WalkBoard &board)
{
    auto *control = dynamic_cast<GanttControl *>(board.Driver().Chart());
    if (!control)
        return {};
    const GanttModel &model = control->model();
    std::string text;
    int found = 0;
    for (int row = 0; row < model.rowCount(); ++row) {
        const std::vector<int> &bars = model.barsOfRow(row);
        for (std::size_t i = 0; i < bars.size(); ++i) {
            const GanttBar &a = model.bar(bars[i]);
            for (std::size_t j = i + 1; j < bars.size(); ++j) {
                const GanttBar &b = model.bar(bars[j]);
                // Bars of a length that share some time; touching bars do not.
                if (!a.hasDates() || !b.hasDates() || std::max(a.start, b.start) >= std::min(a.end, b.end))
                    continue;
                const QRectF first = control->barRectangle(bars[i]);
                const QRectF second = control->barRectangle(bars[j]);
                // Lanes that meet share their edge: not one pixel row is drawn for both.
                const double shared = std::min(first.bottom(), second.bottom()) - std::max(first.top(), second.top());
                if (shared <= 0.0)
                    continue;
                if (++found > 3)
                    continue;
                const auto extent = [](const QRectF &rect) {
                    return std::to_string(std::lround(rect.top())) + " to " + std::to_string(std::lround(rect.bottom()));
                };
                text += "\n  on " + board.RowKey(row) + ", " + board.BarText(bars[i]) + " (drawn from y " + extent(first)
                      + ") and " + board.BarText(bars[j]) + " (from y " + extent(second)
                      + ") overlap in time, and the chart draws them " + std::to_string(std::lround(shared))
                      + " pixels over each other: they are not in lanes of their own";
            }
        }
    }
    if (found > 3)
        text += "\n  and " + std::to_string(found - 3) + " more such pairs";
    return text;
}

std::string HeaderOf(const OrderRows &rows)
{
    const auto order = rows.find("tssoc200");
    if (order == rows.end())
        return {};
    const std::string &text = order->second;
    const std::size_t at = text.find(" emno=");
    if (at == std::string::npos)
        return {};
    const std::size_t from = at + 6;
    const std::string value = text.substr(from, text.find(' ', from) - from);
    return value == "NULL" ? std::string() : value;
}

OrderRows RowsOf(WalkBoard &board, const std::string &order)
{
    OrderRows rows;
    const auto read = [&](const std::string &table, const std::string &keyColumn) {
        for (CAdoRecordsetPtr result = board.Query("SELECT * FROM " + table + " WHERE orno = " + Quoted(order));
             !result->IsEOF(); result->MoveNext()) {
            std::string key = table;
            std::string text;
            for (int column = 0; column < result->GetFieldCount(); ++column) {
                const std::string name = result->GetFieldName(column).Str();
                const std::string value = result->IsNull(column) ? std::string("NULL") : Trimmed(result->GetText(column));
                if (name == keyColumn)
                    key += " " + name + " " + value;
                text += (text.empty() ? "" : " ") + name + "=" + value;
            }
            rows[key] = text;
        }
    };
    read("tssoc200", "");
    read("tssoc210", "acln");
    read("tssoc206", "asln");
    return rows;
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

namespace {

// The row's key in words: "its order row", "activity 10", "line 3".
std::string RowName(const std::string &key)
{
    if (key.rfind("tssoc210 ", 0) == 0)
        return "the tssoc210 row of activity " + key.substr(key.rfind(' ') + 1);
    if (key.rfind("tssoc206 ", 0) == 0)
        return "the tssoc206 row of line " + key.substr(key.rfind(' ') + 1);
    return "its tssoc200 row";
}

// Whether the chart draws a bar of the item on the engineer's row, starting at the time (to
// the minute the chart shows).
bool DrawnOnRow(WalkBoard &board, const WalkItem &item, const std::string &engineer, double start)
{
    for (int bar = 0; bar < board.Chart().GetBlockCount(); ++bar) {
        const WalkItem drawn = ItemOfBar(board, bar);
        if (drawn.kind == item.kind && drawn.orno == item.orno && drawn.acln == item.acln
            && board.RowEngineer(board.Chart().GetBlockRow(bar)) == engineer && std::abs(board.BarStart(bar) - start) < 60.0)
            return true;
    }
    return false;
}

// What the engineer still holds of the item after it went from him to another engineer's
// row: his assignment lines of it (an order's order-level ones), the order's header, the
// bars his row draws of it ("" when nothing).
std::string StillHeld(WalkBoard &board, const WalkItem &item, const std::string &engineer)
{
    const bool order = item.kind == WalkItem::Kind::Order;
    // An activity's bar is one of its lines: an engineer who held two lines of it keeps the
    // other when the bar of one goes.
    const bool oneLine = !order && item.asln > 0;
    std::string held;
    const auto hold = [&](const std::string &what) { held += (held.empty() ? "" : ", ") + what; };
    for (CAdoRecordsetPtr lines = board.Query("SELECT asln FROM tssoc206 WHERE orno = " + Quoted(item.orno)
                                              + " AND acln = " + std::to_string(order ? 0 : item.acln)
                                              + (oneLine ? " AND asln = " + std::to_string(item.asln) : "")
                                              + " AND emno = " + Quoted(engineer) + " ORDER BY asln");
         !lines->IsEOF(); lines->MoveNext())
        hold("his " + std::string(order ? "order-level " : "") + "line " + std::to_string(lines->GetInt(0))
             + " in tssoc206");
    if (order && Trimmed(CString(board.Read("SELECT emno FROM tssoc200 WHERE orno = " + Quoted(item.orno)).c_str()))
                     == engineer)
        hold("the order's header (tssoc200)");
    for (int bar = 0; bar < board.Chart().GetBlockCount(); ++bar) {
        const WalkItem drawn = ItemOfBar(board, bar);
        if (drawn.kind == item.kind && drawn.orno == item.orno && (order || drawn.acln == item.acln)
            && (!oneLine || drawn.asln == item.asln) && board.RowEngineer(board.Chart().GetBlockRow(bar)) == engineer)
            hold("the bar his row draws at " + TimeText(board.BarStart(bar)) + " - " + TimeText(board.BarEnd(bar)));
    }
    return held;
}

// How long the ERP's answer planned the item where the action put it: from its rows as the
// ERP held them right after its last call on the item (none when it was not called on it).
std::optional<double> ErpSpan(WalkBoard &board, const WalkBoard::PlannedItem &planned)
{
    const WalkItem &item = planned.item;
    const std::optional<IntendedDifferences::ItemRows> held =
        item.kind == WalkItem::Kind::Plan ? board.Ledger().HeldPlan(item.ccfg, item.crac, item.aseq)
                                          : board.Ledger().HeldOrder(item.orno);
    if (!held)
        return std::nullopt;
    const auto ValueOf = &IntendedDifferences::ValueOf;
    const auto span = [ValueOf](const IntendedDifferences::TableRow &row, const char *start, const char *finish) {
        return Seconds(ValueOf(row, finish)) - Seconds(ValueOf(row, start));
    };
    if (item.kind == WalkItem::Kind::Plan)
        return held->plans.empty() ? std::nullopt : std::optional<double>(span(held->plans.front(), "psct", "pfct"));
    if (item.kind == WalkItem::Kind::Order)
        return held->orders.empty() ? std::nullopt : std::optional<double>(span(held->orders.front(), "pstm", "pftm"));
    const std::string acln = std::to_string(item.acln);
    if (!planned.engineer.empty()) {
        for (const IntendedDifferences::TableRow &line : held->lines) {
            if (ValueOf(line, "acln") == acln && Trimmed(CString(ValueOf(line, "emno").c_str())) == planned.engineer)
                return span(line, "pstm", "pftm");
        }
        return std::nullopt;
    }
    for (const IntendedDifferences::TableRow &activity : held->activities) {
        if (ValueOf(activity, "acln") == acln)
            return span(activity, "pstm", "pftm");
    }
    return std::nullopt;
}

// Where the board draws a bar of the item added on the engineer's row: at the actual start
// when both actual times are set, else at the planned one (an activity's of his line, an
// order's own or, on a further engineer's row, his order-level line's).
double DrawnStart(const ItemState &state, const WalkItem &item, const std::string &engineer)
{
    if (item.kind == WalkItem::Kind::Order && state.engineer == engineer)
        return state.DrawnPair().first;
    const std::optional<ItemState::Line> line = state.LineOf(engineer);
    return line ? ItemState::DrawnPair(*line).first : state.DrawnPair().first;
}

// The number at the end of a row's key ("tssoc206 asln 5": 5).
int KeyNumber(const std::string &key)
{
    return std::atoi(key.c_str() + key.rfind(' ') + 1);
}

// The activity line a tssoc206 row's text names (-1 for another row).
int LineActivity(const std::string &text)
{
    const std::size_t at = text.find("acln=");
    return at == std::string::npos ? -1 : std::atoi(text.c_str() + at + 5);
}

// The rows that differ between before and after, each with its text before and after ("none"
// for a row added, "gone" for one deleted).
std::map<std::string, std::pair<std::string, std::string>> Changed(const OrderRows &before, const OrderRows &after)
{
    std::map<std::string, std::pair<std::string, std::string>> changed;
    for (const auto &[key, text] : before) {
        const auto now = after.find(key);
        if (now == after.end() || now->second != text)
            changed[key] = {text, now == after.end() ? std::string("gone") : now->second};
    }
    for (const auto &[key, text] : after) {
        if (!before.count(key))
            changed[key] = {"none", text};
    }
    return changed;
}

// The columns of a row as RowsOf writes it ("name=value name=value ..."), by name.
std::map<std::string, std::string> Fields(const std::string &text)
{
    std::map<std::string, std::string> values;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t equals = text.find('=', at);
        if (equals == std::string::npos)
            break;
        // The next field starts after a blank followed by a name and "=".
        std::size_t next = text.find('=', equals + 1);
        std::size_t end = next == std::string::npos ? text.size() : text.rfind(' ', next);
        values[text.substr(at, equals - at)] = text.substr(equals + 1, end - equals - 1);
        at = end + 1;
    }
    return values;
}

// What changed of a row, in words: the columns that differ, or that it was added or deleted.
std::string ChangeText(const std::pair<std::string, std::string> &texts)
{
    if (texts.first == "none")
        return "added";
    if (texts.second == "gone")
        return "deleted";
    const std::map<std::string, std::string> was = Fields(texts.first);
    const std::map<std::string, std::string> now = Fields(texts.second);
    std::string text;
    for (const auto &[name, value] : now) {
        const auto old = was.find(name);
        if (old != was.end() && old->second != value)
            text += (text.empty() ? "" : ", ") + name + " " + old->second + " -> " + value;
    }
    return text.empty() ? "rewritten" : text;
}

} // namespace

std::vector<Broken> Check(WalkBoard &board, const ActionRecord &record, int &checked)
{
    std::vector<Broken> broken;
    const auto add = [&](const char *invariant, const std::string &text) { broken.push_back({invariant, text}); };
    // The span holds for every order the action touched where it held before the action (the
    // ERP's own data, or another party's change, may leave it otherwise; the action must not
    // make it so). The assistant's stand-ins move an order as the ERP does, its activities
    // with it: its proposals are held to the span too.
    for (const std::string &order : TouchedOrders(board, record)) {
        const auto aimed = board.SpansBefore().find(order);
        const bool heldBefore =
            aimed != board.SpansBefore().end() ? aimed->second.empty() : !board.OrdersNotSpanning().count(order);
        if (!heldBefore)
            continue;
        ++checked;
        const std::string after = SpanOf(board, order);
        if (!after.empty())
            add("span", "order " + order + ": " + after);
    }
    // Every item the change wrote of the orders it aims at carries an audit row stamped now
    // (UTC), with the action by which another board's Get Latest Data takes it in (U or I for
    // a row written, D for a line deleted): an order (its row, its order-level lines) in the
    // orders' audit rows; an activity (its row, its lines) in the activities' or the lines'
    // audit rows; a deleted line in the lines' audit rows. A refused write rolls its audit row
    // back with it (the board tells so). The ERP deletes an order's lines itself when it
    // removes the order's engineers: the board reads the order and each of its activities
    // back, and their audit rows tell the views, not one of each line.
    if (record.fault.empty()) {
        for (const auto &[orderNumber, before] : board.RowsBefore()) {
            const std::string &order = orderNumber;
            const OrderRows after = RowsOf(board, order);
            // The header engineer who leaves an activity leaves the whole order: the ERP then
            // deletes all his lines of it. The board takes off every bar of his lines of the
            // order, each line deleted with its audit row; a line it drew no bar of (its
            // order-level line, a line outside the board's view) the ERP deletes alone.
            const bool headerLeft = board.ErpCalled("Remove.engineerforactivity", order)
                                 && !HeaderOf(before).empty() && HeaderOf(after).empty();
            const bool engineersRemoved = board.ErpCalled("Remove.allengineers", order)
                                       || board.ErpCalled("Remove.only.header.engineer", order);
            const std::string orderKey = " WHERE orno = " + Quoted(order);
            const std::string written = " AND action IN ('U', 'I')";
            const std::string deleted = " AND action = 'D'";
            const auto stamped = [&](const std::string &table, const std::string &key, const std::string &actions) {
                const std::string count = board.Read("SELECT COUNT(*) FROM " + table + orderKey + key + actions
                                                     + " AND time >= " + Quoted(board.ActionUtc()));
                return !count.empty() && count != "0";
            };
            // Which stamp and action the table holds of the key instead, for a finding.
            const auto found = [&](const std::string &table, const std::string &key) {
                CAdoRecordsetPtr latest = board.Query("SELECT time, action FROM " + table + orderKey + key
                                                      + " ORDER BY time DESC");
                if (latest->IsEOF())
                    return table + " holds none at all";
                return table + "'s latest is stamped " + Trimmed(latest->GetText(0)) + " UTC with the action \""
                     + (latest->IsNull(1) ? std::string("NULL") : Trimmed(latest->GetText(1))) + "\"";
            };
            std::string orderChange;
            std::map<int, std::string> activityChanges;
            std::vector<std::string> linesGone;
            std::string lineChanges;
            for (const auto &[key, text] : Changed(before, after)) {
                const std::string table = key.substr(0, key.find(' '));
                const int activity = LineActivity(text.first != "none" ? text.first : text.second);
                if (table == "tssoc206" && text.second == "gone" && headerLeft
                    && !board.DrawnBefore(order, activity, KeyNumber(key))
                    && !stamped("tssoc206_audit", " AND asln = " + std::to_string(KeyNumber(key)), deleted)) {
                    // Only the board that follows keeps such a line, until its next full load.
                    if (activity > 0)
                        board.LinesGoneUnshown().insert(order + "/" + std::to_string(activity) + "/"
                                                        + std::to_string(KeyNumber(key)));
                    continue;
                }
                std::string &change = table == "tssoc200" || (table == "tssoc206" && activity == 0)
                                          ? orderChange
                                          : activityChanges[table == "tssoc210" ? KeyNumber(key) : activity];
                change += (change.empty() ? "" : "; ") + RowName(key) + " " + ChangeText(text);
                if (table == "tssoc206")
                    lineChanges += (lineChanges.empty() ? "" : "; ") + std::string("line ")
                                 + std::to_string(KeyNumber(key)) + " " + ChangeText(text);
                if (table == "tssoc206" && text.second == "gone" && !engineersRemoved)
                    linesGone.push_back(key);
            }
            ++checked;
            const std::string since = " stamped since " + board.ActionUtc() + " UTC";
            if (!orderChange.empty() && !stamped("tssoc200_audit", "", written))
                add("audit", "order " + order + " changed (" + orderChange + "), but tssoc200_audit holds no row of action U or I"
                                 + since + " (" + found("tssoc200_audit", "")
                                 + "): the orders views' Get Latest Data does not find it");
            for (const auto &[acln, change] : activityChanges) {
                const std::string key = " AND acln = " + std::to_string(acln);
                if (!stamped("tssoc210_audit", key, written) && !stamped("tssoc206_audit", key, " AND action IN ('U', 'I', 'D')"))
                    add("audit", "activity " + order + "/" + std::to_string(acln) + " changed (" + change
                                     + "), but neither tssoc210_audit (action U or I) nor tssoc206_audit (U, I or D) holds a "
                                     + "row of it" + since + " (" + found("tssoc210_audit", key) + "; "
                                     + found("tssoc206_audit", key) + "): the activity views' Get Latest Data does not find it");
            }
            for (const std::string &key : linesGone) {
                const std::string line = " AND asln = " + std::to_string(KeyNumber(key));
                if (!stamped("tssoc206_audit", line, deleted))
                    add("audit", "order " + order + ": " + RowName(key) + " was deleted, but tssoc206_audit holds no row of it "
                                     + "of action D" + since + " (" + found("tssoc206_audit", line)
                                     + "; the order's line rows the change wrote: " + lineChanges
                                     + "): another board's Get Latest Data does not take the line off");
            }
        }
    }
    // An appointment, a release, an interruption and their removals change no time: every
    // assignment line of the orders they aim at keeps its own (a further engineer's line may
    // stand apart from the activity's times).
    if (record.movesNoTime) {
        for (const auto &[order, before] : board.RowsBefore()) {
            const OrderRows after = RowsOf(board, order);
            for (const auto &[key, text] : before) {
                const auto now = after.find(key);
                if (key.rfind("tssoc206 ", 0) != 0 || now == after.end())
                    continue;
                std::map<std::string, std::string> was = Fields(text);
                std::map<std::string, std::string> is = Fields(now->second);
                ++checked;
                if (was["pstm"] != is["pstm"] || was["pftm"] != is["pftm"])
                    add("times", record.kind + " moved line " + std::to_string(KeyNumber(key)) + " of order " + order
                                     + " (activity " + is["acln"] + ", engineer " + is["emno"] + ") from " + was["pstm"]
                                     + " - " + was["pftm"] + " to " + is["pstm"] + " - " + is["pftm"]
                                     + ", yet the command changes no time: every line keeps its own");
            }
        }
    }
    // No activity of an order the change touched is Planned with nobody on it, in the
    // planning tables or on the board's queue: the ERP frees an activity whose last line
    // goes. (Activities so from the start, or left so by another party, stay aside until
    // they change.)
    const std::set<std::string> touched = TouchedOrders(board, record);
    for (const std::string &order : touched) {
        for (const std::string &activity : PlannedAlone(board, order)) {
            ++checked;
            if (!board.ActivitiesPlannedAlone().count(activity))
                add("planned", "activity " + activity + " is Planned (asta 10) in tssoc210, but tssoc206 holds no "
                                   + "engineer's line of it: the ERP frees an activity whose last line goes");
        }
    }
    if (ShowsActivities(board.Frame().m_viewMode) && HasQueue(board.Frame().m_viewMode)) {
        const CListCtrl &list = board.QueueView().GetListCtrl();
        // The board learns of another party's change by Get Latest Data: until then its queue
        // shows what it read before, unless its own action changed the order.
        const auto unfetched = [&](const std::string &order) {
            return board.OrdersChangedElsewhere().count(order) && !record.orders.count(order);
        };
        for (int row = 0; row < board.QueueRowCount(); ++row) {
            const WalkItem item = ItemOfQueueRow(board, row);
            const std::string key = item.orno + "/" + std::to_string(item.acln);
            if (!touched.count(item.orno) || unfetched(item.orno) || Trimmed(list.GetItemText(row, 5)) != "Planned"
                || board.ActivitiesPlannedAlone().count(key))
                continue;
            ++checked;
            if (board.Read("SELECT COUNT(*) FROM tssoc206 WHERE orno = " + Quoted(item.orno)
                           + " AND acln = " + std::to_string(item.acln))
                == "0")
                add("planned", "the queue shows activity " + key + " Planned, with no engineer's line of it in tssoc206 ("
                                   + StateOf(board, item).Text() + " stored)");
        }
    }
    // The planner was told why the item is not shown: the boxes that say so (an engineer
    // outside the selection, a view that does not show the item); any other box (advice on
    // the crew's size, a question) does not.
    bool toldNotShown = false;
    for (const WalkBox &box : record.boxes)
        toldNotShown = toldNotShown || box.TellsNotShown();
    const std::string horizonFrom = board.Doc().m_settings.pbst.Format("%Y-%m-%d").Str();
    const std::string horizonTo = board.Doc().m_settings.pbet.Format("%Y-%m-%d").Str();
    const double precision = board.DurationPrecision();
    for (const WalkBoard::PlannedItem &planned : board.PlannedItems()) {
        ++checked;
        // An item moved, or cut and pasted, onto another engineer's row leaves the engineer
        // it came from: in the planning tables and on his row.
        if (!planned.leaves.empty()) {
            if (const std::string held = StillHeld(board, planned.item, planned.leaves); !held.empty())
                add("source", planned.item.KindName() + " " + planned.item.Name() + " went from engineer "
                                  + planned.leaves + "'s row to another engineer's, but he still holds it: " + held);
        }
        const ItemState after = StateOf(board, planned.item);
        double start = 0, finish = 0;
        if (!PlannedAt(planned, after, start, finish))
            continue;
        const std::string name = planned.item.KindName() + " " + planned.item.Name()
                               + (planned.engineer.empty() ? "" : " of engineer " + planned.engineer);
        const std::string kept = "the ERP keeps durations to " + SpanText(precision);
        if (planned.span > 0.0 && std::abs((finish - start) - planned.span) > precision + planned.spanTolerance) {
            // Which side lost it: the ERP's answer, or the board's write of what it read back.
            const std::optional<double> answered = ErpSpan(board, planned);
            const std::string side =
                !answered ? "the ERP was not called on it, so the board's write differs"
                : std::abs(*answered - planned.span) > precision + planned.spanTolerance
                    ? "the ERP's answer differs: it planned " + SpanText(*answered)
                    : "the ERP's answer kept " + SpanText(*answered) + ", so the board's write differs";
            add("duration", name + " did not keep its length: " + SpanText(planned.span) + " asked, "
                                + SpanText(finish - start) + " planned (" + TimeText(start) + " - " + TimeText(finish)
                                + "; " + kept + "); " + side);
        }
        const double unit = board.DurationUnitSeconds();
        if (planned.keepsDuration && std::abs(after.duration - planned.durationBefore) * unit > precision)
            add("duration", name + " did not keep its stored duration: " + SpanText(planned.durationBefore * unit)
                                + " before, " + SpanText(after.duration * unit) + " now (" + kept + ")");
        if (planned.askedStart != 0.0
            && (std::abs(start - planned.askedStart) > planned.timeTolerance
                || std::abs(finish - planned.askedFinish) > planned.timeTolerance))
            add("position", name + " stands at " + TimeText(start) + " - " + TimeText(finish) + ", where "
                                + TimeText(planned.askedStart) + " - " + TimeText(planned.askedFinish) + " was asked");
        // A queue item put on a row in Today's timescale goes to the grid's step at or before
        // the time asked (within the hour's first step, to the full hour).
        if (planned.snapStep > 0.0) {
            const long long at = std::llround(start);
            const long long step = std::llround(planned.snapStep);
            const bool onStep = at % 60 == 0 && at % 3600 % step == 0;
            if (start > planned.snappedFrom || planned.snappedFrom - start >= planned.snapStep + 60.0 || !onStep)
                add("position", name + " starts at " + TimeText(start) + ", where let go at "
                                    + TimeText(planned.snappedFrom) + " in the Today timescale it starts on the grid's "
                                    + std::to_string(step / 60) + "-minute step at or before that time");
        }
        // An interrupted order's item put on a row is drawn there (a fresh load lists it in the
        // queue, so only the board's own chart shows where it went).
        if (!planned.drawnOn.empty()) {
            const double drawnStart = DrawnStart(after, planned.item, planned.drawnOn);
            if (!DrawnOnRow(board, planned.item, planned.drawnOn, drawnStart))
                add("drawn", name + " was stored on engineer " + planned.drawnOn + "'s row to be drawn from "
                                 + TimeText(drawnStart) + ", but the board draws no bar of it there");
        }
        // The loaders read the items that start within the planning horizon's days.
        const std::string day = TimeText(start).substr(0, 10);
        if (!toldNotShown && (day < horizonFrom || day > horizonTo))
            add("horizon", name + " was planned to start " + TimeText(start) + ", outside the planning horizon " + horizonFrom
                + " to " + horizonTo + ": no view of the board shows it, and the planner was not told");
    }
    return broken;
}

} // namespace WalkInvariants
