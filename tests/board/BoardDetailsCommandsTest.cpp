#include "BoardDetailsWorld.h"
#include "BoardOpsTestSupport.h"

#include "model/ViewMode.h"
#include "platform/ui/CMessageBoxService.h"
#include "platform/ui/CScriptedMessageBox.h"
#include "platform/ui/CResources.h"
#include "res/Resource.h"
#include "tests/support/RefusedWrites.h"

#include <string>
#include <vector>

// The details sessions of rows (a double-clicked row header and the row menus' Details) and
// the bar menus' Details commands.

namespace {

class RowDetailsTest : public BoardOpsTest
{
protected:
    void SetUp() override
    {
        BoardOpsTest::SetUp();
        CMessageBoxService::Install(std::make_shared<CScriptedMessageBox>());
        erp = BoardErpRecorder::Register();
        ASSERT_EQ(0, doc.m_erpSession.Connect("Test.BoardRecorder"));
        doc.m_erpSession.SetCompany(100);
    }
    void TearDown() override { CMessageBoxService::Install(nullptr); }

    std::shared_ptr<BoardErpRecorder> erp;
};

} // namespace

TEST_F(RowDetailsTest, EachRowKindOpensItsDetailsInItsOwnViews)
{
    struct Case
    {
        const char *name;
        int trigger; // a command id, or 17 for the double-clicked header
        ViewMode mode;
        int row; // the header's row, or m_selectedRow
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {"header, activities by order", 17, ViewMode::ActivitiesByOrder, 1, {"vodeveve400021.show.engineer.details(100,\"E2\")"}},
        {"header, orders by engineer", 17, ViewMode::OrdersByEngineer, 0, {"vodeveve400021.show.engineer.details(100,\"E1\")"}},
        {"header, orders by configuration", 17, ViewMode::OrdersByConfiguration, 1, {"vodeveve400021.show.configuration.details(100,\"CFG2\")"}},
        {"header, planned by object", 17, ViewMode::PlannedActivitiesByObject, 0, {"vodeveve400021.show.tscfg2100(100,\"CFG1\",\"OBJ1\",1)"}},
        {"engineer Details", ID_ENGINEER_DETAILS, ViewMode::ActivitiesByEngineer, 0, {"vodeveve400021.show.engineer.details(100,\"E1\")"}},
        {"configuration Details, planned", ID_CONFIGURATION_DETAILS, ViewMode::PlannedActivitiesByConfiguration, 0,
         {"vodeveve400021.show.configuration.details(100,\"CFG1\")"}},
        {"object Details, activities", ID_OBJECT_DETAILS, ViewMode::ActivitiesByObject, 1, {"vodeveve400021.show.tscfg2100(100,\"CFG1\",\"OBJ2\",2)"}},
        {"object Details, planned", ID_OBJECT_DETAILS, ViewMode::PlannedActivitiesByObject, 0, {"vodeveve400021.show.tscfg2100(100,\"CFG1\",\"OBJ1\",1)"}},
        // A command of another row kind, or without a selected row, does nothing.
        {"engineer Details in orders by configuration", ID_ENGINEER_DETAILS, ViewMode::OrdersByConfiguration, 0, {}},
        {"configuration Details in orders by engineer", ID_CONFIGURATION_DETAILS, ViewMode::OrdersByEngineer, 0, {}},
        {"object Details in planned by configuration", ID_OBJECT_DETAILS, ViewMode::PlannedActivitiesByConfiguration, 0, {}},
        {"engineer Details without a row", ID_ENGINEER_DETAILS, ViewMode::OrdersByEngineer, -1, {}},
        {"configuration Details without a row", ID_CONFIGURATION_DETAILS, ViewMode::OrdersByConfiguration, -1, {}},
        {"object Details without a row", ID_OBJECT_DETAILS, ViewMode::ActivitiesByObject, -1, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Reset(c.mode);
        erp->calls.clear();
        if (c.trigger == 17) {
            view.OnRowHeaderActivated(c.row, 0);
        } else {
            view.m_selectedRow = c.row;
            EXPECT_TRUE(view.OnCmdMsg(c.trigger, CN_COMMAND));
        }
        EXPECT_EQ(erp->calls, c.calls);
        EXPECT_EQ(frame.busy.Get(), 0);
    }
}

TEST_F(RowDetailsTest, BarDetailsOfAnItemWithoutLengthTakeTheHighlightOff)
{
    CServiceOrder order;
    order.orno = "SO1";
    order.emno = "E1";
    order.osta = 10;
    order.pstm = At(2024, 5, 15, 10);
    order.pftm = At(2024, 5, 15, 12);
    const int longBar = AddOrder(order);
    order.orno = "SO2";
    order.pstm = At(2024, 5, 15, 14);
    order.pftm = At(2024, 5, 15, 14);
    const int emptyBar = AddOrder(order);

    view.OnBarSelected(15, longBar);
    const int longStyle = view.m_highlightedStyle;
    view.OnCmdMsg(ID_ROW_DETAILS, CN_COMMAND);
    EXPECT_NE(view.m_chart.GetStylePattern(longStyle), 0);

    view.OnBarSelected(15, emptyBar);
    view.m_chart.SetSelectedBlock(emptyBar);
    view.OnCmdMsg(ID_ROW_DETAILS, CN_COMMAND);
    EXPECT_EQ(view.m_chart.GetStylePattern(view.m_highlightedStyle), 0);
    EXPECT_EQ(view.m_chart.GetControl()->properties().selectedBar, 0);
    // The recorder leaves the placeholder blank: no record, nothing taken over.
    EXPECT_EQ(erp->calls.size(), 2u);
}

TEST_F(RowDetailsTest, BarCommandsWithoutASelectedBarDoNothing)
{
    Reset(ViewMode::PlannedActivitiesByConfiguration);
    CSpcPlan plan;
    plan.ccfg = "CFG1";
    plan.crac = "PM";
    plan.aseq = 1;
    plan.psct = At(2024, 5, 15, 10);
    plan.pfct = At(2024, 5, 15, 12);
    AddPlanned(plan);
    view.m_selectedBar = -1;
    for (int id : {ID_ROW_DETAILS, ID_PLANNED_ACTIVITY_DETAILS, ID_PLANNED_ACTIVITY_START_DETAILS,
                   ID_PLANNED_ACTIVITY_ORDER_DETAILS}) {
        EXPECT_TRUE(view.OnCmdMsg(id, CN_COMMAND)) << id;
        EXPECT_TRUE(erp->calls.empty()) << id;
    }
}

// --- Bar details against the ERP stand-in ------------------------------------------------

using BarDetailsCommandsTest = BoardDetailsWorld;

TEST_P(BarDetailsCommandsTest, OrderDetailsRedrawOnlyTheSelectedBar)
{
    Fresh(ViewMode::OrdersByEngineer);
    const int own = AddOrderBar("SO1", 0);
    const int further = AddOrderBar("SO1", 1);
    Select(own);
    Script("show.order.details", "edit", "emno=E2;osta=15;ityn=1;pstm=2024-01-08 10:00:00;pftm=2024-01-08 22:00:00");

    EXPECT_TRUE(view.OnCmdMsg(ID_ROW_DETAILS, CN_COMMAND));

    // The bar takes the ERP's dates; no bar changes row, none leaves the chart, the
    // further bar is not touched, even with a new engineer and a released, interrupted order.
    EXPECT_EQ(BarsOf("SO1"), (std::vector<int>{own, further}));
    EXPECT_EQ(BarRow(own), 0);
    EXPECT_EQ(BarRow(further), 1);
    EXPECT_EQ(BarStart(own), "2024-01-08 10:00");
    EXPECT_EQ(BarEnd(own), "2024-01-08 22:00");
    EXPECT_EQ(BarStart(further), "2024-01-08 08:00");
    CServiceOrder listed;
    listed.orno = "SO1";
    ASSERT_EQ(doc.m_chartOrders.FindOrder(listed), 1);
    EXPECT_EQ(listed.emno, CString("E2"));
    EXPECT_EQ(Value("SELECT action FROM tssoc200_audit WHERE orno = 'SO1'"), "U");
    // The ERP moved the order's activities with its start: they are read back, and their
    // audit rows tell other boards.
    EXPECT_EQ(ActivityAuditRows("SO1", 1), 1);
    EXPECT_TRUE(frame.Queued().empty());
    EXPECT_EQ(frame.busy.Get(), 0);
}

TEST_P(BarDetailsCommandsTest, ActivityAndPlannedDetailsWriteTheRecordBack)
{
    struct Case
    {
        const char *name;
        ViewMode mode;
        int command;
        const char *function;
        const char *edit;
        const char *start;
        int orderAudits; // an activity's order written (and audited) after the session
    };
    const Case cases[] = {
        // The ERP keeps the order spanning the moved activity: the order is read back, so
        // its audit row tells other boards.
        {"activity moved", ViewMode::ActivitiesByEngineer, ID_ROW_DETAILS, "show.activity.details",
         "pstm=2024-02-05 09:00:00;pftm=2024-02-05 13:00:00;tssoc206.pstm=2024-02-05 09:00:00;"
         "tssoc206.pftm=2024-02-05 13:00:00",
         "2024-02-05 09:00", 1},
        // Unlike the double click, an edit that leaves the times leaves the order alone.
        {"activity described", ViewMode::ActivitiesByEngineer, ID_ROW_DETAILS, "show.activity.details",
         "dsca=Changed", "2024-02-05 08:00", 0},
        {"planned activity", ViewMode::PlannedActivitiesByConfiguration, ID_PLANNED_ACTIVITY_DETAILS, "show.planned.activity.details",
         "psct=2024-01-10 09:00:00;pfct=2024-01-10 15:00:00", "2024-01-10 09:00", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Fresh(c.mode);
        const int bar = c.mode == ViewMode::PlannedActivitiesByConfiguration ? AddPlannedBar("CFG1", "PM", 1, 0)
                                                                             : AddActivityBar("SO5", 1, 2, 0);
        Select(bar);
        Script(c.function, "edit", c.edit);

        EXPECT_TRUE(view.OnCmdMsg(c.command, CN_COMMAND));

        EXPECT_EQ(BarStart(bar), c.start);
        if (c.mode == ViewMode::PlannedActivitiesByConfiguration) {
            CSpcPlan listed;
            listed.ccfg = "CFG1";
            listed.crac = "PM";
            listed.aseq = 1;
            ASSERT_EQ(doc.m_plannedActivities.FindPlan(listed), 1);
            EXPECT_EQ(listed.psct.Format("%H:%M"), CString("09:00"));
        } else {
            CServiceActivity listed;
            listed.orno = "SO5";
            listed.acln = 1;
            listed.asln = 2;
            ASSERT_EQ(doc.m_chartActivities.FindActivityExact(listed), 1);
            EXPECT_EQ(listed.pstm.Format("%H:%M"), CString(c.start).Right(5));
            EXPECT_EQ(ActivityAuditRows("SO5", 1), 1);
            EXPECT_EQ(OrderAuditRows("SO5"), c.orderAudits);
        }
        EXPECT_EQ(frame.busy.Get(), 0);
    }
}

TEST_P(BarDetailsCommandsTest, PlannedActivitySessionsWithoutTakeOver)
{
    Fresh(ViewMode::PlannedActivitiesByConfiguration);
    const int plain = AddPlannedBar("CFG1", "PM", 1, 0);
    const int linked = AddPlannedBar("CFG1", "PM", 4, 0);

    // Activity Details of the Start submenu: whatever the planner does there, the board
    // keeps what it has.
    Select(plain);
    Script("show.planned.activity.details", "edit", "dsca=Changed;psct=2024-01-10 09:00:00;pfct=2024-01-10 15:00:00");
    EXPECT_TRUE(view.OnCmdMsg(ID_PLANNED_ACTIVITY_START_DETAILS, CN_COMMAND));
    EXPECT_NE(ScreenLog().find("show.planned.activity.details(100,\"CFG1\",\"PM\",1, "), std::string::npos);
    EXPECT_EQ(BarStart(plain), "2024-01-10 08:00");
    CSpcPlan listed;
    listed.ccfg = "CFG1";
    listed.crac = "PM";
    listed.aseq = 1;
    ASSERT_EQ(doc.m_plannedActivities.FindPlan(listed), 1);
    EXPECT_EQ(listed.dsca, CString("Service"));

    // The linked order's details: the order the planned activity was transferred to.
    ClearScreenLog();
    Select(linked);
    EXPECT_TRUE(view.OnCmdMsg(ID_PLANNED_ACTIVITY_ORDER_DETAILS, CN_COMMAND));
    EXPECT_EQ(ScreenLog().rfind("vodeveve400021.show.order.details(100,\"SO1\", \"", 0), 0u) << ScreenLog();
    CServiceOrder order;
    order.orno = "SO1";
    EXPECT_EQ(doc.m_chartOrders.FindOrder(order), 0);
    EXPECT_EQ(OrderAuditRows("SO1"), 0);
}

// --- A write the planning tables refuse ----------------------------------------------------

// The bar menu's Details take over a record whose write the planning tables refuse (an
// order's or an activity's audit row cannot be added; a planned activity's row refuses the
// board's update; the ERP's own change to the row stands): the planner is told once, no
// audit row is written, and the bar and the document's list show the record as stored, as
// a fresh load would.
TEST_P(BarDetailsCommandsTest, ARefusedWriteIsToldOnceAndShowsTheStoredRecord)
{
    enum class Kind { Order, Activity, Planned };
    struct Case
    {
        const char *name;
        Kind kind;
        int command;
        const char *function;
        const char *edit;
    };
    const Case cases[] = {
        {"Details 32827, order", Kind::Order, ID_ROW_DETAILS, "show.order.details",
         "pstm=2024-01-08 10:00:00;pftm=2024-01-08 22:00:00"},
        {"Details 32827, activity", Kind::Activity, ID_ROW_DETAILS, "show.activity.details",
         "pstm=2024-02-05 09:00:00;pftm=2024-02-05 13:00:00;tssoc206.pstm=2024-02-05 09:00:00;"
         "tssoc206.pftm=2024-02-05 13:00:00"},
        {"Details 32829, planned activity", Kind::Planned, ID_PLANNED_ACTIVITY_DETAILS,
         "show.planned.activity.details", "psct=2024-01-10 09:00:00;pfct=2024-01-10 15:00:00"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        int bar = -1;
        switch (c.kind) {
        case Kind::Order:
            Fresh(ViewMode::OrdersByEngineer);
            bar = AddOrderBar("SO1", 0);
            RefuseInsertsInto(*m_database, "tssoc200_audit");
            break;
        case Kind::Activity:
            Fresh(ViewMode::ActivitiesByEngineer);
            bar = AddActivityBar("SO5", 1, 2, 0);
            RefuseInsertsInto(*m_database, "tssoc210_audit");
            break;
        case Kind::Planned:
            Fresh(ViewMode::PlannedActivitiesByConfiguration);
            bar = AddPlannedBar("CFG1", "PM", 1, 0);
            RefuseUpdatesKeeping(*m_database, "tsspc200", {"psct", "pfct"});
            break;
        }
        Select(bar);
        Script(c.function, "edit", c.edit);
        boxes->Clear();

        EXPECT_TRUE(view.OnCmdMsg(c.command, CN_COMMAND));
        switch (c.kind) {
        case Kind::Order: AllowInsertsInto(*m_database, "tssoc200_audit"); break;
        case Kind::Activity: AllowInsertsInto(*m_database, "tssoc210_audit"); break;
        case Kind::Planned: AllowUpdatesOf(*m_database, "tsspc200"); break;
        }

        const std::vector<CScriptedMessageBox::Shown> shown = boxes->Requests();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].request.text, AfxLoadString(IDS_CHANGE_NOT_STORED));
        EXPECT_EQ(OrderAuditRows("SO1"), 0);
        EXPECT_EQ(OrderAuditRows("SO5"), 0);
        EXPECT_EQ(ActivityAuditRows("SO5", 1), 0);
        switch (c.kind) {
        case Kind::Order: {
            const std::string stored = StoredTime("SELECT pstm FROM tssoc200 WHERE orno = 'SO1'");
            EXPECT_EQ(stored, "2024-01-08 10:00"); // the ERP's own change stands
            EXPECT_EQ(BarStart(bar), stored);
            CServiceOrder listed;
            listed.orno = "SO1";
            ASSERT_EQ(doc.m_chartOrders.FindOrder(listed), 1);
            EXPECT_EQ(listed.pstm.Format("%Y-%m-%d %H:%M").Str(), stored);
            break;
        }
        case Kind::Activity: {
            const std::string stored = StoredTime("SELECT pstm FROM tssoc206 WHERE orno = 'SO5' AND acln = 1 AND asln = 2");
            EXPECT_EQ(stored, "2024-02-05 09:00");
            EXPECT_EQ(BarStart(bar), stored);
            CServiceActivity listed;
            listed.orno = "SO5";
            listed.acln = 1;
            listed.asln = 2;
            ASSERT_EQ(doc.m_chartActivities.FindActivityExact(listed), 1);
            EXPECT_EQ(listed.pstm.Format("%Y-%m-%d %H:%M").Str(),
                      StoredTime("SELECT pstm FROM tssoc210 WHERE orno = 'SO5' AND acln = 1"));
            break;
        }
        case Kind::Planned: {
            const std::string stored =
                StoredTime("SELECT psct FROM tsspc200 WHERE ccfg = 'CFG1' AND crac = 'PM' AND aseq = 1");
            EXPECT_EQ(stored, "2024-01-10 09:00");
            EXPECT_EQ(BarStart(bar), stored);
            CSpcPlan listed;
            listed.ccfg = "CFG1";
            listed.crac = "PM";
            listed.aseq = 1;
            ASSERT_EQ(doc.m_plannedActivities.FindPlan(listed), 1);
            EXPECT_EQ(listed.psct.Format("%Y-%m-%d %H:%M").Str(), stored);
            break;
        }
        }
        EXPECT_EQ(frame.busy.Get(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, BarDetailsCommandsTest, testing::ValuesIn(TestEngines()), TestEngineName());
