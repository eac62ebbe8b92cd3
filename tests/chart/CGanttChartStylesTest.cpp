#include "ChartTestSupport.h"

#include "model/CPriorityTimeScale.h"
#include "model/CServiceActivity.h"
#include "model/CServiceEmployee.h"
#include "model/CServiceOrder.h"
#include "model/CSpcPlan.h"
#include "platform/afx/COleDateTimeSpan.h"

namespace {

CString ColourMap(std::initializer_list<std::pair<const char *, int>> entries)
{
    CString map;
    for (const auto &[key, colour] : entries)
        map += CString("\x01") + key + "\x02" + CString(std::to_string(colour));
    return map + "\x01";
}

class ChartStylesTest : public ChartTest
{
protected:
    void SetUp() override
    {
        ChartTest::SetUp();
        CServiceEmployee engineer;
        engineer.emno = "E1";
        chart.AddEngineerRow(engineer);
        doc.m_settings.obdc = "0";
        doc.m_settings.abdc = "0";
        doc.m_settings.syap = 2; // shape 11
        doc.m_settings.syem = 1; // shape 4
        doc.m_settings.syaa = 7; // shape 5
        doc.m_settings.sybl = 0; // shape 3
    }

    CServiceOrder Order(int status)
    {
        CServiceOrder order;
        order.orno = "O1";
        order.osta = status;
        order.ordu = 1;
        order.pstm = At(2024, 5, 15, 8);
        order.pftm = At(2024, 5, 15, 10);
        order.astm = COleDateTime::Null();
        order.aftm = COleDateTime::Null();
        return order;
    }

    CServiceActivity Activity(int status)
    {
        CServiceActivity activity;
        activity.orno = "O1";
        activity.acln = 10;
        activity.asta = status;
        activity.acdu = 1;
        activity.pstm = At(2024, 5, 15, 8);
        activity.pftm = At(2024, 5, 15, 10);
        for (COleDateTime *date : {&activity.astm, &activity.aftm, &activity.dltm, &activity.actm, &activity.rjtm,
                                   &activity.jctm})
            *date = COleDateTime::Null();
        return activity;
    }

    int AddOrder(const CServiceOrder &order)
    {
        chart.AddOrderBar(order);
        return chart.m_currentBar;
    }

    int AddActivity(const CServiceActivity &activity)
    {
        chart.AddActivityBar(activity);
        return chart.m_currentBar;
    }

    void ExpectLook(int bar, long colour, int barType)
    {
        const GanttStyle &style = StyleOf(bar);
        EXPECT_EQ(static_cast<GanttColor>(colour), style.color);
        EXPECT_EQ(barType, style.barType);
        EXPECT_EQ(static_cast<GanttColor>(colour), style.startSymbol.color);
        EXPECT_EQ(static_cast<GanttColor>(colour), style.endSymbol.color);
    }
};

TEST_F(ChartStylesTest, OrderColourAndTypeByStatus)
{
    const CUserSettings &s = doc.m_settings;
    struct Case
    {
        int status;
        long colour;
        int type;
    } cases[] = {{5, s.cfro, 2}, {10, s.cplo, 2}, {15, s.crlo, 2}, {20, s.ccmo, 4},
                 {23, s.ccoo, 4}, {25, s.cclo, 4}, {35, s.ccao, 4}, {17, 0xFFFFFF, 4}};
    int day = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.status);
        // A day each: a bar alone at its time has the full height.
        CServiceOrder order = Order(c.status);
        order.pstm += COleDateTimeSpan(++day, 0, 0, 0);
        order.pftm += COleDateTimeSpan(day, 0, 0, 0);
        const int bar = AddOrder(order);
        ExpectLook(bar, c.colour, c.type);
        const GanttStyle &style = StyleOf(bar);
        EXPECT_EQ(60, style.height);
        EXPECT_EQ(20, style.offset);
        EXPECT_EQ(0, style.pattern);
        EXPECT_EQ(0, style.startSymbol.shape);
    }
}

TEST_F(ChartStylesTest, ActualTimesInOrdersByEngineerAndTheRestyleBelowCosted)
{
    CServiceOrder closed = Order(25);
    closed.astm = At(2024, 5, 15, 8);
    closed.aftm = At(2024, 5, 15, 9);
    const int bar = AddOrder(closed);
    ExpectLook(bar, doc.m_settings.catm, 4); // a new bar: actual colour whatever the status
    chart.UpdateOrderBarStyle(bar, closed);
    ExpectLook(bar, doc.m_settings.cclo, 4); // the restyle: only below status 23

    CServiceOrder planned = Order(10);
    planned.astm = At(2024, 5, 15, 8);
    const int started = AddOrder(planned); // actual start only: type 4, status colour
    ExpectLook(started, doc.m_settings.cplo, 4);
}

TEST_F(ChartStylesTest, RestyleWritesColoursOnlyForItemsWithDuration)
{
    CServiceOrder order = Order(10);
    const int bar = AddOrder(order);
    order.osta = 20;
    order.ordu = 0;
    order.tvdu = 0;
    order.emer = 1;
    chart.UpdateOrderBarStyle(bar, order);
    const GanttStyle &style = StyleOf(bar);
    EXPECT_EQ(static_cast<GanttColor>(doc.m_settings.cplo), style.color);
    EXPECT_EQ(static_cast<GanttColor>(doc.m_settings.ccmo), style.startSymbol.color);
    EXPECT_EQ(4, style.startSymbol.shape);
    EXPECT_EQ(4, style.barType);

    frame.viewMode = ViewMode::ActivitiesByEngineer;
    CServiceActivity activity = Activity(10);
    const int activityBar = AddActivity(activity);
    activity.asta = 20;
    activity.acdu = 0;
    activity.appo = 1;
    chart.UpdateActivityBarStyle(activityBar, activity);
    const GanttStyle &kept = StyleOf(activityBar);
    EXPECT_EQ(static_cast<GanttColor>(doc.m_settings.cplo), kept.color);
    EXPECT_EQ(static_cast<GanttColor>(doc.m_settings.cplo), kept.startSymbol.color);
    EXPECT_EQ(11, kept.startSymbol.shape);
    EXPECT_EQ(11, kept.endSymbol.shape);
    EXPECT_EQ(4, kept.barType);
}

TEST_F(ChartStylesTest, SymbolsByFlags)
{
    struct Case
    {
        unsigned char blocked, emergency, appointment;
        int shape;
        int type;
    } cases[] = {{1, 1, 1, 3, 4}, {0, 1, 1, 5, 2}, {0, 0, 1, 11, 2}, {0, 1, 0, 4, 2}, {0, 0, 0, 0, 2}};
    for (const Case &c : cases) {
        CServiceOrder order = Order(5);
        order.blyn = c.blocked;
        order.emer = c.emergency;
        order.appo = c.appointment;
        const int bar = AddOrder(order);
        EXPECT_EQ(c.shape, StyleOf(bar).startSymbol.shape);
        EXPECT_EQ(c.shape, StyleOf(bar).endSymbol.shape);
        EXPECT_EQ(c.type, StyleOf(bar).barType);
    }
}

TEST_F(ChartStylesTest, AssignmentTimesInActivitiesByEngineer)
{
    Reset(ViewMode::ActivitiesByEngineer);
    CServiceEmployee engineer;
    engineer.emno = "E1";
    chart.AddEngineerRow(engineer);
    const CUserSettings &s = doc.m_settings;
    const COleDateTime t = At(2024, 5, 14, 8);
    struct Case
    {
        const char *name;
        std::function<void(CServiceActivity &)> set;
        long colour;
        int type;
    } cases[] = {
        {"unlisted", [](CServiceActivity &a) { a.asta = 17; }, 0xFFFFFF, 0},
        {"downloaded", [&](CServiceActivity &a) { a.dltm = t; }, s.cdtm, 2},
        {"accepted", [&](CServiceActivity &a) { a.dltm = t; a.actm = t; }, s.cctm, 4},
        {"rejected", [&](CServiceActivity &a) { a.dltm = t; a.rjtm = t; }, s.crtm, 2},
        {"actual", [&](CServiceActivity &a) { a.dltm = t; a.rjtm = t; a.astm = t; a.aftm = t; }, s.catm, 2},
        {"job sheet", [&](CServiceActivity &a) { a.dltm = t; a.actm = t; a.jctm = t; }, s.cjtm, 4},
        {"completed", [&](CServiceActivity &a) { a.asta = 23; a.dltm = t; }, s.ccoo, 4},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        CServiceActivity activity = Activity(10);
        c.set(activity);
        ExpectLook(AddActivity(activity), c.colour, c.type);
    }
}

TEST_F(ChartStylesTest, PriorityAndServiceTypeColours)
{
    CPriorityTimeScale scale;
    scale.threshold = 0;
    doc.m_priorityTimeScales.AddTimeScale(scale);
    scale.threshold = 48;
    doc.m_priorityTimeScales.AddTimeScale(scale);
    doc.m_settings.cpts = ColourMap({{"0.00", 0x0000FF}, {"48.00", 0x00FF00}});
    doc.m_settings.csrp = ColourMap({{"INST", 0x123456}, {"BAD", 0x1000000}});
    doc.m_settings.crla = 1;
    doc.m_settings.prsh = 10;
    // A planned start in the past: 0 hours, the smallest threshold.
    ExpectLook(AddOrder(Order(10)), 0x0000FF, 2);
    ExpectLook(AddOrder(Order(20)), doc.m_settings.ccmo, 4); // not an open status

    doc.m_settings.prsh = 40;
    CServiceOrder appointment = Order(10);
    appointment.appo = 1;
    appointment.estm = At(2024, 5, 10);
    EXPECT_EQ(static_cast<GanttColor>(doc.m_settings.cplo), StyleOf(AddOrder(appointment)).color);

    doc.m_settings.crla = 2;
    frame.viewMode = ViewMode::ActivitiesByEngineer;
    CServiceActivity activity = Activity(10);
    activity.cstp = "INST";
    EXPECT_EQ(0x123456u, StyleOf(AddActivity(activity)).color);
    activity.cstp = "NONE";
    EXPECT_EQ(static_cast<GanttColor>(doc.m_settings.cplo), StyleOf(AddActivity(activity)).color);
    activity.cstp = "BAD"; // a colour outside 0 to 0xFFFFFF is ignored
    EXPECT_EQ(static_cast<GanttColor>(doc.m_settings.cplo), StyleOf(AddActivity(activity)).color);

    // Activities by Order: other orders grey, priority or not.
    frame.viewMode = ViewMode::ActivitiesByOrder;
    frame.order = "O2";
    doc.m_settings.crla = 1;
    doc.m_settings.prsh = 10;
    EXPECT_EQ(0x828282u, StyleOf(AddActivity(Activity(10))).color);
    activity = Activity(10);
    activity.orno = "O2  ";
    EXPECT_EQ(0x0000FFu, StyleOf(AddActivity(activity)).color);
}

TEST_F(ChartStylesTest, PlannedActivityLooks)
{
    const CUserSettings &s = doc.m_settings;
    struct Case
    {
        int status;
        const char *order;
        int activityStatus;
        unsigned char appointment;
        long colour;
        int type;
        int shape;
    } cases[] = {{5, "", 0, 0, s.cfrp, 0, 0},      {10, "", 0, 1, s.crlp, 0, 11},    {15, "  ", 0, 0, s.cflp, 4, 0},
                 {15, "O1", 10, 0, s.ctrp, 4, 0}, {15, "O1", 20, 0, s.ccmp, 4, 0}};
    for (const Case &c : cases) {
        CSpcPlan plan;
        plan.stat = c.status;
        plan.orno = c.order;
        plan.activityStatus = c.activityStatus;
        plan.appo = c.appointment;
        plan.adur = 1;
        plan.psct = At(2024, 5, 15, 8);
        plan.pfct = At(2024, 5, 15, 9);
        chart.AddPlannedBar(plan);
        const GanttStyle &style = StyleOf(chart.m_currentBar);
        EXPECT_EQ(static_cast<GanttColor>(c.colour), style.color) << c.status;
        EXPECT_EQ(c.type, style.barType) << c.status;
        EXPECT_EQ(c.shape, style.startSymbol.shape) << c.status;
        EXPECT_EQ(0xFFFFFF, style.field167);
    }
}

TEST_F(ChartStylesTest, RecolourAllBarsRestylesEveryBarFromTheDocument)
{
    for (int i = 0; i < 3; ++i) {
        CServiceOrder order = Order(5);
        order.orno = CString("O") + CString(std::to_string(i));
        doc.m_chartOrders.AddOrder(order);
        chart.AddOrderBar(order);
    }
    CServiceOrderList changed;
    CServiceOrder order;
    for (int more = doc.m_chartOrders.GetFirst(order); more; more = doc.m_chartOrders.GetNext(order)) {
        order.osta = 15;
        changed.AddOrder(order);
    }
    doc.m_chartOrders = changed;
    chart.RecolourAllBars(ViewMode::OrdersByEngineer);
    for (int bar = 0; bar < 3; ++bar)
        EXPECT_EQ(static_cast<GanttColor>(doc.m_settings.crlo), StyleOf(bar).color);
    EXPECT_TRUE(chart.GetControl()->autoRedraw());
}

TEST_F(ChartStylesTest, HighlightMovesFromStyleToStyle)
{
    const int first = AddOrder(Order(5));
    const int second = AddOrder(Order(5));
    const int styleA = chart.GetBlockStyle(first);
    const int styleB = chart.GetBlockStyle(second);
    chart.HighlightStyle(0, styleA); // nothing highlighted before
    EXPECT_EQ(11, chart.GetStylePattern(styleA));
    chart.SetAutoRedraw(false);
    chart.HighlightStyle(styleA, styleB);
    EXPECT_EQ(0, chart.GetStylePattern(styleA));
    EXPECT_EQ(11, chart.GetStylePattern(styleB));
    EXPECT_TRUE(chart.GetControl()->autoRedraw());
    chart.SetAutoRedraw(false);
    chart.HighlightStyle(99, 500); // a refused style ends the highlight, redraw back on
    EXPECT_TRUE(chart.GetControl()->autoRedraw());
    EXPECT_EQ(11, chart.GetStylePattern(styleB));
}

} // namespace
