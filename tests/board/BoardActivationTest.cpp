#include "BoardDetailsWorld.h"

#include "model/ViewMode.h"
#include "res/Resource.h"

#include <functional>
#include <string>
#include <vector>

// A double-clicked bar against the ERP stand-in on a fresh database: the session's record
// taken over into the planning tables, the document's lists and the chart; in orders by
// engineer the queue branch and the engineer follow.

using BarActivationTest = BoardDetailsWorld;

namespace {

const char ReleaseAndInterrupt[] = "osta=15;ityn=1";

} // namespace

TEST_P(BarActivationTest, ReleasedAndInterruptedOrderLeavesTheChartWithAllItsBars)
{
    Fresh(ViewMode::OrdersByEngineer);
    AddOrderBar("SO1", 0);
    const int other = AddOrderBar("SO2", 0);
    const int further = AddOrderBar("SO1", 1);
    AddOrderBar("SO1", 2);
    ASSERT_EQ(BarsOf("SO1").size(), 3u);
    Select(further);
    Script("show.order.details", "edit", ReleaseAndInterrupt);

    view.OnBarActivated(further);

    EXPECT_TRUE(BarsOf("SO1").empty());
    // Taking SO1's first bar off lowered SO2's index by one.
    EXPECT_EQ(BarsOf("SO2"), std::vector<int>{other - 1});
    EXPECT_EQ(view.m_chart.GetBlockCount(), 1);
    EXPECT_EQ(frame.Queued(), std::vector<CString>{"SO1"});
    CServiceOrder queued;
    queued.orno = "SO1";
    ASSERT_EQ(doc.m_queueOrders.FindOrder(queued), 1);
    // The queue's record as its load reads it.
    EXPECT_EQ(queued.osta, 15);
    EXPECT_NE(queued.ityn, 0);
    CServiceOrder charted;
    charted.orno = "SO1";
    EXPECT_EQ(doc.m_chartOrders.FindOrder(charted), 0);
    EXPECT_EQ(view.m_selectedBar, -1);
    EXPECT_EQ(view.m_chart.m_selectedBar, -1);
    EXPECT_EQ(Value("SELECT osta FROM tssoc200 WHERE orno = 'SO1'"), "15");
    EXPECT_EQ(Value("SELECT action FROM tssoc200_audit WHERE orno = 'SO1'"), "U");
    EXPECT_EQ(frame.busy.Get(), 0);
}

TEST_P(BarActivationTest, OrderStaysOnTheChartAndFollowsItsEngineer)
{
    struct Case
    {
        const char *name;
        ViewMode mode;
        std::vector<int> rows; // SO1's bars, the first on the order engineer's own row
        int activated;         // index into rows
        const char *edit;
        std::vector<int> rowsAfter;
        const char *start; // of the activated bar afterwards
        const char *end;
        const char *engineer; // of the document's copy afterwards
        int status;
    };
    const Case cases[] = {
        {"released, not interrupted", ViewMode::OrdersByEngineer, {0}, 0, "osta=15", {0}, "2024-01-08 08:00", "2024-01-08 20:00", "E1", 15},
        {"interrupted, not released", ViewMode::OrdersByEngineer, {0}, 0, "ityn=1", {0}, "2024-01-08 08:00", "2024-01-08 20:00", "E1", 10},
        {"new times", ViewMode::OrdersByEngineer, {0}, 0, "pstm=2024-01-08 10:00:00;pftm=2024-01-08 22:00:00", {0}, "2024-01-08 10:00",
         "2024-01-08 22:00", "E1", 10},
        {"new engineer, own bar", ViewMode::OrdersByEngineer, {0}, 0, "emno=E2", {1}, "2024-01-08 08:00", "2024-01-08 20:00", "E2", 10},
        {"new engineer, further bar", ViewMode::OrdersByEngineer, {0, 1}, 1, "emno=E3", {2, 1}, "2024-01-08 08:00", "2024-01-08 20:00", "E3",
         10},
        {"further bar, engineer kept", ViewMode::OrdersByEngineer, {0, 1}, 1, "osta=15", {0, 1}, "2024-01-08 08:00", "2024-01-08 20:00", "E1",
         15},
        // The new engineer has no row on the chart: every bar stays where it is.
        {"engineer without a row, own bar", ViewMode::OrdersByEngineer, {0}, 0, "emno=E9", {0}, "2024-01-08 08:00", "2024-01-08 20:00", "E9",
         10},
        {"engineer without a row, further bar", ViewMode::OrdersByEngineer, {0, 1}, 1, "emno=E9", {0, 1}, "2024-01-08 08:00",
         "2024-01-08 20:00", "E9", 10},
        {"configuration view keeps a released and interrupted order", ViewMode::OrdersByConfiguration, {0}, 0,
         "osta=15;ityn=1;pstm=2024-01-08 10:00:00;pftm=2024-01-08 22:00:00", {0}, "2024-01-08 10:00",
         "2024-01-08 22:00", "E1", 15},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Fresh(c.mode);
        std::vector<int> bars;
        for (int row : c.rows)
            bars.push_back(AddOrderBar("SO1", row));
        const int activated = bars[static_cast<std::size_t>(c.activated)];
        Select(activated);
        Script("show.order.details", "edit", c.edit);

        view.OnBarActivated(activated);

        ASSERT_EQ(BarsOf("SO1"), bars);
        std::vector<int> rowsAfter;
        for (int bar : bars)
            rowsAfter.push_back(BarRow(bar));
        EXPECT_EQ(rowsAfter, c.rowsAfter);
        EXPECT_EQ(BarStart(activated), c.start);
        EXPECT_EQ(BarEnd(activated), c.end);
        CServiceOrder listed;
        listed.orno = "SO1";
        ASSERT_EQ(doc.m_chartOrders.FindOrder(listed), 1);
        EXPECT_EQ(listed.emno, CString(c.engineer));
        EXPECT_EQ(listed.osta, c.status);
        EXPECT_EQ(Value("SELECT emno FROM tssoc200 WHERE orno = 'SO1'"), c.engineer);
        EXPECT_EQ(Value("SELECT action FROM tssoc200_audit WHERE orno = 'SO1'"), "U");
        EXPECT_TRUE(frame.Queued().empty());
        EXPECT_EQ(view.m_selectedBar, activated);
        EXPECT_EQ(frame.busy.Get(), 0);
    }
}

TEST_P(BarActivationTest, ActivityAndPlannedBarsTakeTheirRecordBack)
{
    struct Case
    {
        const char *name;
        ViewMode mode;
        std::function<int()> addBar;
        const char *function;
        const char *edit;
        const char *start;
        const char *end;
        std::function<void()> check;
    };
    const char *lineTimes = "pstm=2024-02-05 09:00:00;pftm=2024-02-05 13:00:00;"
                            "tssoc206.pstm=2024-02-05 09:00:00;tssoc206.pftm=2024-02-05 13:00:00";
    const auto activityStored = [this] {
        CServiceActivity listed;
        listed.orno = "SO5";
        listed.acln = 1;
        ASSERT_EQ(doc.m_chartActivities.FindActivity(listed), 1);
        EXPECT_EQ(listed.activityPstm.Format("%H:%M"), CString("09:00"));
        EXPECT_EQ(StoredTime("SELECT pstm FROM tssoc210 WHERE orno = 'SO5' AND acln = 1"), "2024-02-05 09:00");
        EXPECT_EQ(ActivityAuditRows("SO5", 1), 1);
        // The activity's order is refreshed from the ERP as well.
        EXPECT_EQ(OrderAuditRows("SO5"), 1);
    };
    const auto planStored = [this] {
        CSpcPlan listed;
        listed.ccfg = "CFG1";
        listed.crac = "PM";
        listed.aseq = 1;
        ASSERT_EQ(doc.m_plannedActivities.FindPlan(listed), 1);
        EXPECT_EQ(listed.psct.Format("%H:%M"), CString("09:00"));
        EXPECT_EQ(StoredTime("SELECT psct FROM tsspc200 WHERE ccfg = 'CFG1' AND crac = 'PM' AND aseq = 1"),
                  "2024-01-10 09:00");
    };
    const Case cases[] = {
        {"activities by engineer", ViewMode::ActivitiesByEngineer, [this] { return AddActivityBar("SO5", 1, 2, 0); }, "show.activity.details",
         lineTimes, "2024-02-05 09:00", "2024-02-05 13:00", activityStored},
        {"activities by object", ViewMode::ActivitiesByObject, [this] { return AddActivityBar("SO5", 1, 0, 0); }, "show.activity.details",
         "pstm=2024-02-05 09:00:00;pftm=2024-02-05 13:00:00", "2024-02-05 09:00", "2024-02-05 13:00",
         activityStored},
        {"planned activities by configuration", ViewMode::PlannedActivitiesByConfiguration, [this] { return AddPlannedBar("CFG1", "PM", 1, 0); },
         "show.planned.activity.details", "psct=2024-01-10 09:00:00;pfct=2024-01-10 15:00:00", "2024-01-10 09:00",
         "2024-01-10 15:00", planStored},
        {"planned activities by object", ViewMode::PlannedActivitiesByObject, [this] { return AddPlannedBar("CFG1", "PM", 1, 0); },
         "show.planned.activity.details", "psct=2024-01-10 09:00:00;pfct=2024-01-10 15:00:00", "2024-01-10 09:00",
         "2024-01-10 15:00", planStored},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Fresh(c.mode);
        const int bar = c.addBar();
        Script(c.function, "edit", c.edit);

        view.OnBarActivated(bar);

        EXPECT_EQ(BarStart(bar), c.start);
        EXPECT_EQ(BarEnd(bar), c.end);
        c.check();
        EXPECT_NE(ScreenLog().find(c.function), std::string::npos);
        EXPECT_EQ(frame.busy.Get(), 0);
    }
}

// A session that failed, or that left no record, must not write the board's copy back: a
// peer's change made since the bar was loaded stays, no audit row tells peers of a change,
// and the bar stays as it is. Both the double click and the bar menus' Details.
TEST_P(BarActivationTest, FailedOrEmptySessionWritesNothing)
{
    struct Item
    {
        const char *name;
        ViewMode mode;
        const char *function;
        int output;
        int command; // 0: the double click
        std::function<int()> addBar;
        const char *peerChange;
        const char *peerQuery;
        const char *peerValue;
        std::function<int()> auditRows;
    };
    const auto orderBar = [this] { return AddOrderBar("SO1", 0); };
    const auto activityBar = [this] { return AddActivityBar("SO5", 1, 2, 0); };
    const auto plannedBar = [this] { return AddPlannedBar("CFG1", "PM", 1, 0); };
    const auto orderAudit = [this] { return OrderAuditRows("SO1"); };
    const auto activityAudit = [this] { return ActivityAuditRows("SO5", 1); };
    const auto noAudit = [] { return 0; };
    const char *orderPeer = "UPDATE tssoc200 SET pstm = '2024-01-08 11:00:00' WHERE orno = 'SO1'";
    const char *orderQuery = "SELECT pstm FROM tssoc200 WHERE orno = 'SO1'";
    const char *activityPeer = "UPDATE tssoc210 SET dsca = 'Peer' WHERE orno = 'SO5' AND acln = 1";
    const char *activityQuery = "SELECT dsca FROM tssoc210 WHERE orno = 'SO5' AND acln = 1";
    const char *planPeer = "UPDATE tsspc200 SET dsca = 'Peer' WHERE ccfg = 'CFG1' AND crac = 'PM' AND aseq = 1";
    const char *planQuery = "SELECT dsca FROM tsspc200 WHERE ccfg = 'CFG1' AND crac = 'PM' AND aseq = 1";
    const Item items[] = {
        {"order, double click", ViewMode::OrdersByEngineer, "show.order.details", 2, 0, orderBar, orderPeer, orderQuery, "2024-01-08 11:00", orderAudit},
        {"order by configuration, double click", ViewMode::OrdersByConfiguration, "show.order.details", 2, 0, orderBar, orderPeer, orderQuery, "2024-01-08 11:00",
         orderAudit},
        {"activity, double click", ViewMode::ActivitiesByEngineer, "show.activity.details", 4, 0, activityBar, activityPeer, activityQuery, "Peer",
         activityAudit},
        {"planned activity, double click", ViewMode::PlannedActivitiesByConfiguration, "show.planned.activity.details", 4, 0, plannedBar, planPeer, planQuery,
         "Peer", noAudit},
        {"order, Details", ViewMode::OrdersByEngineer, "show.order.details", 2, ID_ROW_DETAILS, orderBar, orderPeer, orderQuery, "2024-01-08 11:00",
         orderAudit},
        {"activity, Details", ViewMode::ActivitiesByEngineer, "show.activity.details", 4, ID_ROW_DETAILS, activityBar, activityPeer, activityQuery,
         "Peer", activityAudit},
        {"planned activity, Details", ViewMode::PlannedActivitiesByConfiguration, "show.planned.activity.details", 4, ID_PLANNED_ACTIVITY_DETAILS, plannedBar,
         planPeer, planQuery, "Peer", noAudit},
    };
    struct Answer
    {
        const char *name;
        const char *action;
        bool blankOutput;
    };
    const Answer answers[] = {{"answer -20", "return", false}, {"blank record", "output", true}};
    for (const Item &item : items) {
        for (const Answer &answer : answers) {
            SCOPED_TRACE(std::string(item.name) + ", " + answer.name);
            Fresh(item.mode);
            const int bar = item.addBar();
            Select(bar);
            const int row = BarRow(bar);
            const std::string start = BarStart(bar);
            const std::string end = BarEnd(bar);
            m_database->Execute(item.peerChange);
            Script(item.function, answer.action,
                   answer.blankOutput ? std::to_string(item.output) + "=" + std::string(40, ' ') : "-20");

            if (item.command)
                view.OnCmdMsg(item.command, CN_COMMAND);
            else
                view.OnBarActivated(bar);

            // A call answered -20 never reached the screen.
            EXPECT_EQ(ScreenLog().find(item.function) != std::string::npos, answer.blankOutput);
            EXPECT_EQ(Value(item.peerQuery).substr(0, 16), item.peerValue);
            EXPECT_EQ(item.auditRows(), 0);
            // A double click on an activity still refreshes its order from an ERP that
            // answered; the bar menus' Details never do, and a call that never reached the
            // ERP reads nothing.
            if (item.mode == ViewMode::ActivitiesByEngineer) {
                EXPECT_EQ(OrderAuditRows("SO5"), answer.blankOutput && !item.command ? 1 : 0);
            }
            ASSERT_LT(bar, view.m_chart.GetBlockCount());
            EXPECT_EQ(BarRow(bar), row);
            EXPECT_EQ(BarStart(bar), start);
            EXPECT_EQ(BarEnd(bar), end);
            EXPECT_TRUE(frame.Queued().empty());
            EXPECT_EQ(frame.busy.Get(), 0);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, BarActivationTest, testing::ValuesIn(TestEngines()), TestEngineName());
