#include "BoardOpsTestSupport.h"

#include "model/CServiceActivity.h"
#include "model/CServiceOrder.h"
#include "model/CSpcPlan.h"
#include "model/ValueConversions.h"
#include "model/ViewMode.h"

// Locating an item: the timescale goes to the item's start, the calendars of the new
// window are loaded, the first bar of the item in chart order is selected, highlighted and
// its row brought to the top.

namespace {

CServiceOrder Order(const CString &number, const COleDateTime &planned, const COleDateTime &actual)
{
    CServiceOrder order;
    order.orno = number;
    order.emno = "E1";
    order.osta = 10;
    order.pstm = planned;
    order.pftm = planned + COleDateTimeSpan(0, 4, 0, 0);
    order.astm = actual;
    order.aftm = actual.GetStatus() == COleDateTime::valid ? actual + COleDateTimeSpan(0, 3, 0, 0) : actual;
    return order;
}

CServiceActivity Activity(const CString &order, int line, int assignment, const CString &engineer,
                          const COleDateTime &planned, const COleDateTime &actual)
{
    CServiceActivity activity;
    activity.orno = order;
    activity.acln = line;
    activity.asln = assignment;
    activity.emno = engineer;
    activity.asta = 10;
    activity.pstm = planned;
    activity.pftm = planned + COleDateTimeSpan(0, 2, 0, 0);
    activity.astm = actual;
    activity.aftm = actual.GetStatus() == COleDateTime::valid ? actual + COleDateTimeSpan(0, 1, 0, 0) : actual;
    activity.activityPstm = planned - COleDateTimeSpan(1, 0, 0, 0);
    activity.activityPftm = planned;
    return activity;
}

const COleDateTime Planned(2024, 7, 1, 9, 0, 0);
const COleDateTime Actual(2024, 7, 3, 13, 0, 0);
const COleDateTime NoDate = COleDateTime::Null();

} // namespace

TEST_F(BoardOpsTest, LocatingGoesToTheDateTheBarShowsAndSelectsTheFirstBarOfTheItem)
{
    struct Case
    {
        const char *name;
        ViewMode mode;
        bool plannedProgress;
        COleDateTime actual;
        COleDateTime expected;
    };
    const Case cases[] = {
        {"orders, actual times, planned progress off", ViewMode::OrdersByEngineer, false, Actual, Actual},
        {"orders, actual times, planned progress on", ViewMode::OrdersByEngineer, true, Actual, Planned},
        {"orders, no actual times", ViewMode::OrdersByEngineer, false, NoDate, Planned},
        {"orders by configuration ignore actual times", ViewMode::OrdersByConfiguration, false, Actual, Planned},
        {"activities, actual times, planned progress off", ViewMode::ActivitiesByEngineer, false, Actual, Actual},
        {"activities, actual times, planned progress on", ViewMode::ActivitiesByEngineer, true, Actual, Planned},
        {"activities by order as by engineer", ViewMode::ActivitiesByOrder, false, Actual, Actual},
        {"activities by object: the activity's own start", ViewMode::ActivitiesByObject, false, Actual, Planned - COleDateTimeSpan(1, 0, 0, 0)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Reset(c.mode);
        // Rows enough below that the located row can scroll to the top.
        for (int row = 0; row < 60; ++row)
            view.m_chart.AddPlainRow("Filler", "F" + IntToString(row));
        frame.plannedProgress = c.plannedProgress;
        doc.m_chartOrders.RemoveAll();
        doc.m_chartActivities.RemoveAll();
        int first = -1;
        if (ShowsOrders(c.mode)) {
            AddOrder(Order("SO-OTHER", Planned, NoDate), 0);
            first = AddOrder(Order("SO-X", Planned, c.actual), 1);
        } else {
            AddActivity(Activity("SO-OTHER", 10, 1, "E1", Planned, NoDate), 0);
            // One activity with assignment lines on both rows: the lower bar index wins.
            first = AddActivity(Activity("SO-X", 20, 1, "E2", Planned, c.actual), 1);
            AddActivity(Activity("SO-X", 20, 2, "E1", Planned, c.actual), 0);
        }
        const int otherStyle = view.m_chart.GetBlockStyle(0);
        EXPECT_EQ(1, view.LocateItem("SO-X", ShowsOrders(c.mode) ? "" : "20", ""));
        EXPECT_EQ(c.expected, VisibleStart());
        EXPECT_EQ(first, view.m_selectedBar);
        EXPECT_EQ(first, view.m_chart.m_selectedBar);
        EXPECT_EQ(view.m_chart.GetBlockRow(first), view.m_selectedRow);
        EXPECT_EQ(view.m_chart.GetBlockStyle(first), view.m_highlightedStyle);
        EXPECT_NE(view.m_chart.GetStylePattern(otherStyle), view.m_chart.GetStylePattern(view.m_highlightedStyle));
        EXPECT_EQ(view.m_selectedRow, view.m_chart.GetControl()->topRow());
        // The enables are those of the located item (status Free: Release, Cut).
        EXPECT_TRUE(view.m_canRelease);
        EXPECT_TRUE(view.m_canCut);
    }
}

TEST_F(BoardOpsTest, APlannedActivityIsFoundByALowerCaseActivityCode)
{
    Reset(ViewMode::PlannedActivitiesByConfiguration);
    reads.clear();
    CSpcPlan other;
    other.ccfg = "CFG1";
    other.crac = "INSPECT";
    other.aseq = 1;
    other.psct = Planned;
    other.pfct = Planned + COleDateTimeSpan(0, 2, 0, 0);
    AddPlanned(other, 0);
    CSpcPlan plan = other;
    plan.aseq = 2;
    plan.psct = Actual;
    plan.pfct = Actual + COleDateTimeSpan(0, 2, 0, 0);
    const int bar = AddPlanned(plan, 0);
    EXPECT_EQ(1, view.LocateItem("CFG1", "inspect", "2"));
    EXPECT_EQ(bar, view.m_selectedBar);
    EXPECT_EQ(Actual, VisibleStart());
    // No calendar blocks in the configuration views.
    EXPECT_TRUE(reads.empty());
    // An order view uses the code as typed: a lower-case order number is another order.
    Reset(ViewMode::OrdersByEngineer);
    AddOrder(Order("SO-UP", Planned, NoDate), 0);
    EXPECT_EQ(0, view.LocateItem("so-up", "", ""));
}

TEST_F(BoardOpsTest, AnItemThatIsNotThereLeavesTheSelectionAndAnswersZero)
{
    Reset(ViewMode::ActivitiesByEngineer);
    const int bar = AddActivity(Activity("SO-1", 10, 1, "E1", Planned, NoDate), 0);
    ASSERT_EQ(1, view.LocateItem("SO-1", "10", ""));
    struct Case
    {
        const char *key1;
        const char *key2;
    };
    for (const Case &c : {Case{"SO-1", "11"}, Case{"SO-2", "10"}, Case{"", "10"}, Case{"SO-1", ""}}) {
        EXPECT_EQ(0, view.LocateItem(c.key1, c.key2, "")) << c.key1 << "/" << c.key2;
        EXPECT_EQ(bar, view.m_selectedBar);
    }
    // An item in the document whose bar is not on the chart.
    doc.m_chartActivities.AddActivity(Activity("SO-3", 10, 1, "E1", Actual, NoDate));
    EXPECT_EQ(0, view.LocateItem("SO-3", "10", ""));
    EXPECT_EQ(bar, view.m_selectedBar);
    EXPECT_EQ(Actual, VisibleStart());
}

TEST_F(BoardOpsTest, AfterALoadTheItemIsShownAtItsPlannedStartWithoutHighlight)
{
    struct Case
    {
        ViewMode mode;
        int found;
    };
    for (const Case &c : {Case{ViewMode::OrdersByEngineer, 1}, Case{ViewMode::OrdersByConfiguration, 0}, Case{ViewMode::ActivitiesByEngineer, 1}, Case{ViewMode::ActivitiesByObject, 0}, Case{ViewMode::PlannedActivitiesByConfiguration, 0}, Case{ViewMode::PlannedActivitiesByObject, 0}, Case{ViewMode::ActivitiesByOrder, 1}}) {
        SCOPED_TRACE(c.mode);
        Reset(c.mode);
        doc.m_chartOrders.RemoveAll();
        doc.m_chartActivities.RemoveAll();
        const int bar = ShowsOrders(c.mode) ? AddOrder(Order("SO-X", Planned, Actual), 1)
                                    : AddActivity(Activity("SO-X", 20, 1, "E2", Planned, Actual), 1);
        const int styleBefore = view.m_highlightedStyle;
        const COleDateTime before = VisibleStart();
        reads.clear();
        EXPECT_EQ(c.found, view.ShowLoadedItem("SO-X", ShowsOrders(c.mode) ? "" : "20"));
        EXPECT_EQ(styleBefore, view.m_highlightedStyle);
        if (c.found) {
            EXPECT_EQ(bar, view.m_selectedBar);
            EXPECT_EQ(Planned, VisibleStart());
            EXPECT_FALSE(reads.empty());
        } else {
            EXPECT_EQ(-1, view.m_selectedBar);
            EXPECT_EQ(before, VisibleStart());
            EXPECT_TRUE(reads.empty());
        }
    }
    // What the loader of Activities by Order hands over when it loaded nothing.
    Reset(ViewMode::ActivitiesByOrder);
    view.ShowItemAfterLoad("NoOrders", "");
    EXPECT_EQ(-1, view.m_selectedBar);
}

TEST_F(BoardOpsTest, AnOverlapMenuItemLocatesTheItemOfItsBar)
{
    Reset(ViewMode::OrdersByEngineer);
    AddOrder(Order("SO-A", Planned, NoDate), 0);
    const int b = AddOrder(Order("SO-B", Planned + COleDateTimeSpan(0, 1, 0, 0), NoDate), 0);
    ASSERT_TRUE(view.m_chart.CollectBarsInInterval(0, Planned, Planned + COleDateTimeSpan(0, 2, 0, 0)));
    const int id = CGanttChart::FirstMenuBarId + 1;
    ASSERT_EQ(b, view.m_chart.GetMenuBar(id));
    view.OnCmdMsg(id, CN_COMMAND);
    EXPECT_EQ(b, view.m_selectedBar);
    EXPECT_EQ(Planned + COleDateTimeSpan(0, 1, 0, 0), VisibleStart());
    // An id past the list changes nothing.
    view.OnCmdMsg(CGanttChart::FirstMenuBarId + 50, CN_COMMAND);
    EXPECT_EQ(b, view.m_selectedBar);
}
