// The frame's ERP screen commands: which screen each opens for the item selected in the
// active view, read from the stand-in's screen log, and when their menu items are enabled.

#include "ErpCommandsFixture.h"

#include "model/ValueConversions.h"
#include "platform/ui/CCmdUI.h"
#include "platform/ui/CListCtrl.h"
#include "res/Resource.h"

namespace {

class ErpScreenCommands : public ErpCommandsFixture
{
protected:
    // Runs the command and answers the screen calls it made.
    std::vector<std::string> Opened(int command)
    {
        ClearScreenLog();
        Run(command);
        EXPECT_EQ(m_frame->m_busy.Get(), 0);
        return ScreenLines();
    }
    void ExpectOpens(int command, const std::string &call)
    {
        const std::vector<std::string> lines = Opened(command);
        if (call.empty()) {
            EXPECT_TRUE(lines.empty()) << command << " opened " << (lines.empty() ? "" : lines[0]);
            return;
        }
        ASSERT_EQ(lines.size(), 1u) << command << " should open " << call;
        EXPECT_EQ(lines[0], call) << command;
    }
    bool Enabled(int id)
    {
        CCmdUI ui(id);
        ui.DoUpdate(m_frame.get(), true);
        EXPECT_EQ(m_frame->m_busy.Get(), 0);
        return ui.IsEnabled();
    }
    static std::string Call(const std::string &function, const CString &orno)
    {
        return "vodeveve400021." + function + "(100,\"" + orno.Str() + "\")";
    }
    CServiceOrder OrderOfBar(int bar)
    {
        CServiceOrder order;
        Gantt().GetOrderFromBar(bar, order);
        return order;
    }
    CServiceActivity ActivityOfBar(int bar)
    {
        CServiceActivity activity;
        Gantt().GetActivityFromBar(bar, activity);
        return activity;
    }
    CString RowOrder(int row) { return Queue().GetListCtrl().GetItemText(row, 2); }
};

} // namespace

TEST_P(ErpScreenCommands, ScreensWithoutSelectionOpenInEveryView)
{
    for (ViewMode mode : {ViewMode::OrdersByEngineer, ViewMode::PlannedActivitiesByConfiguration}) {
        Mode(mode);
        NoActiveView();
        ExpectOpens(ID_START_CALL_SESSION, "vodeveve400021.show.tsclm1100(100)");
        ExpectOpens(ID_START_PLANNED_ACTIVITIES, "vodeveve400021.show.tsspc2500(100)");
        ExpectOpens(ID_DETAIL_SRP, "vodeveve400021.show.DSRP(100)");
        ExpectOpens(ID_SHOW_CALENDARS, "vodeveve400021.start.calenders(100)");
        ExpectOpens(ID_OGA_BROWSER, "vodeveve400021.start.oga.browser(100)");
    }
}

TEST_P(ErpScreenCommands, OrderViewsOpenTheSelectedOrder)
{
    const int planned = FindBar([&](int bar) { return OrderOfBar(bar).osta < 15; });
    const int released = FindBar([&](int bar) { return OrderOfBar(bar).osta >= 15; });
    ASSERT_GE(planned, 0);
    ASSERT_GE(released, 0);
    const CString orno = OrderOfBar(planned).orno;
    SelectBar(planned);
    ExpectOpens(ID_START_SERVICE_ORDERS, Call("show.orders", orno));
    // The menu's way: the active view takes the command and hands it to the frame.
    ClearScreenLog();
    EXPECT_TRUE(m_frame->OnCommand(ID_START_ORDER_DETAILS));
    ASSERT_EQ(ScreenLines().size(), 1u);
    EXPECT_EQ(ScreenLines()[0], "vodeveve400021.show.order.details(100,\"" + std::string(orno.Str()) + "\", \""
                                    + std::string(199, ' ') + "\")");
    ExpectOpens(ID_START_ORDER_ACTIVITIES, Call("show.activities", orno));
    ExpectOpens(ID_ENGINEERS, Call("show.orderengineers", orno));
    ExpectOpens(ID_HOURS_ACCOUNTING, Call("show.hoursaccounting", orno));
    ExpectOpens(ID_START_MATERIAL_LINES, Call("show.estimated.materiallines", orno));
    ExpectOpens(ID_START_LABOR_LINES, Call("show.estimated.laborlines", orno));
    ExpectOpens(ID_START_OTHER_LINES, Call("show.estimated.otherlines", orno));
    SelectBar(released);
    const CString releasedOrno = OrderOfBar(released).orno;
    ExpectOpens(ID_START_MATERIAL_LINES, Call("show.actual.materiallines", releasedOrno));
    ExpectOpens(ID_START_LABOR_LINES, Call("show.actual.laborlines", releasedOrno));
    ExpectOpens(ID_START_OTHER_LINES, Call("show.actual.otherlines", releasedOrno));
    // The board action of the bar menu reaches the same handler.
    ClearScreenLog();
    m_frame->ExecuteAction(ActionOtherLines);
    ASSERT_EQ(ScreenLines().size(), 1u);
    EXPECT_EQ(ScreenLines()[0], Call("show.actual.otherlines", releasedOrno));

    // Nothing selected on the chart: no order; Engineers and Hours Accounting read no bar.
    SelectBar(-1);
    ExpectOpens(ID_START_SERVICE_ORDERS, Call("show.orders", ""));
    ExpectOpens(ID_ENGINEERS, Call("show.orderengineers", ""));
    ExpectOpens(ID_HOURS_ACCOUNTING, Call("show.hoursaccounting", ""));

    // The queue's row: its order number, its status from the queue's list.
    ASSERT_GT(Queue().GetItemCount(), 0);
    SelectRow(0);
    CServiceOrder queued;
    queued.orno = RowOrder(0);
    ASSERT_TRUE(m_doc.m_queueOrders.FindOrder(queued));
    ExpectOpens(ID_START_SERVICE_ORDERS, Call("show.orders", queued.orno));
    ExpectOpens(ID_ENGINEERS, Call("show.orderengineers", queued.orno));
    ExpectOpens(ID_START_MATERIAL_LINES,
                Call(queued.osta >= 15 ? "show.actual.materiallines" : "show.estimated.materiallines", queued.orno));
    // An order the list does not hold has no known status: the estimated lines.
    Queue().GetListCtrl().SetItemText(0, 2, "NOT-LISTED");
    ExpectOpens(ID_START_MATERIAL_LINES, Call("show.estimated.materiallines", "NOT-LISTED"));
    SelectRow(-1);
    ExpectOpens(ID_START_SERVICE_ORDERS, Call("show.orders", ""));

    // Neither view active: the commands that need a selection open nothing.
    NoActiveView();
    for (int command : {ID_START_SERVICE_ORDERS, ID_START_ORDER_ACTIVITIES, ID_ENGINEERS, ID_START_MATERIAL_LINES,
                        ID_HOURS_ACCOUNTING, ID_START_ORDER_DETAILS, ID_START_ACTIVITY_DETAILS})
        ExpectOpens(command, "");
}

TEST_P(ErpScreenCommands, ActivityViewsOpenTheActivitysOrderAndItsOwnStatus)
{
    Mode(ViewMode::ActivitiesByEngineer);
    const int bar = FindBar([&](int b) { return !ActivityOfBar(b).orno.IsEmpty(); });
    ASSERT_GE(bar, 0);
    const CServiceActivity activity = ActivityOfBar(bar);
    SelectBar(bar);
    // Service Orders opens the list of all orders here, whatever is selected.
    ExpectOpens(ID_START_SERVICE_ORDERS, Call("show.orders", ""));
    ExpectOpens(ID_START_ORDER_ACTIVITIES, Call("show.activities", activity.orno));
    ExpectOpens(ID_ENGINEERS, Call("show.orderengineers", activity.orno));
    ExpectOpens(ID_HOURS_ACCOUNTING, Call("show.hoursaccounting", activity.orno));
    ExpectOpens(ID_START_LABOR_LINES,
                Call(activity.asta >= 15 ? "show.actual.laborlines" : "show.estimated.laborlines", activity.orno));

    ASSERT_GT(Queue().GetItemCount(), 0);
    SelectRow(0);
    CServiceActivity queued;
    queued.orno = RowOrder(0);
    queued.acln = StringToInt(Queue().GetListCtrl().GetItemText(0, 3));
    ASSERT_TRUE(m_doc.m_queueActivities.FindActivity(queued));
    ExpectOpens(ID_START_OTHER_LINES,
                Call(queued.asta >= 15 ? "show.actual.otherlines" : "show.estimated.otherlines", queued.orno));
    ExpectOpens(ID_START_SERVICE_ORDERS, Call("show.orders", ""));
    // An activity line that is not a number reads 0: no such activity, no known status.
    Queue().GetListCtrl().SetItemText(0, 3, "x1");
    ExpectOpens(ID_START_OTHER_LINES, Call("show.estimated.otherlines", queued.orno));
}

TEST_P(ErpScreenCommands, PlannedViewsOpenThePlansLinesAndNoHoursAccounting)
{
    for (ViewMode mode : {ViewMode::PlannedActivitiesByConfiguration, ViewMode::PlannedActivitiesByObject}) {
        Mode(mode);
        ASSERT_GT(Gantt().GetBlockCount(), 0);
        CSpcPlan plan;
        Gantt().GetPlannedFromBar(0, plan);
        SelectBar(0);
        const std::string key = "(100,\"" + std::string(plan.ccfg.Str()) + "\", \"" + plan.crac.Str() + "\","
            + std::to_string(plan.aseq) + ")";
        ExpectOpens(ID_START_MATERIAL_LINES, "vodeveve400021.show.tsspc2510" + key);
        ExpectOpens(ID_START_LABOR_LINES, "vodeveve400021.show.tsspc2511" + key);
        ExpectOpens(ID_START_OTHER_LINES, "vodeveve400021.show.tsspc2512" + key);
        ExpectOpens(ID_START_SERVICE_ORDERS, Call("show.orders", ""));
        ExpectOpens(ID_HOURS_ACCOUNTING, "");
        SelectBar(-1);
        ExpectOpens(ID_START_MATERIAL_LINES, "");
    }
}

TEST_P(ErpScreenCommands, ItemsAreEnabledByViewModeAndSelection)
{
    struct Case
    {
        ViewMode mode;
        enum { Bar, NoBar, Row, NoRow, Neither } selection;
        bool activities, orderDetails, activityDetails, engineers, lines;
    };
    const Case cases[] = {
        // mode, selection, Activities, Order Details, Activity Details, Engineers, lines
        {ViewMode::OrdersByEngineer, Case::Bar, true, true, false, true, true},
        {ViewMode::OrdersByEngineer, Case::NoBar, false, false, false, true, false},
        {ViewMode::OrdersByEngineer, Case::Row, true, true, false, true, true},
        {ViewMode::OrdersByEngineer, Case::NoRow, false, false, false, true, false},
        {ViewMode::OrdersByEngineer, Case::Neither, true, true, false, true, false}, // lines keep their last state
        {ViewMode::OrdersByConfiguration, Case::Bar, true, true, false, false, true},
        {ViewMode::ActivitiesByEngineer, Case::Bar, true, false, true, true, true},
        {ViewMode::ActivitiesByEngineer, Case::NoRow, false, false, false, true, false},
        {ViewMode::ActivitiesByObject, Case::Bar, true, false, true, false, true},
        {ViewMode::PlannedActivitiesByConfiguration, Case::Bar, false, false, true, false, true},
        {ViewMode::PlannedActivitiesByConfiguration, Case::NoBar, false, false, false, false, false},
        {ViewMode::PlannedActivitiesByObject, Case::Neither, false, false, true, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE("mode " + std::to_string(ToStored(c.mode)) + " selection " + std::to_string(c.selection));
        if (m_frame->m_viewMode != c.mode)
            Mode(c.mode);
        switch (c.selection) {
        case Case::Bar:
            SelectBar(0);
            break;
        case Case::NoBar:
            SelectBar(-1);
            break;
        case Case::Row:
            SelectRow(0);
            break;
        case Case::NoRow:
            SelectRow(-1);
            break;
        case Case::Neither:
            NoActiveView();
            break;
        }
        EXPECT_EQ(Enabled(ID_START_ORDER_ACTIVITIES), c.activities);
        EXPECT_EQ(Enabled(ID_START_ORDER_DETAILS), c.orderDetails);
        EXPECT_EQ(Enabled(ID_START_ACTIVITY_DETAILS), c.activityDetails);
        EXPECT_EQ(Enabled(ID_ENGINEERS), c.engineers);
        for (int id : {ID_START_MATERIAL_LINES, ID_START_LABOR_LINES, ID_START_OTHER_LINES})
            EXPECT_EQ(Enabled(id), c.lines) << id;
    }
}

TEST_P(ErpScreenCommands, QuotedOrderNumberOpensNothing)
{
    ASSERT_GT(Queue().GetItemCount(), 0);
    Queue().GetListCtrl().SetItemText(0, 2, "SO\"1");
    SelectRow(0);
    ExpectOpens(ID_START_SERVICE_ORDERS, "");
    ExpectOpens(ID_START_ORDER_DETAILS, "");
    EXPECT_EQ(Count("SELECT COUNT(*) FROM tssoc200_audit"), 0);
}

INSTANTIATE_TEST_SUITE_P(Engines, ErpScreenCommands, ::testing::ValuesIn(TestEngines()), TestEngineName());
