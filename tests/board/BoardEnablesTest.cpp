#include "BoardTestSupport.h"

#include "model/ViewMode.h"
#include "res/Resource.h"

#include <QTest>

#include <string>

// Which board actions a selected bar offers: the rules by view mode, item status, actual
// times, the assignment's device times, appointment and planning method, read back the
// way menus and accelerators read them.

namespace {

// The nine states as one text: Release, Cut, Copy (X), Interrupt, Remove Interrupt (i),
// Make Appointment, Remove Appointment (m), Unassign, Activities by Order; '-' for off.
std::string States(const CPlandoraView &view)
{
    const std::pair<bool, char> states[] = {
        {view.m_canRelease, 'R'},         {view.m_canCut, 'C'},          {view.m_canCopy, 'X'},
        {view.m_canInterrupt, 'I'},       {view.m_canRemoveInterrupt, 'i'}, {view.m_canMakeAppointment, 'M'},
        {view.m_canRemoveAppointment, 'm'}, {view.m_canUnassign, 'U'},   {view.m_canActivitiesByOrder, 'A'},
    };
    std::string text;
    for (const auto &[on, letter] : states)
        text += on ? letter : '-';
    return text;
}

struct EnableCase
{
    const char *name;
    ViewMode viewMode;
    int status;
    bool actual = false;        // actual start and finish set (order or assignment line)
    bool plannedProgress = false;
    int interrupted = 0;
    int appointment = 0;
    int method = 10;            // the ERP's planning method
    const char *deviceTimes = ""; // assignment times set: d download, a accepted, r rejected, j job sheet
    const char *expected = "";
};

} // namespace

class BoardEnables : public BoardViewTest
{
protected:
    int AddItem(const EnableCase &c)
    {
        const COleDateTime start = At(2024, 5, 15, 10);
        const COleDateTime end = At(2024, 5, 15, 12);
        if (ShowsOrders(c.viewMode) || ShowsPlannedActivities(c.viewMode)) {
            frame.viewMode = c.viewMode == ViewMode::OrdersByConfiguration ? ViewMode::OrdersByConfiguration : ViewMode::OrdersByEngineer;
            const int bar = AddOrder("SO1", c.status, start, end, c.interrupted, c.appointment);
            if (c.actual) {
                CServiceOrder order;
                order.orno = "SO1";
                doc.m_chartOrders.FindOrder(order);
                order.astm = start;
                order.aftm = end;
                doc.m_chartOrders.RemoveAll();
                doc.m_chartOrders.AddOrder(order);
            }
            return bar;
        }
        CServiceActivity activity;
        activity.orno = "SO1";
        activity.acln = 10;
        activity.asln = 1;
        activity.emno = "E1";
        activity.asta = c.status;
        activity.appo = static_cast<unsigned char>(c.appointment);
        activity.pstm = activity.activityPstm = start;
        activity.pftm = activity.activityPftm = end;
        for (COleDateTime *date : {&activity.astm, &activity.aftm, &activity.dltm, &activity.actm, &activity.rjtm,
                                   &activity.jctm, &activity.activityAstm, &activity.activityAftm})
            *date = COleDateTime::Null();
        if (c.actual) {
            activity.astm = start;
            activity.aftm = end;
        }
        const std::string times = c.deviceTimes;
        if (times.find('d') != std::string::npos)
            activity.dltm = At(2024, 5, 14, 8);
        if (times.find('a') != std::string::npos)
            activity.actm = At(2024, 5, 14, 9);
        if (times.find('r') != std::string::npos)
            activity.rjtm = At(2024, 5, 14, 9);
        if (times.find('j') != std::string::npos)
            activity.jctm = At(2024, 5, 14, 10);
        return AddActivity(activity);
    }
};

TEST_F(BoardEnables, TheRulesGiveTheNineStates)
{
    const EnableCase cases[] = {
        // Orders by engineer.
        {"released order", ViewMode::OrdersByEngineer, 15, false, false, 0, 0, 10, "", "-C-I-M-UA"},
        {"released and interrupted", ViewMode::OrdersByEngineer, 15, false, false, 1, 0, 10, "", "-C--iM-UA"},
        {"planned order with appointment", ViewMode::OrdersByEngineer, 10, false, false, 0, 1, 10, "", "RC----mUA"},
        {"completed order", ViewMode::OrdersByEngineer, 20, false, false, 0, 0, 10, "", "--------A"},
        {"order with actual times", ViewMode::OrdersByEngineer, 15, true, false, 0, 0, 10, "", "-C---M--A"},
        {"actual times under planned progress", ViewMode::OrdersByEngineer, 15, true, true, 0, 0, 10, "", "-C-I-M-UA"},
        {"order under planning method 5", ViewMode::OrdersByEngineer, 10, false, false, 0, 1, 5, "", "RC-----UA"},
        // Orders by configuration.
        {"released order by configuration", ViewMode::OrdersByConfiguration, 15, false, false, 0, 0, 10, "", "-C-I-M-U-"},
        {"actual times by configuration", ViewMode::OrdersByConfiguration, 15, true, false, 0, 0, 10, "", "-C-I-M-U-"},
        {"free order by configuration", ViewMode::OrdersByConfiguration, 5, false, false, 0, 0, 10, "", "RC---M-U-"},
        // Activities by engineer and by order.
        {"planned activity", ViewMode::ActivitiesByEngineer, 10, false, false, 0, 0, 5, "", "RCX--M-U-"},
        {"planned activity, method 10", ViewMode::ActivitiesByEngineer, 10, false, false, 0, 0, 10, "", "RCX----U-"},
        {"rejected completed activity", ViewMode::ActivitiesByEngineer, 20, false, false, 0, 0, 5, "r", "-C-------"},
        {"accepted, not downloaded", ViewMode::ActivitiesByEngineer, 20, false, false, 0, 0, 5, "a", "---------"},
        {"downloaded, not accepted", ViewMode::ActivitiesByEngineer, 20, false, false, 0, 0, 5, "d", "-C-------"},
        {"downloaded and accepted", ViewMode::ActivitiesByEngineer, 10, false, false, 0, 0, 0, "da", "R-X------"},
        {"job sheet done", ViewMode::ActivitiesByOrder, 15, false, false, 0, 0, 0, "j", "--X------"},
        {"assignment with actual times", ViewMode::ActivitiesByEngineer, 10, true, false, 0, 0, 5, "", "R-X------"},
        {"actual times under planned progress", ViewMode::ActivitiesByEngineer, 10, true, true, 0, 0, 5, "", "RCX--M-U-"},
        {"activity by order with appointment", ViewMode::ActivitiesByOrder, 15, false, false, 0, 1, 5, "", "-CX---mU-"},
        // Activities by object.
        {"activity by object", ViewMode::ActivitiesByObject, 10, false, false, 0, 0, 5, "", "RC---M---"},
        {"activity by object, appointment", ViewMode::ActivitiesByObject, 15, false, false, 0, 1, 5, "", "-C----m--"},
        {"completed activity by object", ViewMode::ActivitiesByObject, 20, false, false, 0, 0, 5, "", "---------"},
        // Planned activities: only Cut, whatever the item.
        {"planned activity by configuration", ViewMode::PlannedActivitiesByConfiguration, 99, false, false, 0, 0, 10, "", "-C-------"},
        {"planned activity by object", ViewMode::PlannedActivitiesByObject, 0, false, false, 0, 0, 5, "", "-C-------"},
    };
    for (const EnableCase &c : cases) {
        Reset(ShowsPlannedActivities(c.viewMode) ? ViewMode::OrdersByEngineer : c.viewMode);
        doc.m_chartOrders.RemoveAll();
        doc.m_chartActivities.RemoveAll();
        doc.m_planningMethod = c.method;
        frame.plannedProgress = c.plannedProgress;
        const int bar = AddItem(c);
        frame.viewMode = c.viewMode;
        QTest::mouseClick(Control(), Qt::LeftButton, {}, BarPoint(bar));
        EXPECT_EQ(view.m_selectedBar, bar) << c.name;
        EXPECT_EQ(States(view), c.expected) << c.name;
        // Menus, toolbar and accelerators read the same states.
        EXPECT_EQ(Enabled(ID_UNASSIGN), std::string(c.expected)[7] == 'U') << c.name;
        EXPECT_EQ(Enabled(ID_EDIT_CUT), std::string(c.expected)[1] == 'C') << c.name;
        EXPECT_TRUE(Enabled(ID_TRANSFER)) << c.name;
        EXPECT_FALSE(Enabled(ID_EDIT_PASTE)) << c.name;
    }
}

TEST_F(BoardEnables, AClickOnEmptySpaceOffersNoBarCommand)
{
    doc.m_planningMethod = 10;
    const int bar = AddOrder("SO1", 15, At(2024, 5, 15, 10), At(2024, 5, 15, 12));
    QTest::mouseClick(Control(), Qt::LeftButton, {}, BarPoint(bar));
    ASSERT_TRUE(Enabled(ID_INTERRUPT));
    ASSERT_TRUE(Enabled(ID_EDIT_CUT));

    QTest::mouseClick(Control(), Qt::LeftButton, {}, EmptyPoint());
    EXPECT_EQ(view.m_selectedBar, -1);
    for (int command : {ID_EDIT_CUT, ID_EDIT_COPY, ID_INTERRUPT, ID_REMOVE_INTERRUPT, ID_MAKE_APPOINTMENT,
                        ID_REMOVE_APPOINTMENT, ID_RELEASE, ID_UNASSIGN})
        EXPECT_FALSE(Enabled(command)) << command;
    // A shift-click clears the states themselves as well, Activities by Order aside.
    QTest::mouseClick(Control(), Qt::LeftButton, {}, BarPoint(bar));
    QTest::mouseClick(Control(), Qt::LeftButton, Qt::ShiftModifier, EmptyPoint());
    EXPECT_EQ(States(view), "--------A");
}

TEST_F(BoardEnables, ForwardersHandTheirActionToTheFrame)
{
    const std::pair<int, int> cases[] = {
        {ID_MAKE_APPOINTMENT, 60},     {ID_TRANSFER, 100},      {ID_START_ORDER_ACTIVITIES, 110},
        {ID_START_ACTIVITY_DETAILS, 120}, {ID_START_SERVICE_ORDERS, 130}, {ID_START_ORDER_DETAILS, 140},
        {ID_START_MATERIAL_LINES, 160}, {ID_MATERIAL_LINES, 160},
    };
    for (const auto &[command, code] : cases) {
        frame.actions.clear();
        EXPECT_TRUE(view.OnCmdMsg(command, CN_COMMAND));
        EXPECT_EQ(frame.actions, std::vector<int>{code}) << command;
    }
}

TEST_F(BoardEnables, DetailsOfAnItemWithoutLengthTakeTheHighlightOff)
{
    const int longBar = AddOrder("SO1", 10, At(2024, 5, 15, 10), At(2024, 5, 15, 12));
    const int emptyBar = AddOrder("SO2", 10, At(2024, 5, 15, 14), At(2024, 5, 15, 14));
    view.OnBarSelected(15, longBar);
    const int style = view.m_highlightedStyle;
    view.OnOrderDetails();
    EXPECT_NE(view.m_chart.GetStylePattern(style), 0);

    view.OnBarSelected(15, emptyBar);
    view.OnOrderDetails();
    EXPECT_EQ(view.m_chart.GetStylePattern(view.m_highlightedStyle), 0);
    EXPECT_EQ(frame.actions, (std::vector<int>{140, 140}));
}
