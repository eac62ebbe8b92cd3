#pragma once

#include "board/CChangeEntry.h"
#include "chart/IChartProgress.h"
#include "platform/afx/CString.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class CBusyCount;
class CGanttChart;
class CPlandoraDoc;
class IQueueList;

// The outcome of one change, for its caller.
struct CChangeResult
{
    bool done = false;        // the ERP carried the change out
    bool writeFailed = false; // done, but a write to the planning tables failed
    ChangeStop stop = ChangeStop::None;
};

// The one door for every change the board makes to an order, activity or planned activity
// on the chart, the item commands' included. It runs, in this order: take a level of the frame's busy count; read the
// item (hook) and capture the keys of its bar and of the old and the new row; rule checks
// (hook); the earliest-start / latest-finish warning; the confirmation (warning and
// question in one box); the overlap question (alone); the ERP function; then either the
// saved steps (rebuild from the ERP's record text, then chart, write with audit row,
// read-backs and list in the entry's order, lanes) or the not-saved message and the
// failure action. It ends on every path the same way (end hook, progress window closed,
// busy level released) and tells the caller what happened.
//
// Bars can be renumbered while a question is open (a removal elsewhere); the sequence
// holds the busy level through the whole run and finds the bar and the rows again by the
// keys it captured before every step that touches the chart. An item whose bar is gone
// before the ERP call ends there with no call and no write.
//
// What a done change did to its item (ChangeShown) is put on the screen by one routine,
// Show: the document's list, the chart's bar and the queue's row together.
//
// A done call whose record text the board cannot take over (cut short, blank, another
// item's) is not taken for a failure: the ERP said it carried the change out. Nothing is
// taken from the text; the item is read back from the ERP (a planned activity, which the
// ERP offers no read of, from the planning tables it keeps), and when that record shows the
// change made the saved steps run with it, so that the planning tables (with their audit
// rows) and the board follow the ERP. The ERP may place the work by its own rules: a record
// with the asked engineer whose item went to that engineer or moved stands as stored, at the
// ERP's times. A record that shows the item as it was counts as the ERP's refusal; an item
// that cannot be read back is told with the not-stored notice.
//
// Every write goes through the document's write door (CPlanningWrites) and is checked:
// when a write is refused after a done ERP call, the chart keeps what the ERP returned
// (the ERP's own tables hold it) and the planner is told once, at the end of the run, that
// the planning data must be reloaded.
class CChangeSequence
{
public:
    // queue: the queue whose rows the update routine keeps; none leaves the rows out.
    CChangeSequence(CGanttChart &chart, CPlandoraDoc &doc, CBusyCount *busy, IQueueList *queue = nullptr);
    ~CChangeSequence();

    CChangeSequence(const CChangeSequence &) = delete;
    CChangeSequence &operator=(const CChangeSequence &) = delete;

    CChangeResult Run(const CChangeEntry &entry, const CChangeHooks &hooks, CChangeContext &context);

    // The progress window of the entries that open one; unset, one over the board view.
    using ProgressFactory = std::function<std::unique_ptr<IChartProgress>()>;
    void SetProgressFactory(ProgressFactory factory) { m_progressFactory = std::move(factory); }

    // --- Steps other board operations use on their own ---------------------------------
    // Calls the entry's ERP function with the context's item, engineers and times; true
    // when the answer tells done by the entry's rule.
    bool CallErp(const CChangeEntry &entry, CChangeContext &context);
    // True when the entry takes no record from the ERP, or when the ERP's record text is a
    // whole record of the item asked for (an order's text names no order: its field count).
    static bool AnswerHoldsItem(const CChangeEntry &entry, const CChangeContext &context);
    // True for the answers of a call that was not done ("-20") or ran out of time ("-10").
    static bool IsFailedCall(const CString &answer);
    // Rebuilds the item from the ERP's record text (an order keeps its number).
    void Rebuild(const CChangeEntry &entry, CChangeContext &context);
    // Writes the item with its audit row through the write door; false when refused.
    bool WriteItem(ChangeItemKind kind, CChangeContext &context);
    // Runs the read-backs of the mask in their fixed order; false when any of them failed.
    bool RunReadBacks(unsigned readBacks, CChangeContext &context);

    // The bar of the context found again by its captured keys (-1 when gone); also
    // refreshes the context's rows by their keys.
    int FindItemBar(const CChangeEntry &entry, CChangeContext &context);

    // The one update of the screen after a done change: the document's list, the chart's
    // bar and the queue's row of the item, from what the change did to it.
    void Show(const CChangeEntry &entry, ChangeShown change, CChangeContext &context);

    // The bars of the activity's order on its engineer's row (the row of the item's bar,
    // else of the context's "from" engineer) and the assignment lines they show, the
    // activity's own among them.
    struct EngineerLines
    {
        std::vector<int> bars;
        std::vector<CServiceActivity> lines;
    };
    EngineerLines FindEngineerLines(const CChangeEntry &entry, CChangeContext &context);

private:
    struct Keys;
    bool RunSteps(const CChangeEntry &entry, const CChangeHooks &hooks, CChangeContext &context);
    void CaptureKeys(const CChangeEntry &entry, const CChangeContext &context);
    bool BarHasKeys(int bar) const;
    int FindRowByKey(int row, const CString &key) const;
    bool AskQuestion(const CChangeEntry &entry, CChangeContext &context);
    bool AskOverlap(const CChangeEntry &entry, CChangeContext &context);
    int CheckWindow(const CChangeEntry &entry, const CChangeContext &context) const;
    bool Fail(const CChangeEntry &entry, const CChangeHooks &hooks, CChangeContext &context, ChangeStop stop);
    // The entry's not-saved message for a change the ERP did not carry out: always after a
    // call that did not run, after the ERP's refusal only when the entry tells refusals.
    void TellNotDone(const CChangeEntry &entry, const CChangeContext &context) const;
    // The item read back after a done call whose record text could not be taken over.
    enum class ReadBack { CarriedOut, NotCarriedOut, Unread };
    ReadBack ReadItemBack(const CChangeEntry &entry, CChangeContext &context);
    // True when the record read back shows the change made: with the asked engineer (where
    // the change names one), and at the asked start or, the ERP placing the work by its own
    // rules, at another start when the item went to another engineer or moved (moved: its
    // start differs from the board's own record of it, or the board holds none). Its times
    // are then taken as stored.
    static bool CarriedOut(const COleDateTime &start, const CString &engineer, bool moved,
                           const CChangeContext &context);
    // Both dates invalid, or both valid at the same second.
    static bool SameTime(const COleDateTime &a, const COleDateTime &b);
    void RunDoneSteps(const CChangeEntry &entry, const CChangeHooks &hooks, CChangeContext &context);
    // The parts of the update routine.
    void ShowStoredAnew(const CChangeEntry &entry, CChangeContext &context);
    // Whether the item had a bar when its change began: a run's item by its captured keys,
    // else one whose context names a bar.
    bool CameFromBar(const CChangeContext &context) const;
    void ReplaceInChartList(const CChangeEntry &entry, bool activityByKey, CChangeContext &context);
    void ReplaceTwinBar(const CChangeContext &context);
    void ReplaceBar(ChangeItemKind kind, int bar, const CChangeContext &context);
    // Where a bar drawn on the target row stands: at the activity's planned times, or at its
    // assignment line's own.
    enum class BarTimes { Activity, Line };
    void PlaceOnRow(const CChangeEntry &entry, CChangeContext &context, BarTimes times = BarTimes::Activity);
    void TakeOffQueue(ChangeItemKind kind, const CChangeContext &context);
    // The item leaves the chart; the queue's list and row show it as the planning tables hold
    // it, whether the queue listed it already or not.
    void MoveToQueue(const CChangeEntry &entry, CChangeContext &context);
    void QueueOrder(const CServiceOrder &order);
    void TakeOffChart(const CChangeEntry &entry, CChangeContext &context);
    // The queue-list element takes the changed record; the row shows it where it is, or goes
    // and comes back where the queue's order puts it, selected.
    void ReplaceInQueue(ChangeItemKind kind, bool placeAgain, const CChangeContext &context);
    // The row part of it: the queue list left as it is.
    void ShowQueueRow(ChangeItemKind kind, bool placeAgain, const CChangeContext &context);
    void RemoveQueueRow(const CString &orno, int acln);
    void PlaceQueueRow(const CServiceOrder *order, const CServiceActivity *activity);
    void ShowListedQueueRow(const CServiceOrder *order, const CServiceActivity *activity);
    void AddToChart(const CChangeEntry &entry, bool evenIfCharted, CChangeContext &context);
    void ShowChartedOrderOnRow(const CChangeContext &context);
    // How an activity's element is found: by order, line and assignment line; or by order and
    // line, and assignment line when the probe has one.
    enum class ListMatch { Exact, ByKey };
    // The chart list's element found by the changed record (or the one set aside) takes the
    // changed record, or the record is added; true when the list held the item.
    bool ReplaceOrAddInChartList(ChangeItemKind kind, const CChangeContext &context, bool bySetAside, ListMatch match);
    void RelayoutLanes(const CChangeEntry &entry, CChangeContext &context);
    void SetAside(const CChangeEntry &entry, CChangeContext &context);
    void RemoveBars(std::vector<int> bars);
    void TakeEngineerOffOrder(const CChangeEntry &entry, CChangeContext &context);
    void FollowEngineer(const CChangeContext &context);
    void QueueActivity(const CServiceActivity &activity);
    void ShowReleasedLine(const CServiceActivity &released, int bar);
    void ShowReleasedOrder(int bar, int row, const CServiceActivity &activity, const CServiceEmployee &engineer);
    // The other bars of the bar's order (and the bar itself when asked) show their records
    // of the chart's list and stop flashing.
    void ShowOrderBarsAsListed(int bar, const CString &orderNumber, bool withBar);
    void RedrawOnRow(const CChangeEntry &entry, CChangeContext &context);
    void ChartQueueItem(ChangeItemKind kind, const CChangeContext &context);
    void RemoveChangedItems(ChangeItemKind kind, const CChangeContext &context);

    CGanttChart &m_chart;
    CPlandoraDoc &m_doc;
    CBusyCount *m_busy;
    ProgressFactory m_progressFactory;
    std::unique_ptr<IChartProgress> m_progress;
    std::unique_ptr<Keys> m_keys;
    IQueueList *m_queue = nullptr;
    // A planned activity read back from the planning tables, which the rebuild takes in
    // place of the ERP's record text.
    std::optional<CSpcPlan> m_planReadBack;
};
