#pragma once

// The board a random walk drives: the real main frame on the screen with the ERP stand-in
// and the scheduling assistant's stand-ins in their own processes (FrameInput), a second
// board on the same database that loads each view afresh and writes as another planner
// (FreshLoadOracle), a third board that follows by Get Latest Data (WalkFollower.cpp), and
// the ERP's own rows of the items it changed (ErpLedger). The
// actions (WalkActions.h) reach the frame only through real input; every question a box
// asks is answered from the walk's seed.

#include "ErpLedger.h"
#include "WalkInvariants.h"
#include "WalkItems.h"
#include "WalkOutcome.h"
#include "WalkRandom.h"
#include "WalkReport.h"

#include "model/ViewMode.h"
#include "services/UiDispatcher.h"
#include "tests/erp/ErpTap.h"
#include "tests/shell/erp/FrameInputFixture.h"
#include "tests/shell/erp/FreshLoadOracle.h"

#include <QPoint>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

class CWinApp;
class QDialog;

class WalkBoard : public FrameInput
{
public:
    WalkBoard();
    ~WalkBoard() override;

    CMainFrame &Frame() { return *m_frame; }
    CPlandoraDoc &Doc() { return m_doc; }
    FrameInputDriver &Driver() { return Input(); }
    CGanttChart &Chart() { return Gantt(); }
    CListCtrlView &QueueView() { return Queue(); }
    TestDatabase &Database() { return *m_database; }
    FreshLoadOracle &Fresh() { return m_fresh; }
    ErpLedger &Ledger() { return *m_ledger; }
    WalkRandom &Random() { return *m_random; }
    ErpCommandsFixture &Fixture() { return *this; }
    void Sql(const std::string &sql) { Execute(sql); }
    // The single value the query answers ("" for NULL or no row), and the rows of a query,
    // read through the walk's own connection.
    std::string Read(const std::string &sql);
    CAdoRecordsetPtr Query(const std::string &sql);

    // What the step does, in words, for the walk's log.
    void Note(const std::string &text);
    std::string TakeNotes();

    // --- What the action asks ----------------------------------------------------------
    // The action's record: what it asks, what the walk sees of it.
    ActionRecord &Action() { return m_action; }
    // The kind the report counts the action under (the action table's kind by default).
    void Kind(const std::string &kind) { m_action.kind = kind; }
    // The item kind ("order", "activity", "planned activity") and the check that the
    // planning tables or the ERP changed as the action asks.
    void Asks(const std::string &item, std::function<bool()> done);
    // The order the action aims at (changes of other parties to it explain a refusal).
    void AimsAt(const std::string &order);
    // The item whose stored state a refusal's finding shows, before and after.
    void Watch(const WalkItem &item);
    // Runs once the action ended done (the walk notes what the board then shows apart from
    // a fresh load).
    void WhenDone(std::function<void()> note) { m_action.whenDone = std::move(note); }
    // Runs once the action met the fault the walk armed (whatever its outcome).
    void WhenFaultMet(std::function<void()> note) { m_action.whenFaultMet = std::move(note); }
    // What the action works from is older than the stored item: why.
    void Stale(const std::string &why) { m_action.stale = why; }
    // The command was not offered (shown grey, missing from its menu, a drag that did not
    // start): why.
    void NotOffered(const std::string &why);
    // The command's item in a menu or the toolbar: chosen (true), or not offered (false).
    bool Offered(FrameInputDriver::Pick pick, const std::string &what);
    // Notes how the command was asked for and what became of its item ("<how>: chosen"),
    // then as Offered.
    bool Picked(const std::string &how, FrameInputDriver::Pick pick, const std::string &what);
    // The walk cancelled a dialog the command opened.
    void Cancelled() { m_action.cancelled = true; }
    // The command has nothing to act on: it asks no change.
    void NothingToDo() { m_action.nothingToDo = true; }
    // A box the board shows by a rule of its own, whose condition holds for the target.
    void BoardRule(const std::string &text, const std::string &condition);
    // The action is another party's.
    void OtherParty() { m_action.otherParty = true; }
    // The change goes through one of these ERP functions: a board that says nothing and never
    // called one on the item has reported it done without the ERP.
    void GoesThroughErp(std::vector<std::string> functions) { m_action.erpFunctions = std::move(functions); }
    // The action plans the item onto the engineer's row ("" for the item's own times), asking
    // for the planned span given (seconds; 0 when it asks none) and, unless it changes the
    // length on purpose, that its stored duration stays. Once the action is done the item
    // must have both and stand on some view of the board, unless the planner was told why
    // not (WalkInvariants).
    struct PlannedItem
    {
        WalkItem item;
        std::string engineer;
        double span = 0;
        // How far the planned span may differ from it (seconds).
        double spanTolerance = 0;
        bool keepsDuration = true;
        // The stored duration before the action, in the ERP's unit.
        double durationBefore = 0;
        // The start and finish asked, where the change names both (0 when it names none), and
        // how far the stored times may lie from them (seconds).
        double askedStart = 0, askedFinish = 0;
        double timeTolerance = 0;
        // The engineer whose row must show the item once it is stored ("" when a fresh load
        // holds the board to it: an interrupted order's items are set aside from that).
        std::string drawnOn;
        // The engineer the item goes from to another one's row (a move or a cut and paste,
        // not a copy): once stored, he holds no line of it and his row draws no bar of it
        // ("" when the item stays with its engineer).
        std::string leaves;
        // A queue item put on a row in Today's timescale with the grid on: the time asked,
        // and the grid's step (seconds) the item must start on, at or before that time (0
        // when the time is not snapped so).
        double snappedFrom = 0, snapStep = 0;
    };
    void Plans(const WalkItem &item, const std::string &engineer, double span, bool keepsDuration = true,
               double spanTolerance = 0);
    // The item last planned must stand from start to finish.
    void PlansAt(double start, double finish, double tolerance);
    // The item last planned must start on a step of the grid at or before the time.
    void SnapsDownFrom(double time, double step);
    // The item last planned must be drawn on the engineer's row at its stored times.
    void DrawnOn(const std::string &engineer);
    // The item last planned goes from the engineer to another one: it must leave him.
    void Leaves(const std::string &engineer);
    // Every bar the board draws of the interrupted orders it shows as bars stands on its
    // engineer's row at the stored times ("" when they do; otherwise what differs).
    std::string InterruptedBarsAsStored();
    const std::vector<PlannedItem> &PlannedItems() const { return m_planned; }
    // The orders the action aims at, each with what stuck out of its planned span before the
    // action ("" when the span covered its activities).
    const std::map<std::string, std::string> &SpansBefore() const { return m_spansBefore; }
    // The rows of the orders the action aims at, as they stood before it.
    const std::map<std::string, WalkInvariants::OrderRows> &RowsBefore() const { return m_rowsBefore; }
    // The chart drew a bar of the order's activity line and assignment line (0 and 0: of the
    // order itself) before the action, the order being one the action aims at.
    bool DrawnBefore(const std::string &order, int acln, int asln) const
    {
        const auto drawn = m_barsBefore.find(order);
        return drawn != m_barsBefore.end() && drawn->second.count({acln, asln}) > 0;
    }
    // The orders whose planned span does not cover their activities (left out of the span's
    // check until an action makes them span).
    std::set<std::string> &OrdersNotSpanning() { return m_ordersNotSpanning; }
    // The activities ("SO1/10") Planned with nobody on them that no done change of the board
    // made so (left out of that check until they change).
    std::set<std::string> &ActivitiesPlannedAlone() { return m_plannedAlone; }
    // The time the action began, as the audit rows are stamped (UTC).
    const std::string &ActionUtc() const { return m_actionUtc; }
    // Seconds in one unit of the ERP's durations, as its parameter data names the unit, and
    // how far a kept duration may differ: the larger of one second (times are kept to the
    // second) and half a millionth of the unit (durations are written to six decimals of it).
    double DurationUnitSeconds();
    double DurationPrecision();
    // Whether the command is enabled in the frame now (its update handlers run first).
    bool Enabled(int id);
    // The board called the ERP function since the action began, with the text among its
    // arguments.
    bool ErpCalled(const std::string &function, const std::string &text);

    // --- What the actions aim at -------------------------------------------------------
    // Bars whose middle the mouse can reach, that pass the test, in the order of their keys
    // (BarKey): a pick among them names the same bar whatever order the bars were loaded in
    // (PostgreSQL returns rows of equal sort values in any order). Which bars count does not
    // follow that order either: only bars of rows the chart shows whole count (the lanes the
    // load order gives a row's bars move them up and down inside it), and only where no other
    // bar's rectangle holds their middle (whichever of them is drawn on top).
    std::vector<int> BarsOnScreen(const std::function<bool(int bar)> &test = {});
    // A bar by its item, row and start, as text: "SO0000012/10 line 3 on row E00004 <start>".
    std::string BarKey(int bar);
    // Chart rows with a row header on the screen (engineer, configuration or object rows), in
    // the order of their keys (a pick among them names the same row whatever order the rows
    // were loaded in).
    std::vector<int> RowsOnScreen();
    // A point on the chart in the row, at a fraction (0 to 1) of the chart's time area.
    std::optional<QPoint> PointOnRow(int row, double fraction);
    int QueueRowCount();
    // The queue rows a planner works on (the first ones), in the order of their items' keys
    // (the queue keeps rows of equal sort values in the order they came in, which PostgreSQL
    // does not fix): a pick among them names the same item on every run of the seed.
    std::vector<int> QueueRows();
    // The chart's time at a point of the chart (none outside its time area); how far a stored
    // time may lie from the time at the point a paste or a drop aims at (the snap), and from
    // the time a dragged bar aims at (a pixel more).
    std::optional<double> TimeAt(const QPoint &point);
    // The pixel column of the chart that a time belongs to, as the times read at the chart's
    // pixels place it: the last one that reads the time or a time before it (none when the
    // time lies before the chart's first pixel or at or after its last).
    std::optional<int> PixelOf(double time);
    double SnapTolerance();
    double TimeTolerance();
    // How far the press on a bar moves its start alone (0 where it snaps nothing).
    double PressSnap();
    std::string BarText(int bar);
    // The bar's start and end as the chart's wall-clock seconds.
    double BarStart(int bar);
    double BarEnd(int bar);
    std::string RowKey(int row);
    // The engineer code of an engineer row ("" for another row).
    std::string RowEngineer(int row);
    std::string QueueRowText(int row);

    // --- Waiting -------------------------------------------------------------------------
    // Lets the frame finish what the action started: posted events, a running assistant
    // job and the proposal it hands back.
    void Settle();

    // The next modal dialog a command opens is answered so (any other one is closed).
    void AnswerNextDialog(std::function<void(QDialog &dialog)> answer) { m_nextDialog = std::move(answer); }
    // What the tour before a walk's random part asks of the next action; unset fields leave
    // the choice to the seed.
    struct Steering
    {
        int command = 0;    // the item command to send
        int way = -1;       // the way the action goes (its own numbering)
        int timescale = -1; // the timescale to switch to (the frame's numbering)
        int target = -1;    // what an item command aims at: 0 a bar, 1 a queue row
        // The items an item command or a drag may aim at (any when empty) by their stored
        // state, and among those the ones it aims at first, by what else the planning tables
        // hold of them (the others when none is there).
        std::function<bool(const ItemState &state)> item;
        std::function<bool(WalkBoard &board, const WalkItem &item)> aim;
        // A drop aims at the first day past the planning horizon.
        bool pastHorizon = false;
        // A bar gripped at its end is one the chart stretches.
        bool stretch = false;
        // A drop is let go late in a step of the grid (past its middle), not on a column line.
        bool lateInStep = false;
        // Find is sent while the row of the window that shows what it finds is hidden.
        bool hidden = false;
        // What the details screen changes (none drawn when set).
        std::string edit;
    };
    Steering &Steer() { return m_steer; }
    // Whether the steering lets an action aim at the item (any item when nothing is steered),
    // aimed: among the items it aims at first.
    bool SteeredTo(const WalkItem &item, bool aimed = true);

    // The walk's next step sends this action (a planner's usual next step), not a drawn one.
    void FollowWith(std::function<bool(WalkBoard &board)> next) { m_followUp = std::move(next); }
    // How often the walk answers a question Yes, in percent (85 unless set).
    void AnswerYesPercent(int percent) { m_yesPercent = percent; }

    // --- Faults --------------------------------------------------------------------------
    // Makes the next change fail somewhere (the database refusing the board's write, the
    // ERP refusing or failing the call, or only the latter), chosen from the seed; the
    // walk's notes say which.
    void ArmFault(bool erpCallsOnly);
    // Takes every armed fault away again (what the action did not use included); answers
    // the fault the action met ("" when none was armed or the armed one was not used).
    std::string DisarmFaults();
    // Scripts the stand-in's next call of function.
    void ScriptErp(const std::string &function, const std::string &action, const std::string &parameter = {});

    // --- Other parties -------------------------------------------------------------------
    // The ERP stand-in's own session (not the board's): the ERP's changes by itself.
    CErpServiceSession &OwnErpSession() { return m_session; }
    // Orders changed by another party since the board last fetched changes (Get Latest Data
    // or a full load).
    std::set<std::string> &OrdersChangedElsewhere() { return m_changedElsewhere; }
    // Planned activities a Transfer turned into orders, and those orders, since the last
    // full load (BoardPicture item keys).
    std::set<std::string> &TransferredItems() { return m_transferred; }
    // Assignment lines ("SO1/10/3") the ERP deleted when the header engineer left the order,
    // of which the board drew no bar and so wrote no audit row, since the follower last
    // took them over: the following board keeps them until its next full load.
    std::set<std::string> &LinesGoneUnshown() { return m_linesGoneUnshown; }
    // Orders whose bars the assistant restyled or moved since the last full load.
    std::set<std::string> &MovedByAssistant() { return m_movedByAssistant; }
    // Interrupted orders (or their activities) the board shows as bars since the last full
    // load.
    std::set<std::string> &InterruptedAsBars() { return m_interruptedAsBars; }
    bool Interrupted(const std::string &order)
    {
        return Read("SELECT COUNT(*) FROM tssoc200 WHERE ityn <> 0 AND orno = '" + order + "'") == "1";
    }
    // Orders whose details a menu took over from the chart since the last fetch of changes.
    std::set<std::string> &OrdersKeptInPlace() { return m_keptInPlace; }
    // The board has fetched the changes (Get Latest Data): in the activity views it shows
    // the activities of orders interrupted elsewhere as bars.
    void ChangesFetched();
    // The board has loaded its view afresh (a view-mode command, Reload All Data): it shows
    // what others changed, its queue in its order.
    void FullLoadDone();
    // The assistant's wizard answers with this line next (a proposal the stand-ins write);
    // an activity's proposal goes onto the assignment line given (the line of the bar the
    // planner asked on; 0: the engineer's own, or the activity's only line).
    void PlanAssistantAnswer(const std::string &line, int wizardOpenMs, int assignmentLine = 0);

    // The time the ERP's audit rows are stamped with: now, in UTC ("YYYY-MM-DD HH:MM:SS").
    static std::string NowUtc();

    // --- The board that follows ------------------------------------------------------------
    // A third board on the same database keeps a view of its own (orders and activities by
    // engineer in turn) and learns of what the walk and the other parties change only by Get
    // Latest Data, from the audit rows each change writes. Every few actions, and before a
    // walk ends, it fetches the changes and must equal a fresh load of its view: answers what
    // differs, naming the items it did not get ("" when nothing), and loads the other view.
    std::string Follow();
    // What the step changed that the follower fetches, or that no audit row tells it.
    void NoteForFollower(const ActionRecord &record);

    // Since the queue was last filled or sorted a row was moved by hand.
    bool m_queueMovedByHand = false;

protected:
    void SetUp() override;
    void TearDown() override;
    // The seed that fixes where the walk's clock starts (the demo company is made around that
    // day; the walk moves it on a minute a step). 0 unless a walk names its seed.
    virtual std::uint64_t ClockSeed() const { return 0; }
    // The instant (seconds since 1970, UTC) the clock of a walk of the seed starts at.
    static std::int64_t ClockStart(std::uint64_t seed);

    // Runs a walk of steps actions from seed (the tour of every kind of action first when
    // asked, its actions among the steps); stops at the first difference or finding with a
    // test failure that tells the seed, the step and the actions so far. Its report stays
    // for the caller.
    void Walk(std::uint64_t seed, int steps, bool tour = false);
    const WalkReport &LastReport() const { return m_report; }
    // The last walk took its tour to the end.
    bool TourTaken() const { return m_tourTaken; }
    // The seed the boxes' answers come from, for a case that sends its own actions.
    void Answering(std::uint64_t seed) { m_random = std::make_unique<WalkRandom>(seed); }
    // Every difference of the board from a fresh load and of the database from what the ERP
    // holds ("" when none); the intended differences it set aside in m_lastSetAside.
    std::string CompareWithFreshLoad();

    // Starts the record of an action of kind; TakeAction ends it with what the walk saw
    // (the boxes, the ERP's refusals, the fault met, changes of others to its orders).
    void BeginAction(const std::string &kind);
    ActionRecord TakeAction(const std::string &faultMet);
    // The calls the ERP stand-in refused since the last look.
    std::vector<ErpRefusal> TakeErpRefusals();

private:
    bool OpenFollower();
    void LoadFollower(ViewMode mode);
    // A box the frame shows: questions are answered from the seed.
    void Answer(const MessageBoxRequest &request, int index);
    // A modal dialog a command opens: answered from the seed (or closed).
    void AnswerDialog(QDialog *dialog);
    std::vector<std::string> m_lastSetAside;

    FreshLoadOracle m_fresh;
    FreshLoadOracle m_follower;
    // What the follower has not fetched yet, or that differs from a fresh load on purpose,
    // since its last full load.
    struct Following
    {
        std::set<std::string> changed, transferred, linesGoneUnshown, interruptedAsBars,
            interruptionChanged, storedWithoutAudit;
        // The orders interrupted when it last loaded its view.
        std::set<std::string> interruptedAtLoad;
        // When it last loaded its view (UTC, as the audit rows are stamped).
        std::string loadedUtc;
    };
    // What the audit tables its view reads hold of the follower's differing items since its
    // load: the table that has no row of a change names what was left out.
    std::string AuditRowsSinceLoad(ViewMode mode, const std::set<std::string> &items);
    Following m_following;
    std::unique_ptr<ErpLedger> m_ledger;
    std::shared_ptr<ErpTap> m_tap;
    std::unique_ptr<WalkRandom> m_random;
    class ModalDialogWatcher;
    std::unique_ptr<ModalDialogWatcher> m_dialogs;
    std::function<void(QDialog &)> m_nextDialog;
    bool m_answeringDialog = false;
    int m_yesPercent = 85;
    std::function<bool(WalkBoard &)> m_followUp;
    Steering m_steer;
    std::string m_notes;
    ActionRecord m_action;
    std::vector<PlannedItem> m_planned;
    std::map<std::string, std::string> m_spansBefore;
    std::map<std::string, WalkInvariants::OrderRows> m_rowsBefore;
    std::map<std::string, std::set<std::pair<int, int>>> m_barsBefore;
    std::set<std::string> m_ordersNotSpanning;
    std::set<std::string> m_plannedAlone;
    std::string m_actionUtc;
    double m_durationUnitSeconds = 0;
    WalkReport m_report;
    bool m_tourTaken = false;
    std::size_t m_refusalsSeen = 0;
    std::string m_armedFault;
    int m_scriptsArmed = 0;
    std::set<std::string> m_changedElsewhere;
    std::set<std::string> m_changedBefore;
    std::set<std::string> m_transferred;
    std::set<std::string> m_movedByAssistant;
    std::set<std::string> m_interruptedAsBars;
    std::set<std::string> m_linesGoneUnshown;
    std::set<std::string> m_keptInPlace;
    // Audit tables whose inserts are refused, and whether planned activities' rewrites are.
    std::vector<std::string> m_refusedTables;
    bool m_plansRefused = false;
    std::string m_scenarioPath;
    // Where the assistant's worker hands its proposal back to this thread.
    std::unique_ptr<UiDispatcher> m_dispatcher;
    CAdoConnectionPtr m_reads;
    std::unique_ptr<CWinApp> m_app;
};
