#pragma once

#include "model/CServiceActivity.h"
#include "model/CServiceActivityList.h"
#include "model/CServiceEmployee.h"
#include "model/CServiceOrder.h"
#include "model/CServiceOrderList.h"
#include "model/CSpcPlan.h"
#include "model/ViewMode.h"
#include "platform/afx/COleDateTime.h"
#include "platform/afx/CString.h"

#include <functional>
#include <vector>

// What one kind of change on the chart is: a move of a bar, a paste, a drop from the
// queue, an item command (appointment, release, transfer, interruption, unassign, paste
// into the queue). Every change runs the same sequence (CChangeSequence); an entry only says which
// of its steps apply and with which texts, ERP function and saving steps, and its hooks
// fill in what the sequence cannot know (how the item is read, the rule checks, how a bar
// goes back, what happens to a source bar).

enum class ChangeItemKind { Order, Activity, Planned };

enum class ChangeErpFunction {
    RescheduleOrder,
    RescheduleActivity,
    RescheduleActivityWithCopy,
    ReschedulePlanned,
    ReschedulePlannedWithDuration,
    // The item commands'. The context's item flag is the appointment or interruption.
    SetAppointment,
    ReleaseOrder,              // to the context's "to" engineer
    ReleaseActivity,           // to the context's "to" engineer
    InterruptOrder,
    RemoveOnlyHeaderEngineer,
    RemoveAllEngineers,
    RemoveEngineerForActivity, // the context's "from" engineer leaves
    TransferPlans,             // no item
};

// How the ERP's answer tells that the change was carried out.
enum class ChangeDoneRule {
    Values,   // its integer value is one of the entry's done values
    CallRan,  // any answer of a call that ran (not "-20" not done, not "-10" timed out)
    ZeroText, // the answer is exactly the text "0"
};

// The read-backs after a saved change, run in this fixed order (each one that is set).
enum ChangeReadBack : unsigned {
    ReadBackNone = 0,
    ReadBackRefreshOrder = 1 << 0,        // the order's planning columns from the ERP
    ReadBackRefreshSavedOrder = 1 << 1,   // the same, for an order saved just now
    ReadBackOrderActivities = 1 << 2,     // the order's activities
    ReadBackOrderAssignments = 1 << 3,    // the order's assignment lines
    ReadBackEngineerDetails = 1 << 4,     // the order's engineer lines
    ReadBackAssignmentLine = 1 << 5,      // the activity's own assignment line, written
};

// What a done change did to its item on the screen. One routine of the sequence
// (CChangeSequence::Show) brings the three copies up to date from it: the document's list,
// the chart's bar and the queue's row. An entry lists what its change always does; a hook
// whose outcome depends on the ERP's answer (an item command's) shows it by the same routine.
enum class ChangeShown {
    // The item's keys are stored anew, and every copy that shows them takes the stored record
    // (the context's item): times, texts, colour and label. An item that came from a bar (a
    // change run's item with a bar, else one whose context names a bar): the chart list's
    // element of the record set aside (an activity's by order, line and assignment line) and
    // the bar; then, in the engineer activity views, every bar of the order shows its line as
    // stored, the item's own included (within a change run once everything is written, at
    // the run's end). An item without a bar stands in the queue: its element of the queue
    // list (an activity's found by the one set aside) and its row, where it stands.
    // An entry whose bars keep their place shows the record's state on the bar alone.
    StoredAnew,
    // The item's bar takes the changed record; its list element is left to a later step.
    BarTakesRecord,
    // The chart list's element of the record set aside before the change takes the changed
    // record: an activity's found by order, line and assignment line.
    ListTakesRecord,
    // As ListTakesRecord, an activity found by order and line, and by assignment line only
    // when the set-aside record has one.
    ListTakesRecordByKey,
    // The item's bar on the target row (newRow) takes the changed record, or a new bar is
    // drawn there; the chart list replaces its element or adds one.
    BarAdded,
    // As BarAdded for a copy of an activity's bar pasted onto a further engineer's row: the new
    // bar stands at the times of its own assignment line (the copied bar's times, which the ERP
    // gave the new line), not at the activity's planned times.
    CopyBarAdded,
    // The item's queue row and its element of the queue list go.
    LeftQueue,
    // The item leaves the chart for the queue: its bar and its chart-list element go, a
    // queue-list element and a queue row come (unless the queue list holds it already).
    MovedToQueue,
    // The item leaves the chart only: its bar and its chart-list element (for an activity,
    // the element of this very assignment line) go; the queue is left as it is.
    LeftChart,
    // As StoredAnew for a queue item, but the row goes and comes back where the queue's order
    // puts the changed record, selected (a release from the queue, which gives the item its
    // times).
    QueueRowPlacedAgain,
    // As QueueRowPlacedAgain for the row alone: the queue list keeps its element as it was
    // (the assistant's new engineer for a queued activity that stays in the queue).
    QueueRowOnlyPlacedAgain,
    // The chart list's element of the item (an activity's found by order, line and the
    // assignment line the ERP gave it) takes the changed record, or the record is added; a
    // new bar is drawn on the target row (newRow) unless the list held the item already: a
    // paste of an item the chart shows draws no second bar (a further engineer's new line of
    // an activity is not shown yet, so it gets its bar); an order's bar then takes the
    // changed record on the target row.
    BarAddedUnlessCharted,
    // As BarAddedUnlessCharted, but the new bar is drawn whether or not the list held the
    // item (a drop from the queue).
    BarAddedEvenIfCharted,
    // A paste onto the item's own row (object or configuration): the chart list's element of
    // the record set aside before the change takes the changed record (an activity found by
    // order and line, and assignment line when it has one; a planned activity by the keys
    // the paste names, then by the set-aside keys, and left alone when only its keys without
    // trailing blanks match), or the record is added; then as BarAdded on the target row.
    BarAddedOverSetAside,
    // Another bar of the item's order and line (the oldest but the item's own) shows the
    // changed dates and style, keeping its own assignment line, before a paste draws the
    // item's new bar.
    TwinTakesRecord,
    // As MovedToQueue for an order that keeps no engineer: every bar of the order goes.
    AllBarsMovedToQueue,
    // An engineer left the whole order of the activity (an unassign answered 10): each of
    // the order's bars on that engineer's row goes with its chart-list element (each line by
    // its own keys), and each line whose activity has no bar left joins the queue (list and
    // row, with its preferred engineer).
    EngineerLeftOrder,
    // The order's bar moves to the row of its changed engineer. A further bar of the order
    // (one off the row of the engineer the context's "from" names) stays, and the order's
    // bar on that engineer's row follows instead.
    BarFollowsEngineer,
    // An activity released (answer 0): its bar and every other bar of its assignment line
    // show the changed record and stop flashing.
    LineBarsReleased,
    // An activity whose release reached its whole order (answers 10 and 20): each bar of
    // the engineer's released lines of the order on the item's row (oldRow; the engineer is
    // the context's "to") shows its chart-list record, and then, when there was one, every
    // other bar of the order shows its own; each stops flashing.
    OrderBarsReleased,
    // An activity released in activities by object, where no engineer's lines tell the
    // released activities: every bar of its order, the item's own included, shows its
    // chart-list record as the refresh left it and stops flashing.
    OrderBarsShowListed,
    // The assistant's new engineer for a bar: a new bar for the changed record is drawn on
    // the target row (newRow) and the item's bar goes. The chart list keeps its former copy
    // of an order; an activity's line of the new engineer joins the list beside the former.
    BarRedrawnOnRow,
    // Every bar of the activity's order, the item's own included, shows its line as stored:
    // the change's writes and read-backs may have changed any of them. A change run ends with
    // it once everything is written.
    StoredLinesShown,
    // The assistant's placement of a queue item on an engineer's row: the item's element of
    // the queue list and its queue row go; when there is a target row (newRow) the record
    // joins the chart list as it is and a new bar is drawn there.
    QueueItemCharted,
    // Items changed elsewhere (Get Latest Data; the context's changed items of the entry's
    // kind): their bars go, and their elements of the chart and the queue list.
    ChangedItemsLeft,
    // A changed item the queue takes: its record joins the queue list; its row is placed by
    // the caller, which keeps the queue's placement look-up.
    ChangedItemQueued,
    // The changed records the chart takes (the context's changedOrders or
    // changedActivities) get their bars where the view mode puts them.
    ChangedItemsCharted,
};

// The steps of a saved change after the ERP call, in the order an entry lists them.
// AssignmentLine writes the activity's own assignment line where the entry puts it, as
// ReadBackAssignmentLine does after the other read-backs.
enum class ChangeDoneStep { Chart, Write, AssignmentLine, ReadBacks, List };

// What the sequence does when the change is not carried out.
enum class ChangeFailureAction { Nothing, PutBack };

// Where a change stopped short; the put-back hook may treat the stops apart.
enum class ChangeStop {
    None,
    ItemGone,      // the item or its bar could no longer be found
    Refused,       // a rule check refused it (its message was shown)
    Question,      // any answer but Yes to the confirmation
    OverlapNo,     // No to the overlap question
    ErpFailed,     // the ERP function did not answer done
};

struct CChangeEntry
{
    ChangeItemKind kind = ChangeItemKind::Order;
    bool ruleChecks = true;      // run the rule-check hook
    bool dateWindow = false;     // earliest-start / latest-finish warning before the question
    int questionId = 0;          // string id of the confirmation; 0 asks nothing
    bool overlapQuestion = false;
    CString progressText;        // opens a progress window (range 2, step 1) when not empty
    CString progressStepText;    // stepped with this text before the ERP call when not empty
    ChangeErpFunction erpFunction = ChangeErpFunction::RescheduleOrder;
    ChangeDoneRule doneRule = ChangeDoneRule::Values;
    std::vector<long> doneValues{0};
    // The item is rebuilt from the ERP's record text once done. The item commands take a
    // record over only when the text holds a whole one of the item asked (their hooks).
    bool rebuild = true;
    unsigned readBacks = ReadBackNone;
    std::vector<ChangeDoneStep> doneSteps{ChangeDoneStep::Chart, ChangeDoneStep::Write, ChangeDoneStep::ReadBacks,
                                          ChangeDoneStep::List};
    // What the change does to the item on the screen, shown at the entry's Chart step, and
    // the list's part shown at its List step (after the read-backs, which may change list
    // elements themselves).
    std::vector<ChangeShown> shown{ChangeShown::BarTakesRecord};
    std::vector<ChangeShown> shownAtList;
    bool lanes = false;          // recompute the lanes of the old and the new row when saved
    int notSavedId = 0;          // string id of the not-saved message
    // Whether the ERP's own refusal (an answer of a call that ran, not done by the entry's
    // rule) is told with notSavedId. A call that did not run (not connected, timed out, an
    // error raised) is told whatever this says: the planner must not take it for the ERP's
    // answer. Where refusals go untold, the notice of a call that did not run is left out
    // when the session has shown its lost-connection message for the call: one box per
    // failed command.
    bool refusalTold = true;
    // The change places the item at the context's start (a move of a bar, a paste onto the
    // chart, a drop from the queue). A start on a day outside the planning horizon is no
    // target, as a row header is none: the next load of any view would show the work on no
    // row and in no queue. The change ends there, before any check or question and without a
    // word; a moved bar goes back.
    bool startInHorizon = false;
    // The change leaves every bar where it stands, and the chart list its element: a record
    // stored anew shows only its state on the bar (colours and symbols), not its place or
    // length (the global planning run).
    bool barsKeepPlace = false;
    ChangeFailureAction failureAction = ChangeFailureAction::Nothing;
};

// The working values of one run. Hooks fill the item, the rows and the times; the
// sequence keeps the rest.
struct CChangeContext
{
    // The item of the entry's kind (the others stay unused) and the ERP call's values.
    CServiceOrder order;
    CServiceActivity activity;
    CSpcPlan plan;
    CServiceEmployee from;
    CServiceEmployee to;
    COleDateTime start;
    COleDateTime finish;
    int orderFlag = 0;
    int itemFlag = 0; // 1 sets, 0 removes an appointment or an interruption

    // The item's bar (-1 when the change has none, as a paste from the queue) and the rows.
    // The sequence captures their keys once the item is read and finds them again by those
    // keys before every step that touches the chart.
    int bar = -1;
    int oldRow = -1;
    int newRow = -1;
    // A pasted planned activity's keys as the paste's record names them.
    CSpcPlan pastedPlan;

    // Items changed elsewhere: which are changed (by order number, and activity line for an
    // activity), the view mode they are placed for and the records the chart takes.
    std::function<bool(const CString &orno, int acln)> isChanged;
    ViewMode viewMode = ViewMode::OrdersByEngineer;
    CServiceOrderList changedOrders;
    CServiceActivityList changedActivities;

    // Filled by the sequence.
    CServiceOrder setAsideOrder;
    CServiceActivity setAsideActivity;
    CSpcPlan setAsidePlan;
    CString erpReturn;
    // The session gave the ERP call up and showed the planner its lost-connection message.
    bool connectionLossTold = false;
    CString outputText;
    CString secondText;
    ChangeStop stop = ChangeStop::None;
    bool writeFailed = false;

    // The working record and the one set aside, of the kind of Record.
    template <class Record>
    Record &Item();
    template <class Record>
    Record &SetAside();
};

template <>
inline CServiceOrder &CChangeContext::Item<CServiceOrder>() { return order; }
template <>
inline CServiceActivity &CChangeContext::Item<CServiceActivity>() { return activity; }
template <>
inline CSpcPlan &CChangeContext::Item<CSpcPlan>() { return plan; }
template <>
inline CServiceOrder &CChangeContext::SetAside<CServiceOrder>() { return setAsideOrder; }
template <>
inline CServiceActivity &CChangeContext::SetAside<CServiceActivity>() { return setAsideActivity; }
template <>
inline CSpcPlan &CChangeContext::SetAside<CSpcPlan>() { return setAsidePlan; }

// The item kind of a record type.
template <class Record>
constexpr ChangeItemKind KindOf();
template <>
constexpr ChangeItemKind KindOf<CServiceOrder>() { return ChangeItemKind::Order; }
template <>
constexpr ChangeItemKind KindOf<CServiceActivity>() { return ChangeItemKind::Activity; }
template <>
constexpr ChangeItemKind KindOf<CSpcPlan>() { return ChangeItemKind::Planned; }

// Hooks for what differs between entries; any may stay empty.
struct CChangeHooks
{
    // Builds the item, its bar and rows, and the times for the ERP. False ends the change
    // at once, not done, with nothing shown.
    std::function<bool(CChangeContext &)> readItem;
    // The rule checks of the kind; false refuses (the hook shows its own message, or none).
    std::function<bool(CChangeContext &)> checkRules;
    // Puts a moved bar back (the entry's failure action PutBack).
    std::function<void(CChangeContext &, ChangeStop)> putBack;
    // After a done ERP call and before the rebuild (a paste copies a list match over the
    // working record here).
    std::function<void(CChangeContext &)> beforeRebuild;
    // After every step of a saved change (a queue row removed, say), before the order's
    // other lines are shown as stored.
    std::function<void(CChangeContext &)> afterDone;
    // On every path, last: done or not.
    std::function<void(CChangeContext &, bool done)> end;
    // After Yes to the confirmation and before anything else: the checks and changes a
    // paste makes only once the planner agreed (the target row, the source bar, an order's
    // interruption). False ends the change as refused (the hook shows its own message).
    std::function<bool(CChangeContext &)> afterQuestion;
};
