#include "QueueCommandsFixture.h"

#include "model/CFilterList.h"
#include "platform/ui/CCmdUI.h"
#include "platform/ui/CMenu.h"
#include "platform/ui/WindowConstants.h"
#include "res/Resource.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>

#include <algorithm>
#include <array>
#include <string>

namespace {

using Flags = std::array<int, 8>;

Flags FlagsOf(const CListCtrlView &view)
{
    return {view.m_releaseAllowed,         view.m_cutAllowed,
            view.m_copyAllowed,            view.m_pasteAvailable,
            view.m_removeInterruptAllowed, view.m_makeAppointmentAllowed,
            view.m_removeAppointmentAllowed, view.m_activitiesByOrderAllowed};
}

struct FlagCase
{
    const char *name;
    ViewMode viewMode;
    int status;
    int interrupted;
    int appointment;
    int planningMethod;
    std::set<std::string> clipboard;
    // Release, Cut, Copy, Paste, Remove Interrupt, Make Appointment, Remove Appointment,
    // Activities by Order.
    Flags flags;
};

void PrintTo(const FlagCase &c, std::ostream *os)
{
    *os << c.name;
}

class QueueCommandFlags : public QueueCommandsFixture, public ::testing::WithParamInterface<FlagCase>
{
};

TEST_P(QueueCommandFlags, FollowTheSelectedItem)
{
    const FlagCase &c = GetParam();
    m_frame.m_viewMode = c.viewMode;
    m_frame.m_clipboard = c.clipboard;
    m_doc.m_planningMethod = c.planningMethod;
    // A decoy first, so the look-up has to find the row's own item.
    CServiceOrder other;
    other.orno = "SO-OTHER";
    other.osta = 20;
    m_doc.m_queueOrders.AddOrder(other);
    CServiceOrder order;
    order.orno = "SO-1";
    order.osta = c.status;
    order.ityn = static_cast<unsigned char>(c.interrupted);
    order.appo = static_cast<unsigned char>(c.appointment);
    m_doc.m_queueOrders.AddOrder(order);
    CServiceActivity activity;
    activity.orno = "SO-1";
    activity.acln = 20;
    activity.asta = c.status;
    activity.appo = static_cast<unsigned char>(c.appointment);
    m_doc.m_queueActivities.AddActivity(activity);

    AddRow("SO-OTHER", 10);
    const int row = AddRow("SO-1", 20);
    Select(row);
    m_view.UpdateCommandFlags();

    EXPECT_EQ(FlagsOf(m_view), c.flags);
    EXPECT_EQ(m_view.m_selectedRow, row);
    EXPECT_EQ(m_frame.m_busy.Get(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Table, QueueCommandFlags,
    ::testing::Values(
        //        name                mode st  int app meth clipboard            Rel Cut Cpy Pst RmI Mk  Rm  AbO
        FlagCase{"FreeOrder", ViewMode::OrdersByEngineer, 5, 0, 0, 10, {}, {1, 1, 0, 0, 0, 1, 0, 1}},
        FlagCase{"PlannedOrderWithAppointment", ViewMode::OrdersByEngineer, 10, 0, 1, 10, {"LMT 2.1 OBE"}, {1, 1, 0, 1, 0, 0, 1, 1}},
        FlagCase{"ReleasedInterruptedOrder", ViewMode::OrdersByEngineer, 15, 1, 0, 10, {}, {0, 1, 0, 0, 1, 1, 0, 1}},
        FlagCase{"ReleasedOrderNotInterrupted", ViewMode::OrdersByEngineer, 15, 0, 0, 10, {}, {0, 1, 0, 0, 0, 1, 0, 1}},
        FlagCase{"CompletedOrder", ViewMode::OrdersByEngineer, 20, 1, 1, 10, {}, {0, 0, 0, 0, 0, 0, 0, 1}},
        FlagCase{"OrderOtherPlanningMethod", ViewMode::OrdersByEngineer, 5, 0, 0, 5, {}, {1, 1, 0, 0, 0, 0, 0, 1}},
        FlagCase{"OrderWithActivityFormatOnly", ViewMode::OrdersByEngineer, 5, 0, 0, 10, {"LMT 2.1 ABE"}, {1, 1, 0, 0, 0, 1, 0, 1}},
        FlagCase{"FreeActivityByEngineer", ViewMode::ActivitiesByEngineer, 5, 0, 0, 5, {"LMT 2.1 ABOR"}, {0, 1, 0, 1, 0, 1, 0, 1}},
        FlagCase{"ActivityByOrderWithAppointment", ViewMode::ActivitiesByOrder, 10, 0, 1, 5, {"LMT 2.1 ABE"}, {0, 1, 0, 1, 0, 0, 1, 0}},
        FlagCase{"CompletedActivity", ViewMode::ActivitiesByEngineer, 20, 0, 0, 5, {}, {0, 0, 0, 0, 0, 0, 0, 1}},
        FlagCase{"ActivityOtherPlanningMethod", ViewMode::ActivitiesByEngineer, 5, 0, 0, 10, {}, {0, 1, 0, 0, 0, 0, 0, 1}},
        FlagCase{"ActivityWithOrderFormatOnly", ViewMode::ActivitiesByOrder, 5, 0, 0, 5, {"LMT 2.1 OBE"}, {0, 1, 0, 0, 0, 1, 0, 0}},
        FlagCase{"OtherViewMode", ViewMode::OrdersByConfiguration, 5, 0, 0, 10, {"LMT 2.1 OBE"}, {0, 1, 0, 0, 0, 0, 0, 0}}),
    [](const ::testing::TestParamInfo<FlagCase> &info) { return std::string(info.param.name); });

TEST_F(QueueCommandsFixture, NoSelectionClearsEveryFlag)
{
    m_doc.m_planningMethod = 10;
    CServiceOrder order;
    order.orno = "SO-1";
    order.osta = 5;
    m_doc.m_queueOrders.AddOrder(order);
    Select(AddRow("SO-1"));
    m_view.UpdateCommandFlags();
    ASSERT_EQ(m_view.m_cutAllowed, 1);

    List().SetItemState(0, 0, LVIS_SELECTED);
    m_view.UpdateCommandFlags();
    EXPECT_EQ(FlagsOf(m_view), (Flags{0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(m_view.m_selectedRow, -1);

    Select(0);
    m_view.UpdateCommandFlags();
    m_view.ClearCommandFlags();
    EXPECT_EQ(FlagsOf(m_view), (Flags{0, 0, 0, 0, 0, 0, 0, 0}));
}

// --- Forwarding and update ----------------------------------------------------------------

TEST_F(QueueCommandsFixture, CommandsGoToTheFrameByActionCode)
{
    const std::vector<std::pair<int, int>> table = {
        {ID_EDIT_CUT, 10},       {ID_EDIT_COPY, 20},          {ID_EDIT_PASTE, 30},
        {ID_INTERRUPT, 40},      {ID_REMOVE_INTERRUPT, 50},   {ID_MAKE_APPOINTMENT, 60},
        {ID_REMOVE_APPOINTMENT, 70}, {ID_UNASSIGN, 80},       {ID_RELEASE, 90},
        {ID_TRANSFER, 100},      {ID_START_ORDER_ACTIVITIES, 110}, {ID_START_ACTIVITY_DETAILS, 120},
        {ID_START_SERVICE_ORDERS, 130}, {ID_START_ORDER_DETAILS, 140}, {ID_ENGINEERS, 150},
        {ID_START_MATERIAL_LINES, 160}, {ID_START_LABOR_LINES, 170}, {ID_START_OTHER_LINES, 180},
        {ID_ORDER_PROGRESS, 190}};
    for (const auto &[id, code] : table) {
        m_frame.m_actions.clear();
        EXPECT_TRUE(m_view.OnCmdMsg(id, CN_COMMAND)) << id;
        ASSERT_EQ(m_frame.m_actions.size(), 1u) << id;
        EXPECT_EQ(m_frame.m_actions[0].first, code) << id;
    }
    // Order Progress runs with the busy flag set, and gives it back.
    EXPECT_EQ(m_frame.m_actions[0].second, 1);
    EXPECT_EQ(m_frame.m_busy.Get(), 0);
}

TEST_F(QueueCommandsFixture, DetailsAndDoubleClickOpenTheItemOfTheViewMode)
{
    const std::vector<std::pair<ViewMode, std::vector<int>>> table = {{ViewMode::OrdersByEngineer, {140}}, {ViewMode::ActivitiesByEngineer, {120}}, {ViewMode::ActivitiesByOrder, {120}}, {ViewMode::OrdersByConfiguration, {}}, {ViewMode::PlannedActivitiesByConfiguration, {}}};
    for (const auto &[mode, codes] : table) {
        m_frame.m_viewMode = mode;
        m_frame.m_actions.clear();
        m_view.OnCmdMsg(ID_ROW_DETAILS, CN_COMMAND);
        m_view.OnDoubleClick();
        std::vector<int> seen;
        for (const auto &[code, busy] : m_frame.m_actions) {
            seen.push_back(code);
            EXPECT_EQ(busy, 1);
        }
        std::vector<int> expected = codes;
        expected.insert(expected.end(), codes.begin(), codes.end());
        EXPECT_EQ(seen, expected) << "mode " << mode;
    }
    EXPECT_EQ(m_frame.m_busy.Get(), 0);
}

TEST_F(QueueCommandsFixture, ChartViewCommandsGoToThePlanningBoardView)
{
    for (int id : {ID_HOURS_ACCOUNTING, ID_ACTIVITIES_BY_ORDER, ID_TOGGLE_GANTT_ROW, ID_TOGGLE_QUEUE_ROW})
        EXPECT_TRUE(m_view.OnCmdMsg(id, CN_COMMAND));
    EXPECT_EQ(m_frame.m_chartCommands,
              (std::vector<int>{ID_HOURS_ACCOUNTING, ID_ACTIVITIES_BY_ORDER, ID_TOGGLE_GANTT_ROW, ID_TOGGLE_QUEUE_ROW}));
    EXPECT_TRUE(m_frame.m_actions.empty());
}

TEST_F(QueueCommandsFixture, UpdateFollowsTheFlags)
{
    auto enabled = [this](int id) {
        CCmdUI ui(id);
        ui.DoUpdate(&m_view, true);
        return ui.IsEnabled();
    };
    m_view.ClearCommandFlags();
    for (int id : {ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE, ID_INTERRUPT, ID_UNASSIGN, ID_REMOVE_INTERRUPT,
                   ID_MAKE_APPOINTMENT, ID_REMOVE_APPOINTMENT, ID_RELEASE})
        EXPECT_FALSE(enabled(id)) << id;
    EXPECT_TRUE(enabled(ID_TRANSFER));

    m_view.m_releaseAllowed = m_view.m_cutAllowed = m_view.m_copyAllowed = 1;
    m_view.m_removeInterruptAllowed = m_view.m_makeAppointmentAllowed = m_view.m_removeAppointmentAllowed = 1;
    m_frame.m_pasteAvailable = true;
    for (int id : {ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE, ID_REMOVE_INTERRUPT, ID_MAKE_APPOINTMENT,
                   ID_REMOVE_APPOINTMENT, ID_RELEASE, ID_TRANSFER})
        EXPECT_TRUE(enabled(id)) << id;
    EXPECT_FALSE(enabled(ID_INTERRUPT));
    EXPECT_FALSE(enabled(ID_UNASSIGN));
    // Paste follows the frame's test, not the row's flag.
    m_frame.m_pasteAvailable = false;
    EXPECT_FALSE(enabled(ID_EDIT_PASTE));
}

// --- Menus --------------------------------------------------------------------------------

struct MenuItem
{
    CString text;
    int id;
    bool enabled;
    bool checked;
};

std::vector<MenuItem> ItemsOf(QMenu *menu)
{
    std::vector<MenuItem> items;
    for (QAction *action : menu->actions()) {
        if (action->isSeparator())
            continue;
        const QVariant id = action->property("plandoraCommandId");
        items.push_back({CString(action->text().toUtf8().constData()), id.isValid() ? id.toInt() : -1,
                         action->isEnabled(), action->isChecked()});
    }
    return items;
}

const MenuItem *Find(const std::vector<MenuItem> &items, int id)
{
    for (const MenuItem &item : items) {
        if (item.id == id)
            return &item;
    }
    return nullptr;
}

CFilterList Filters(int count)
{
    CFilterList filters;
    for (int k = 1; k <= count; ++k) {
        CFilter filter;
        filter.cflt = k;
        filter.fltr = CString(("Filter " + std::to_string(k)).c_str());
        filters.Add(filter);
    }
    return filters;
}

TEST(QueueFilterMenu, ListsFifteenFiltersThenMore)
{
    struct Case
    {
        int filters;
        int active;
        int shown;
        bool more;
    };
    for (const Case &c : {Case{0, -1, 0, false}, Case{15, 14, 15, true}, Case{16, 2, 15, true}, Case{3, -1, 3, false}}) {
        CMenu menu;
        ASSERT_TRUE(menu.LoadMenu(IDR_MENU_FILTER));
        CMenu *popup = menu.GetSubMenu(0);
        ASSERT_NE(popup, nullptr);
        CListCtrlView::BuildFilterMenu(*popup, Filters(c.filters), c.active);
        const std::vector<MenuItem> items = ItemsOf(popup->GetQMenu());

        ASSERT_EQ(items.size(), 4u + c.shown + (c.more ? 1u : 0u)) << c.filters;
        EXPECT_EQ(items[0].id, ID_NEW_FILTER);
        EXPECT_TRUE(items[0].enabled);
        EXPECT_EQ(items[1].enabled, c.filters > 0);
        EXPECT_EQ(items[2].enabled, c.filters > 0);
        EXPECT_EQ(items[3].id, ID_UNDO_FILTER);
        EXPECT_EQ(items[3].enabled, c.active != -1);
        for (int k = 1; k <= c.shown; ++k) {
            const MenuItem &item = items[3 + k];
            EXPECT_EQ(item.id, ID_FIRST_CASCADING_FILTER + k - 1);
            EXPECT_EQ(item.text, CString(("&" + std::to_string(k) + " Filter " + std::to_string(k)).c_str()));
            EXPECT_EQ(item.checked, k - 1 == c.active) << k;
        }
        if (c.more) {
            EXPECT_EQ(items.back().id, ID_MORE_FILTERS);
            EXPECT_EQ(items.back().text, CString("&More..."));
            EXPECT_EQ(items[3 + c.shown].id, ID_FIRST_CASCADING_FILTER + 14);
        }
    }
}

class QueueContextMenu : public QueueCommandsFixture
{
protected:
    void SetUp() override
    {
        QueueCommandsFixture::SetUp();
        CMenu::SetTrackHook([this](CMenu &menu, QPoint point) {
            m_shown = ItemsOf(menu.GetQMenu());
            m_point = point;
            m_busyWhileShown = m_frame.m_busy.Get();
            for (QAction *action : menu.GetQMenu()->actions()) {
                if (action->menu())
                    m_filterPopup = ItemsOf(action->menu()), m_filterTitle = action->text();
            }
            return 0;
        });
    }
    void TearDown() override
    {
        CMenu::SetTrackHook(nullptr);
        QueueCommandsFixture::TearDown();
    }

    std::vector<MenuItem> m_shown;
    std::vector<MenuItem> m_filterPopup;
    QString m_filterTitle;
    QPoint m_point;
    int m_busyWhileShown = 0;
};

TEST_F(QueueContextMenu, WithoutSelectionShowsTheSavedFilters)
{
    m_doc.m_filters = Filters(2);
    m_doc.m_activeFilter = -1;
    AddRow("SO-1");
    m_view.OnContextMenu(&m_view, 40, 50);

    EXPECT_EQ(m_point, QPoint(40, 50));
    ASSERT_EQ(m_shown.size(), 6u);
    EXPECT_EQ(m_shown[0].text, CString("&New..."));
    EXPECT_FALSE(Find(m_shown, ID_UNDO_FILTER)->enabled);
    EXPECT_EQ(m_shown[5].text, CString("&2 Filter 2"));
    EXPECT_EQ(m_busyWhileShown, 1);
    EXPECT_EQ(m_frame.m_busy.Get(), 0);
}

TEST_F(QueueContextMenu, ARightClickInTheListReachesTheView)
{
    AddRow("SO-1");
    QWidget *viewport = static_cast<QAbstractScrollArea *>(List().GetWidget())->viewport();
    const QPoint screen = viewport->mapToGlobal(QPoint(5, 5));
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), screen);
    QApplication::sendEvent(viewport, &event);
    EXPECT_EQ(m_point, screen);
    ASSERT_FALSE(m_shown.empty());
    EXPECT_EQ(m_shown[0].text, CString("&New..."));
    EXPECT_TRUE(event.isAccepted());
}

TEST_F(QueueContextMenu, ForAFreeOrderGreysWhatTheRowDoesNotAllow)
{
    m_frame.m_viewMode = ViewMode::OrdersByEngineer;
    m_frame.m_queueShown = true;
    m_frame.m_chartShown = false;
    m_doc.m_planningMethod = 10;
    m_doc.m_filters = Filters(16);
    m_doc.m_activeFilter = 0;
    CServiceOrder order;
    order.orno = "SO-1";
    order.osta = 5;
    m_doc.m_queueOrders.AddOrder(order);
    Select(AddRow("SO-1"));
    m_view.OnContextMenu(&m_view, 1, 2);

    auto enabled = [this](int id) {
        const MenuItem *item = Find(m_shown, id);
        return item && item->enabled;
    };
    for (int id : {ID_EDIT_CUT, ID_RELEASE, ID_MAKE_APPOINTMENT, ID_ACTIVITIES_BY_ORDER, ID_ROW_DETAILS})
        EXPECT_TRUE(enabled(id)) << id;
    for (int id : {ID_EDIT_COPY, ID_EDIT_PASTE, ID_INTERRUPT, ID_REMOVE_INTERRUPT, ID_REMOVE_APPOINTMENT, ID_UNASSIGN,
                   ID_STOP_FLASHING})
        EXPECT_FALSE(enabled(id)) << id;
    // The Filter popup stands right before Refresh.
    EXPECT_EQ(m_filterTitle, QString("Filter"));
    ASSERT_EQ(m_filterPopup.size(), 4u + 15u + 1u);
    EXPECT_TRUE(m_filterPopup[4].checked);
    std::vector<int> ids;
    for (const MenuItem &item : m_shown)
        ids.push_back(item.id);
    const auto refresh = std::find(ids.begin(), ids.end(), ID_REFRESH_QUEUE);
    ASSERT_NE(refresh, ids.end());
    EXPECT_EQ(*(refresh - 1), -1); // the popup
    EXPECT_EQ(*(refresh - 2), ID_STOP_FLASHING);
    // Only the queue row shows: Show Unassigned Queue checked and greyed, Show Gantt unchecked.
    EXPECT_TRUE(Find(m_shown, ID_TOGGLE_QUEUE_ROW)->checked);
    EXPECT_FALSE(Find(m_shown, ID_TOGGLE_QUEUE_ROW)->enabled);
    EXPECT_FALSE(Find(m_shown, ID_TOGGLE_GANTT_ROW)->checked);
    EXPECT_TRUE(Find(m_shown, ID_TOGGLE_GANTT_ROW)->enabled);
}

TEST_F(QueueContextMenu, ForAnActivityGreysBothInterruptCommands)
{
    m_frame.m_viewMode = ViewMode::ActivitiesByEngineer;
    m_doc.m_planningMethod = 5;
    CServiceActivity activity;
    activity.orno = "SO-1";
    activity.acln = 10;
    activity.asta = 5;
    m_doc.m_queueActivities.AddActivity(activity);
    Select(AddRow("SO-1", 10));
    m_view.OnContextMenu(&m_view, 1, 2);
    EXPECT_FALSE(Find(m_shown, ID_INTERRUPT)->enabled);
    EXPECT_FALSE(Find(m_shown, ID_REMOVE_INTERRUPT)->enabled);
    EXPECT_TRUE(Find(m_shown, ID_MAKE_APPOINTMENT)->enabled);
    EXPECT_TRUE(Find(m_shown, ID_ACTIVITIES_BY_ORDER)->enabled);
}

// --- Row services -------------------------------------------------------------------------

TEST_F(QueueCommandsFixture, FindActivityRowLooksFromTheStartRowOn)
{
    for (bool indexed : {false, true}) {
        List().DeleteAllItems();
        List().SetKeyColumns(indexed ? std::vector<int>{2, 3} : std::vector<int>{});
        AddRow("SO-1", 10);
        AddRow("SO-2", 10);
        AddRow("SO-1", 20);
        CServiceActivity activity;
        activity.orno = "SO-1";
        activity.acln = 20;
        EXPECT_EQ(m_view.FindActivityRow(0, activity), 1) << indexed;
        EXPECT_EQ(m_view.FindActivityRow(2, activity), 1) << indexed;
        EXPECT_EQ(m_view.FindActivityRow(3, activity), 0) << indexed;
        EXPECT_EQ(m_view.FindActivityRow(99, activity), 0) << indexed;
        activity.acln = 10;
        EXPECT_EQ(m_view.FindActivityRow(1, activity), 0) << indexed;
        activity.orno = "SO-2";
        EXPECT_EQ(m_view.FindActivityRow(1, activity), 1) << indexed;
        activity.orno = "SO-3";
        EXPECT_EQ(m_view.FindActivityRow(0, activity), 0) << indexed;
    }
}

} // namespace
