// No dead menu item: in each view mode, every enabled item of the frame's menu bar, its
// toolbar and the context menus the views open there, picked through the real menu or
// button, reaches its own command handler: the first handler that runs serves the item's
// command id (a view's handler may hand the same command on to the frame's). The routing
// trace of the command maps tells which handlers ran, for which id and on which target;
// boxes are answered by the scripted box service and a modal dialog that opens is closed
// again from the event loop. Items that would end the program or start another one are
// only looked at: enabled, the frame's routing must find their handler.

#include "FrameInputFixture.h"

#include "model/ViewMode.h"
#include "platform/afx/COleDateTime.h"
#include "platform/gantt/GanttControl.h"
#include "platform/ui/CCmdTarget.h"
#include "platform/ui/CResources.h"
#include "platform/ui/CommandTrace.h"
#include "platform/ui/WindowConstants.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <set>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

// Where the walk picks its items, and what is picked in the views first.
enum class Source { ContextMenu, ToolBar, FrameMenu };
enum class Target { Bar, ChartRow, QueueRow };

struct Place
{
    ViewMode mode;
    Source source;
    Target target;
    int menu; // the context menu's resource; the frame's for its menu bar and toolbar
};

constexpr Source Ctx = Source::ContextMenu;
constexpr Source Tool = Source::ToolBar;
constexpr Source Frame = Source::FrameMenu;
constexpr Target Bar = Target::Bar;
constexpr Target ChartRow = Target::ChartRow;
constexpr Target QueueRow = Target::QueueRow;

// Every place each view mode offers. The context menus come first: the toolbar and the
// frame menu change the timescale and the rows shown, which the walk then puts back.
const Place kPlaces[] = {
    // Service Orders by Engineer
    {ViewMode::OrdersByEngineer, Ctx, Bar, IDR_MENU_ORDER_ACTIVITY}, {ViewMode::OrdersByEngineer, Ctx, ChartRow, IDR_MENU_EMPLOYEE},
    {ViewMode::OrdersByEngineer, Ctx, QueueRow, IDR_MENU_ORDER_ACTIVITY}, {ViewMode::OrdersByEngineer, Tool, Bar, IDR_MAINFRAME}, {ViewMode::OrdersByEngineer, Tool, QueueRow, IDR_MAINFRAME},
    {ViewMode::OrdersByEngineer, Frame, Bar, IDR_MAINFRAME}, {ViewMode::OrdersByEngineer, Frame, QueueRow, IDR_MAINFRAME},
    // Service Orders by Configuration
    {ViewMode::OrdersByConfiguration, Ctx, Bar, IDR_MENU_ORDER_ACTIVITY}, {ViewMode::OrdersByConfiguration, Ctx, ChartRow, IDR_MENU_CONFIGURATION},
    {ViewMode::OrdersByConfiguration, Tool, Bar, IDR_MAINFRAME}, {ViewMode::OrdersByConfiguration, Frame, Bar, IDR_MAINFRAME},
    // Activities by Engineer
    {ViewMode::ActivitiesByEngineer, Ctx, Bar, IDR_MENU_ORDER_ACTIVITY}, {ViewMode::ActivitiesByEngineer, Ctx, ChartRow, IDR_MENU_EMPLOYEE},
    {ViewMode::ActivitiesByEngineer, Ctx, QueueRow, IDR_MENU_ORDER_ACTIVITY}, {ViewMode::ActivitiesByEngineer, Tool, Bar, IDR_MAINFRAME}, {ViewMode::ActivitiesByEngineer, Tool, QueueRow, IDR_MAINFRAME},
    {ViewMode::ActivitiesByEngineer, Frame, Bar, IDR_MAINFRAME}, {ViewMode::ActivitiesByEngineer, Frame, QueueRow, IDR_MAINFRAME},
    // Activities by Objects
    {ViewMode::ActivitiesByObject, Ctx, Bar, IDR_MENU_ORDER_ACTIVITY}, {ViewMode::ActivitiesByObject, Ctx, ChartRow, IDR_MENU_OBJECT},
    {ViewMode::ActivitiesByObject, Tool, Bar, IDR_MAINFRAME}, {ViewMode::ActivitiesByObject, Frame, Bar, IDR_MAINFRAME},
    // Planned Activities by Configuration
    {ViewMode::PlannedActivitiesByConfiguration, Ctx, Bar, IDR_MENU_PLANNED_ACTIVITIES}, {ViewMode::PlannedActivitiesByConfiguration, Ctx, ChartRow, IDR_MENU_CONFIGURATION},
    {ViewMode::PlannedActivitiesByConfiguration, Tool, Bar, IDR_MAINFRAME}, {ViewMode::PlannedActivitiesByConfiguration, Frame, Bar, IDR_MAINFRAME},
    // Planned Activities by Objects (a planned activity of an object row is brought on the
    // screen first)
    {ViewMode::PlannedActivitiesByObject, Ctx, Bar, IDR_MENU_PLANNED_ACTIVITIES}, {ViewMode::PlannedActivitiesByObject, Ctx, ChartRow, IDR_MENU_OBJECT},
    {ViewMode::PlannedActivitiesByObject, Tool, Bar, IDR_MAINFRAME}, {ViewMode::PlannedActivitiesByObject, Frame, Bar, IDR_MAINFRAME},
    // Activities by Order
    {ViewMode::ActivitiesByOrder, Ctx, Bar, IDR_MENU_ORDER_ACTIVITY}, {ViewMode::ActivitiesByOrder, Ctx, ChartRow, IDR_MENU_EMPLOYEE},
    {ViewMode::ActivitiesByOrder, Ctx, QueueRow, IDR_MENU_ORDER_ACTIVITY}, {ViewMode::ActivitiesByOrder, Tool, Bar, IDR_MAINFRAME}, {ViewMode::ActivitiesByOrder, Tool, QueueRow, IDR_MAINFRAME},
    {ViewMode::ActivitiesByOrder, Frame, Bar, IDR_MAINFRAME}, {ViewMode::ActivitiesByOrder, Frame, QueueRow, IDR_MAINFRAME},
};

// Items that end the program or start another program: looked at, never chosen.
const std::set<int> kLookOnly = {ID_APP_EXIT,
                                 ID_HELP,
                                 ID_NEW_VIEW_ORDERS_BY_ENGINEER,
                                 ID_NEW_VIEW_ORDERS_BY_CONFIGURATION,
                                 ID_NEW_VIEW_ACTIVITIES_BY_ENGINEER,
                                 ID_NEW_VIEW_ACTIVITIES_BY_OBJECT,
                                 ID_NEW_VIEW_PLANNED_BY_CONFIGURATION,
                                 ID_NEW_VIEW_PLANNED_BY_OBJECT};

const int kTimescales[] = {ID_TIMESCALE_TODAY,   ID_TIMESCALE_WEEK, ID_TIMESCALE_MONTH,
                           ID_TIMESCALE_QUARTER, ID_TIMESCALE_YEAR, ID_TIMESCALE_CUSTOM};

void CollectIds(const std::vector<CMenuItemTemplate> &items, std::vector<int> &ids)
{
    for (const CMenuItemTemplate &item : items) {
        if (!item.popup.empty())
            CollectIds(item.popup, ids);
        else if (item.id != 0)
            ids.push_back(item.id);
    }
}

std::vector<int> ItemsOf(const Place &place)
{
    std::vector<int> ids;
    if (place.source == Source::ToolBar) {
        if (const CToolBarTemplate *toolBar = CResources::Instance().FindToolBar(place.menu)) {
            for (int id : toolBar->buttons) {
                if (id != 0)
                    ids.push_back(id);
            }
        }
    } else if (const CMenuTemplate *menu = CResources::Instance().FindMenu(place.menu)) {
        CollectIds(menu->items, ids);
    }
    return ids;
}

std::string Describe(const Place &place)
{
    static const char *const sources[] = {"context menu", "toolbar", "frame menu"};
    static const char *const targets[] = {"a bar", "a chart row", "a queue row"};
    return std::string(sources[static_cast<int>(place.source)]) + " " + std::to_string(place.menu) + " on "
         + targets[static_cast<int>(place.target)] + " in view mode " + std::to_string(ToStored(place.mode));
}

} // namespace

class MenuWalk : public FrameInput
{
protected:
    void SetUp() override
    {
        FrameInput::SetUp();
        if (HasFatalFailure())
            return;
        // More than the first engineer row on the screen: the bars a command needs are found
        // whatever day the demo company was made for.
        GiveTheChartRoom();
        SetCommandTrace([this](int id, const CCmdTarget &target) { m_handled.push_back({id, &target}); });
        // A modal dialog that a command opens is closed as soon as it shows.
        m_closer.setInterval(0);
        QObject::connect(&m_closer, &QTimer::timeout, [] {
            if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                dialog->reject();
        });
        m_closer.start();
    }
    void TearDown() override
    {
        m_closer.stop();
        SetCommandTrace({});
        FrameInput::TearDown();
    }

    // Every place of the mode, in one frame.
    void WalkMode(ViewMode mode)
    {
        Enter(mode);
        for (const Place &place : kPlaces) {
            if (place.mode == mode)
                Walk(place);
            if (HasFatalFailure())
                return;
        }
    }

    // The mode through its menu item; Activities by Order takes the order of a bar picked
    // in Service Orders by Engineer, Planned Activities by Objects gets a planned activity
    // on the screen. What the walk puts back after each item is noted.
    void Enter(ViewMode mode)
    {
        if (mode == ViewMode::PlannedActivitiesByObject) {
            SwitchTo(ViewMode::PlannedActivitiesByObject);
            PlacePlannedActivityOnScreen();
            SwitchTo(ViewMode::PlannedActivitiesByObject);
            const int bar = SuitableBar();
            ASSERT_GE(bar, 0) << "no planned activity on the screen";
            ASSERT_GT(Gantt().GetBlockRow(bar), 0) << "the planned activity is not on an object row";
        } else if (mode == ViewMode::ActivitiesByOrder) {
            SwitchTo(ViewMode::OrdersByEngineer);
            const int bar = SuitableBar();
            ASSERT_GE(bar, 0) << "no bar on the screen";
            Input().ClickBar(bar);
            ASSERT_EQ(Input().FrameMenu(ID_VIEW_ACTIVITIES_BY_ORDER), FrameInputDriver::Pick::Chosen);
            ASSERT_EQ(m_frame->m_viewMode, ViewMode::ActivitiesByOrder);
            ClearScreenLog();
        } else {
            SwitchTo(mode);
        }
        m_chartShown = m_frame->IsChartRowShown();
        m_queueShown = m_frame->IsQueueRowShown();
        m_plannedProgress = m_frame->IsPlannedProgress();
        m_timescale = CheckedTimescale();
    }

    // The demo company's planned activities of the shown configuration lie days past the
    // screen: the first one of an object is moved into the middle of the time the chart
    // shows, to be loaded with the next switch to the mode.
    void PlacePlannedActivityOnScreen()
    {
        auto *control = dynamic_cast<GanttControl *>(Input().Chart());
        ASSERT_TRUE(control);
        const QRect area = control->chartArea();
        const int y = area.center().y();
        const std::optional<GanttTime> from = control->dateAtPoint(QPoint(area.left() + area.width() * 2 / 5, y));
        const std::optional<GanttTime> to = control->dateAtPoint(QPoint(area.left() + area.width() * 3 / 5, y));
        ASSERT_TRUE(from && to) << "the chart shows no time";
        const std::string ccfg = m_doc.m_settings.cfse.Str();
        const std::string of = " FROM tsspc200 WHERE ccfg = '" + ccfg + "' AND TRIM(crob) <> ''";
        const std::string crob = Value("SELECT MIN(crob)" + of);
        ASSERT_NE(crob, "") << "configuration " << ccfg << " has no planned activity of an object";
        const std::string plan = of + " AND crob = '" + crob + "'";
        const std::string crac = Value("SELECT MIN(crac)" + plan);
        const std::string aseq = Value("SELECT MIN(aseq)" + plan + " AND crac = '" + crac + "'");
        const std::string start = DateText(Date(*from)), finish = DateText(Date(*to));
        Execute("UPDATE tsspc200 SET esct = '" + start + "', psct = '" + start + "', pfct = '" + finish +
                "', lfct = '" + finish + "' WHERE ccfg = '" + ccfg + "' AND crac = '" + crac + "' AND aseq = " + aseq);
    }
    static COleDateTime Date(GanttTime time)
    {
        const GanttCivil civil = GanttTimeMath::toCivil(time);
        return COleDateTime(civil.year, civil.month, civil.day, civil.hour, civil.minute, 0);
    }

    int CheckedTimescale()
    {
        m_frame->UpdateCommandUI();
        for (int id : kTimescales) {
            if (const QAction *action = m_frame->FindCommandAction(id); action && action->isChecked())
                return id;
        }
        return 0;
    }

    // A command may switch the mode, hide a row of the window, show the planned progress or
    // change the timescale: each is put back through the frame's menu.
    void PutBack(ViewMode mode)
    {
        // Activities by Order shows one order's activities: once they are cut, unassigned or
        // released away, another order is taken; a planned activity moved off the screen is
        // brought back.
        if (m_frame->m_viewMode != mode ||
            ((mode == ViewMode::PlannedActivitiesByObject || mode == ViewMode::ActivitiesByOrder) &&
             SuitableBar() < 0)) {
            Enter(mode);
            return;
        }
        if (m_frame->IsChartRowShown() != m_chartShown)
            Input().FrameMenu(ID_SHOW_GANTT);
        if (m_frame->IsQueueRowShown() != m_queueShown)
            Input().FrameMenu(ID_SHOW_UNASSIGNED_QUEUE);
        if (m_frame->IsPlannedProgress() != m_plannedProgress)
            Input().FrameMenu(ID_VIEW_PLANNED_PROGRESS);
        if (m_timescale != 0 && CheckedTimescale() != m_timescale)
            Input().FrameMenu(m_timescale);
    }

    // A bar on the screen, one of an order still open to planning where the mode shows
    // orders (most items are offered for it).
    int SuitableBar()
    {
        const bool orders = ShowsOrders(m_frame->m_viewMode);
        const int open = FindBar([&](int b) { return Input().BarPoint(b) && (!orders || OrderOfBar(b).osta <= 15); });
        return open >= 0 ? open : FindBar([&](int b) { return Input().BarPoint(b).has_value(); });
    }

    // Picks the target in its view (the toolbar and the frame menu act on it) or opens its
    // context menu and picks command there.
    FrameInputDriver::Pick Pick(const Place &place, int command, FrameInputDriver::Look look)
    {
        using P = FrameInputDriver::Pick;
        if (place.source == Source::ContextMenu) {
            switch (place.target) {
            case Target::Bar: {
                const int bar = SuitableBar();
                if (bar < 0)
                    ADD_FAILURE() << "no bar on the screen for " << Describe(place);
                return bar < 0 ? P::Missing : Input().ContextMenuOnBar(bar, command);
            }
            case Target::ChartRow: return Input().ContextMenuOnChartRow(0, command);
            case Target::QueueRow: return Input().ContextMenuOnRow(0, command);
            }
            return P::Missing;
        }
        if (place.target == Target::Bar) {
            const int bar = SuitableBar();
            if (bar < 0)
                ADD_FAILURE() << "no bar on the screen for " << Describe(place);
            else
                Input().ClickBar(bar);
        } else if (place.target == Target::QueueRow && Queue().GetItemCount() > 0) {
            Input().ClickRow(0);
        }
        return place.source == Source::ToolBar ? Input().ToolBar(command, look) : Input().FrameMenu(command, look);
    }

    // Each item of the place once: an enabled one is chosen and must reach a handler.
    void Walk(const Place &place)
    {
        using P = FrameInputDriver::Pick;
        int enabled = 0;
        for (int id : ItemsOf(place)) {
            const auto look = kLookOnly.count(id) ? FrameInputDriver::Look::Only : FrameInputDriver::Look::AndChoose;
            m_handled.clear();
            const P pick = Pick(place, id, look);
            if (pick == P::Missing && place.source != Source::ContextMenu)
                ADD_FAILURE() << "item " << id << " is missing from the " << Describe(place);
            if (pick == P::Enabled) {
                ++enabled;
                EXPECT_TRUE(m_frame->OnCmdMsg(id, CN_COMMAND, nullptr, true))
                    << "item " << id << " of the " << Describe(place) << " has no handler";
            }
            if (pick == P::Chosen) {
                ++enabled;
                EXPECT_TRUE(!m_handled.empty() && m_handled.front().id == id)
                    << "item " << id << " of the " << Describe(place) << " reaches " << Handlers()
                    << " instead of its own handler";
                PutBack(place.mode);
                if (HasFatalFailure())
                    return;
            }
        }
        EXPECT_GT(enabled, 0) << "no item of the " << Describe(place) << " was enabled";
    }

    // The handlers that ran since the item was picked, in order: the command id each served
    // and the target whose command map held it.
    struct Handled
    {
        int id;
        const CCmdTarget *target;
    };
    std::string Handlers() const
    {
        if (m_handled.empty())
            return "no handler";
        std::string text;
        for (const Handled &handled : m_handled)
            text += (text.empty() ? "" : ", ") + std::to_string(handled.id) + " on " + typeid(*handled.target).name();
        return "the handlers of " + text;
    }

    std::vector<Handled> m_handled;
    QTimer m_closer;
    bool m_chartShown = true;
    bool m_queueShown = true;
    bool m_plannedProgress = false;
    int m_timescale = 0;
};

TEST_P(MenuWalk, ServiceOrdersByEngineer)
{
    WalkMode(ViewMode::OrdersByEngineer);
}

TEST_P(MenuWalk, ServiceOrdersByConfiguration)
{
    WalkMode(ViewMode::OrdersByConfiguration);
}

TEST_P(MenuWalk, ActivitiesByEngineer)
{
    WalkMode(ViewMode::ActivitiesByEngineer);
}

TEST_P(MenuWalk, ActivitiesByObjects)
{
    WalkMode(ViewMode::ActivitiesByObject);
}

TEST_P(MenuWalk, PlannedActivitiesByConfiguration)
{
    WalkMode(ViewMode::PlannedActivitiesByConfiguration);
}

TEST_P(MenuWalk, PlannedActivitiesByObjects)
{
    WalkMode(ViewMode::PlannedActivitiesByObject);
}

TEST_P(MenuWalk, ActivitiesByOrder)
{
    WalkMode(ViewMode::ActivitiesByOrder);
}

INSTANTIATE_TEST_SUITE_P(Engines, MenuWalk, ::testing::ValuesIn(TestEngines()), TestEngineName());
