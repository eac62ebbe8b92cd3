// Every command that acts on a selected item, from every place that offers it (toolbar,
// frame menu, accelerator, context menu), with the item picked in the chart or in the queue
// by real input: the ERP stand-in is asked about that item, or the command is grey there and
// nothing is asked. The data each case needs is made in the database before the view is
// loaded, so every case has its bar or row.

#include "FrameInputFixture.h"

#include "model/CServiceActivity.h"
#include "model/CSpcPlan.h"
#include "model/ViewMode.h"
#include "platform/afx/COleDateTimeSpan.h"
#include "platform/ui/CListCtrl.h"

#include <QClipboard>
#include <QGuiApplication>

#include <set>

namespace {

enum class Place { ToolBar, FrameMenu, Keys, ItemMenu, RowMenu };
enum class Side { Chart, Queue };
// What the picked item is made before the view is loaded. Orders (view mode 0): Open is
// Planned on the chart and Free in the queue; Released and Interrupted have status 15.
// An interrupted order is a queue order, also with an engineer, so the chart shows none.
// Activities (view mode 2): Open is a Planned activity whose assignment carries no
// download, acceptance, rejection or job-sheet time. Planned activities: as they are.
enum class ItemState { Open, Released, Interrupted, Completed };
// What happens before the item is picked: nothing, a bar cut, or a queue row cut.
enum class Before { Nothing, CutBar, CutRow };

// The outcome: the ERP function asked about the item, a record of the item on the
// clipboard (kClipboard), or grey and nothing asked (kGrey).
const char *const kClipboard = "clipboard";
const char *const kGrey = nullptr;

struct CommandAtPlace
{
    const char *command;
    int id;
    Place place;
    Side side;
    ViewMode mode;
    ItemState item;
    Before before;
    const char *outcome;
};

constexpr Place ToolBar = Place::ToolBar, Menu = Place::FrameMenu, Keys = Place::Keys, ItemMenu = Place::ItemMenu,
                RowMenu = Place::RowMenu;
constexpr Side Chart = Side::Chart, Queue = Side::Queue;
constexpr ItemState Open = ItemState::Open, Released = ItemState::Released, Interrupted = ItemState::Interrupted,
               Completed = ItemState::Completed;
constexpr Before None = Before::Nothing, CutBar = Before::CutBar, CutRow = Before::CutRow;

// clang-format off
const CommandAtPlace kCommandsAtPlaces[] = {
    // command              id                                  place     side   mode item         before  outcome
    {"Cut",                 ID_EDIT_CUT,                        ToolBar,  Chart, ViewMode::OrdersByEngineer, Open,        None,   kClipboard},
    {"Cut",                 ID_EDIT_CUT,                        Menu,     Chart, ViewMode::OrdersByEngineer, Open,        None,   kClipboard},
    {"Cut",                 ID_EDIT_CUT,                        Keys,     Chart, ViewMode::OrdersByEngineer, Open,        None,   kClipboard},
    {"Cut",                 ID_EDIT_CUT,                        ItemMenu, Chart, ViewMode::OrdersByEngineer, Open,        None,   kClipboard},
    {"Cut",                 ID_EDIT_CUT,                        ToolBar,  Queue, ViewMode::OrdersByEngineer, Open,        None,   kClipboard},
    {"Cut",                 ID_EDIT_CUT,                        Menu,     Queue, ViewMode::OrdersByEngineer, Open,        None,   kClipboard},
    {"Cut",                 ID_EDIT_CUT,                        Keys,     Queue, ViewMode::OrdersByEngineer, Open,        None,   kClipboard},
    {"Cut",                 ID_EDIT_CUT,                        ItemMenu, Queue, ViewMode::OrdersByEngineer, Open,        None,   kClipboard},
    {"Cut",                 ID_EDIT_CUT,                        ToolBar,  Chart, ViewMode::OrdersByEngineer, Completed,   None,   kGrey},
    {"Cut",                 ID_EDIT_CUT,                        ItemMenu, Chart, ViewMode::OrdersByEngineer, Completed,   None,   kGrey},
    {"Copy",                ID_EDIT_COPY,                       ToolBar,  Chart, ViewMode::OrdersByEngineer, Open,        None,   kGrey},
    {"Copy",                ID_EDIT_COPY,                       Keys,     Chart, ViewMode::OrdersByEngineer, Open,        None,   kGrey},
    {"Copy",                ID_EDIT_COPY,                       ItemMenu, Chart, ViewMode::OrdersByEngineer, Open,        None,   kGrey},
    {"Copy",                ID_EDIT_COPY,                       Menu,     Queue, ViewMode::OrdersByEngineer, Open,        None,   kGrey},
    {"Copy",                ID_EDIT_COPY,                       ItemMenu, Queue, ViewMode::OrdersByEngineer, Open,        None,   kGrey},
    {"Copy",                ID_EDIT_COPY,                       ToolBar,  Chart, ViewMode::ActivitiesByEngineer, Open,        None,   kClipboard},
    {"Copy",                ID_EDIT_COPY,                       Menu,     Chart, ViewMode::ActivitiesByEngineer, Open,        None,   kClipboard},
    {"Copy",                ID_EDIT_COPY,                       Keys,     Chart, ViewMode::ActivitiesByEngineer, Open,        None,   kClipboard},
    {"Copy",                ID_EDIT_COPY,                       ItemMenu, Chart, ViewMode::ActivitiesByEngineer, Open,        None,   kClipboard},
    {"Copy",                ID_EDIT_COPY,                       ToolBar,  Queue, ViewMode::ActivitiesByEngineer, Open,        None,   kGrey},
    {"Copy",                ID_EDIT_COPY,                       Keys,     Queue, ViewMode::ActivitiesByEngineer, Open,        None,   kGrey},
    {"Copy",                ID_EDIT_COPY,                       ItemMenu, Queue, ViewMode::ActivitiesByEngineer, Open,        None,   kGrey},
    {"Paste",               ID_EDIT_PASTE,                      ToolBar,  Queue, ViewMode::OrdersByEngineer, Open,        CutBar, "Remove.allengineers"},
    {"Paste",               ID_EDIT_PASTE,                      Menu,     Queue, ViewMode::OrdersByEngineer, Open,        CutBar, "Remove.allengineers"},
    {"Paste",               ID_EDIT_PASTE,                      Keys,     Queue, ViewMode::OrdersByEngineer, Open,        CutBar, "Remove.allengineers"},
    {"Paste",               ID_EDIT_PASTE,                      ItemMenu, Queue, ViewMode::OrdersByEngineer, Open,        CutBar, "Remove.allengineers"},
    {"Paste",               ID_EDIT_PASTE,                      ToolBar,  Chart, ViewMode::OrdersByEngineer, Open,        CutRow, "rescheduleorder"},
    {"Paste",               ID_EDIT_PASTE,                      Menu,     Chart, ViewMode::OrdersByEngineer, Open,        CutRow, "rescheduleorder"},
    {"Paste",               ID_EDIT_PASTE,                      Keys,     Chart, ViewMode::OrdersByEngineer, Open,        CutRow, "rescheduleorder"},
    {"Paste",               ID_EDIT_PASTE,                      ItemMenu, Chart, ViewMode::OrdersByEngineer, Open,        CutRow, "rescheduleorder"},
    {"Paste",               ID_EDIT_PASTE,                      RowMenu,  Chart, ViewMode::OrdersByEngineer, Open,        CutRow, "rescheduleorder"},
    {"Paste",               ID_EDIT_PASTE,                      ToolBar,  Chart, ViewMode::OrdersByEngineer, Open,        None,   kGrey},
    {"Paste",               ID_EDIT_PASTE,                      ItemMenu, Queue, ViewMode::OrdersByEngineer, Open,        None,   kGrey},
    {"Paste",               ID_EDIT_PASTE,                      RowMenu,  Chart, ViewMode::OrdersByEngineer, Open,        None,   kGrey},
    {"Release",             ID_RELEASE,                         ToolBar,  Chart, ViewMode::OrdersByEngineer, Open,        None,   "releaseorder"},
    {"Release",             ID_RELEASE,                         Menu,     Chart, ViewMode::OrdersByEngineer, Open,        None,   "releaseorder"},
    {"Release",             ID_RELEASE,                         Keys,     Chart, ViewMode::OrdersByEngineer, Open,        None,   "releaseorder"},
    {"Release",             ID_RELEASE,                         ItemMenu, Chart, ViewMode::OrdersByEngineer, Open,        None,   "releaseorder"},
    {"Release",             ID_RELEASE,                         ToolBar,  Queue, ViewMode::OrdersByEngineer, Open,        None,   "releaseorder"},
    {"Release",             ID_RELEASE,                         Menu,     Queue, ViewMode::OrdersByEngineer, Open,        None,   "releaseorder"},
    {"Release",             ID_RELEASE,                         Keys,     Queue, ViewMode::OrdersByEngineer, Open,        None,   "releaseorder"},
    {"Release",             ID_RELEASE,                         ItemMenu, Queue, ViewMode::OrdersByEngineer, Open,        None,   "releaseorder"},
    {"Release",             ID_RELEASE,                         ToolBar,  Chart, ViewMode::OrdersByEngineer, Released,    None,   kGrey},
    {"Release",             ID_RELEASE,                         ItemMenu, Queue, ViewMode::OrdersByEngineer, Released,    None,   kGrey},
    {"Interrupt",           ID_INTERRUPT,                       ToolBar,  Chart, ViewMode::OrdersByEngineer, Released,    None,   "interruptorder"},
    {"Interrupt",           ID_INTERRUPT,                       Menu,     Chart, ViewMode::OrdersByEngineer, Released,    None,   "interruptorder"},
    {"Interrupt",           ID_INTERRUPT,                       Keys,     Chart, ViewMode::OrdersByEngineer, Released,    None,   "interruptorder"},
    {"Interrupt",           ID_INTERRUPT,                       ItemMenu, Chart, ViewMode::OrdersByEngineer, Released,    None,   "interruptorder"},
    {"Interrupt",           ID_INTERRUPT,                       ToolBar,  Queue, ViewMode::OrdersByEngineer, Released,    None,   kGrey},
    {"Interrupt",           ID_INTERRUPT,                       Menu,     Queue, ViewMode::OrdersByEngineer, Released,    None,   kGrey},
    {"Interrupt",           ID_INTERRUPT,                       Keys,     Queue, ViewMode::OrdersByEngineer, Released,    None,   kGrey},
    {"Interrupt",           ID_INTERRUPT,                       ItemMenu, Queue, ViewMode::OrdersByEngineer, Released,    None,   kGrey},
    {"Interrupt",           ID_INTERRUPT,                       ToolBar,  Chart, ViewMode::OrdersByEngineer, Open,        None,   kGrey},
    {"Remove Interruption", ID_REMOVE_INTERRUPT,                ToolBar,  Queue, ViewMode::OrdersByEngineer, Interrupted, None,   "interruptorder"},
    {"Remove Interruption", ID_REMOVE_INTERRUPT,                Menu,     Queue, ViewMode::OrdersByEngineer, Interrupted, None,   "interruptorder"},
    {"Remove Interruption", ID_REMOVE_INTERRUPT,                Keys,     Queue, ViewMode::OrdersByEngineer, Interrupted, None,   "interruptorder"},
    {"Remove Interruption", ID_REMOVE_INTERRUPT,                ItemMenu, Queue, ViewMode::OrdersByEngineer, Interrupted, None,   "interruptorder"},
    {"Remove Interruption", ID_REMOVE_INTERRUPT,                ToolBar,  Chart, ViewMode::OrdersByEngineer, Released,    None,   kGrey},
    {"Remove Interruption", ID_REMOVE_INTERRUPT,                ItemMenu, Chart, ViewMode::OrdersByEngineer, Released,    None,   kGrey},
    {"Remove Interruption", ID_REMOVE_INTERRUPT,                Keys,     Queue, ViewMode::OrdersByEngineer, Released,    None,   kGrey},
    {"Unassign",            ID_UNASSIGN,                        Menu,     Chart, ViewMode::OrdersByEngineer, Open,        None,   "Remove.allengineers"},
    {"Unassign",            ID_UNASSIGN,                        Keys,     Chart, ViewMode::OrdersByEngineer, Open,        None,   "Remove.allengineers"},
    {"Unassign",            ID_UNASSIGN,                        ItemMenu, Chart, ViewMode::OrdersByEngineer, Open,        None,   "Remove.allengineers"},
    {"Unassign",            ID_UNASSIGN,                        Menu,     Queue, ViewMode::OrdersByEngineer, Open,        None,   kGrey},
    {"Unassign",            ID_UNASSIGN,                        Keys,     Queue, ViewMode::OrdersByEngineer, Open,        None,   kGrey},
    {"Unassign",            ID_UNASSIGN,                        ItemMenu, Queue, ViewMode::OrdersByEngineer, Open,        None,   kGrey},
    {"Unassign",            ID_UNASSIGN,                        Menu,     Chart, ViewMode::OrdersByEngineer, Completed,   None,   kGrey},
    {"Appointment",         ID_MAKE_APPOINTMENT,                ToolBar,  Chart, ViewMode::OrdersByEngineer, Open,        None,   "setappointment"},
    {"Appointment",         ID_MAKE_APPOINTMENT,                Menu,     Chart, ViewMode::OrdersByEngineer, Open,        None,   "setappointment"},
    {"Appointment",         ID_MAKE_APPOINTMENT,                Keys,     Chart, ViewMode::OrdersByEngineer, Open,        None,   "setappointment"},
    {"Appointment",         ID_MAKE_APPOINTMENT,                ItemMenu, Chart, ViewMode::OrdersByEngineer, Open,        None,   "setappointment"},
    {"Appointment",         ID_MAKE_APPOINTMENT,                ToolBar,  Queue, ViewMode::OrdersByEngineer, Open,        None,   "setappointment"},
    {"Appointment",         ID_MAKE_APPOINTMENT,                Menu,     Queue, ViewMode::OrdersByEngineer, Open,        None,   "setappointment"},
    {"Appointment",         ID_MAKE_APPOINTMENT,                Keys,     Queue, ViewMode::OrdersByEngineer, Open,        None,   "setappointment"},
    {"Appointment",         ID_MAKE_APPOINTMENT,                ItemMenu, Queue, ViewMode::OrdersByEngineer, Open,        None,   "setappointment"},
    {"Appointment",         ID_MAKE_APPOINTMENT,                ToolBar,  Chart, ViewMode::OrdersByEngineer, Completed,   None,   kGrey},
    {"Order Details",       ID_START_ORDER_DETAILS,             Menu,     Chart, ViewMode::OrdersByEngineer, Open,        None,   "show.order.details"},
    {"Order Details",       ID_START_ORDER_DETAILS,             ItemMenu, Chart, ViewMode::OrdersByEngineer, Open,        None,   "show.order.details"},
    {"Order Details",       ID_START_ORDER_DETAILS,             Menu,     Queue, ViewMode::OrdersByEngineer, Open,        None,   "show.order.details"},
    {"Order Details",       ID_START_ORDER_DETAILS,             ItemMenu, Queue, ViewMode::OrdersByEngineer, Open,        None,   "show.order.details"},
    {"Order Details",       ID_START_ORDER_DETAILS,             Menu,     Chart, ViewMode::ActivitiesByEngineer, Open,        None,   kGrey},
    {"Order Details",       ID_START_ORDER_DETAILS,             Menu,     Queue, ViewMode::ActivitiesByEngineer, Open,        None,   kGrey},
    {"Order Details",       ID_START_ORDER_DETAILS,             ItemMenu, Chart, ViewMode::ActivitiesByEngineer, Open,        None,   "show.order.details"},
    {"Activity Details",    ID_START_ACTIVITY_DETAILS,          Menu,     Chart, ViewMode::ActivitiesByEngineer, Open,        None,   "show.activity.details"},
    {"Activity Details",    ID_START_ACTIVITY_DETAILS,          Menu,     Queue, ViewMode::ActivitiesByEngineer, Open,        None,   "show.activity.details"},
    {"Activity Details",    ID_START_ACTIVITY_DETAILS,          Menu,     Chart, ViewMode::PlannedActivitiesByConfiguration, Open,        None,   "show.planned.activity.details"},
    {"Activity Details",    ID_PLANNED_ACTIVITY_START_DETAILS,  ItemMenu, Chart, ViewMode::PlannedActivitiesByConfiguration, Open,        None,   "show.planned.activity.details"},
    {"Activity Details",    ID_START_ACTIVITY_DETAILS,          Menu,     Chart, ViewMode::OrdersByEngineer, Open,        None,   kGrey},
    {"Activity Details",    ID_START_ACTIVITY_DETAILS,          Menu,     Queue, ViewMode::OrdersByEngineer, Open,        None,   kGrey},
    {"Engineers",           ID_ENGINEERS,                       ItemMenu, Chart, ViewMode::OrdersByEngineer, Open,        None,   "show.orderengineers"},
    {"Engineers",           ID_ENGINEERS,                       ItemMenu, Queue, ViewMode::OrdersByEngineer, Open,        None,   "show.orderengineers"},
    {"Engineers",           ID_ENGINEERS,                       ItemMenu, Chart, ViewMode::ActivitiesByEngineer, Open,        None,   "show.orderengineers"},
    {"Labor Lines",         ID_START_LABOR_LINES,               Menu,     Chart, ViewMode::OrdersByEngineer, Open,        None,   "show.estimated.laborlines"},
    {"Labor Lines",         ID_START_LABOR_LINES,               ItemMenu, Chart, ViewMode::OrdersByEngineer, Open,        None,   "show.estimated.laborlines"},
    {"Labor Lines",         ID_START_LABOR_LINES,               Menu,     Queue, ViewMode::OrdersByEngineer, Open,        None,   "show.estimated.laborlines"},
    {"Labor Lines",         ID_START_LABOR_LINES,               ItemMenu, Queue, ViewMode::OrdersByEngineer, Open,        None,   "show.estimated.laborlines"},
    {"Labor Lines",         ID_START_LABOR_LINES,               Menu,     Chart, ViewMode::OrdersByEngineer, Released,    None,   "show.actual.laborlines"},
    {"Labor Lines",         ID_START_LABOR_LINES,               Menu,     Chart, ViewMode::ActivitiesByEngineer, Open,        None,   "show.estimated.laborlines"},
    {"Labor Lines",         ID_LABOR_LINES,                     ItemMenu, Chart, ViewMode::PlannedActivitiesByConfiguration, Open,        None,   "show.tsspc2511"},
    {"Material Lines",      ID_START_MATERIAL_LINES,            Menu,     Chart, ViewMode::OrdersByEngineer, Open,        None,   "show.estimated.materiallines"},
    {"Material Lines",      ID_START_MATERIAL_LINES,            ItemMenu, Queue, ViewMode::OrdersByEngineer, Open,        None,   "show.estimated.materiallines"},
    {"Material Lines",      ID_START_MATERIAL_LINES,            ItemMenu, Chart, ViewMode::OrdersByEngineer, Released,    None,   "show.actual.materiallines"},
    {"Material Lines",      ID_MATERIAL_LINES,                  ItemMenu, Chart, ViewMode::PlannedActivitiesByConfiguration, Open,        None,   "show.tsspc2510"},
    {"Other Lines",         ID_START_OTHER_LINES,               ItemMenu, Chart, ViewMode::OrdersByEngineer, Open,        None,   "show.estimated.otherlines"},
    {"Other Lines",         ID_START_OTHER_LINES,               Menu,     Queue, ViewMode::OrdersByEngineer, Open,        None,   "show.estimated.otherlines"},
    {"Other Lines",         ID_START_OTHER_LINES,               Menu,     Queue, ViewMode::ActivitiesByEngineer, Open,        None,   "show.estimated.otherlines"},
    {"Other Lines",         ID_OTHER_LINES,                     ItemMenu, Chart, ViewMode::PlannedActivitiesByConfiguration, Open,        None,   "show.tsspc2512"},
};
// clang-format on

const char *KeysOf(int id)
{
    switch (id) {
    case ID_EDIT_CUT: return "Ctrl+X";
    case ID_EDIT_COPY: return "Ctrl+C";
    case ID_EDIT_PASTE: return "Ctrl+V";
    case ID_RELEASE: return "Ctrl+L";
    case ID_INTERRUPT: return "Ctrl+I";
    case ID_REMOVE_INTERRUPT: return "Ctrl+R";
    case ID_UNASSIGN: return "Ctrl+G";
    case ID_MAKE_APPOINTMENT: return "Ctrl+A";
    default: return "";
    }
}

std::string Describe(const CommandAtPlace &c)
{
    static const char *const places[] = {"toolbar", "frame menu", "accelerator", "item's context menu",
                                         "chart row's context menu"};
    static const char *const items[] = {"open", "released", "interrupted", "completed"};
    return std::string(c.command) + " from the " + places[static_cast<int>(c.place)] + " on " +
           items[static_cast<int>(c.item)] + (c.side == Side::Chart ? " bar" : " queue row") + " in view mode " +
           std::to_string(ToStored(c.mode));
}

} // namespace

class FrameCommandsAtPlaces : public FrameInput
{
protected:
    // What identifies an item in the stand-in's call log: the texts its calls quote.
    struct Picked
    {
        std::vector<std::string> keys;
        int bar = -1;
        int row = -1;
    };

    void SetUp() override
    {
        FrameInput::SetUp();
        if (HasFatalFailure())
            return;
        ChoosePlacingRow();
    }

    // An assigned order no case has changed yet.
    std::string FreshOrder()
    {
        const std::string orno = Value("SELECT MIN(orno) FROM tssoc200 WHERE emno <> '' AND emno <> '" + m_engineer +
                                       "' AND osta IN (10, 15) AND orno NOT IN ('" + Joined(m_changed) + "')");
        m_changed.insert(orno);
        return orno;
    }
    static std::string Joined(const std::set<std::string> &values)
    {
        std::string text;
        for (const std::string &value : values)
            text += (text.empty() ? "" : "', '") + value;
        return text;
    }
    // An order's bar on the engineer's row.
    void PlaceOrder(const std::string &orno)
    {
        Execute("UPDATE tssoc200 SET emno = '" + m_engineer + "', pstm = '" + m_start + "', pftm = '" + m_finish +
                "', astm = NULL, aftm = NULL WHERE orno = '" + orno + "'");
    }
    // An activity's bar on the engineer's row: its first assignment line moved there.
    int PlaceActivity(const std::string &orno)
    {
        const std::string acln = Value("SELECT MIN(acln) FROM tssoc206 WHERE orno = '" + orno + "'");
        EXPECT_NE(acln, "") << orno << " has no assignment line";
        const std::string asln = Value("SELECT MIN(asln) FROM tssoc206 WHERE orno = '" + orno + "' AND acln = " + acln);
        Execute("UPDATE tssoc206 SET emno = '" + m_engineer + "', pstm = '" + m_start + "', pftm = '" + m_finish +
                "', astm = NULL, aftm = NULL WHERE orno = '" + orno + "' AND acln = " + acln + " AND asln = " + asln);
        return std::atoi(acln.c_str());
    }

    void MakeOrder(const std::string &orno, ItemState item, Side side)
    {
        const int status = item == ItemState::Completed ? 20 : item == ItemState::Open ? (side == Side::Chart ? 10 : 5) : 15;
        Execute("UPDATE tssoc200 SET osta = " + std::to_string(status) + ", ityn = " +
                (item == ItemState::Interrupted ? "1" : "0") + ", appo = 0 WHERE orno = '" + orno + "'");
    }
    void MakeActivity(const std::string &orno, int acln)
    {
        const std::string key = " WHERE orno = '" + orno + "' AND acln = " + std::to_string(acln);
        Execute("UPDATE tssoc210 SET asta = 10, appo = 0" + key);
        Execute("UPDATE tssoc206 SET dltm = NULL, actm = NULL, rjtm = NULL, jctm = NULL" + key);
    }
    int RowLine(int row) { return std::atoi(Trimmed(Queue().GetListCtrl().GetItemText(row, 3)).c_str()); }

    // Makes the chart's and the queue's items what the case needs, loads the view mode
    // again and finds them on the screen.
    void Prepare(const CommandAtPlace &c)
    {
        m_chartOrder.clear();
        m_rowOrder.clear();
        SwitchTo(c.mode);
        const bool queueShown = c.mode == ViewMode::OrdersByEngineer || c.mode == ViewMode::ActivitiesByEngineer;
        if (queueShown) {
            const int row = QueueRow([&](int r) { return !RowOrder(r).empty() && !m_changed.count(RowOrder(r)); });
            ASSERT_GE(row, 0) << "no queue row";
            m_rowOrder = RowOrder(row);
            m_rowLine = RowLine(row);
        }
        if (c.mode == ViewMode::OrdersByEngineer) {
            ClearEngineerRow();
            m_chartOrder = FreshOrder();
            PlaceOrder(m_chartOrder);
            MakeOrder(m_chartOrder, c.side == Side::Chart ? c.item : ItemState::Open, Side::Chart);
            MakeOrder(m_rowOrder, c.side == Side::Queue ? c.item : ItemState::Open, Side::Queue);
        } else if (c.mode == ViewMode::ActivitiesByEngineer) {
            ClearEngineerRow();
            m_chartOrder = FreshOrder();
            m_chartLine = PlaceActivity(m_chartOrder);
            MakeActivity(m_chartOrder, m_chartLine);
            MakeActivity(m_rowOrder, m_rowLine);
        } else {
            // The planned-activity views: any planned activity on the screen.
            const int bar = FindBar([&](int b) { return Input().BarPoint(b).has_value(); });
            ASSERT_GE(bar, 0) << "no bar on the screen";
            m_chartOrder = BarOrder(bar);
        }
        SwitchTo(c.mode);
        QGuiApplication::clipboard()->clear();
    }
    int ChartBar()
    {
        return FindBar([&](int bar) { return BarOrder(bar) == m_chartOrder && Input().BarPoint(bar); });
    }
    int QueueItemRow()
    {
        return FindRow([&](int row) { return RowOrder(row) == m_rowOrder; });
    }

    Picked PickItem(const CommandAtPlace &c)
    {
        Picked picked;
        picked.bar = ChartBar();
        EXPECT_GE(picked.bar, 0) << "the bar of " << m_chartOrder << " is not on the screen";
        if (!m_rowOrder.empty()) {
            picked.row = QueueItemRow();
            EXPECT_GE(picked.row, 0) << "the queue row of " << m_rowOrder << " is not there";
        }
        if (picked.bar < 0 || (!m_rowOrder.empty() && picked.row < 0))
            return picked;

        if (c.before == Before::CutBar) {
            Input().ClickBar(picked.bar);
            Input().Keys(QKeySequence("Ctrl+X"));
            picked.keys = {"\"" + m_chartOrder};
        } else if (c.before == Before::CutRow) {
            Input().ClickRow(picked.row);
            Input().Keys(QKeySequence("Ctrl+X"));
            picked.keys = {"\"" + m_rowOrder};
        }
        // The other view is pressed first: the command must follow the last press.
        const bool onChart = c.side == Side::Chart;
        if (onChart && picked.row >= 0)
            Input().ClickRow(picked.row);
        if (!onChart)
            Input().ClickBar(picked.bar);
        if (c.place != Place::ItemMenu && c.place != Place::RowMenu) {
            if (onChart)
                Input().ClickBar(picked.bar);
            else
                Input().ClickRow(picked.row);
        }
        if (!picked.keys.empty())
            return picked;
        if (ShowsPlannedActivities(c.mode)) {
            CSpcPlan plan;
            Gantt().GetPlannedFromBar(picked.bar, plan);
            picked.keys = {"\"" + Trimmed(plan.ccfg) + "\"", "\"" + Trimmed(plan.crac) + "\""};
        } else {
            picked.keys = {"\"" + (onChart ? m_chartOrder : m_rowOrder)};
        }
        return picked;
    }

    FrameInputDriver::Pick Issue(const CommandAtPlace &c, const Picked &picked)
    {
        switch (c.place) {
        case Place::ToolBar: return Input().ToolBar(c.id);
        case Place::FrameMenu: return Input().FrameMenu(c.id);
        case Place::Keys: Input().Keys(QKeySequence(KeysOf(c.id))); return FrameInputDriver::Pick::Chosen;
        case Place::ItemMenu:
            return c.side == Side::Chart ? Input().ContextMenuOnBar(picked.bar, c.id)
                                         : Input().ContextMenuOnRow(picked.row, c.id);
        case Place::RowMenu: return Input().ContextMenuOnChartRow(Gantt().GetBlockRow(picked.bar), c.id);
        }
        return FrameInputDriver::Pick::Missing;
    }

    // A call of function that quotes every key.
    bool AskedAbout(const std::string &function, const std::vector<std::string> &keys)
    {
        for (const std::string &call : CallsOf(function)) {
            bool all = true;
            for (const std::string &key : keys)
                all = all && call.find(key) != std::string::npos;
            if (all)
                return true;
        }
        return false;
    }

    // Orders that a command changed in the ERP are not picked again: where they stand now
    // is the ERP's business, not the case's.
    void ForgetChanged(const std::string &log)
    {
        for (const std::string &orno : {m_chartOrder, m_rowOrder}) {
            if (!orno.empty() && log.find("\"" + orno) != std::string::npos)
                m_changed.insert(orno);
        }
    }

    std::set<std::string> m_changed;
    std::string m_chartOrder, m_rowOrder;
    int m_chartLine = 0, m_rowLine = 0;
};

TEST_P(FrameCommandsAtPlaces, EachCommandReachesThePickedItemOrIsGrey)
{
    for (const CommandAtPlace &c : kCommandsAtPlaces) {
        SCOPED_TRACE(Describe(c));
        Prepare(c);
        if (HasFatalFailure())
            return;
        const Picked picked = PickItem(c);
        if (picked.keys.empty())
            continue;
        const bool cutBefore = c.before != Before::Nothing;
        if (!cutBefore)
            QGuiApplication::clipboard()->clear();
        ClearScreenLog();
        const FrameInputDriver::Pick pick = Issue(c, picked);
        const std::string log = CallLog();
        if (c.outcome == kGrey) {
            if (c.place != Place::Keys) {
                EXPECT_EQ(pick, FrameInputDriver::Pick::Grey);
            }
            EXPECT_EQ(log, "");
            EXPECT_FALSE(Clipboard()) << "a grey command put a record on the clipboard";
        } else if (c.outcome == kClipboard) {
            EXPECT_EQ(pick, FrameInputDriver::Pick::Chosen);
            const std::optional<CClipboardRecord> record = Clipboard();
            EXPECT_TRUE(record) << "nothing on the clipboard";
            if (record) {
                EXPECT_EQ("\"" + Trimmed(record->m_orno), picked.keys.front());
                EXPECT_EQ(record->m_source, c.side == Side::Queue ? 1 : 0);
            }
        } else {
            EXPECT_EQ(pick, FrameInputDriver::Pick::Chosen);
            EXPECT_TRUE(AskedAbout(c.outcome, picked.keys))
                << "expected " << c.outcome << " of " << picked.keys.front() << ", the stand-in was asked:\n"
                << log;
        }
        EXPECT_EQ(m_frame->m_busy.Get(), 0);
        if (c.outcome != kGrey && c.outcome != kClipboard && std::string(c.outcome).rfind("show.", 0) != 0)
            ForgetChanged(log);
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, FrameCommandsAtPlaces, ::testing::ValuesIn(TestEngines()), TestEngineName());
