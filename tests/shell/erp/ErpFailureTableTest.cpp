// Every command that calls the ERP, on the real frame with the ERP stand-in in its own
// process, when the ERP does not carry it out as asked: the call fails (the ERP raises an
// error), the connection is lost (the ERP client ends during the call), the ERP answers with
// its refusal, or it answers done with the record of another item (an activity or planned
// activity: an order's record text names no order); and when the ERP carries it out but
// answers with a record text that cannot be read.
//
// A lost connection is told once, by the session's own box, which the program's own
// connection of the session at start-up sets up (the document connects it that way); a
// command that tells every failure (the moves, the pastes between and onto rows, the
// unassigns that tell their own message) tells its not-saved message after it, the others
// add nothing: one box per failed command where a failure is told only because the call did
// not run.
//
// A call that did not run is told with the command's not-saved message. The ERP's own
// answer is told only where the command tells it: a move and the pastes between and
// onto rows tell a refusal; a paste or a drop from the queue and the item commands end
// silently (an unassign tells its own message). An answer done with another item's record
// has the item read back from the ERP: a move or a paste that the record shows not made is
// the ERP's refusal; a release stores the item as read. An answer done with a broken
// record is neither told nor refused: the item is read back and stored with its audit row,
// where Get Latest Data of other boards finds it. Either way the chart, the queue and the
// document's lists show what a fresh load of the same view shows. The details screens show
// no message (the screen itself is what the planner sees) and take nothing over.
#include "BoardWriterFixture.h"

#include "model/ValueConversions.h"
#include "platform/ui/CResources.h"
#include "platform/ui/WindowConstants.h"

#include <QKeySequence>

#include <algorithm>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace {

struct ErpWriter;

// The planner's actions on the items the cases pick. Each case of the tables below runs as
// a test of its own (parameter: the engine and the case), on a company of its own.
class ErpFailureCases : public BoardWriters
{
public:
    // The table of commands below.
    static const std::vector<ErpWriter> &Writers();

protected:
    // A Planned order's bar on the screen, the order's only bar, neither blocked nor
    // interrupted.
    int PlannedOrderBarOnScreen()
    {
        return FindBar([&](int bar) {
            CServiceOrder order;
            order.orno = Gantt().GetBlockUser1(bar);
            return Input().BarPoint(bar) && m_doc.m_chartOrders.FindOrder(order) && order.osta == 10 && !order.blyn
                && !order.ityn && Gantt().FindBarByOrder(order) == 1;
        });
    }
    // An untouched released order's bar on the screen, not interrupted.
    int ReleasedOrderBarOnScreen()
    {
        return FindBar([&](int bar) {
            CServiceOrder order;
            order.orno = Gantt().GetBlockUser1(bar);
            return Input().BarPoint(bar) && m_doc.m_chartOrders.FindOrder(order) && order.osta == 15 && !order.ityn
                && !order.blyn && Untouched(order.orno);
        });
    }
    // An untouched free activity of the queue.
    int FreeQueueActivityRow()
    {
        CListCtrl &list = Queue().GetListCtrl();
        return FindRow([&](int row) {
            CServiceActivity activity;
            activity.orno = list.GetItemText(row, 2);
            activity.acln = StringToInt(list.GetItemText(row, 3));
            return m_doc.m_queueActivities.FindActivity(activity) && activity.asta <= 10 && !activity.blyn
                && Untouched(activity.orno);
        });
    }
    // The bar selected with a click, then the command from the frame's menu bar.
    void CommandOnBar(int bar, int command)
    {
        ASSERT_GE(bar, 0);
        Input().ClickBar(bar);
        ASSERT_EQ(Input().FrameMenu(command), FrameInputDriver::Pick::Chosen);
    }
    // The session's lost-connection boxes since the boxes were cleared: its text, the
    // exclamation icon, OK and the application's title.
    int LostConnectionBoxes()
    {
        int shown = 0;
        for (const CScriptedMessageBox::Shown &box : m_boxes->Requests()) {
            if (box.request.text != CErpServiceSession::ConnectionLostMessage)
                continue;
            ++shown;
            EXPECT_EQ(box.request.Icon(), MB_ICONEXCLAMATION);
            EXPECT_EQ(box.request.Buttons(), MB_OK);
            EXPECT_EQ(box.request.caption, AfxGetAppTitle());
        }
        return shown;
    }
    // A released order of the screen, interrupted by another party, as the view shows it
    // once loaded again: a bar in orders by configuration, a queue row in orders by engineer.
    // The warnings told with an OK button since the boxes were cleared (the questions and
    // the crew-size advice aside).
    int Told()
    {
        int told = 0;
        for (const CScriptedMessageBox::Shown &box : m_boxes->Requests())
            told += box.request.Buttons() == MB_OK && box.request.Icon() == MB_ICONEXCLAMATION ? 1 : 0;
        return told;
    }
    std::string InterruptedReleasedOrder(ViewMode mode)
    {
        SwitchTo(mode);
        const int bar = ReleasedOrderBarOnScreen();
        if (bar < 0)
            return {};
        const std::string orno = BarOrder(bar);
        Execute("UPDATE tssoc200 SET ityn = 1 WHERE orno = '" + orno + "'");
        SwitchTo(mode);
        return orno;
    }
    int QueueRowOf(const std::string &orno)
    {
        return FindRow([&](int row) { return RowOrder(row) == orno; });
    }
    void DropQueueRow(int queueRow, bool activity)
    {
        ASSERT_GE(queueRow, 0);
        CListCtrl &list = Queue().GetListCtrl();
        const std::optional<QPoint> header = Input().RowHeaderPoint(OtherRow({}));
        ASSERT_TRUE(header);
        const QRect area = Gantt().GetControl()->chartArea();
        Chart().DropFromQueue(list.GetItemText(queueRow, 2), activity ? list.GetItemText(queueRow, 3) : CString(),
                              area.left() + area.width() / 2, header->y());
    }
};

// One command: its view mode, the ERP function it calls, the answer that refuses it, the
// output argument of the record its answer carries (0: none), whether that record names its
// item (an order's does not), the message that tells a call that did not run (0: none),
// whether the ERP's refusal is told as well, and the planner's action.
struct ErpWriter
{
    const char *name;
    ViewMode mode;
    const char *function;
    const char *refusal;
    int recordOutput;
    bool namesItem;
    int notSavedId;
    bool refusalTold;
    std::function<void(ErpFailureCases &m, std::string &orno)> act;
    // The command's answer is a change's (a screen's record is a read of its own).
    bool change = true;
    // An answer done with another item's record counts as the ERP's refusal (a move or a
    // paste that the record read back shows not made); a release stores what it reads back.
    bool otherIsRefusal = true;
    // The stand-in carries the change out when nothing is scripted. It refuses the first
    // engineer of a queue activity, whose previous engineer the board names with six
    // blanks, so a drop of an activity has no carried-out change to answer for.
    bool carriedOut = true;
    // Refused, the step before the ERP's change (an interruption's removal) lets the change
    // go on: the order, still interrupted, is drawn on the row, where a full load lists it in
    // the queue.
    bool refusalDrawsInterrupted = false;
};

enum class FailureAnswer { Fails, ConnectionLost, Refuses, OtherItem, BrokenRecord };

const char *FailureAnswerName(FailureAnswer answer)
{
    switch (answer) {
    case FailureAnswer::Fails:
        return ": the call fails";
    case FailureAnswer::ConnectionLost:
        return ": the connection is lost";
    case FailureAnswer::Refuses:
        return ": refused";
    case FailureAnswer::OtherItem:
        return ": another item's record";
    case FailureAnswer::BrokenRecord:
        return ": done, its record broken";
    }
    return "";
}

const std::vector<ErpWriter> &ErpFailureCases::Writers()
{
    static const std::vector<ErpWriter> writers = {
        {"move of an order", ViewMode::OrdersByEngineer, "rescheduleorder", "1", 8, false, IDS_ORDER_NOT_SAVED, true,
         [](ErpFailureCases &m, std::string & /*orno*/) {
             const int bar = m.PlannedOrderBarOnScreen();
             ASSERT_GE(bar, 0);
             m.DragBar(bar, m.OtherRow({m.Gantt().GetBlockRow(bar)}));
         }},
        {"move of an activity", ViewMode::ActivitiesByEngineer, "rescheduleactivity", "1", 9, true,
         IDS_ACTIVITY_NOT_SAVED, true,
         [](ErpFailureCases &m, std::string & /*orno*/) {
             const int bar = m.ActivityBar(true, true);
             ASSERT_GE(bar, 0);
             m.DragBar(bar, m.OtherRow({m.Gantt().GetBlockRow(bar)}));
         }},
        {"move of a planned activity", ViewMode::PlannedActivitiesByConfiguration, "rescheduleplannedactivity", "1",
         7, true, IDS_PLANNED_NOT_SAVED, true,
         [](ErpFailureCases &m, std::string & /*orno*/) {
             const int bar = m.PlannedActivityBarOnScreen(true);
             ASSERT_GE(bar, 0);
             m.DragBar(bar, m.Gantt().GetBlockRow(bar));
         }},
        {"paste between rows", ViewMode::OrdersByEngineer, "rescheduleorder", "1", 8, false, IDS_ORDER_NOT_SAVED, true,
         [](ErpFailureCases &m, std::string & /*orno*/) {
             const int bar = m.PlannedOrderBarOnScreen();
             ASSERT_GE(bar, 0);
             const int row = m.OtherRow({m.Gantt().GetBlockRow(bar)});
             ASSERT_EQ(m.Input().ContextMenuOnBar(bar, ID_EDIT_CUT), FrameInputDriver::Pick::Chosen);
             m.PasteOnto(row);
         }},
        {"paste onto a row", ViewMode::OrdersByConfiguration, "rescheduleorder", "1", 8, false, IDS_ORDER_NOT_SAVED,
         true,
         [](ErpFailureCases &m, std::string & /*orno*/) {
             const int bar = m.PlannedOrderBarOnScreen();
             ASSERT_GE(bar, 0);
             const int row = m.Gantt().GetBlockRow(bar);
             ASSERT_EQ(m.Input().ContextMenuOnBar(bar, ID_EDIT_CUT), FrameInputDriver::Pick::Chosen);
             m.PasteOnto(row);
         }},
        {"paste from the queue", ViewMode::OrdersByEngineer, "rescheduleorder", "1", 8, false, IDS_ORDER_NOT_SAVED,
         false,
         [](ErpFailureCases &m, std::string & /*orno*/) {
             const int queueRow = m.FreeQueueRow();
             ASSERT_GE(queueRow, 0);
             ASSERT_EQ(m.Input().ContextMenuOnRow(queueRow, ID_EDIT_CUT), FrameInputDriver::Pick::Chosen);
             m.PasteOnto(m.OtherRow({}));
         }},
        {"drop of an order from the queue", ViewMode::OrdersByEngineer, "rescheduleorder", "1", 8, false,
         IDS_ORDER_NOT_SAVED, false, [](ErpFailureCases &m, std::string & /*orno*/) { m.DropQueueRow(m.FreeQueueRow(), false); }},
        {"drop of an activity from the queue", ViewMode::ActivitiesByEngineer, "rescheduleactivity", "1", 9, true,
         IDS_ACTIVITY_NOT_SAVED, false, [](ErpFailureCases &m, std::string & /*orno*/) { m.DropQueueRow(m.FreeQueueActivityRow(), true); }, true, true, false},
        // The interruption that a paste or a drop from the queue removes first: kept by the
        // ERP, the paste goes on (the order is drawn on the row, still interrupted), the drop
        // stops.
        {"paste from the queue of an interrupted order", ViewMode::OrdersByEngineer, "interruptorder", "-1", 0, false,
         IDS_ORDER_NOT_SAVED, false,
         [](ErpFailureCases &m, std::string &orno) {
             orno = m.InterruptedReleasedOrder(ViewMode::OrdersByEngineer);
             const int queueRow = m.QueueRowOf(orno);
             ASSERT_GE(queueRow, 0);
             ASSERT_EQ(m.Input().ContextMenuOnRow(queueRow, ID_EDIT_CUT), FrameInputDriver::Pick::Chosen);
             m.PasteOnto(m.OtherRow({}));
         },
         true, true, true, true},
        {"drop of an interrupted order from the queue", ViewMode::OrdersByEngineer, "interruptorder", "-1", 0, false,
         IDS_ORDER_NOT_SAVED, false,
         [](ErpFailureCases &m, std::string &orno) {
             orno = m.InterruptedReleasedOrder(ViewMode::OrdersByEngineer);
             m.DropQueueRow(m.QueueRowOf(orno), false);
         }},
        // An appointment and an order's release take any answer of a call that ran.
        {"Make Appointment", ViewMode::OrdersByEngineer, "setappointment", "1", 0, false, IDS_ORDER_NOT_SAVED, false,
         [](ErpFailureCases &m, std::string & /*orno*/) { m.CommandOnBar(m.PlannedOrderBarOnScreen(), ID_MAKE_APPOINTMENT); }},
        {"Release of an order", ViewMode::OrdersByEngineer, "releaseorder", "1", 6, false, IDS_ORDER_NOT_SAVED, false,
         [](ErpFailureCases &m, std::string & /*orno*/) { m.CommandOnBar(m.PlannedOrderBarOnScreen(), ID_RELEASE); }},
        {"Release of an activity", ViewMode::ActivitiesByEngineer, "releaseactivity", "1", 8, true,
         IDS_ACTIVITY_NOT_SAVED, false, [](ErpFailureCases &m, std::string & /*orno*/) { m.CommandOnBar(m.ActivityBar(true, true), ID_RELEASE); }, true, false},
        {"Interrupt", ViewMode::OrdersByEngineer, "interruptorder", "-1", 0, false, IDS_ORDER_NOT_SAVED, false,
         [](ErpFailureCases &m, std::string & /*orno*/) { m.CommandOnBar(m.ReleasedOrderBarOnScreen(), ID_INTERRUPT); }},
        {"Interrupt answered 0", ViewMode::OrdersByEngineer, "interruptorder", "0", 0, false, IDS_ORDER_NOT_SAVED,
         false, [](ErpFailureCases &m, std::string & /*orno*/) { m.CommandOnBar(m.ReleasedOrderBarOnScreen(), ID_INTERRUPT); }},
        {"Remove Interruption from a bar", ViewMode::OrdersByConfiguration, "interruptorder", "-1", 0, false,
         IDS_ORDER_NOT_SAVED, false,
         [](ErpFailureCases &m, std::string &orno) {
             orno = m.InterruptedReleasedOrder(ViewMode::OrdersByConfiguration);
             const int bar = m.FindBar([&](int b) { return m.BarOrder(b) == orno && m.Input().BarPoint(b); });
             ASSERT_GE(bar, 0);
             m.Input().ClickBar(bar);
             ASSERT_EQ(m.Input().FrameMenu(ID_REMOVE_INTERRUPT), FrameInputDriver::Pick::Chosen);
         }},
        {"Remove Interruption from the queue", ViewMode::OrdersByEngineer, "interruptorder", "-1", 0, false,
         IDS_ORDER_NOT_SAVED, false,
         [](ErpFailureCases &m, std::string &orno) {
             orno = m.InterruptedReleasedOrder(ViewMode::OrdersByEngineer);
             const int queueRow = m.QueueRowOf(orno);
             ASSERT_GE(queueRow, 0);
             m.Input().ClickRow(queueRow);
             ASSERT_EQ(m.Input().FrameMenu(ID_REMOVE_INTERRUPT), FrameInputDriver::Pick::Chosen);
         }},
        {"Unassign of a planned order", ViewMode::OrdersByEngineer, "Remove.allengineers", "1", 0, false,
         IDS_ORDER_NOT_UNASSIGNED, false, [](ErpFailureCases &m, std::string & /*orno*/) { m.CommandOnBar(m.PlannedOrderBarOnScreen(), ID_UNASSIGN); }},
        {"Unassign of a released order", ViewMode::OrdersByEngineer, "Remove.only.header.engineer", "1", 0, false,
         IDS_ORDER_NOT_UNASSIGNED, true, [](ErpFailureCases &m, std::string & /*orno*/) { m.CommandOnBar(m.ReleasedOrderBarOnScreen(), ID_UNASSIGN); }},
        {"Unassign of an activity", ViewMode::ActivitiesByEngineer, "Remove.engineerforactivity", "1", 0, false,
         IDS_ACTIVITY_NOT_SAVED, true, [](ErpFailureCases &m, std::string & /*orno*/) { m.CommandOnBar(m.ActivityBar(true, true), ID_UNASSIGN); }},
        {"Details of an order", ViewMode::OrdersByConfiguration, "show.order.details", "1", 0, false, 0, false,
         [](ErpFailureCases &m, std::string & /*orno*/) {
             const int bar = m.OrderBarOnScreen();
             ASSERT_GE(bar, 0);
             ASSERT_EQ(m.Input().ContextMenuOnBar(bar, ID_ROW_DETAILS), FrameInputDriver::Pick::Chosen);
         },
         false},
        {"Details of an activity", ViewMode::ActivitiesByEngineer, "show.activity.details", "1", 4, true, 0, false,
         [](ErpFailureCases &m, std::string & /*orno*/) {
             const int bar = m.ActivityBar(true, false);
             ASSERT_GE(bar, 0);
             ASSERT_EQ(m.Input().ContextMenuOnBar(bar, ID_ROW_DETAILS), FrameInputDriver::Pick::Chosen);
         },
         false},
        {"Details of a planned activity", ViewMode::PlannedActivitiesByConfiguration, "show.planned.activity.details",
         "1", 4, true, 0, false,
         [](ErpFailureCases &m, std::string & /*orno*/) {
             const int bar = m.PlannedActivityBarOnScreen(false);
             ASSERT_GE(bar, 0);
             ASSERT_EQ(m.Input().ContextMenuOnBar(bar, ID_PLANNED_ACTIVITY_DETAILS), FrameInputDriver::Pick::Chosen);
         },
         false},
        {"Details of an engineer row", ViewMode::OrdersByEngineer, "show.engineer.details", "1", 0, false, 0, false,
         [](ErpFailureCases &m, std::string & /*orno*/) {
             const int row = m.OtherRow({});
             ASSERT_GE(row, 0);
             m.Input().DoubleClickRowHeader(row);
         },
         false},
        // Transfer asks nothing and does not look at the ERP's answer; a call that did not run
        // is told.
        {"Transfer", ViewMode::PlannedActivitiesByConfiguration, "transfer.plans.to.service.order", "1", 0, false,
         IDS_PLANNED_NOT_SAVED, false,
         [](ErpFailureCases &m, std::string & /*orno*/) {
             const int bar = m.PlannedActivityBarOnScreen(false);
             ASSERT_GE(bar, 0);
             m.Input().ClickBar(bar);
             m.Input().Keys(QKeySequence("Ctrl+T"));
         }},
    };
    return writers;
}

// The cases of the table: each command with each answer that concerns it (another item's
// record only where the record names its item, a broken record only for a change that the
// stand-in carries out when nothing is scripted).
struct FailureCase
{
    const ErpWriter *writer;
    FailureAnswer answer;
    std::string name;
};

std::vector<FailureCase> FailureCases()
{
    std::vector<FailureCase> cases;
    for (const ErpWriter &writer : ErpFailureCases::Writers()) {
        for (const FailureAnswer answer : {FailureAnswer::Fails, FailureAnswer::ConnectionLost, FailureAnswer::Refuses,
                                           FailureAnswer::OtherItem, FailureAnswer::BrokenRecord}) {
            if (answer == FailureAnswer::OtherItem && (writer.recordOutput == 0 || !writer.namesItem))
                continue;
            if (answer == FailureAnswer::BrokenRecord && (writer.recordOutput == 0 || !writer.change || !writer.carriedOut))
                continue;
            cases.push_back({&writer, answer, std::string(writer.name) + FailureAnswerName(answer)});
        }
    }
    return cases;
}

std::vector<std::string> FailureCaseNames()
{
    std::vector<std::string> names;
    for (const FailureCase &c : FailureCases())
        names.push_back(c.name);
    return names;
}

class ErpFailureTable : public ErpFailureCases
{
protected:
    // A lost connection is told by what the program's start-up made of the session, not by a
    // handler of the test's.
    bool ConnectsErpAsTheProgramDoes() const override { return true; }
};

} // namespace

TEST_P(ErpFailureTable, EveryCommandTellsWhatItShouldAndShowsWhatTheErpHolds)
{
    const std::vector<FailureCase> cases = FailureCases();
    const auto found = std::find_if(cases.begin(), cases.end(), [&](const FailureCase &c) { return c.name == Case(); });
    ASSERT_NE(found, cases.end()) << "no case " << Case();
    const ErpWriter &writer = *found->writer;
    const FailureAnswer answer = found->answer;
    const std::string &what = found->name;
    std::string orno; // the interrupted order of the interruption rows
    SwitchTo(writer.mode);
    m_boxes->Clear();
    if (answer == FailureAnswer::Fails)
        Script(writer.function, "fail");
    else if (answer == FailureAnswer::ConnectionLost)
        Script(writer.function, "die");
    else if (answer == FailureAnswer::Refuses)
        Script(writer.function, "return", writer.refusal);
    else if (answer == FailureAnswer::OtherItem)
        Script(writer.function, "other", std::to_string(writer.recordOutput));
    else
        Script(writer.function, "output", std::to_string(writer.recordOutput) + "=broken");
    writer.act(*this, orno);
    if (HasFatalFailure())
        return;
    const bool lost = answer == FailureAnswer::ConnectionLost;
    if (lost) {
        // The client has ended: the box tells that the command's call reached it.
        EXPECT_EQ(LostConnectionBoxes(), 1)
            << what << ": the command never called " << writer.function << ", or the session does not tell the loss";
        // The next call starts the client anew.
        ASSERT_EQ(m_doc.m_erpSession.Connect(""), 0);
    } else {
        EXPECT_EQ(ScriptsLeft(), 0) << what << ": the command never called " << writer.function;
        EXPECT_EQ(LostConnectionBoxes(), 0) << what;
    }
    const bool told = answer == FailureAnswer::Fails || (lost && writer.refusalTold)
        || (answer == FailureAnswer::Refuses && writer.refusalTold)
        || (answer == FailureAnswer::OtherItem && writer.otherIsRefusal && writer.refusalTold);
    if (told && writer.notSavedId != 0)
        EXPECT_EQ(Shown(writer.notSavedId), 1) << what;
    EXPECT_EQ(Told(), (told && writer.notSavedId != 0 ? 1 : 0) + (lost ? 1 : 0)) << what;
    EXPECT_EQ(NoticesShown(), 0) << what;
    if (answer == FailureAnswer::Refuses && writer.refusalDrawsInterrupted) {
        IntendedDifferences::Context context = FreshLoadOracle::ContextOf(*m_frame, m_doc);
        context.interruptedAsBars = {orno};
        m_fresh.ExpectSameAsFreshLoad(*m_frame, m_doc, what, context, "an interrupted order or its activities as bars");
    } else {
        m_fresh.ExpectSameAsFreshLoad(*m_frame, m_doc, what);
    }
    EXPECT_EQ(m_frame->m_busy.Get(), 0) << what;
}

INSTANTIATE_TEST_SUITE_P(Commands, ErpFailureTable, ::testing::ValuesIn(EngineCases(FailureCaseNames())),
                         EngineCaseName());

// A change the ERP carried out but answered with a record text the board cannot read: the
// board takes nothing from the text and reads the item back, so that the planning tables
// carry the change with its audit row (another board's Get Latest Data finds it) and the
// board shows the item where the ERP put it. An ERP that placed the work by its own rules
// (half an hour later than asked) carried the change out too: the item read back with the
// asked engineer stands at the ERP's times.
namespace {

struct BrokenRecordCase
{
    const char *name;
    ViewMode mode;
    const char *function;
    int recordOutput;
    bool activity;
    int later = 0; // seconds the ERP places the work later than asked
};

const BrokenRecordCase kBrokenRecordCases[] = {
    {"move of an order", ViewMode::OrdersByEngineer, "rescheduleorder", 8, false},
    {"move of an activity", ViewMode::ActivitiesByEngineer, "rescheduleactivity", 9, true},
    {"release of an order", ViewMode::OrdersByEngineer, "releaseorder", 6, false},
    {"move of an order the ERP places later", ViewMode::OrdersByEngineer, "rescheduleorder", 8, false, 1800},
    {"move of an activity the ERP places later", ViewMode::ActivitiesByEngineer, "rescheduleactivity", 9, true, 1800},
};

std::vector<std::string> BrokenRecordCaseNames()
{
    std::vector<std::string> names;
    for (const BrokenRecordCase &c : kBrokenRecordCases)
        names.push_back(c.name);
    return names;
}

class ErpBrokenRecordReadBack : public ErpFailureCases
{
};

} // namespace

TEST_P(ErpBrokenRecordReadBack, AChangeAnsweredWithABrokenRecordIsReadBackAndStored)
{
    const auto found = std::find_if(std::begin(kBrokenRecordCases), std::end(kBrokenRecordCases),
                                    [&](const BrokenRecordCase &c) { return c.name == Case(); });
    ASSERT_NE(found, std::end(kBrokenRecordCases)) << "no case " << Case();
    const BrokenRecordCase &c = *found;
    SwitchTo(c.mode);
    m_boxes->Clear();
    std::string item;
    std::string target;
    int line = 0; // the moved activity's line
    if (c.later != 0)
        Script(c.function, "later", std::to_string(c.later));
    Script(c.function, "output", std::to_string(c.recordOutput) + "=broken");
    if (std::string(c.function) == "rescheduleorder") {
        const int bar = PlannedOrderBarOnScreen();
        ASSERT_GE(bar, 0);
        item = BarOrder(bar);
        const int row = OtherRow({Gantt().GetBlockRow(bar)});
        target = Trimmed(Gantt().GetRowUser1(row));
        DragBar(bar, row);
    } else if (c.activity) {
        const int bar = ActivityBar(true, true);
        ASSERT_GE(bar, 0);
        item = BarOrder(bar);
        line = StringToInt(Gantt().GetBlockUser2(bar));
        const int row = OtherRow({Gantt().GetBlockRow(bar)});
        target = Trimmed(Gantt().GetRowUser1(row));
        DragBar(bar, row);
    } else {
        const int bar = PlannedOrderBarOnScreen();
        ASSERT_GE(bar, 0);
        item = BarOrder(bar);
        CommandOnBar(bar, ID_RELEASE);
    }
    EXPECT_EQ(ScriptsLeft(), 0);
    EXPECT_EQ(Told(), 0) << "the ERP carried it out: nothing to tell";
    if (std::string(c.function) == "releaseorder") {
        EXPECT_EQ(Value("SELECT osta FROM tssoc200 WHERE orno = '" + item + "'"), "15");
    } else if (c.activity) {
        EXPECT_EQ(Count("SELECT COUNT(*) FROM tssoc206 WHERE orno = '" + item + "' AND acln = "
                        + std::to_string(line) + " AND emno = '" + target + "'"),
                  1);
    } else {
        EXPECT_EQ(Value("SELECT emno FROM tssoc200 WHERE orno = '" + item + "'"), target);
    }
    const char *audit = c.activity ? "tssoc210_audit" : "tssoc200_audit";
    EXPECT_GT(Count(std::string("SELECT COUNT(*) FROM ") + audit + " WHERE orno = '" + item + "'"), 0)
        << "no audit row for Get Latest Data to find";
    if (!target.empty()) {
        // The moved bar on the target engineer's row, at the start the ERP stored.
        const int row = RowOf(target.c_str());
        const int bar = FindBar([&](int b) {
            return BarOrder(b) == item && Gantt().GetBlockRow(b) == row
                && (!c.activity || StringToInt(Gantt().GetBlockUser2(b)) == line);
        });
        ASSERT_GE(bar, 0) << "no bar on " << target << "'s row";
        const std::string stored = c.activity ? "SELECT pstm FROM tssoc206 WHERE orno = '" + item + "' AND acln = "
                                                    + std::to_string(line) + " AND emno = '" + target + "'"
                                              : "SELECT pstm FROM tssoc200 WHERE orno = '" + item + "'";
        EXPECT_EQ(OleDateTimeToTime(Gantt().GetBlockStartTime(bar)), LocalTime(Value(stored).c_str()));
    }
    m_fresh.ExpectSameAsFreshLoad(*m_frame, m_doc, c.name);
    EXPECT_EQ(m_frame->m_busy.Get(), 0);
}

INSTANTIATE_TEST_SUITE_P(Commands, ErpBrokenRecordReadBack, ::testing::ValuesIn(EngineCases(BrokenRecordCaseNames())),
                         EngineCaseName());
