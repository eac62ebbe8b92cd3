#pragma once

#include "board/CChangeEntry.h"
#include "gantt/IChartProgress.h"
#include "platform/afx/CString.h"

#include <functional>
#include <memory>

class CBusyCount;
class CGanttChart;
class CPlandoraDoc;
class IBoardFrame;

// The queue's rows as the sequence's update routine keeps them.
class IChangeQueue
{
public:
    virtual ~IChangeQueue() = default;
    virtual void RemoveOrderRow(const CString &orderNumber) = 0;
    virtual void RemoveActivityRow(const CServiceActivity &activity) = 0;
    // A row where the queue's order puts it, unless a row shows the item already.
    virtual void PlaceOrderRow(const CServiceOrder &order) = 0;
    virtual void PlaceActivityRow(const CServiceActivity &activity) = 0;
    // The row that shows the item shows the changed record, in the same place; none when
    // no row shows it.
    virtual void ReplaceOrderRow(const CServiceOrder &order) = 0;
    virtual void ReplaceActivityRow(const CServiceActivity &activity) = 0;
};

// The queue rows of the frame's queue pane, for the changes the board view runs.
class CFrameQueueRows : public IChangeQueue
{
public:
    explicit CFrameQueueRows(IBoardFrame &frame) : m_frame(frame) {}
    void RemoveOrderRow(const CString &orderNumber) override;
    void RemoveActivityRow(const CServiceActivity &activity) override;
    void PlaceOrderRow(const CServiceOrder &order) override;
    void PlaceActivityRow(const CServiceActivity &activity) override;
    void ReplaceOrderRow(const CServiceOrder &order) override;
    void ReplaceActivityRow(const CServiceActivity &activity) override;

private:
    IBoardFrame &m_frame;
};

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
// Every write goes through the document's write door (CPlanningWrites) and is checked:
// when a write is refused after a done ERP call, the chart keeps what the ERP returned
// (the ERP's own tables hold it) and the planner is told once, at the end of the run, that
// the planning data must be reloaded.
class CChangeSequence
{
public:
    // queue: the queue whose rows the update routine keeps; none leaves the rows out.
    CChangeSequence(CGanttChart &chart, CPlandoraDoc &doc, CBusyCount *busy, IChangeQueue *queue = nullptr);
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
    void RunDoneSteps(const CChangeEntry &entry, const CChangeHooks &hooks, CChangeContext &context);
    void UpdateChart(const CChangeEntry &entry, const CChangeHooks &hooks, CChangeContext &context);
    void UpdateList(const CChangeEntry &entry, CChangeContext &context);
    // The parts of the update routine.
    void ReplaceInChartList(const CChangeEntry &entry, ChangeListPolicy policy, CChangeContext &context);
    void KeepInChartList(ChangeItemKind kind, const CChangeContext &context);
    void ReplaceBar(ChangeItemKind kind, int bar, const CChangeContext &context);
    void PlaceOnRow(const CChangeEntry &entry, CChangeContext &context);
    void TakeOffQueue(ChangeItemKind kind, const CChangeContext &context);
    void MoveToQueue(const CChangeEntry &entry, CChangeContext &context);
    void TakeOffChart(const CChangeEntry &entry, CChangeContext &context);
    void ReplaceInQueue(ChangeItemKind kind, const CChangeContext &context);
    void AddToChart(const CChangeEntry &entry, bool evenIfCharted, CChangeContext &context);
    // True when the chart list held the item (its element took the record).
    bool ReplaceOrAddInChartList(ChangeItemKind kind, const CChangeContext &context);
    void RelayoutLanes(const CChangeEntry &entry, CChangeContext &context);
    // In the engineer activity views, the bars of the order's other assignment lines show
    // the times stored for them now: writing an activity gives every line of it the
    // activity's planned times, and the order's read-backs write each of its activities.
    void ShowStoredLines(const CChangeContext &context);
    void SetAside(const CChangeEntry &entry, CChangeContext &context);

    CGanttChart &m_chart;
    CPlandoraDoc &m_doc;
    CBusyCount *m_busy;
    ProgressFactory m_progressFactory;
    std::unique_ptr<IChartProgress> m_progress;
    std::unique_ptr<Keys> m_keys;
    IChangeQueue *m_queue = nullptr;
};
