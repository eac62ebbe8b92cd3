#include "WalkItems.h"

#include "WalkBoard.h"

#include "model/ViewMode.h"
#include "platform/gantt/GanttTime.h"
#include "platform/ui/CListCtrl.h"

#include <cstdio>
#include <cstdlib>

namespace {

double TimeOf(const CAdoRecordsetPtr &rows, int column)
{
    return rows->IsNull(column) ? 0.0 : Seconds(rows->GetText(column).Str());
}

std::string TextOf(const CAdoRecordsetPtr &rows, int column)
{
    return rows->IsNull(column) ? std::string() : Trimmed(rows->GetText(column));
}

int IntOf(const CAdoRecordsetPtr &rows, int column)
{
    return rows->IsNull(column) ? 0 : rows->GetInt(column);
}

double DecimalOf(const CAdoRecordsetPtr &rows, int column)
{
    return rows->IsNull(column) ? 0.0 : std::atof(rows->GetText(column).Str().c_str());
}

} // namespace

std::string WalkItem::KindName() const
{
    switch (kind) {
    case Kind::Order: return "order";
    case Kind::Activity: return "activity";
    case Kind::Plan: return "planned activity";
    case Kind::None: break;
    }
    return "";
}

std::string WalkItem::Name() const
{
    switch (kind) {
    case Kind::Order: return orno;
    case Kind::Activity: return orno + "/" + std::to_string(acln) + (asln > 0 ? " line " + std::to_string(asln) : "");
    case Kind::Plan: return ccfg + "/" + crac + "/" + std::to_string(aseq);
    case Kind::None: break;
    }
    return "";
}

WalkItem ItemOfBar(WalkBoard &board, int bar)
{
    WalkItem item;
    CGanttChart &chart = board.Chart();
    const ViewMode mode = board.Frame().m_viewMode;
    if (ShowsPlannedActivities(mode)) {
        item.kind = WalkItem::Kind::Plan;
        item.ccfg = Trimmed(chart.GetBlockUser1(bar));
        item.crac = Trimmed(chart.GetBlockUser2(bar));
        item.aseq = std::atoi(chart.GetBlockUser3(bar).Str().c_str());
    } else if (ShowsActivities(mode)) {
        item.kind = WalkItem::Kind::Activity;
        item.orno = Trimmed(chart.GetBlockUser1(bar));
        item.acln = std::atoi(chart.GetBlockUser2(bar).Str().c_str());
        item.asln = std::atoi(chart.GetBlockUser4(bar).Str().c_str());
        item.activityTimes = !HasEngineerRows(mode);
    } else {
        item.kind = WalkItem::Kind::Order;
        item.orno = Trimmed(chart.GetBlockUser1(bar));
    }
    return item;
}

WalkItem ItemOfQueueRow(WalkBoard &board, int row)
{
    WalkItem item;
    const CListCtrl &list = board.QueueView().GetListCtrl();
    item.orno = Trimmed(list.GetItemText(row, 2));
    if (ShowsActivities(board.Frame().m_viewMode)) {
        item.kind = WalkItem::Kind::Activity;
        item.acln = std::atoi(list.GetItemText(row, 3).Str().c_str());
    } else {
        item.kind = WalkItem::Kind::Order;
    }
    return item;
}

std::pair<double, double> ItemState::DrawnPair() const
{
    if (actualStart != 0.0 && actualFinish != 0.0)
        return {actualStart, actualFinish};
    return {start, finish};
}

std::pair<double, double> ItemState::DrawnPair(const Line &line)
{
    if (line.actualStart != 0.0 && line.actualFinish != 0.0)
        return {line.actualStart, line.actualFinish};
    return {line.start, line.finish};
}

std::optional<ItemState::Line> ItemState::LineOf(const std::string &engineer_) const
{
    const auto own = lines.find(ownLine);
    if (ownLine > 0 && own != lines.end() && own->second.engineer == engineer_)
        return own->second;
    for (const auto &[asln, line] : lines) {
        if (line.engineer == engineer_)
            return line;
    }
    return std::nullopt;
}

bool ItemState::PlannedOtherwiseThan(const ItemState &other) const
{
    if (found != other.found || engineer != other.engineer || start != other.start || finish != other.finish
        || lines.size() != other.lines.size())
        return true;
    for (const auto &[asln, line] : lines) {
        const auto same = other.lines.find(asln);
        if (same == other.lines.end() || same->second.engineer != line.engineer || same->second.start != line.start
            || same->second.finish != line.finish)
            return true;
    }
    return false;
}

std::string Quoted(const std::string &text)
{
    std::string quoted = "'";
    for (char c : text)
        quoted += c == '\'' ? std::string("''") : std::string(1, c);
    return quoted + "'";
}

std::string TimeText(double seconds)
{
    if (seconds == 0.0)
        return "none";
    const GanttCivil civil = GanttTimeMath::toCivil(static_cast<GanttTime>(seconds));
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", civil.year, civil.month, civil.day, civil.hour,
                  civil.minute, civil.second);
    return text;
}

std::string ItemState::Text() const
{
    if (!found)
        return "not stored";
    std::string text = "status " + std::to_string(status) + (interrupted ? " interrupted" : "") + (blocked ? " blocked" : "")
                     + (appointment ? " appointment" : "") + (orderAppointment ? " order's appointment" : "")
                     + (rejected ? " rejected" : "")
                     + (engineer.empty() ? "" : " engineer " + engineer) + " " + TimeText(start) + " - "
                     + TimeText(finish) + (linkedOrder.empty() ? "" : " order " + linkedOrder);
    const auto actual = [](double from, double until) {
        return from == 0.0 && until == 0.0 ? std::string() : " (actual " + TimeText(from) + " - " + TimeText(until) + ")";
    };
    text += actual(actualStart, actualFinish);
    for (const auto &[asln, line] : lines)
        text += "; line " + std::to_string(asln) + " " + line.engineer + " " + TimeText(line.start) + " - "
              + TimeText(line.finish) + actual(line.actualStart, line.actualFinish);
    return text;
}

ItemState StateOf(WalkBoard &board, const WalkItem &item)
{
    ItemState state;
    const std::string order = Quoted(item.orno);
    switch (item.kind) {
    case WalkItem::Kind::Order: {
        CAdoRecordsetPtr rows = board.Query(
            "SELECT osta, ityn, appo, emno, pstm, pftm, blyn, ordu, astm, aftm FROM tssoc200 WHERE orno = " + order);
        if (rows->IsEOF())
            return state;
        state.found = true;
        state.status = IntOf(rows, 0);
        state.interrupted = IntOf(rows, 1) != 0;
        state.appointment = IntOf(rows, 2) != 0;
        state.engineer = TextOf(rows, 3);
        state.start = TimeOf(rows, 4);
        state.finish = TimeOf(rows, 5);
        state.blocked = IntOf(rows, 6) != 0;
        state.duration = DecimalOf(rows, 7);
        state.actualStart = TimeOf(rows, 8);
        state.actualFinish = TimeOf(rows, 9);
        for (CAdoRecordsetPtr lines = board.Query(
                 "SELECT asln, emno, pstm, pftm, astm, aftm FROM tssoc206 WHERE acln = 0 AND orno = " + order);
             !lines->IsEOF(); lines->MoveNext())
            state.lines[IntOf(lines, 0)] = {TextOf(lines, 1), TimeOf(lines, 2), TimeOf(lines, 3), TimeOf(lines, 4),
                                            TimeOf(lines, 5)};
        return state;
    }
    case WalkItem::Kind::Activity: {
        CAdoRecordsetPtr rows = board.Query("SELECT a.asta, o.ityn, a.appo, a.pstm, a.pftm, o.appo, o.blyn, a.acdu FROM tssoc210 a JOIN tssoc200 o "
                                            "ON o.orno = a.orno WHERE a.orno = "
                                            + order + " AND a.acln = " + std::to_string(item.acln));
        if (rows->IsEOF())
            return state;
        state.found = true;
        state.status = IntOf(rows, 0);
        state.interrupted = IntOf(rows, 1) != 0;
        state.appointment = IntOf(rows, 2) != 0;
        state.start = TimeOf(rows, 3);
        state.finish = TimeOf(rows, 4);
        state.orderAppointment = IntOf(rows, 5) != 0;
        state.blocked = IntOf(rows, 6) != 0;
        state.duration = DecimalOf(rows, 7);
        for (CAdoRecordsetPtr lines = board.Query("SELECT asln, emno, pstm, pftm, rjtm, astm, aftm FROM tssoc206 WHERE orno = "
                                                  + order + " AND acln = " + std::to_string(item.acln));
             !lines->IsEOF(); lines->MoveNext()) {
            state.lines[IntOf(lines, 0)] = {TextOf(lines, 1), TimeOf(lines, 2), TimeOf(lines, 3), TimeOf(lines, 5),
                                            TimeOf(lines, 6)};
            if (IntOf(lines, 0) == item.asln && TimeOf(lines, 4) != 0.0)
                state.rejected = true;
        }
        state.ownLine = item.asln;
        const auto line = state.lines.find(item.asln);
        if (line != state.lines.end()) {
            state.engineer = line->second.engineer;
            state.actualStart = line->second.actualStart;
            state.actualFinish = line->second.actualFinish;
            if (!item.activityTimes) {
                state.start = line->second.start;
                state.finish = line->second.finish;
            }
        }
        return state;
    }
    case WalkItem::Kind::Plan: {
        CAdoRecordsetPtr rows = board.Query("SELECT stat, appo, psct, pfct, orno, adur FROM tsspc200 WHERE ccfg = "
                                            + Quoted(item.ccfg) + " AND crac = " + Quoted(item.crac)
                                            + " AND aseq = " + std::to_string(item.aseq));
        if (rows->IsEOF())
            return state;
        state.found = true;
        state.status = IntOf(rows, 0);
        state.appointment = IntOf(rows, 1) != 0;
        state.start = TimeOf(rows, 2);
        state.finish = TimeOf(rows, 3);
        state.linkedOrder = TextOf(rows, 4);
        state.duration = DecimalOf(rows, 5);
        return state;
    }
    case WalkItem::Kind::None:
        break;
    }
    return state;
}

double Seconds(const std::string &stored)
{
    GanttCivil civil;
    if (std::sscanf(stored.c_str(), "%d-%d-%d %d:%d:%d", &civil.year, &civil.month, &civil.day, &civil.hour,
                    &civil.minute, &civil.second) < 3
        || civil.year < 1900 || !GanttTimeMath::isValid(civil))
        return 0.0;
    // The chart's wall-clock seconds: a stored time and a time on the chart compare directly.
    return static_cast<double>(GanttTimeMath::fromCivil(civil));
}
