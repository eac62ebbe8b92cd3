// Paste, from every place the board offers it: into the queue (a row clicked, then Ctrl+V or
// the row's menu) and onto the chart (a row's menu, a bar's menu, the menu at a free time,
// or a click at a free time and then Ctrl+V, the toolbar or the Actions menu). What the paste
// asks follows from the clipboard's item and where it goes, as the board chooses its paste:
// a bar's item between engineer rows or into the queue, a copied activity onto a further
// engineer's row, a queue row's item onto a row, an item onto its own configuration's or
// object's row.

#include "WalkActions.h"
#include "WalkBoard.h"
#include "WalkInput.h"
#include "WalkInvariants.h"
#include "WalkItems.h"
#include "WalkRules.h"

#include "board/CClipboardRecord.h"
#include "chart/CGanttChart.h"
#include "model/CServiceObject.h"
#include "model/ViewMode.h"
#include "platform/afx/COleDateTime.h"
#include "platform/gantt/GanttControl.h"
#include "res/Resource.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <optional>

namespace WalkActions {

namespace {

using Pick = FrameInputDriver::Pick;

// A point on a row of the chart where no bar lies, for a paste at that time.
std::optional<QPoint> EmptyPointOnRow(WalkBoard &board, int row)
{
    auto *control = dynamic_cast<GanttControl *>(board.Driver().Chart());
    // The tour pastes where the paste can be done; the random part also past the horizon.
    const bool touring = board.Steer().way >= 0;
    for (int attempt = 0; attempt < 8; ++attempt) {
        const std::optional<QPoint> point = board.PointOnRow(row, (board.Random().Below(90) + 5) / 100.0);
        if (point && control->barAtPoint(*point) < 0
            && (!touring || WalkRules::StartsInHorizon(board, board.TimeAt(*point).value_or(0.0))))
            return point;
    }
    return std::nullopt;
}

WalkItem ItemOfRecord(const CClipboardRecord &record)
{
    WalkItem item;
    const ViewMode mode = record.m_viewMode;
    if (ShowsPlannedActivities(mode)) {
        item.kind = WalkItem::Kind::Plan;
        item.ccfg = Trimmed(record.m_ccfg);
        item.crac = Trimmed(record.m_crac);
        item.aseq = record.m_aseq;
    } else if (ShowsActivities(mode)) {
        item.kind = WalkItem::Kind::Activity;
        item.orno = Trimmed(record.m_orno);
        item.acln = record.m_acln;
        item.asln = record.m_asln;
        item.activityTimes = !HasEngineerRows(mode);
    } else {
        item.kind = WalkItem::Kind::Order;
        item.orno = Trimmed(record.m_orno);
    }
    return item;
}

// A clipboard record by its cut flag, source, item and view mode, in words: "the cut queue
// row SO0000222/50 of view mode 2".
std::string RecordKeys(const CClipboardRecord &record)
{
    return std::string(record.m_cut != 0 ? "the cut " : "the copied ") + (record.m_source != 0 ? "queue row " : "bar ")
         + ItemOfRecord(record).Name() + " of view mode " + std::to_string(static_cast<int>(record.m_viewMode));
}

// The present moment as the chart's seconds (a paste from a row's own menu takes it).
double Now()
{
    return Seconds(COleDateTime::GetCurrentTime().Format("%Y-%m-%d %H:%M:%S").Str());
}

// A clipboard record's time (days) as the chart's seconds.
double ChartSeconds(double date)
{
    return Seconds(COleDateTime(date).Format("%Y-%m-%d %H:%M:%S").Str());
}

// Whether the chart's row is the record's item's own: the row of its configuration (orders
// and planned activities by configuration) or of its object (the object views), as the
// record names them.
bool IsOwnRow(WalkBoard &board, const CClipboardRecord &record, int row)
{
    if (row < 0 || row >= board.Chart().GetRowCount())
        return false;
    if (record.m_viewMode == ViewMode::ActivitiesByObject || record.m_viewMode == ViewMode::PlannedActivitiesByObject) {
        CServiceObject object;
        board.Chart().GetObjectFromRow(row, object);
        return Trimmed(object.ccfg) == Trimmed(record.m_ccfg) && Trimmed(object.crob) == Trimmed(record.m_crob)
            && object.oseq == record.m_oseq;
    }
    CString key;
    CString name;
    board.Chart().GetRowKeyAndName(row, key, name);
    return Trimmed(key) == Trimmed(record.m_ccfg);
}

// The span the clipboard's record carries (seconds; none when it holds no times).
std::optional<double> RecordSpan(const CClipboardRecord &record)
{
    if (record.m_start != 0.0 && record.m_finish > record.m_start)
        return std::round((record.m_finish - record.m_start) * 86400.0);
    return std::nullopt;
}

// How long a pasted item is planned between engineer rows: an activity as the clipboard's
// times make it, since the paste sends that finish and the ERP takes it (the activity may
// have changed its length since it was cut or copied); an order keeps its own length, which
// the ERP gives it again.
double PastedSpan(WalkBoard &board, const CClipboardRecord &record, const WalkItem &item, const ItemState &before)
{
    if (item.kind == WalkItem::Kind::Activity && RecordSpan(record))
        return *RecordSpan(record);
    return WalkInvariants::KeptSpan(board, before);
}

// How long an item pasted onto its own row is planned: the paste sends the time clicked and
// that time plus the span the record carries, whatever length the item has now (it may have
// changed since it was cut), and the ERP keeps an order's or an activity's times as sent. A
// planned activity the ERP plans for its own duration.
double OwnRowSpan(WalkBoard &board, const CClipboardRecord &record, const WalkItem &item, const ItemState &before)
{
    if (item.kind != WalkItem::Kind::Plan && RecordSpan(record))
        return *RecordSpan(record);
    return WalkInvariants::KeptSpan(board, before);
}

// Where a paste goes: the queue, or a row of the chart at a time.
struct PasteTarget
{
    bool queue = false;
    int row = -1;
    std::optional<double> time;
};

// What the paste of the clipboard's record onto the target asks, as the board chooses it.
void Expect(WalkBoard &board, const CClipboardRecord &record, const PasteTarget &target)
{
    const WalkItem item = ItemOfRecord(record);
    const ItemState before = StateOf(board, item);
    board.AimsAt(item.orno);
    // A record taken before its item changed (a line gone, another status): the ERP may
    // refuse what it names.
    const int status = item.kind == WalkItem::Kind::Order ? record.m_osta
                     : item.kind == WalkItem::Kind::Activity ? record.m_asta
                                                             : record.m_stat;
    const auto line = before.lines.find(record.m_asln);
    if (!before.found || before.status != status
        || (item.kind == WalkItem::Kind::Activity && record.m_asln > 0
            && (line == before.lines.end() || line->second.engineer != Trimmed(record.m_rowEngineer)))
        || (item.kind == WalkItem::Kind::Order && record.m_source == 0 && before.engineer != Trimmed(record.m_emno)))
        board.Stale("the clipboard's record is older than the item");
    const ViewMode mode = record.m_viewMode;
    const std::string engineer = target.row >= 0 ? board.RowEngineer(target.row) : std::string();
    const double tolerance = board.SnapTolerance();
    if (HasConfigurationOrObjectRows(mode)) {
        board.Kind("paste onto its own row");
        // Rows of another configuration or object refuse the item; its own row takes it.
        if (!target.queue && target.row >= 0 && !IsOwnRow(board, record, target.row)) {
            board.BoardRule("Order cannot be moved between different configurations", "another configuration's row");
            board.BoardRule("Activity cannot be moved between different objects.", "another object's row");
            board.BoardRule("Planned Activity cannot be moved between different objects", "another object's row");
            board.BoardRule("Planned Activity cannot be moved between different configurations",
                            "another configuration's row");
        }
        const std::optional<double> time = target.time;
        board.Watch(item);
        WalkRules::StartInHorizon(board, time.value_or(0.0));
        board.Plans(item, "", OwnRowSpan(board, record, item, before));
        // Done is the item moved to the time asked: a refused paste leaves it where it was,
        // also where that was near the time asked.
        board.Asks(item.KindName(), [&board, item, time, tolerance, before] {
            const ItemState after = StateOf(board, item);
            return after.found && after.PlannedOtherwiseThan(before) && time && std::abs(after.start - *time) <= tolerance;
        });
        return;
    }
    if (record.m_source == 1) {
        if (target.queue) {
            // The board has no paste of a queue row's record into the queue: the paste
            // changes nothing, and a cut record is used up all the same (a copy stays).
            board.Kind("paste a queue row into the queue");
            board.Watch(item);
            // What the clipboard holds, for the check and for a finding.
            const auto held = [&board] {
                const auto bytes = board.Frame().GetClipboardFile();
                const std::optional<CClipboardRecord> left = bytes ? CClipboardRecord::Load(*bytes) : std::nullopt;
                return left ? RecordKeys(*left) : std::string("nothing");
            };
            board.Action().before += "; the clipboard holds " + held();
            board.Action().after = [&board, item, held] {
                return StateOf(board, item).Text() + "; the clipboard holds " + held();
            };
            board.Asks(item.KindName(),
                       [&board, item, before, held, cut = record.m_cut == 1, keys = RecordKeys(record)] {
                           return StateOf(board, item).Text() == before.Text() && (held() == keys) != cut;
                       });
            return;
        }
        board.Kind("paste a queue row onto a row");
        WalkRules::OntoRow(board, item, engineer, target.time.value_or(0.0), true);
        return;
    }
    if (mode != ViewMode::OrdersByEngineer && record.m_cut == 0) {
        // A copied activity gets a further engineer wherever it is pasted: the chart's
        // selected row's, at the copied bar's times.
        const int row = target.queue ? board.Frame().GetChartView()->m_selectedRow : target.row;
        const std::string further = row >= 0 && row < board.Chart().GetRowCount() ? board.RowEngineer(row) : "";
        board.Kind("paste a copied bar onto a row");
        board.Watch(item);
        const bool held = before.LineOf(further).has_value();
        if (further.empty())
            board.BoardRule("", "no engineer row selected on the chart");
        // The board tells that the engineer holds the activity already; it does not refuse
        // that without a word.
        if (held)
            board.BoardRule("Activity is already assigned to the Engineer.", "the engineer holds the activity");
        // The further engineer's line of an interrupted order's activity shows as a bar; a
        // full load lists the activity in the queue with its order.
        if (before.interrupted)
            board.WhenDone([&board, order = item.orno] { board.InterruptedAsBars().insert(order); });
        // The further engineer's line takes the copied bar's times as the clipboard holds them
        // (the copied line may have moved since).
        const auto copiedLine = before.lines.find(record.m_asln);
        board.Plans(item, further,
                    record.m_start != 0.0 && record.m_finish > record.m_start
                        ? std::round((record.m_finish - record.m_start) * 86400.0)
                    : copiedLine != before.lines.end() && copiedLine->second.start != 0.0 && copiedLine->second.finish != 0.0
                        ? copiedLine->second.finish - copiedLine->second.start
                        : WalkInvariants::KeptSpan(board, before));
        // It stands at the copied bar's times as the clipboard holds them, to the second the
        // ERP keeps times in.
        if (record.m_start != 0.0 && record.m_finish > record.m_start)
            board.PlansAt(ChartSeconds(record.m_start), ChartSeconds(record.m_finish), 1.0);
        if (before.interrupted)
            board.DrawnOn(further);
        board.Asks(item.KindName(), [&board, item, further, held] {
            return !held && StateOf(board, item).LineOf(further).has_value();
        });
        return;
    }
    if (target.queue) {
        board.Kind("paste a bar into the queue");
        WalkItem line = item;
        // The row engineer's own line of the activity leaves.
        for (const auto &[asln, each] : before.lines) {
            if (each.engineer == Trimmed(record.m_rowEngineer))
                line.asln = asln;
        }
        WalkRules::IntoQueue(board, line, before);
        return;
    }
    board.Kind("paste a bar between rows");
    // Pasted back onto its own engineer's row, a line the engineer rejected stays where it
    // is, without a word.
    if (item.kind == WalkItem::Kind::Activity && before.rejected && engineer == Trimmed(record.m_rowEngineer))
        board.BoardRule("", "the engineer rejected the assignment");
    WalkRules::OntoRow(board, item, engineer, target.time.value_or(0.0), false, PastedSpan(board, record, item, before));
    // Cut from one engineer's row and pasted onto another's, the item leaves the first (a
    // record older than the item names where it was, not where it is).
    if (board.Action().stale.empty() && !engineer.empty() && engineer != Trimmed(record.m_rowEngineer))
        board.Leaves(Trimmed(record.m_rowEngineer));
}

// The row of the record's item in a configuration or object view (-1 for another view,
// or when no bar of the item is on the chart).
int OwnRow(WalkBoard &board, const CClipboardRecord &record)
{
    if (!HasConfigurationOrObjectRows(record.m_viewMode) || record.m_viewMode != board.Frame().m_viewMode)
        return -1;
    const WalkItem wanted = ItemOfRecord(record);
    for (int bar = 0; bar < board.Chart().GetBlockCount(); ++bar) {
        const WalkItem item = ItemOfBar(board, bar);
        if (item.orno == wanted.orno && item.acln == wanted.acln && item.ccfg == wanted.ccfg
            && item.crac == wanted.crac && item.aseq == wanted.aseq)
            return board.Chart().GetBlockRow(bar);
    }
    return -1;
}

} // namespace

bool Paste(WalkBoard &board)
{
    const auto bytes = board.Frame().GetClipboardFile();
    if (!bytes)
        return false;
    const std::optional<CClipboardRecord> record = CClipboardRecord::Load(*bytes);
    if (!record)
        return false;
    const int drawn = board.Random().Below(10);
    const int way = board.Steer().way >= 0 ? board.Steer().way : drawn;
    const std::vector<int> queueRows = board.QueueRows();
    // A bar's record the queue takes (a cut one, or any of the orders view) goes there more
    // often than a record the queue refuses.
    const bool queueTakes = record->m_source == 0 && (record->m_cut != 0 || record->m_viewMode == ViewMode::OrdersByEngineer)
                         && !HasConfigurationOrObjectRows(record->m_viewMode);
    if ((way < 2 || (queueTakes && way < 4 && board.Steer().way < 0)) && !queueRows.empty()) {
        // Into the queue: a row clicked, then the queue's own ways.
        const int row = board.Random().Pick(queueRows);
        board.Note("click " + board.QueueRowText(row));
        board.Driver().ClickRow(row);
        Expect(board, *record, {true, -1, std::nullopt});
        if (way % 2 == 0) {
            board.Note("Paste by Ctrl+V");
            if (board.Enabled(ID_EDIT_PASTE))
                board.Driver().Keys(QKeySequence("Ctrl+V"));
            else
                board.NotOffered("Paste disabled");
        } else {
            const Pick pick = board.Driver().ContextMenuOnRow(row, ID_EDIT_PASTE);
            board.Picked("Paste from the queue row's menu", pick, "Paste");
        }
        return true;
    }
    // A copied activity goes to a further engineer: the planner looks for another row.
    const bool copied = !HasConfigurationOrObjectRows(record->m_viewMode) && record->m_viewMode != ViewMode::OrdersByEngineer
                     && record->m_source == 0 && record->m_cut == 0;
    if (copied && board.RowsOnScreen().size() < 2 && WalkInput::ShowAnotherRow(board))
        board.Note("turn the wheel until another row shows");
    const std::vector<int> chartRows = board.RowsOnScreen();
    if (chartRows.empty())
        return false;
    int row = board.Random().Pick(chartRows);
    std::vector<int> further;
    for (int each : chartRows) {
        if (board.RowEngineer(each) != Trimmed(record->m_rowEngineer))
            further.push_back(each);
    }
    if (copied && !further.empty() && board.Random().Chance(80))
        row = board.Random().Pick(further);
    // In a configuration or object view the planner mostly reschedules the item on its own
    // row (any other refuses it), scrolled into view.
    const int own = OwnRow(board, *record);
    const bool toOwn = board.Random().Chance(80) || board.Steer().way >= 0;
    if (own >= 0 && toOwn && WalkInput::ShowRow(board, own))
        row = own;
    if (way == 2) {
        // The row's header menu: the paste takes the present moment.
        Expect(board, *record, {false, row, Now()});
        const Pick pick = board.Driver().ContextMenuOnChartRow(row, ID_EDIT_PASTE);
        board.Picked("Paste from the menu of " + board.RowKey(row), pick, "Paste");
        return true;
    }
    if (way == 3) {
        // A bar's menu, pasting where the right button went down.
        const std::vector<int> bars = board.BarsOnScreen();
        if (bars.empty())
            return false;
        const int bar = board.Random().Pick(bars);
        const std::optional<QPoint> point = board.Driver().BarPoint(bar);
        Expect(board, *record, {false, board.Chart().GetBlockRow(bar), point ? board.TimeAt(*point) : std::nullopt});
        const std::string text = board.BarText(bar);
        const Pick pick = board.Driver().ContextMenuOnBar(bar, ID_EDIT_PASTE);
        board.Picked("Paste from the menu of " + text, pick, "Paste");
        return true;
    }
    const std::optional<QPoint> point = EmptyPointOnRow(board, row);
    if (!point)
        return false;
    Expect(board, *record, {false, row, board.TimeAt(*point)});
    if (way == 4) {
        const Pick pick = board.Driver().ContextMenuOnChart(*point, ID_EDIT_PASTE);
        board.Picked("Paste from the menu at " + board.RowKey(row) + " x " + std::to_string(point->x()), pick, "Paste");
        return true;
    }
    board.Note("click " + board.RowKey(row) + " at x " + std::to_string(point->x()));
    QTest::mouseClick(board.Driver().Chart(), Qt::LeftButton, {}, *point);
    QCoreApplication::processEvents();
    if (way < 7) {
        board.Note("Paste by Ctrl+V");
        if (board.Enabled(ID_EDIT_PASTE))
            board.Driver().Keys(QKeySequence("Ctrl+V"));
        else
            board.NotOffered("Paste disabled");
    } else if (way < 9) {
        const Pick pick = board.Driver().ToolBar(ID_EDIT_PASTE);
        board.Picked("Paste from the toolbar", pick, "Paste");
    } else {
        const Pick pick = board.Driver().FrameMenu(ID_EDIT_PASTE);
        board.Picked("Paste from the Actions menu", pick, "Paste");
    }
    return true;
}

std::vector<WalkAction> Pastes()
{
    return {
        {"paste", 14, Faults::Any, Paste},
    };
}

} // namespace WalkActions
