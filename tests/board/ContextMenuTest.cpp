// The chart's context menu: which menu, which items are offered, checked and listed under
// Overlapped, where it opens, and that no busy level stays behind.

#include "BoardTestSupport.h"

#include "platform/gantt/GanttControl.h"
#include "platform/ui/CMenu.h"
#include "res/Resource.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

// What one tracked menu showed.
struct Shown
{
    QPoint point;
    std::map<int, unsigned> states; // by command id
    std::map<int, std::string> texts;
    std::vector<std::string> submenus; // the titles of every submenu, in order
    std::string overlappedTitle;
    int overlappedPosition = -1;
    std::vector<std::string> overlapped;
    std::vector<bool> overlappedChecked;
    int itemCount = 0;
};

Shown Capture(CMenu &menu, QPoint point)
{
    Shown shown;
    shown.point = point;
    shown.itemCount = menu.GetMenuItemCount();
    for (int pos = 0; pos < shown.itemCount; ++pos) {
        const int id = menu.GetMenuItemID(pos);
        if (id > 0) {
            shown.states[id] = menu.GetMenuState(id, MF_BYCOMMAND);
            shown.texts[id] = menu.GetMenuString(id, MF_BYCOMMAND).Str();
            continue;
        }
        if (id != -1)
            continue;
        const std::string title = menu.GetMenuString(pos, MF_BYPOSITION).Str();
        shown.submenus.push_back(title);
        if (title.rfind("Overlapped", 0) != 0)
            continue;
        shown.overlappedTitle = title;
        shown.overlappedPosition = pos;
        CMenu *sub = menu.GetSubMenu(pos);
        for (int i = 0; sub && i < sub->GetMenuItemCount(); ++i) {
            shown.overlapped.push_back(sub->GetMenuString(i, MF_BYPOSITION).Str());
            shown.overlappedChecked.push_back(sub->GetMenuState(i, MF_BYPOSITION) & MF_CHECKED);
        }
    }
    return shown;
}

class RowsFrame : public FakeBoardFrame
{
public:
    bool IsChartRowShown() const override { return chartShown; }
    bool IsQueueRowShown() const override { return queueShown; }
    bool chartShown = true;
    bool queueShown = true;
};

class ContextMenuTest : public BoardViewTest
{
protected:
    void SetUp() override
    {
        BoardViewTest::SetUp();
        // The items' days lie inside the planning horizon.
        doc.m_settings.pbst = At(2024, 1, 1);
        doc.m_settings.pbet = At(2024, 12, 31);
        view.SetBoardFrame(&rows);
        CMenu::SetTrackHook([this](CMenu &menu, QPoint point) {
            shown = Capture(menu, point);
            return 0;
        });
    }
    void TearDown() override { CMenu::SetTrackHook(nullptr); }

    void SetMode(ViewMode mode)
    {
        Reset(mode);
        rows.viewMode = mode;
    }
    // A right press at p on the control, then the menu message at the screen point.
    void RightClick(QPoint p, QPoint message = QPoint(700, 300))
    {
        shown.reset();
        view.OnGanttMouseDown(2, 0, p.x(), p.y());
        view.OnContextMenu(&view, message.x(), message.y());
    }
    bool Grey(int id) const { return shown->states.at(id) & MF_GRAYED; }
    bool Checked(int id) const { return shown->states.at(id) & MF_CHECKED; }

    RowsFrame rows;
    std::optional<Shown> shown;
};

} // namespace

TEST_F(ContextMenuTest, ReleasedOrderBarOffersItsActionsAndListsTheBarsItOverlaps)
{
    doc.m_planningMethod = 10;
    const int released = AddOrder("SO1", 15, At(2024, 5, 15, 9), At(2024, 5, 15, 12));
    AddOrder("SO2", 10, At(2024, 5, 15, 11), At(2024, 5, 15, 13));
    AddOrder("SO3", 10, At(2024, 5, 15, 14), At(2024, 5, 15, 15));
    rows.copyMark = 1;

    RightClick(BarPoint(released), QPoint(640, 320));
    ASSERT_TRUE(shown);
    EXPECT_EQ(QPoint(640, 320), shown->point) << "opens at the message point";
    EXPECT_EQ(released, view.m_selectedBar);
    EXPECT_EQ(0, view.m_menuRow);
    EXPECT_FALSE(Grey(ID_INTERRUPT));
    EXPECT_TRUE(Grey(ID_REMOVE_INTERRUPT)) << "never offered in the bar menu";
    EXPECT_TRUE(Grey(ID_RELEASE)) << "already released";
    EXPECT_FALSE(Grey(ID_MAKE_APPOINTMENT));
    EXPECT_TRUE(Grey(ID_REMOVE_APPOINTMENT));
    EXPECT_FALSE(Grey(ID_EDIT_PASTE)) << "a pending copy offers Paste";
    EXPECT_TRUE(Grey(ID_REFRESH_QUEUE));
    EXPECT_TRUE(Grey(ID_STOP_FLASHING)) << "the bar does not flash";
    EXPECT_TRUE(Checked(ID_TOGGLE_GANTT_ROW));
    EXPECT_TRUE(Checked(ID_TOGGLE_QUEUE_ROW));
    EXPECT_FALSE(Grey(ID_TOGGLE_GANTT_ROW));

    EXPECT_EQ("Overlapped Orders", shown->overlappedTitle);
    ASSERT_EQ(2u, shown->overlapped.size()) << "itself and SO2, not SO3";
    EXPECT_EQ(std::vector<bool>({true, false}), shown->overlappedChecked);
    // Inserted right before Engineers.
    EXPECT_EQ(ID_ENGINEERS, 0 + [&] {
        CMenu menu;
        menu.LoadMenu(IDR_MENU_ORDER_ACTIVITY);
        return menu.GetSubMenu(0)->GetMenuItemID(shown->overlappedPosition);
    }());
    EXPECT_EQ(0, rows.busy.Get()) << "the right press's busy level ended with the menu";
}

TEST_F(ContextMenuTest, OrdersByConfigurationNeverOfferCopyOrUnassignAfterwardsEither)
{
    SetMode(ViewMode::OrdersByConfiguration);
    CServiceOrder order;
    order.orno = "SO1";
    order.osta = 10;
    order.pstm = At(2024, 5, 15, 9);
    order.pftm = At(2024, 5, 15, 12);
    doc.m_chartOrders.AddOrder(order);
    view.m_chart.AddOrderBarToRow(0, order);
    const int bar = view.m_chart.m_currentBar;
    RightClick(BarPoint(bar));
    ASSERT_TRUE(shown);
    EXPECT_TRUE(Grey(ID_EDIT_COPY));
    EXPECT_TRUE(Grey(ID_UNASSIGN));
    EXPECT_FALSE(Grey(ID_EDIT_CUT));
    EXPECT_TRUE(Grey(ID_TOGGLE_GANTT_ROW)) << "only the engineer views show the two rows";
    EXPECT_FALSE(view.m_canUnassign) << "the adjustment stays after the menu";
    EXPECT_FALSE(Enabled(ID_UNASSIGN));
}

TEST_F(ContextMenuTest, AcceptedAssignmentTakesCutAndCopyAndTheCutMark)
{
    SetMode(ViewMode::ActivitiesByEngineer);
    CServiceActivity activity;
    activity.orno = "SO7";
    activity.acln = 1;
    activity.asln = 1;
    activity.asta = 10;
    activity.emno = "E1";
    activity.pstm = activity.activityPstm = At(2024, 5, 15, 9);
    activity.pftm = activity.activityPftm = At(2024, 5, 15, 12);
    activity.activityAstm = COleDateTime::Null();
    activity.activityAftm = COleDateTime::Null();
    activity.dltm = At(2024, 5, 14, 8);
    activity.actm = At(2024, 5, 14, 9);
    activity.astm = COleDateTime::Null();
    activity.aftm = COleDateTime::Null();
    activity.jctm = COleDateTime::Null();
    activity.rjtm = COleDateTime::Null();
    const int bar = AddActivity(activity);
    rows.cutMark = 1;
    RightClick(BarPoint(bar));
    ASSERT_TRUE(shown);
    EXPECT_TRUE(Grey(ID_EDIT_CUT));
    EXPECT_TRUE(Grey(ID_EDIT_COPY));
    EXPECT_TRUE(Grey(ID_UNASSIGN)) << "downloaded";
    EXPECT_EQ(0, rows.cutMark);
    EXPECT_EQ("Overlapped Activities", shown->overlappedTitle);
    EXPECT_FALSE(Grey(ID_ACTIVITIES_BY_ORDER)) << "offered in activities by engineer";
}

TEST_F(ContextMenuTest, RowMenusByViewModeWithTheirTextsAndChecks)
{
    struct Row
    {
        ViewMode mode;
        int paste;      // expected state of Paste
        std::string schedule; // text of 32924, empty when the menu has none
    };
    rows.chartShown = true;
    rows.queueShown = false;
    for (const Row &row : {Row{ViewMode::OrdersByEngineer, MF_GRAYED, "Schedule New Order"}, Row{ViewMode::ActivitiesByEngineer, MF_GRAYED, "Schedule New Activity"},
                           Row{ViewMode::ActivitiesByOrder, MF_GRAYED, "Schedule New Activity"}, Row{ViewMode::OrdersByConfiguration, MF_GRAYED, ""},
                           Row{ViewMode::ActivitiesByObject, MF_GRAYED, ""}}) {
        SetMode(row.mode);
        RightClick(EmptyPoint());
        ASSERT_TRUE(shown) << row.mode;
        EXPECT_EQ(-1, view.m_selectedBar);
        EXPECT_EQ(0, view.m_selectedRow);
        EXPECT_TRUE(shown->overlappedTitle.empty());
        if (row.schedule.empty()) {
            EXPECT_EQ(0u, shown->texts.count(ID_SCHEDULE_NEW_ORDER)) << row.mode;
            continue;
        }
        EXPECT_EQ(row.schedule, shown->texts.at(ID_SCHEDULE_NEW_ORDER)) << row.mode;
        EXPECT_TRUE(Checked(ID_TOGGLE_GANTT_ROW));
        EXPECT_TRUE(Grey(ID_TOGGLE_GANTT_ROW)) << "the only row shown cannot be hidden";
        EXPECT_FALSE(Checked(ID_TOGGLE_QUEUE_ROW));
    }
}

// Paste puts the item where the right button went down: past the horizon's last day it would
// place nothing, and neither the row menu nor the bar menu offers it there. The horizon ends
// at midday; its last day's evening is inside.
TEST_F(ContextMenuTest, PasteIsOfferedOnlyWhereThePressLiesWithinTheHorizonsDays)
{
    doc.m_settings.pbet = At(2024, 5, 15, 13, 30);
    const int bar = AddOrder("SO1", 10, At(2024, 5, 15, 18), At(2024, 5, 16, 6));
    rows.copyMark = 1;
    const int y = BarPoint(bar).y();
    auto pointAt = [&](const COleDateTime &time) {
        const QRect area = view.m_chart.GetControl()->chartArea();
        for (int x = area.left(); x <= area.right(); ++x) {
            if (!(view.m_chart.GetTimeAtPoint(x, y) < time))
                return QPoint(x, y);
        }
        return QPoint(area.right(), y);
    };
    struct Press
    {
        const char *what;
        COleDateTime time;
        bool onBar;
        bool offered;
    };
    const Press presses[] = {
        {"the row on the last day's evening", At(2024, 5, 15, 16), false, true},
        {"the bar on the last day's evening", At(2024, 5, 15, 20), true, true},
        {"the bar on the day after", At(2024, 5, 16, 3), true, false},
        {"the row on the day after", At(2024, 5, 16, 7), false, false},
    };
    for (const Press &press : presses) {
        RightClick(pointAt(press.time));
        ASSERT_TRUE(shown) << press.what;
        EXPECT_EQ(press.onBar, !shown->overlappedTitle.empty()) << press.what << ": the bar's menu";
        EXPECT_EQ(press.offered, !Grey(ID_EDIT_PASTE)) << press.what;
    }
}

TEST_F(ContextMenuTest, NoMenuBelowTheRowsAndNoBusyLevelLeft)
{
    const QRect area = view.m_chart.GetControl()->chartArea();
    RightClick(QPoint(area.left() + 20, area.bottom() - 2));
    EXPECT_FALSE(shown);
    EXPECT_EQ(0, rows.busy.Get());
}

TEST_F(ContextMenuTest, KeyboardMenuConcernsTheLastPressAndOpensAtItsPoint)
{
    const int bar = AddOrder("SO1", 10, At(2024, 5, 15, 9), At(2024, 5, 15, 12));
    view.OnGanttMouseDown(1, 0, BarPoint(bar).x(), BarPoint(bar).y());
    view.OnGanttMouseUp(1, 0, BarPoint(bar).x(), BarPoint(bar).y());
    // The menu key: the message comes with a point away from the bar.
    view.OnContextMenu(&view, 5, 5);
    ASSERT_TRUE(shown);
    EXPECT_EQ(QPoint(5, 5), shown->point);
    EXPECT_EQ("Overlapped Orders", shown->overlappedTitle) << "the bar menu of the pressed bar";
    EXPECT_EQ(0, rows.busy.Get());
}

