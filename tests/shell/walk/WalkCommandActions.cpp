// The item commands, cut, copy and paste, the details sessions and Activities by Order, each
// sent the way the walk's seed picks: an accelerator, the frame's menu, the toolbar or the
// context menu of the bar, the chart row or the queue row.

#include "WalkActions.h"
#include "WalkBoard.h"
#include "WalkCaptions.h"
#include "WalkInput.h"
#include "WalkItems.h"

#include "board/CClipboardRecord.h"
#include "chart/CGanttChart.h"
#include "model/ViewMode.h"
#include "platform/afx/COleDateTimeSpan.h"
#include "platform/gantt/GanttControl.h"
#include "platform/ui/CListCtrl.h"
#include "res/Resource.h"

#include "platform/ui/CWnd.h"

#include <QAbstractButton>
#include <QAction>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QCoreApplication>
#include <QKeySequence>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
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

struct PlanKey
{
    std::string ccfg, crac, aseq;
};

// What the planner works on: a bar on the screen or a queue row, selected with a click.
struct Target
{
    int bar = -1;
    int row = -1;
    WalkItem item;
};

void Click(WalkBoard &board, const Target &target)
{
    if (target.row >= 0) {
        board.Note("click " + board.QueueRowText(target.row));
        board.Driver().ClickRow(target.row);
    } else {
        board.Note("click " + board.BarText(target.bar));
        board.Driver().ClickBar(target.bar);
    }
    board.AimsAt(target.item.orno);
}

// A target the tour's steering asks for: a queue row or a bar whose item passes its test
// (the rows scrolled to find a bar when the screen shows none), in the place it names.
std::optional<Target> SteeredTarget(WalkBoard &board)
{
    const auto &wanted = board.Steer().item;
    const int place = board.Steer().target;
    std::vector<Target> targets;
    if (place != 0) {
        // The rows it aims at, where there are any; else any that passes.
        std::vector<Target> aimed;
        for (const int row : board.QueueRows()) {
            const WalkItem item = ItemOfQueueRow(board, row);
            if (wanted && !wanted(StateOf(board, item)))
                continue;
            targets.push_back({-1, row, item});
            if (board.Steer().aim && board.SteeredTo(item))
                aimed.push_back(targets.back());
        }
        if (!aimed.empty())
            targets = aimed;
    }
    if (place != 1) {
        const auto test = [&](int bar) { return !wanted || wanted(StateOf(board, ItemOfBar(board, bar))); };
        // The bars it aims at first, looked for over the rows; else any that passes.
        std::vector<int> bars;
        if (board.Steer().aim && targets.empty())
            bars = WalkInput::FindBars(board, [&](int bar) { return board.SteeredTo(ItemOfBar(board, bar)); });
        if (bars.empty())
            bars = targets.empty() ? WalkInput::FindBars(board, test) : board.BarsOnScreen(test);
        for (int bar : bars)
            targets.push_back({bar, -1, ItemOfBar(board, bar)});
    }
    if (targets.empty())
        return std::nullopt;
    const Target target = board.Random().Pick(targets);
    Click(board, target);
    return target;
}

std::optional<Target> SelectTarget(WalkBoard &board, int queuePercent = 35)
{
    if (board.Steer().item || board.Steer().target >= 0)
        return SteeredTarget(board);
    const std::vector<int> rows = board.QueueRows();
    Target target;
    if (!rows.empty() && board.Random().Chance(queuePercent)) {
        target.row = board.Random().Pick(rows);
        target.item = ItemOfQueueRow(board, target.row);
    } else {
        const std::vector<int> bars = board.BarsOnScreen();
        if (bars.empty())
            return std::nullopt;
        target.bar = board.Random().Pick(bars);
        target.item = ItemOfBar(board, target.bar);
    }
    Click(board, target);
    return target;
}

// Sends command id the way the seed picks; a context menu opens on the target. A command
// shown grey (or by keys, disabled) is not offered.
void Send(WalkBoard &board, const Target &target, int id, const char *name, const char *keys)
{
    const int way = board.Random().Below(4);
    Pick pick = Pick::Missing;
    if (way == 0 && keys) {
        board.Note(std::string(name) + " by " + keys);
        if (!board.Enabled(id)) {
            board.NotOffered(std::string(name) + " disabled");
            return;
        }
        board.Driver().Keys(QKeySequence(keys));
        return;
    }
    if (way == 1) {
        pick = board.Driver().ToolBar(id);
        if (pick != Pick::Missing) {
            board.Picked(std::string(name) + " from the toolbar", pick, name);
            return;
        }
    }
    if (way == 2) {
        pick = target.bar >= 0 ? board.Driver().ContextMenuOnBar(target.bar, id)
                               : board.Driver().ContextMenuOnRow(target.row, id);
        if (pick != Pick::Missing) {
            board.Picked(std::string(name) + " from the context menu", pick, name);
            return;
        }
    }
    pick = board.Driver().FrameMenu(id);
    board.Picked(std::string(name) + " from the frame's menu", pick, name);
}

// The item the clipboard holds now names the item.
bool OnClipboard(WalkBoard &board, const WalkItem &item, bool cut)
{
    const auto bytes = board.Frame().GetClipboardFile();
    const std::optional<CClipboardRecord> record = bytes ? CClipboardRecord::Load(*bytes) : std::nullopt;
    if (!record || record->m_cut != (cut ? 1 : 0))
        return false;
    if (item.kind == WalkItem::Kind::Plan)
        return Trimmed(record->m_ccfg) == item.ccfg && Trimmed(record->m_crac) == item.crac && record->m_aseq == item.aseq;
    return Trimmed(record->m_orno) == item.orno && (item.kind != WalkItem::Kind::Activity || record->m_acln == item.acln);
}

// What the command asks of the target: the check that it was carried out.
std::function<bool()> CommandDone(WalkBoard &board, int id, const Target &target, const ItemState &before,
                                  const std::vector<PlanKey> &open)
{
    const WalkItem item = target.item;
    const std::string engineer = target.bar >= 0 ? board.RowEngineer(board.Chart().GetBlockRow(target.bar)) : "";
    const auto after = [&board, item] { return StateOf(board, item); };
    board.Action().movesNoTime = id == ID_INTERRUPT || id == ID_REMOVE_INTERRUPT || id == ID_MAKE_APPOINTMENT
                              || id == ID_REMOVE_APPOINTMENT || id == ID_RELEASE;
    switch (id) {
    case ID_EDIT_CUT:
    case ID_EDIT_COPY:
        return [&board, item, cut = id == ID_EDIT_CUT] { return OnClipboard(board, item, cut); };
    case ID_INTERRUPT:
    case ID_REMOVE_INTERRUPT:
        board.GoesThroughErp({"interruptorder"});
        return [after, before, interrupt = id == ID_INTERRUPT] {
            return before.interrupted != interrupt && after().interrupted == interrupt;
        };
    // An appointment is the item's own: the order's in the orders views, the activity's in
    // the activity views (the order's appointment is another item's).
    case ID_MAKE_APPOINTMENT:
    case ID_REMOVE_APPOINTMENT:
        board.GoesThroughErp({"setappointment"});
        return [after, before, make = id == ID_MAKE_APPOINTMENT] {
            return before.appointment != make && after().appointment == make;
        };
    case ID_RELEASE:
        board.GoesThroughErp({item.kind == WalkItem::Kind::Activity ? "releaseactivity" : "releaseorder"});
        return [after] { return after().status == 15; };
    case ID_TRANSFER:
        return [&board, open] {
            for (const PlanKey &plan : open) {
                if (board.Read("SELECT orno FROM tsspc200 WHERE ccfg = '" + plan.ccfg + "' AND crac = '" + plan.crac
                               + "' AND aseq = " + plan.aseq)
                        .empty())
                    return false;
            }
            return true;
        };
    case ID_UNASSIGN:
        return [after, item, engineer] {
            const ItemState state = after();
            if (item.kind == WalkItem::Kind::Order)
                return state.engineer.empty();
            return !state.LineOf(engineer);
        };
    default:
        return {};
    }
}

// The planned activities a Transfer turns into orders: released and linked to none.
std::vector<PlanKey> TransferablePlans(WalkBoard &board)
{
    std::vector<PlanKey> plans;
    CAdoRecordsetPtr rows = board.Database().Query(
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
    // The tour asks for one command: targets are clicked until one offers it.
    const int wanted = board.Steer().command;
    std::optional<Target> target = SelectTarget(board);
    for (int attempt = 0; wanted != 0 && target && !board.Enabled(wanted) && attempt < 12; ++attempt)
        target = SelectTarget(board);
    if (!target)
        return false;
    std::vector<Command> enabled;
    for (const Command &command : kItemCommands) {
        if (board.Enabled(command.id) && (wanted == 0 || command.id == wanted))
            enabled.push_back(command);
    }
    if (enabled.empty()) {
        board.Note("no item command enabled");
        board.Kind("item command");
        board.NotOffered("no item command enabled");
        return true;
    }
    const Command command = board.Random().Pick(enabled);
    const std::vector<PlanKey> open = command.id == ID_TRANSFER ? TransferablePlans(board) : std::vector<PlanKey>();
    board.Kind(std::string("item command: ") + command.name);
    const ItemState before = StateOf(board, target->item);
    board.Watch(target->item);
    // The enable rules offer Unassign in orders by configuration, where it acts on nothing.
    if (command.id == ID_UNASSIGN && board.Frame().m_viewMode == ViewMode::OrdersByConfiguration)
        board.BoardRule("", "Unassign acts in the engineer views only");
    board.Asks(command.id == ID_TRANSFER ? (open.empty() ? "nothing open" : "planned activity") : target->item.KindName(),
               CommandDone(board, command.id, *target, before, open));
    if (command.id == ID_TRANSFER && open.empty())
        board.NothingToDo();
    // A planner who cuts a bar mostly pastes it next: into the queue or onto a row.
    if (command.id == ID_EDIT_CUT && target->bar >= 0 && board.Steer().command == 0)
        board.WhenDone([&board] {
            if (board.Random().Chance(50))
                board.FollowWith(Paste);
        });
    Send(board, *target, command.id, command.name, command.keys);
    if (command.id == ID_TRANSFER)
        NoteTransferred(board, open);
    return true;
}

std::string DateText(const COleDateTime &date)
{
    return date.Format("%Y-%m-%d %H:%M:%S").Str();
}

// A number of hours in the ERP's duration unit, as its tables keep durations.
std::string DurationText(WalkBoard &board, int hours)
{
    char duration[32];
    std::snprintf(duration, sizeof duration, "%.6f", hours * 3600.0 / board.DurationUnitSeconds());
    return duration;
}

// The planner's change in a details screen: new times, another engineer, an appointment,
// a release with an interruption, or nothing. The ERP's screen keeps an item's duration with
// its times: a later move gives the item its duration from the new start.
std::string OrderEdit(WalkBoard &board, const CServiceOrder &order)
{
    WalkRandom &random = board.Random();
    const COleDateTime base = order.pstm.IsValid() && order.pstm.GetOleDate() > 1 ? order.pstm
                                                                                  : COleDateTime::GetCurrentTime();
    switch (random.Below(6)) {
    case 0: {
        const COleDateTime start = base + COleDateTimeSpan(0, random.Below(96) - 36, 0, 0);
        const int hours = 1 + random.Below(6);
        return "pstm=" + DateText(start) + ";pftm=" + DateText(start + COleDateTimeSpan(0, hours, 0, 0)) + ";ordu="
             + DurationText(board, hours);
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
    const int hours = 1 + random.Below(4);
    const COleDateTime finish = start + COleDateTimeSpan(0, hours, 0, 0);
    const std::string times = "pstm=" + DateText(start) + ";pftm=" + DateText(finish) + ";acdu=" + DurationText(board, hours);
    switch (random.Below(4)) {
    case 0: return times;
    case 1: return times + ";tssoc206.pstm=" + DateText(start) + ";tssoc206.pftm=" + DateText(finish);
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
    const int hours = 1 + random.Below(8);
    return "psct=" + DateText(start) + ";pfct=" + DateText(start + COleDateTimeSpan(0, hours, 0, 0)) + ";adur="
        + DurationText(board, hours);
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
    if (!board.Steer().edit.empty())
        edit = board.Steer().edit;
    if (!edit.empty()) {
        board.Note(std::string("the screen will change ") + edit);
        board.ScriptErp(screen, "edit", edit);
    }
    // The details screen of the item opened (what the planner changed there the ledger and
    // the fresh load hold the board to).
    const std::string key = target->item.kind == WalkItem::Kind::Plan ? target->item.ccfg : target->item.orno;
    board.Asks(target->item.KindName(), [&board, screen, key] { return board.ErpCalled(screen, key); });
    // The frame's Start menu has no details of a planned activity: those are on its bar's menu
    // alone, so in the planned views the walk takes the double click or that menu.
    WalkRandom &random = board.Random();
    const int way = random.Below(ShowsPlannedActivities(mode) ? 2 : 3);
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
    // A bar's menu and a queue row's menu start with the item's own Details; the queue row's
    // menu also offers the Start menu's Open Order (Activity) Details.
    const bool ownDetails = way == 1 && (target->bar >= 0 || random.Chance(50));
    const int id = ShowsPlannedActivities(mode) ? ID_PLANNED_ACTIVITY_DETAILS
                 : ownDetails                   ? ID_ROW_DETAILS
                 : ShowsActivities(mode)        ? ID_START_ACTIVITY_DETAILS
                                                : ID_START_ORDER_DETAILS;
    if (ownDetails && target->row >= 0)
        board.Kind("details from the queue row's own menu item");
    if (way == 1) {
        const Pick pick = target->bar >= 0 ? board.Driver().ContextMenuOnBar(target->bar, id)
                                           : board.Driver().ContextMenuOnRow(target->row, id);
        board.Picked("Details from the context menu", pick, "Details");
    } else {
        const Pick pick = board.Driver().FrameMenu(id);
        board.Picked("Details from the Start menu", pick, "Details");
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
    board.Asks(target->item.KindName(), [&board, order = target->item.orno] {
        return board.Frame().m_viewMode == ViewMode::ActivitiesByOrder
            && Trimmed(board.Frame().m_activitiesByOrderOrder.orno) == order;
    });
    if (way == 0) {
        board.Note("Activities by Order by Ctrl+O");
        if (board.Enabled(ID_VIEW_ACTIVITIES_BY_ORDER))
            board.Driver().Keys(QKeySequence("Ctrl+O"));
        else
            board.NotOffered("Activities by Order disabled");
    } else if (way == 1) {
        const Pick pick = board.Driver().FrameMenu(ID_VIEW_ACTIVITIES_BY_ORDER);
        board.Picked("Activities by Order from the View menu", pick, "Activities by Order");
    } else {
        const Pick pick = target->bar >= 0 ? board.Driver().ContextMenuOnBar(target->bar, ID_ACTIVITIES_BY_ORDER)
                                           : board.Driver().ContextMenuOnRow(target->row, ID_ACTIVITIES_BY_ORDER);
        board.Picked("Activities by Order from the context menu", pick, "Activities by Order");
    }
    WalkCaptions::Check(board, "Activities by Order");
    if (board.Frame().m_viewMode == ViewMode::ActivitiesByOrder) {
        board.FullLoadDone();
    }
    return true;
}

// Find (Ctrl+F) an item of the screen by its keys, a queue row's with "Unassigned Queue"
// ticked, and then an item command by its keys on what Find selected, as a planner's hands
// stay on the keyboard.
bool FindThenKeys(WalkBoard &board)
{
    const ViewMode mode = board.Frame().m_viewMode;
    if (mode != ViewMode::OrdersByEngineer && mode != ViewMode::ActivitiesByEngineer)
        return false;
    const std::vector<int> rows = board.QueueRows();
    std::vector<int> bars = board.BarsOnScreen();
    // Steered: the bars it aims at, on the screen or not (Find brings the bar into view).
    if (board.Steer().aim) {
        std::vector<int> aimed;
        for (int bar = 0; bar < board.Chart().GetBlockCount(); ++bar) {
            if (board.SteeredTo(ItemOfBar(board, bar)))
                aimed.push_back(bar);
        }
        if (!aimed.empty())
            bars = aimed;
    }
    // Steered: a bar (0), found after a click on a queue row, or a queue row (1).
    const int steered = board.Steer().target;
    const bool queue = steered >= 0 ? steered == 1 && !rows.empty()
                                    : !rows.empty() && (bars.empty() || board.Random().Chance(50));
    if (!queue && bars.empty())
        return false;
    const int pick = queue ? board.Random().Pick(rows) : board.Random().Pick(bars);
    const WalkItem item = queue ? ItemOfQueueRow(board, pick) : ItemOfBar(board, pick);
    // A planner who worked in the queue before finding a bar: the keys then act on the bar
    // that Find selected, not on the queue row selected before.
    if (!queue && !rows.empty() && (steered == 0 || board.Random().Chance(50))) {
        const int row = board.Random().Pick(rows);
        board.Note("click " + board.QueueRowText(row));
        board.Driver().ClickRow(row);
    }
    auto found = std::make_shared<bool>(true);
    board.AnswerNextDialog([&board, item, queue, found](QDialog &dialog) {
        const CWnd *window = CWnd::FromWidget(&dialog);
        auto *key1 = window ? qobject_cast<QLineEdit *>(window->GetDlgItemWidget(IDC_FIND_KEY1)) : nullptr;
        auto *key2 = window ? qobject_cast<QLineEdit *>(window->GetDlgItemWidget(IDC_FIND_KEY2)) : nullptr;
        auto *inQueue = window ? qobject_cast<QAbstractButton *>(window->GetDlgItemWidget(IDC_FIND_SEARCH_QUEUE))
                               : nullptr;
        if (!key1 || !key2 || !inQueue) {
            dialog.reject();
            return;
        }
        QTest::keyClicks(key1, QString::fromStdString(item.orno));
        if (item.kind == WalkItem::Kind::Activity)
            QTest::keyClicks(key2, QString::number(item.acln));
        if (queue)
            QTest::mouseClick(inQueue, Qt::LeftButton);
        for (QPushButton *button : dialog.findChildren<QPushButton *>()) {
            if (button->text().remove('&') == "OK") {
                QTest::mouseClick(button, Qt::LeftButton);
                break;
            }
        }
        // Not found: the box said so and the dialog waits for other keys.
        if (dialog.isVisible()) {
            board.Note("Cancel");
            *found = false;
            dialog.reject();
        }
    });
    // Now and then the planner has hidden the row of the window that shows the item (the
    // chart's or the queue's, by its toolbar switch): Find shows it again.
    const int rowSwitch = queue ? ID_SHOW_UNASSIGNED_QUEUE : ID_SHOW_GANTT;
    const auto rowShown = [&board](int which) {
        return which == ID_SHOW_GANTT ? board.Frame().IsChartRowShown() : board.Frame().IsQueueRowShown();
    };
    const bool hide = board.Steer().hidden || (!board.Steer().aim && steered < 0 && board.Random().Chance(10));
    if (hide && rowShown(rowSwitch)) {
        board.Note(std::string("hide the ") + (queue ? "queue" : "chart") + " by its toolbar switch");
        board.Driver().ToolBar(rowSwitch);
    }
    board.Note("Find " + item.Name() + (queue ? " in the queue" : "") + " by Ctrl+F");
    board.Driver().Keys(QKeySequence("Ctrl+F"));
    WalkCaptions::Check(board, "Find of " + item.Name());
    // What Find selected is on the screen: the row of the window that now takes the keys
    // shows.
    const bool chartActive = board.Frame().GetActiveView() == board.Frame().GetChartView();
    const bool queueActive = board.Frame().GetActiveView() == &board.QueueView();
    if (*found && ((chartActive && !rowShown(ID_SHOW_GANTT)) || (queueActive && !rowShown(ID_SHOW_UNASSIGNED_QUEUE))))
        board.Action().broken.push_back(std::string("Find of ") + item.Name() + " made the "
                                        + (chartActive ? "chart" : "queue") + " the active view, but its row of the "
                                        + "window stays hidden: the keys act on an item the planner does not see");
    // A row Find did not show again (nothing found, or the finding above) is shown by hand.
    for (const int which : {ID_SHOW_GANTT, ID_SHOW_UNASSIGNED_QUEUE}) {
        if (!rowShown(which) && (which == ID_SHOW_GANTT || HasQueue(board.Frame().m_viewMode))) {
            board.Note(std::string("show the ") + (which == ID_SHOW_GANTT ? "chart" : "queue") + " by its toolbar switch");
            board.Driver().ToolBar(which);
        }
    }
    // What Find selected: the queue row of a queue item, the chart's bar otherwise.
    Target target;
    CString orno, line;
    if (board.Frame().GetActiveView() == &board.QueueView() && board.Frame().GetQueueSelectionKeys(orno, line)) {
        target.item = item;
        target.item.orno = Trimmed(orno);
        target.item.acln = std::atoi(line.Str().c_str());
    } else if (const int selected = board.Frame().GetChartView()->m_selectedBar;
               selected >= 0 && selected < board.Chart().GetBlockCount()) {
        target.bar = selected;
        target.item = ItemOfBar(board, target.bar);
    }
    board.Kind("find, then an item command by its keys");
    board.Watch(item);
    if (target.item.orno != item.orno || target.item.acln != item.acln) {
        board.Note("Find selected " + (target.item.orno.empty() ? std::string("nothing") : target.item.Name()));
        board.Asks(item.KindName(), [] { return false; });
        return true;
    }
    std::vector<Command> enabled;
    for (const Command &command : kItemCommands) {
        if (board.Enabled(command.id))
            enabled.push_back(command);
    }
    if (enabled.empty()) {
        board.NotOffered("no item command enabled");
        return true;
    }
    const Command command = board.Random().Pick(enabled);
    const std::vector<PlanKey> open = command.id == ID_TRANSFER ? TransferablePlans(board) : std::vector<PlanKey>();
    board.Kind(std::string("find, then ") + command.name + " by its keys");
    board.Asks(command.id == ID_TRANSFER ? (open.empty() ? "nothing open" : "planned activity") : item.KindName(),
               CommandDone(board, command.id, target, StateOf(board, target.item), open));
    if (command.id == ID_TRANSFER && open.empty())
        board.NothingToDo();
    board.Note(std::string(command.name) + " by " + command.keys);
    board.Driver().Keys(QKeySequence(command.keys));
    if (command.id == ID_TRANSFER)
        NoteTransferred(board, open);
    return true;
}

} // namespace

std::vector<WalkAction> Commands()
{
    return {
        {"item command", 20, Faults::Any, ItemCommand},
        {"find, then an item command by its keys", 3, Faults::Any, FindThenKeys},
        {"details", 6, Faults::Any, Details},
        {"activities by order", 2, Faults::None, ActivitiesByOrder},
    };
}

} // namespace WalkActions
