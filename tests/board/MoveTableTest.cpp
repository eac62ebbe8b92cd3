#include "MoveTestSupport.h"

#include "chart/ChartDateText.h"
#include "platform/ui/CResources.h"
#include "res/Resource.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

// The moves of bars on the chart, one row per case, each on a fresh copy of the stand-in's
// world: what the ERP was asked, what the planning tables and their audit rows hold, what
// the chart and the document's list show and which boxes the planner saw. After every row
// the busy count is 0 and the length-change marks are off.

namespace {

using Checks = std::vector<std::pair<std::string, std::string>>; // query -> value

struct MoveCase
{
    const char *name;
    ViewMode mode;
    // Prepares the world and the chart; answers the bar to move.
    std::function<int(MoveWorldTest &)> setup;
    std::vector<int> answers;
    // Moves the bar (the control's gesture).
    std::function<void(MoveWorldTest &, int bar)> move;
    // A part of each ERP call expected, in order (none: the ERP was not called).
    std::vector<std::string> calls;
    std::vector<std::string> texts;
    Checks database;
    // The chart and the list afterwards.
    std::function<void(MoveWorldTest &, int bar)> check;
    bool saved;
};

COleDateTime D(int day, int hour, int minute = 0)
{
    return At(2024, 1, day, hour, minute);
}

COleDateTime Feb(int day, int hour)
{
    return At(2024, 2, day, hour);
}

std::string T(const COleDateTime &time)
{
    return TimeValueText(time);
}

void ExpectBar(MoveWorldTest &world, int bar, const char *rowKey, const COleDateTime &start, const COleDateTime &end)
{
    MoveBoard &board = *world.m_board;
    EXPECT_EQ(board.view->m_chart.GetBlockRow(bar), board.Row(rowKey));
    EXPECT_EQ(TimeText(board.BarStart(bar)), TimeText(start));
    EXPECT_EQ(TimeText(board.BarEnd(bar)), TimeText(end));
}

CServiceOrder ListedOrder(MoveWorldTest &world, const char *number)
{
    CServiceOrder probe;
    probe.orno = number;
    EXPECT_GE(world.m_board->doc->m_chartOrders.FindOrder(probe), 0);
    return probe;
}

const Checks kOrderUnchanged{
    {"SELECT emno FROM tssoc200 WHERE orno = 'SO1'", "E1"},
    {"SELECT pstm FROM tssoc200 WHERE orno = 'SO1'", "2024-01-08 08:00:00"},
    {"SELECT COUNT(*) FROM tssoc200_audit", "0"},
};

std::vector<MoveCase> Cases()
{
    const std::string save = "Save Order?";
    const std::string notSaved = "Order not saved.";
    auto orderOnE1 = [](MoveWorldTest &world) { return world.m_board->AddOrder("SO1"); };
    auto toE2 = [](MoveWorldTest &world, int bar) {
        world.m_board->Move(bar, world.m_board->Row("E2"), D(8, 10), D(8, 22));
    };
    auto backOnE1 = [](MoveWorldTest &world, int bar) { ExpectBar(world, bar, "E1", D(8, 8), D(8, 20)); };
    return {
        {"mode 0: E1 to E2 confirmed", ViewMode::OrdersByEngineer, orderOnE1, {IDYES}, toE2,
         {"rescheduleorder(100,\"SO1\",10,\"E1\",\"E2\"," + T(D(8, 10)) + "," + T(D(8, 22)) + ",0,"},
         {save},
         {{"SELECT emno FROM tssoc200 WHERE orno = 'SO1'", "E2"},
          {"SELECT pstm FROM tssoc200 WHERE orno = 'SO1'", "2024-01-08 10:00:00"},
          {"SELECT action FROM tssoc200_audit WHERE orno = 'SO1'", "U"},
          {"SELECT emno FROM tssoc206 WHERE orno = 'SO1' AND asln = 1", "E2"}},
         [](MoveWorldTest &world, int bar) {
             ExpectBar(world, bar, "E2", D(8, 10), D(8, 22));
             EXPECT_EQ(ListedOrder(world, "SO1").emno, CString("E2")) << "the list holds the rebuilt order";
         },
         true},
        {"mode 0: No puts the bar back with the start from before the press", ViewMode::OrdersByEngineer,
         [](MoveWorldTest &world) {
             const int bar = world.m_board->AddOrder("SO1");
             // The press snapped the start to 07:45; the bar showed 08:00 before it.
             world.m_board->view->m_chart.SetBlockStart(bar, ChartDateText::ToText(D(8, 7, 45)));
             return bar;
         },
         {IDNO},
         [](MoveWorldTest &world, int bar) {
             const COleDateTime pressed = D(8, 8);
             world.m_board->Move(bar, world.m_board->Row("E2"), D(8, 10), D(8, 22), &pressed);
         },
         {}, {save}, kOrderUnchanged, backOnE1, false},
        {"mode 0: ERP answers 10", ViewMode::OrdersByEngineer,
         [orderOnE1](MoveWorldTest &world) {
             world.Script("rescheduleorder", "return", "10");
             return orderOnE1(world);
         },
         {IDYES}, toE2, {"rescheduleorder(100,\"SO1\""}, {save, notSaved}, kOrderUnchanged, backOnE1, false},
        {"mode 0: ERP call fails (-20)", ViewMode::OrdersByEngineer,
         [orderOnE1](MoveWorldTest &world) {
             world.Script("rescheduleorder", "fail");
             return orderOnE1(world);
         },
         {IDYES}, toE2, {"rescheduleorder(100,\"SO1\""}, {save, notSaved}, kOrderUnchanged, backOnE1, false},
        {"mode 0: start before the earliest start, overlap answered No", ViewMode::OrdersByEngineer,
         [](MoveWorldTest &world) {
             world.m_database->Execute("UPDATE tssoc200 SET estm = '2024-01-09 08:00:00' WHERE orno = 'SO1'");
             world.m_board->AddOrder("SO2");
             return world.m_board->AddOrder("SO1");
         },
         {IDYES, IDNO},
         [](MoveWorldTest &world, int bar) { world.m_board->Move(bar, world.m_board->Row("E1"), D(9, 7), D(9, 19)); },
         {},
         {"The Planned Start Time occurs earlier than the Earliest Start Time.\nSave Order?",
          "Overlapped with  SO2"},
         kOrderUnchanged, backOnE1, false},
        {"mode 1: onto another configuration", ViewMode::OrdersByConfiguration, orderOnE1, {},
         [](MoveWorldTest &world, int bar) {
             world.m_board->Move(bar, world.m_board->Row("CFG2"), D(8, 10), D(8, 22));
         },
         {}, {"Order cannot be moved between different configurations"}, kOrderUnchanged,
         [](MoveWorldTest &world, int bar) { ExpectBar(world, bar, "CFG1", D(8, 8), D(8, 20)); }, false},
        {"mode 2: own row with a rejection time goes back silently", ViewMode::ActivitiesByEngineer,
         [](MoveWorldTest &world) {
             world.m_database->Execute(
                 "UPDATE tssoc206 SET rjtm = '2024-02-04 10:00:00' WHERE orno = 'SO5' AND asln = 2");
             return world.m_board->AddActivity("SO5", 1, 2);
         },
         {},
         [](MoveWorldTest &world, int bar) { world.m_board->Move(bar, world.m_board->Row("E1"), Feb(5, 9), Feb(5, 13)); },
         {}, {}, {{"SELECT pstm FROM tssoc206 WHERE orno = 'SO5' AND asln = 2", "2024-02-05 08:00:00"}},
         [](MoveWorldTest &world, int bar) { ExpectBar(world, bar, "E1", Feb(5, 8), Feb(5, 12)); }, false},
        {"mode 2: engineer who holds a line of the activity", ViewMode::ActivitiesByEngineer,
         [](MoveWorldTest &world) { return world.m_board->AddActivity("SO5", 2, 3); }, {},
         [](MoveWorldTest &world, int bar) {
             world.m_board->Move(bar, world.m_board->Row("E2"), Feb(5, 12), Feb(5, 16));
         },
         {}, {"Activity is already assigned to the Engineer."},
         {{"SELECT COUNT(*) FROM tssoc206 WHERE orno = 'SO5' AND acln = 2", "2"}},
         [](MoveWorldTest &world, int bar) { ExpectBar(world, bar, "E1", Feb(5, 12), Feb(5, 16)); }, false},
        {"mode 2: handed to E2, the ERP answers 10 (done)", ViewMode::ActivitiesByEngineer,
         [](MoveWorldTest &world) { return world.m_board->AddActivity("SO5", 1, 2); }, {IDYES},
         [](MoveWorldTest &world, int bar) {
             world.m_board->Move(bar, world.m_board->Row("E2"), Feb(5, 9), Feb(5, 13));
         },
         {"rescheduleactivity(100,\"SO5\",1,2,10,\"E1\",\"E2\"," + T(Feb(5, 9)) + "," + T(Feb(5, 13)) + ","},
         {"Save Activity?"},
         {{"SELECT emno FROM tssoc206 WHERE orno = 'SO5' AND asln = 2", "E2"},
          {"SELECT pstm FROM tssoc206 WHERE orno = 'SO5' AND asln = 2", "2024-02-05 09:00:00"},
          {"SELECT action FROM tssoc210_audit WHERE orno = 'SO5' AND acln = 1", "U"},
          {"SELECT COUNT(*) FROM tssoc206_audit WHERE orno = 'SO5' AND asln = 2", "1"}},
         [](MoveWorldTest &world, int bar) {
             ExpectBar(world, bar, "E2", Feb(5, 9), Feb(5, 13));
             CServiceActivity probe;
             probe.orno = "SO5";
             probe.acln = 1;
             probe.asln = 2;
             ASSERT_GE(world.m_board->doc->m_chartActivities.FindActivityExact(probe), 0);
             EXPECT_EQ(probe.emno, CString("E2"));
         },
         true},
        {"mode 3: the ERP answers 10 (not done on object rows)", ViewMode::ActivitiesByObject,
         [](MoveWorldTest &world) {
             world.Script("rescheduleactivity", "return", "10");
             return world.m_board->AddActivity("SO1", 1, 0);
         },
         {IDYES},
         [](MoveWorldTest &world, int bar) { world.m_board->Move(bar, 0, D(8, 9), D(8, 13)); },
         {"rescheduleactivity(100,\"SO1\",1,0,10,\"\",\"\"," + T(D(8, 9)) + "," + T(D(8, 13)) + ","},
         {"Save Activity?", "Activity not saved."},
         {{"SELECT pstm FROM tssoc210 WHERE orno = 'SO1' AND acln = 1", "2024-01-08 08:00:00"},
          {"SELECT COUNT(*) FROM tssoc210_audit", "0"}},
         [](MoveWorldTest &world, int bar) {
             EXPECT_EQ(world.m_board->view->m_chart.GetBlockRow(bar), 0);
             EXPECT_EQ(TimeText(world.m_board->BarStart(bar)), TimeText(D(8, 8)));
         },
         false},
        {"mode 4: stretched during the move, then a plain move", ViewMode::PlannedActivitiesByConfiguration,
         [](MoveWorldTest &world) { return world.m_board->AddPlanned("CFG1", "PM", 1); }, {IDYES, IDYES},
         [](MoveWorldTest &world, int bar) {
             MoveBoard &board = *world.m_board;
             board.view->m_event44Seen = true;
             board.Move(bar, board.Row("CFG1"), D(10, 9), D(10, 17));
             EXPECT_FALSE(board.view->m_event44Seen);
             board.Move(bar, board.Row("CFG1"), D(10, 10), D(10, 18));
         },
         {"rescheduleplannedactivitywithduration(100,\"CFG1\",\"PM\",1,10," + T(D(10, 9)) + "," + T(D(10, 17)) + ",",
          "rescheduleplannedactivity(100,\"CFG1\",\"PM\",1,10," + T(D(10, 10)) + "," + T(D(10, 18)) + ","},
         {"Save Planned Activity?", "Save Planned Activity?"},
         // The plain reschedule keeps the duration the first move gave (8 hours).
         {{"SELECT psct FROM tsspc200 WHERE ccfg = 'CFG1' AND crac = 'PM' AND aseq = 1", "2024-01-10 10:00:00"}},
         [](MoveWorldTest &world, int bar) {
             EXPECT_EQ(TimeText(world.m_board->BarStart(bar)), TimeText(D(10, 10)));
             CSpcPlan probe;
             probe.ccfg = "CFG1";
             probe.crac = "PM";
             probe.aseq = 1;
             ASSERT_GE(world.m_board->doc->m_plannedActivities.FindPlan(probe), 0);
             EXPECT_EQ(TimeText(probe.psct), TimeText(D(10, 10)));
         },
         true},
        {"mode 4: a final planned activity is not saved", ViewMode::PlannedActivitiesByConfiguration,
         [](MoveWorldTest &world) { return world.m_board->AddPlanned("CFG1", "PM", 2); }, {IDYES},
         [](MoveWorldTest &world, int bar) {
             world.m_board->Move(bar, world.m_board->Row("CFG1"), D(10, 9), D(10, 15));
         },
         {"rescheduleplannedactivity(100,\"CFG1\",\"PM\",2,"}, {"Save Planned Activity?", "Planned Activity not saved"},
         {{"SELECT psct FROM tsspc200 WHERE ccfg = 'CFG1' AND crac = 'PM' AND aseq = 2", "2024-01-10 08:00:00"}},
         [](MoveWorldTest &world, int bar) { ExpectBar(world, bar, "CFG1", D(10, 8), D(10, 14)); }, false},
    };
}

class MoveTableTest : public MoveWorldTest
{
};

} // namespace

TEST_P(MoveTableTest, MovesOfBars)
{
    for (const MoveCase &c : Cases()) {
        SCOPED_TRACE(c.name);
        FreshWorld(c.mode);
        MoveBoard &board = *m_board;
        const int bar = c.setup(*this);
        ASSERT_GE(bar, 0);
        for (int answer : c.answers)
            m_boxes->PlanAnswer(answer);
        c.move(*this, bar);

        std::vector<std::string> calls;
        for (const std::string &call : board.tap->Calls()) {
            if (call.find("reschedule") != std::string::npos)
                calls.push_back(call);
        }
        ASSERT_EQ(calls.size(), c.calls.size());
        for (std::size_t i = 0; i < calls.size(); ++i)
            EXPECT_NE(calls[i].find(c.calls[i]), std::string::npos) << calls[i];
        EXPECT_EQ(Texts(), c.texts);
        for (const auto &[sql, value] : c.database)
            EXPECT_EQ(Value(sql), value) << sql;
        c.check(*this, bar);
        EXPECT_EQ(board.view->m_moveSaved, c.saved);
        EXPECT_EQ(board.frame.busy.Get(), 0);
        EXPECT_FALSE(board.view->m_event44Seen);
        EXPECT_FALSE(board.view->m_event48Seen);
    }
}

// A write the planning tables refuse after the ERP carried the move out: the planner is
// told once, naming Reload; the bar keeps what the ERP returned; no audit row is written.
TEST_P(MoveTableTest, RefusedWriteAfterADoneMoveIsReportedNotHidden)
{
    FreshWorld(ViewMode::OrdersByEngineer);
    MoveBoard &board = *m_board;
    const int bar = board.AddOrder("SO1");
    board.tap->afterCall = [this](const std::string &call) {
        if (call.find("rescheduleorder(") == std::string::npos)
            return;
        for (const std::string &sql : RefuseOrderUpdateSql(GetParam(), "SO1"))
            m_database->Execute(sql);
    };
    m_boxes->PlanAnswer(IDYES);
    board.Move(bar, board.Row("E2"), D(8, 10), D(8, 22));

    EXPECT_EQ(Texts(), (std::vector<std::string>{"Save Order?", AfxLoadString(IDS_CHANGE_NOT_STORED).Str()}));
    EXPECT_NE(Texts().back().find("Reload All Data"), std::string::npos);
    ExpectBar(*this, bar, "E2", D(8, 10), D(8, 22));
    EXPECT_EQ(Value("SELECT emno FROM tssoc200 WHERE orno = 'SO1'"), "E2") << "the ERP's own write stays";
    EXPECT_EQ(Value("SELECT COUNT(*) FROM tssoc200_audit WHERE orno = 'SO1'"), "0");
    EXPECT_TRUE(board.view->m_moveSaved) << "the move was carried out";
    EXPECT_EQ(board.frame.busy.Get(), 0);
}

// A tick of the refresh timer while "Save Order?" is open is dropped, and the order the
// planner moved is the one rescheduled, also when bars before it went meanwhile.
TEST_P(MoveTableTest, TickAndRenumberingWhileTheQuestionIsOpen)
{
    FreshWorld(ViewMode::OrdersByEngineer);
    MoveBoard &board = *m_board;
    const int first = board.AddOrder("SO2");
    const int bar = board.AddOrder("SO1");
    m_boxes->SetOnShow([&](const MessageBoxRequest &, int index) {
        if (index != 0)
            return;
        board.frame.Tick();
        board.view->m_chart.RemoveBars({first});
    });
    m_boxes->PlanAnswer(IDYES);
    board.Move(bar, board.Row("E2"), D(8, 10), D(8, 22));

    EXPECT_EQ(board.frame.droppedTicks, 1);
    EXPECT_EQ(board.frame.ranTicks, 0);
    ASSERT_FALSE(board.tap->Calls().empty());
    EXPECT_NE(board.tap->Calls()[0].find("rescheduleorder(100,\"SO1\""), std::string::npos);
    const int moved = board.FindBar("SO1");
    ASSERT_EQ(moved, bar - 1);
    ExpectBar(*this, moved, "E2", D(8, 10), D(8, 22));
    EXPECT_EQ(Value("SELECT emno FROM tssoc200 WHERE orno = 'SO1'"), "E2");
    EXPECT_EQ(Value("SELECT emno FROM tssoc200 WHERE orno = 'SO2'"), "E1");
    EXPECT_EQ(board.frame.busy.Get(), 0);
}

INSTANTIATE_TEST_SUITE_P(Engines, MoveTableTest, testing::ValuesIn(TestEngines()), TestEngineName());
