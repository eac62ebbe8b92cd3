// The item commands, cut, copy and paste, the details sessions and Activities by Order, each
// sent the way the walk's seed picks: an accelerator, the frame's menu, the toolbar or the
// context menu of the bar, the chart row or the queue row.

#include "WalkActions.h"
#include "WalkBoard.h"

#include "chart/CGanttChart.h"
#include "model/ViewMode.h"
#include "platform/afx/COleDateTimeSpan.h"
#include "platform/gantt/GanttControl.h"
#include "platform/ui/CListCtrl.h"
#include "res/Resource.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace WalkActions {

namespace {

using Pick = FrameInputDriver::Pick;

struct Command
{
    int id;
    const char *name;
    const char *keys;
};

const std::vector<Command> kItemCommands = {
    {ID_EDIT_CUT, "Cut", "Ctrl+X"},
    {ID_EDIT_COPY, "Copy", "Ctrl+C"},
    {ID_INTERRUPT, "Interrupt", "Ctrl+I"},
    {ID_REMOVE_INTERRUPT, "Remove Interruption", "Ctrl+R"},
    {ID_MAKE_APPOINTMENT, "Appointment", "Ctrl+A"},
    {ID_REMOVE_APPOINTMENT, "Remove Appointment", "Ctrl+E"},
    {ID_RELEASE, "Release", "Ctrl+L"},
    {ID_TRANSFER, "Transfer", "Ctrl+T"},
    {ID_UNASSIGN, "Unassign", "Ctrl+G"},
};

const char *PickName(Pick pick)
{
    switch (pick) {
    case Pick::Chosen: return "chosen";
    case Pick::Grey: return "grey";
    case Pick::Enabled: return "enabled";
    case Pick::Missing: return "not offered";
    }
    return "?";
}

bool Enabled(WalkBoard &board, int id)
{
    board.Frame().UpdateCommandUI();
    const QAction *action = board.Frame().FindCommandAction(id);
    return action && action->isEnabled();
}

// What the planner works on: a bar on the screen or a queue row, selected with a click.
struct Target
{
    int bar = -1;
    int row = -1;
};

std::optional<Target> SelectTarget(WalkBoard &board, int queuePercent = 35)
{
    const int rows = board.QueueRowCount();
    Target target;
    if (rows > 0 && board.Random().Chance(queuePercent)) {
        target.row = board.Random().Below(std::min(rows, 40));
        board.Note("click " + board.QueueRowText(target.row));
        board.Driver().ClickRow(target.row);
        return target;
    }
    const std::vector<int> bars = board.BarsOnScreen();
    if (bars.empty())
        return std::nullopt;
    target.bar = board.Random().Pick(bars);
    board.Note("click " + board.BarText(target.bar));
    board.Driver().ClickBar(target.bar);
    return target;
}

// Sends command id the way the seed picks; a context menu opens on the target.
void Send(WalkBoard &board, const Target &target, int id, const char *name, const char *keys)
{
    const int way = board.Random().Below(4);
    Pick pick = Pick::Missing;
    if (way == 0 && keys) {
        board.Note(std::string(name) + " by " + keys);
        board.Driver().Keys(QKeySequence(keys));
        return;
    }
    if (way == 1) {
        pick = board.Driver().ToolBar(id);
        if (pick != Pick::Missing) {
            board.Note(std::string(name) + " from the toolbar: " + PickName(pick));
            return;
        }
    }
    if (way == 2) {
        pick = target.bar >= 0 ? board.Driver().ContextMenuOnBar(target.bar, id)
                               : board.Driver().ContextMenuOnRow(target.row, id);
        if (pick != Pick::Missing) {
            board.Note(std::string(name) + " from the context menu: " + PickName(pick));
            return;
        }
    }
    pick = board.Driver().FrameMenu(id);
    board.Note(std::string(name) + " from the frame's menu: " + PickName(pick));
}

struct PlanKey
{
    std::string ccfg, crac, aseq;
};

// The planned activities a Transfer turns into orders: released and linked to none.
std::vector<PlanKey> TransferablePlans(WalkBoard &board)
{
    std::vector<PlanKey> plans;
    CAdoRecordsetPtr rows = board.Database().Connect()->Execute(
        "SELECT ccfg, crac, aseq FROM tsspc200 WHERE stat = 10 AND (orno IS NULL OR TRIM(orno) = '')");
    for (; !rows->IsEOF(); rows->MoveNext())
        plans.push_back({Trimmed(rows->GetText(0)), Trimmed(rows->GetText(1)), Trimmed(rows->GetText(2))});
    return plans;
}

// What the Transfer changed stays as it was on the board until the next full load.
void NoteTransferred(WalkBoard &board, const std::vector<PlanKey> &plans)
{
    for (const PlanKey &plan : plans) {
        const std::string order = Trimmed(CString(
            board.Read("SELECT orno FROM tsspc200 WHERE ccfg = '" + plan.ccfg + "' AND crac = '" + plan.crac
                       + "' AND aseq = " + plan.aseq)
                .c_str()));
        if (order.empty())
            continue;
        board.TransferredItems().insert(BoardPicture::PlanKey(plan.ccfg, plan.crac, std::atoi(plan.aseq.c_str())));
        board.TransferredItems().insert(order);
    }
}

bool ItemCommand(WalkBoard &board)
{
    const std::optional<Target> target = SelectTarget(board);
    if (!target)
        return false;
    std::vector<Command> enabled;
    for (const Command &command : kItemCommands) {
        if (Enabled(board, command.id))
            enabled.push_back(command);
    }
    if (enabled.empty()) {
        board.Note("no item command enabled");
        return true;
    }
    const Command command = board.Random().Pick(enabled);
    const std::vector<PlanKey> open = command.id == ID_TRANSFER ? TransferablePlans(board) : std::vector<PlanKey>();
    Send(board, *target, command.id, command.name, command.keys);
    if (command.id == ID_TRANSFER)
        NoteTransferred(board, open);
    return true;
}

// A point on a row of the chart where no bar lies, for a paste at that time.
std::optional<QPoint> EmptyPointOnRow(WalkBoard &board, int row)
{
    auto *control = dynamic_cast<GanttControl *>(board.Driver().Chart());
    for (int attempt = 0; attempt < 8; ++attempt) {
        const std::optional<QPoint> point = board.PointOnRow(row, (board.Random().Below(90) + 5) / 100.0);
        if (point && control->barAtPoint(*point) < 0)
            return point;
    }
    return std::nullopt;
}

bool Paste(WalkBoard &board)
{
    if (!board.Frame().GetClipboardFile())
        return false;
    const int way = board.Random().Below(10);
    const int rows = board.QueueRowCount();
    if (way < 2 && rows > 0) {
        // Into the queue: a row clicked, then the queue's own ways.
        const int row = board.Random().Below(std::min(rows, 40));
        board.Note("click " + board.QueueRowText(row));
        board.Driver().ClickRow(row);
        if (way == 0) {
            board.Note("Paste by Ctrl+V");
            board.Driver().Keys(QKeySequence("Ctrl+V"));
        } else {
            board.Note(std::string("Paste from the queue row's menu: ")
                       + PickName(board.Driver().ContextMenuOnRow(row, ID_EDIT_PASTE)));
        }
        return true;
    }
    const std::vector<int> chartRows = board.RowsOnScreen();
    if (chartRows.empty())
        return false;
    const int row = board.Random().Pick(chartRows);
    if (way == 2) {
        // The row's header menu.
        board.Note("Paste from the menu of " + board.RowKey(row) + ": "
                   + PickName(board.Driver().ContextMenuOnChartRow(row, ID_EDIT_PASTE)));
        return true;
    }
    if (way == 3) {
        // A bar's menu, pasting where the right button went down.
        const std::vector<int> bars = board.BarsOnScreen();
        if (bars.empty())
            return false;
        const int bar = board.Random().Pick(bars);
        board.Note("Paste from the menu of " + board.BarText(bar) + ": "
                   + PickName(board.Driver().ContextMenuOnBar(bar, ID_EDIT_PASTE)));
        return true;
    }
    const std::optional<QPoint> point = EmptyPointOnRow(board, row);
    if (!point)
        return false;
    if (way == 4) {
        board.Note("Paste from the menu at " + board.RowKey(row) + " x " + std::to_string(point->x()) + ": "
                   + PickName(board.Driver().ContextMenuOnChart(*point, ID_EDIT_PASTE)));
        return true;
    }
    board.Note("click " + board.RowKey(row) + " at x " + std::to_string(point->x()));
    QTest::mouseClick(board.Driver().Chart(), Qt::LeftButton, {}, *point);
    QCoreApplication::processEvents();
    if (way < 7) {
        board.Note("Paste by Ctrl+V");
        board.Driver().Keys(QKeySequence("Ctrl+V"));
    } else if (way < 9) {
        board.Note(std::string("Paste from the toolbar: ") + PickName(board.Driver().ToolBar(ID_EDIT_PASTE)));
    } else {
        board.Note(std::string("Paste from the Edit menu: ") + PickName(board.Driver().FrameMenu(ID_EDIT_PASTE)));
    }
    return true;
}

std::string DateText(const COleDateTime &date)
{
    return date.Format("%Y-%m-%d %H:%M:%S").Str();
}

// The planner's change in a details screen: new times, another engineer, an appointment,
// a release with an interruption, or nothing.
std::string OrderEdit(WalkBoard &board, const CServiceOrder &order)
{
    WalkRandom &random = board.Random();
    const COleDateTime base = order.pstm.IsValid() && order.pstm.GetOleDate() > 1 ? order.pstm
                                                                                  : COleDateTime::GetCurrentTime();
    switch (random.Below(6)) {
    case 0: {
        const COleDateTime start = base + COleDateTimeSpan(0, random.Below(96) - 36, 0, 0);
        return "pstm=" + DateText(start) + ";pftm=" + DateText(start + COleDateTimeSpan(0, 1 + random.Below(6), 0, 0));
    }
    case 1: {
        const std::vector<int> rows = board.RowsOnScreen();
        if (rows.empty() || !HasEngineerRows(board.Frame().m_viewMode))
            return "appo=1";
        return "emno=" + Trimmed(board.Chart().GetRowUser1(random.Pick(rows)));
    }
    case 2: return "appo=" + std::string(order.appo ? "0" : "1");
    case 3: return "osta=15;ityn=1";
    case 4: return "ityn=0";
    default: return "";
    }
}

std::string ActivityEdit(WalkBoard &board, const CServiceActivity &activity)
{
    WalkRandom &random = board.Random();
    const COleDateTime base = activity.activityPstm.IsValid() && activity.activityPstm.GetOleDate() > 1
                                  ? activity.activityPstm
                                  : COleDateTime::GetCurrentTime();
    const COleDateTime start = base + COleDateTimeSpan(0, random.Below(72) - 24, 0, 0);
    const COleDateTime finish = start + COleDateTimeSpan(0, 1 + random.Below(4), 0, 0);
    switch (random.Below(4)) {
    case 0: return "pstm=" + DateText(start) + ";pftm=" + DateText(finish);
    case 1:
        return "pstm=" + DateText(start) + ";pftm=" + DateText(finish) + ";tssoc206.pstm=" + DateText(start)
             + ";tssoc206.pftm=" + DateText(finish);
    case 2: return "appo=" + std::string(activity.appo ? "0" : "1");
    default: return "";
    }
}

std::string PlanEdit(WalkBoard &board, const CSpcPlan &plan)
{
    WalkRandom &random = board.Random();
    const COleDateTime base = plan.psct.IsValid() ? plan.psct : COleDateTime::GetCurrentTime();
    const COleDateTime start = base + COleDateTimeSpan(0, random.Below(72) - 24, 0, 0);
    if (random.Chance(20))
        return "";
    return "psct=" + DateText(start) + ";pfct=" + DateText(start + COleDateTimeSpan(0, 1 + random.Below(8), 0, 0));
}

bool Details(WalkBoard &board)
{
    const ViewMode mode = board.Frame().m_viewMode;
    const std::optional<Target> target = SelectTarget(board, 30);
    if (!target)
        return false;
    const char *screen = ShowsPlannedActivities(mode) ? "show.planned.activity.details"
                       : ShowsActivities(mode)        ? "show.activity.details"
                                                      : "show.order.details";
    std::string edit;
    if (target->bar >= 0 && ShowsPlannedActivities(mode)) {
        CSpcPlan plan;
        board.Chart().GetPlannedFromBar(target->bar, plan);
        board.Doc().m_plannedActivities.FindPlan(plan);
        edit = PlanEdit(board, plan);
    } else if (ShowsActivities(mode)) {
        CServiceActivity activity;
        if (target->bar >= 0) {
            board.Chart().GetActivityFromBar(target->bar, activity);
        } else {
            activity.orno = board.QueueView().GetListCtrl().GetItemText(target->row, 2);
            activity.acln = std::atoi(board.QueueView().GetListCtrl().GetItemText(target->row, 3).Str().c_str());
            board.Doc().m_queueActivities.FindActivity(activity);
        }
        edit = ActivityEdit(board, activity);
    } else {
        CServiceOrder order;
        if (target->bar >= 0) {
            board.Chart().GetOrderFromBar(target->bar, order);
        } else {
            order.orno = board.QueueView().GetListCtrl().GetItemText(target->row, 2);
            board.Doc().m_queueOrders.FindOrder(order);
        }
        edit = OrderEdit(board, order);
    }
    if (!edit.empty()) {
        board.Note(std::string("the screen will change ") + edit);
        board.ScriptErp(screen, "edit", edit);
    }
    const int way = board.Random().Below(3);
    // From the chart in the order views only the double click places a changed order anew.
    if (way != 0 && target->bar >= 0 && ShowsOrders(mode))
        board.OrdersKeptInPlace().insert(Trimmed(board.Chart().GetBlockUser1(target->bar)));
    if (way == 0) {
        board.Note("double click");
        if (target->bar >= 0)
            board.Driver().DoubleClickBar(target->bar);
        else
            board.Driver().DoubleClickRow(target->row);
        return true;
    }
    const int id = ShowsPlannedActivities(mode) ? ID_PLANNED_ACTIVITY_DETAILS
                 : target->bar >= 0 && way == 1  ? ID_ROW_DETAILS
                 : ShowsActivities(mode)         ? ID_START_ACTIVITY_DETAILS
                                                 : ID_START_ORDER_DETAILS;
    if (way == 1) {
        const Pick pick = target->bar >= 0 ? board.Driver().ContextMenuOnBar(target->bar, id)
                                           : board.Driver().ContextMenuOnRow(target->row, id);
        board.Note(std::string("Details from the context menu: ") + PickName(pick));
    } else {
        board.Note(std::string("Details from the Start menu: ") + PickName(board.Driver().FrameMenu(id)));
    }
    return true;
}

bool ActivitiesByOrder(WalkBoard &board)
{
    const ViewMode mode = board.Frame().m_viewMode;
    if (mode != ViewMode::OrdersByEngineer && mode != ViewMode::ActivitiesByEngineer)
        return false;
    const std::optional<Target> target = SelectTarget(board);
    if (!target)
        return false;
    const int way = board.Random().Below(3);
    if (way == 0) {
        board.Note("Activities by Order by Ctrl+O");
        board.Driver().Keys(QKeySequence("Ctrl+O"));
    } else if (way == 1) {
        board.Note(std::string("Activities by Order from the View menu: ")
                   + PickName(board.Driver().FrameMenu(ID_VIEW_ACTIVITIES_BY_ORDER)));
    } else {
        const Pick pick = target->bar >= 0 ? board.Driver().ContextMenuOnBar(target->bar, ID_ACTIVITIES_BY_ORDER)
                                           : board.Driver().ContextMenuOnRow(target->row, ID_ACTIVITIES_BY_ORDER);
        board.Note(std::string("Activities by Order from the context menu: ") + PickName(pick));
    }
    if (board.Frame().m_viewMode == ViewMode::ActivitiesByOrder) {
        board.FullLoadDone();
    }
    return true;
}

} // namespace

std::vector<WalkAction> Commands()
{
    return {
        {"item command", 20, Faults::Any, ItemCommand},
        {"paste", 14, Faults::Any, Paste},
        {"details", 6, Faults::Any, Details},
        {"activities by order", 2, Faults::None, ActivitiesByOrder},
    };
}

} // namespace WalkActions
