// What others do to the data meanwhile: another planner's board changes an item through its
// own commands, the ERP changes an order by itself (its triggers keep the audit rows), and
// the scheduling assistant (engine and wizard stand-ins) answers a command of the board,
// while the board keeps its view or switches to another one.

#include "WalkActions.h"
#include "WalkBoard.h"
#include "WalkItems.h"

#include "chart/ChartDateText.h"
#include "model/ViewMode.h"
#include "platform/afx/COleDateTimeSpan.h"
#include "platform/ui/CListCtrl.h"
#include "res/Resource.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <map>
#include <set>

namespace WalkActions {

namespace {

std::string Quoted(const std::string &text)
{
    return "'" + text + "'";
}

// An order another party changed, and the planned activities linked to it (a planned
// activity's view shows the status of its order's activity): the board shows them as it had
// them until it fetches the changes.
void ChangedElsewhere(WalkBoard &board, const std::string &order)
{
    board.OrdersChangedElsewhere().insert(order);
    for (CAdoRecordsetPtr plans = board.Query("SELECT ccfg, crac, aseq FROM tsspc200 WHERE orno = " + Quoted(order));
         !plans->IsEOF(); plans->MoveNext())
        board.OrdersChangedElsewhere().insert(
            BoardPicture::PlanKey(Trimmed(plans->GetText(0)), Trimmed(plans->GetText(1)), plans->GetInt(2)));
}

// An order of the selection that the ERP may still change, at random.
std::string OpenOrder(WalkBoard &board)
{
    const std::string orders = board.Read("SELECT COUNT(*) FROM tssoc200 WHERE osta IN (5, 10, 15) AND blyn = 0");
    const int count = std::atoi(orders.c_str());
    if (count == 0)
        return {};
    const int skip = board.Random().Below(count);
    return board.Read("SELECT orno FROM tssoc200 WHERE osta IN (5, 10, 15) AND blyn = 0 ORDER BY orno LIMIT 1 OFFSET "
                      + std::to_string(skip));
}

// The assignment lines of an order: asln -> acln.
std::map<int, int> LinesOf(WalkBoard &board, const std::string &order)
{
    std::map<int, int> lines;
    CAdoRecordsetPtr rows = board.Database().Query("SELECT asln, acln FROM tssoc206 WHERE orno = " + Quoted(order));
    for (; !rows->IsEOF(); rows->MoveNext())
        lines[rows->GetInt(0)] = rows->IsNull(1) ? 0 : rows->GetInt(1);
    return lines;
}

// The audit rows the ERP's triggers keep for a change of the order: the order, each of its
// activities, each assignment line (inserted, updated or deleted).
void StampAuditRows(WalkBoard &board, const std::string &order, const std::map<int, int> &linesBefore)
{
    const std::string key = Quoted(order);
    const std::string now = Quoted(WalkBoard::NowUtc());
    board.Sql("DELETE FROM tssoc200_audit WHERE orno = " + key);
    board.Sql("INSERT INTO tssoc200_audit (orno, time, action) VALUES (" + key + ", " + now + ", 'U')");
    board.Sql("DELETE FROM tssoc210_audit WHERE orno = " + key);
    board.Sql("INSERT INTO tssoc210_audit (orno, acln, time, action) SELECT orno, acln, " + now
              + ", 'U' FROM tssoc210 WHERE orno = " + key);
    const std::map<int, int> linesAfter = LinesOf(board, order);
    std::map<int, std::pair<int, const char *>> changed;
    for (const auto &[asln, acln] : linesBefore)
        changed[asln] = {acln, linesAfter.count(asln) ? "U" : "D"};
    for (const auto &[asln, acln] : linesAfter)
        changed[asln] = {acln, linesBefore.count(asln) ? "U" : "I"};
    for (const auto &[asln, entry] : changed) {
        const std::string where = "orno = " + key + " AND asln = " + std::to_string(asln);
        board.Sql("DELETE FROM tssoc206_audit WHERE " + where);
        board.Sql("INSERT INTO tssoc206_audit (orno, asln, acln, time, action) VALUES (" + key + ", "
                  + std::to_string(asln) + ", " + std::to_string(entry.first) + ", " + now + ", '" + entry.second
                  + "')");
    }
}

// The ERP changes an order by itself: a new time, another engineer, an appointment, an
// interruption or its engineers taken away.
bool ErpChangesAnOrder(WalkBoard &board)
{
    const std::string orno = OpenOrder(board);
    if (orno.empty())
        return false;
    CServiceOrder order;
    order.orno = orno.c_str();
    if (board.Fresh().Document().m_dataAccess.GetOrder(order) != 1)
        return false;
    const std::map<int, int> linesBefore = LinesOf(board, orno);
    CErpServiceSession &erp = board.OwnErpSession();
    WalkRandom &random = board.Random();
    board.OtherParty();
    CString text, reason;
    std::string what;
    CString answer;
    switch (random.Below(4)) {
    case 0: {
        CServiceEmployee from, to;
        from.emno = order.emno;
        const std::string engineer = board.Read("SELECT emno FROM tsmdm140 ORDER BY emno LIMIT 1 OFFSET "
                                                + std::to_string(random.Below(8)));
        to.emno = random.Chance(50) || engineer.empty() ? order.emno : CString(engineer.c_str());
        const COleDateTime start = (order.pstm.IsValid() && order.pstm.GetOleDate() > 1 ? order.pstm
                                                                                           : COleDateTime::GetCurrentTime())
                                 + COleDateTimeSpan(0, random.Below(48) - 24, 0, 0);
        const COleDateTime finish = start + COleDateTimeSpan(0, 1 + random.Below(5), 0, 0);
        what = "reschedules to " + Trimmed(to.emno) + " at " + start.Format("%Y-%m-%d %H:%M").Str();
        answer = erp.RescheduleOrder(order, from, to, static_cast<long>(start.GetAsTimeValue()),
                                     static_cast<long>(finish.GetAsTimeValue()), 0, &text, &reason);
        break;
    }
    case 1:
        what = order.appo ? "removes the appointment" : "books an appointment";
        answer = erp.SetAppointment(order, 0, order.osta, order.appo ? 0 : 1);
        break;
    case 2:
        what = order.ityn ? "resumes the order" : "interrupts the order";
        answer = erp.InterruptOrder(order, order.osta, order.ityn ? 0 : 1);
        break;
    default:
        what = "takes the engineers away";
        answer = erp.RemoveAllEngineers(order);
        break;
    }
    board.Note("the ERP " + what + " of " + orno + ": " + answer.Str());
    StampAuditRows(board, orno, linesBefore);
    ChangedElsewhere(board, orno);
    return true;
}

// Another planner's board, on the same database, changes an item through its own frame:
// it loads an engineer view, picks a bar and moves it or runs an item command on it.
bool AnotherBoardChanges(WalkBoard &board)
{
    const FreshLoadOracle::KeptSortColumn keptSortColumn;
    board.OtherParty();
    CMainFrame &peer = board.Fresh().Frame();
    CPlandoraDoc &doc = board.Fresh().Document();
    WalkRandom &random = board.Random();
    // Steered: the view (way 0 orders, 1 activities) and the command; drawn otherwise.
    const WalkBoard::Steering &steer = board.Steer();
    const bool orders = steer.way == 0 || steer.way == 1 ? steer.way == 0 : random.Chance(50);
    const ViewMode mode = orders ? ViewMode::OrdersByEngineer : ViewMode::ActivitiesByEngineer;
    doc.m_settings = board.Frame().m_viewMode == ViewMode::ActivitiesByOrder ? board.Doc().m_savedSettings
                                                                              : board.Doc().m_settings;
    peer.m_viewMode = mode;
    peer.m_previousViewMode = mode;
    peer.RunViewModeCommand(mode);
    CPlandoraView &view = *peer.GetChartView();
    CGanttChart &chart = view.m_chart;
    if (chart.GetBlockCount() == 0)
        return false;
    // The bar by its keys, not by its place among the bars, which follows the order the
    // database returned them in.
    std::vector<std::pair<std::string, int>> keyed;
    for (int each = 0; each < chart.GetBlockCount(); ++each)
        keyed.emplace_back(Trimmed(chart.GetBlockUser1(each)) + "/" + Trimmed(chart.GetBlockUser2(each)) + "/"
                               + Trimmed(chart.GetBlockUser3(each)) + "/" + Trimmed(chart.GetBlockUser4(each)) + " on "
                               + Trimmed(chart.GetRowUser1(chart.GetBlockRow(each))) + " "
                               + chart.GetBlockStart(each).Str(),
                           each);
    std::sort(keyed.begin(), keyed.end());
    const int bar = random.Pick(keyed).second;
    const std::string order = Trimmed(chart.GetBlockUser1(bar));
    view.m_selectedBar = bar;
    peer.SetActiveView(&view);
    struct Command
    {
        int id;
        const char *name;
    };
    const std::vector<Command> commands = {{0, "moves"},
                                           {ID_MAKE_APPOINTMENT, "books an appointment for"},
                                           {ID_REMOVE_APPOINTMENT, "removes the appointment of"},
                                           {ID_RELEASE, "releases"},
                                           {ID_INTERRUPT, "interrupts"},
                                           {ID_REMOVE_INTERRUPT, "resumes"},
                                           {ID_UNASSIGN, "unassigns"}};
    Command command = random.Pick(commands);
    if (steer.command != 0) {
        for (const Command &each : commands)
            if (each.id == steer.command)
                command = each;
    }
    board.Note(std::string("another board (") + (mode == ViewMode::OrdersByEngineer ? "orders" : "activities")
               + ") " + command.name + " " + order);
    if (command.id == 0) {
        // The chart control's own signals of a move: an hour or a day on, maybe onto
        // another engineer's row.
        const int row = random.Chance(50) ? chart.GetBlockRow(bar) : random.Below(std::max(1, chart.GetRowCount()));
        const COleDateTimeSpan shift = random.Chance(50) ? COleDateTimeSpan(0, 1, 0, 0) : COleDateTimeSpan(1, 0, 0, 0);
        view.m_downStartText = chart.GetBlockStart(bar);
        view.OnBarMoveBegin(bar, chart.GetBlockRow(bar), 0);
        chart.SetBlockRow(bar, row);
        chart.SetBlockEnd(bar, ChartDateText::ToText(ChartDateText::FromText(chart.GetBlockEnd(bar)) + shift));
        chart.SetBlockStart(bar, ChartDateText::ToText(ChartDateText::FromText(chart.GetBlockStart(bar)) + shift));
        view.OnBarMoved(bar);
    } else {
        peer.UpdateCommandUI();
        peer.RunFrameCommand(command.id);
    }
    ChangedElsewhere(board, order);
    return true;
}

// How long the scheduling engine plans an item, in seconds: an activity its duration; an
// order its duration or, where its activities reach further, their span, which moves with
// it (work without a duration takes an hour). A proposal shorter than the work would store
// an order that changes its length with its next move.
long ProposedLength(WalkBoard &board, const std::string &order, int line)
{
    const std::string key = "orno = '" + order + "'";
    const auto seconds = [](const std::string &hours) {
        const double value = std::atof(hours.c_str());
        return value > 0 ? std::lround(value * 3600.0) : 3600L;
    };
    if (line > 0)
        return seconds(board.Read("SELECT acdu FROM tssoc210 WHERE " + key + " AND acln = " + std::to_string(line)));
    long length = seconds(board.Read("SELECT ordu FROM tssoc200 WHERE " + key));
    const std::string planned = " FROM tssoc210 WHERE " + key + " AND pstm IS NOT NULL";
    const double first = Seconds(board.Read("SELECT MIN(pstm)" + planned));
    const double last = Seconds(board.Read("SELECT MAX(pftm)" + planned));
    const double orderStart = Seconds(board.Read("SELECT pstm FROM tssoc200 WHERE " + key));
    if (first > 0 && last > first)
        length = std::max(length, std::lround(last - (orderStart > 0 ? std::min(orderStart, first) : first)));
    return length;
}

// The assistant's answer line for an item: the order, the activity line, a start within
// the next days and a finish as long as the work after it, and an engineer: one of a shown
// row, or now and then one the chart has no row for. What the line proposes is what the
// action asks: the item held by that engineer from that start on.
std::string ProposalLine(WalkBoard &board, const std::string &order, int line, const std::string &engineer)
{
    const COleDateTime now = COleDateTime::GetCurrentTime();
    const COleDateTime start = COleDateTime(now.GetYear(), now.GetMonth(), now.GetDay(), 7, 0, 0)
                             + COleDateTimeSpan(board.Random().Below(10), board.Random().Below(10), 0, 0);
    const long length = ProposedLength(board, order, line);
    const COleDateTime finish =
        start + COleDateTimeSpan(length / 86400, static_cast<int>(length % 86400 / 3600),
                                 static_cast<int>(length % 3600 / 60), static_cast<int>(length % 60));
    WalkItem item;
    item.kind = line > 0 ? WalkItem::Kind::Activity : WalkItem::Kind::Order;
    item.orno = order;
    item.acln = line;
    const double proposed = Seconds(start.Format("%Y-%m-%d %H:%M:%S").Str());
    board.Watch(item);
    board.Asks(item.KindName(), [&board, item, engineer, proposed] {
        const ItemState after = StateOf(board, item);
        if (item.kind == WalkItem::Kind::Activity) {
            const std::optional<ItemState::Line> held = after.LineOf(engineer);
            return held && std::abs(held->start - proposed) <= 60.0;
        }
        return after.engineer == engineer && std::abs(after.start - proposed) <= 60.0;
    });
    return order + ";" + std::to_string(line) + ";" + start.Format("%Y/%m/%d %H:%M:%S").Str() + ";"
         + finish.Format("%Y/%m/%d %H:%M:%S").Str() + ";" + engineer;
}

// The assistant gives an engineer no second line of an activity: it writes its proposal onto
// the line of the bar asked on (assignmentLine), else onto the engineer's own line, else onto
// the activity's only line, and proposes nothing where none of these tells the line. Notes
// the refusal as the rule the assistant keeps.
void AssistantKeepsOneLineEach(WalkBoard &board, const std::string &order, int line, const std::string &engineer,
                               int assignmentLine)
{
    if (line <= 0)
        return;
    std::map<int, std::string> lines;
    for (CAdoRecordsetPtr rows = board.Query("SELECT asln, emno FROM tssoc206 WHERE orno = " + Quoted(order)
                                             + " AND acln = " + std::to_string(line));
         !rows->IsEOF(); rows->MoveNext())
        lines[rows->GetInt(0)] = Trimmed(rows->GetText(1));
    int held = 0;
    for (const auto &[asln, holder] : lines)
        held = holder == engineer ? asln : held;
    const bool refused = assignmentLine > 0 ? !lines.count(assignmentLine) || (held > 0 && held != assignmentLine)
                                            : held == 0 && lines.size() > 1;
    if (refused)
        board.BoardRule("", "the assistant gives no engineer a second line of an activity");
}

std::string SomeEngineer(WalkBoard &board)
{
    const std::vector<int> rows = board.RowsOnScreen();
    if (rows.empty() || board.Random().Chance(15))
        return board.Read("SELECT emno FROM tsmdm140 ORDER BY emno DESC LIMIT 1 OFFSET "
                          + std::to_string(board.Random().Below(5)));
    return Trimmed(board.Chart().GetRowUser1(board.Random().Pick(rows)));
}

bool Assistant(WalkBoard &board)
{
    const ViewMode mode = board.Frame().m_viewMode;
    if (!HasEngineerRows(mode))
        return false;
    WalkRandom &random = board.Random();
    const bool drawnSwitch = random.Chance(30);
    const int drawnWay = random.Below(3);
    const bool afterSwitch = board.Steer().way < 0 && drawnSwitch;
    const int way = board.Steer().way >= 0 ? board.Steer().way : drawnWay;
    using Pick = FrameInputDriver::Pick;
    Pick pick = Pick::Missing;
    std::string proposed, engineer;
    if (way == 0) {
        const std::vector<int> bars = board.BarsOnScreen();
        if (bars.empty())
            return false;
        const int bar = random.Pick(bars);
        const int line = ShowsActivities(mode) ? std::atoi(board.Chart().GetBlockUser2(bar).Str().c_str()) : 0;
        proposed = Trimmed(board.Chart().GetBlockUser1(bar));
        engineer = SomeEngineer(board);
        // The assistant gives the new engineer the line of the bar asked on.
        const int barLine = line > 0 ? std::atoi(board.Chart().GetBlockUser4(bar).Str().c_str()) : 0;
        board.Kind("the assistant: Schedule New Engineer from a bar");
        board.PlanAssistantAnswer(ProposalLine(board, proposed, line, engineer), afterSwitch ? 400 : 0, barLine);
        AssistantKeepsOneLineEach(board, proposed, line, engineer, barLine);
        board.Note("Schedule New Engineer from the menu of " + board.BarText(bar));
        pick = board.Driver().ContextMenuOnBar(bar, ID_SCHEDULE_NEW_ENGINEER);
    } else if (way == 1 && board.QueueRowCount() > 0) {
        const int row = random.Pick(board.QueueRows());
        const CListCtrl &list = board.QueueView().GetListCtrl();
        const int line = ShowsActivities(mode) ? std::atoi(list.GetItemText(row, 3).Str().c_str()) : 0;
        proposed = Trimmed(list.GetItemText(row, 2));
        // The queue row's menu offers Schedule New Engineer; Schedule New Order now and then,
        // as far as the menu offers it there.
        const bool newOrder = random.Chance(15);
        board.Kind(std::string("the assistant: ") + (newOrder ? "Schedule New Order" : "Schedule New Engineer")
                   + " from a queue row");
        const std::string someone = SomeEngineer(board);
        board.PlanAssistantAnswer(ProposalLine(board, proposed, line, someone), afterSwitch ? 400 : 0);
        AssistantKeepsOneLineEach(board, proposed, line, someone, 0);
        board.Note(std::string(newOrder ? "Schedule New Order" : "Schedule New Engineer") + " from the menu of "
                   + board.QueueRowText(row));
        // A queue activity's job reads the activity from the ERP before it shows anything: a
        // failed call ends the job and the row stays as it was, while the wizard has written
        // its proposal; that reaches the board as any change made elsewhere.
        if (line > 0)
            board.WhenFaultMet([&board, proposed] { ChangedElsewhere(board, proposed); });
        // An interrupted order's activity goes to the proposed engineer's row, as a drop from
        // the queue takes it there; a full load lists it in the queue with its order.
        if (line > 0 && board.Interrupted(proposed))
            board.WhenDone([&board, proposed] { board.InterruptedAsBars().insert(proposed); });
        pick = board.Driver().ContextMenuOnRow(row, newOrder ? ID_SCHEDULE_NEW_ORDER : ID_SCHEDULE_NEW_ENGINEER);
    } else {
        const std::vector<int> rows = board.RowsOnScreen();
        if (rows.empty() || board.QueueRowCount() == 0)
            return false;
        const int row = random.Pick(rows);
        const int queueRow = random.Pick(board.QueueRows());
        const CListCtrl &list = board.QueueView().GetListCtrl();
        const int line = ShowsActivities(mode) ? std::atoi(list.GetItemText(queueRow, 3).Str().c_str()) : 0;
        proposed = Trimmed(list.GetItemText(queueRow, 2));
        board.Kind("the assistant: Schedule New Order from a row");
        board.PlanAssistantAnswer(ProposalLine(board, proposed, line, Trimmed(board.Chart().GetRowUser1(row))),
                                  afterSwitch ? 400 : 0);
        AssistantKeepsOneLineEach(board, proposed, line, Trimmed(board.Chart().GetRowUser1(row)), 0);
        board.Note("Schedule New Order from the menu of " + board.RowKey(row) + " (the wizard proposes "
                   + board.QueueRowText(queueRow) + ")");
        pick = board.Driver().ContextMenuOnChartRow(row, ID_SCHEDULE_NEW_ORDER);
    }
    board.Note(FrameInputDriver::PickName(pick));
    board.Offered(pick, "the assistant's command");
    const bool shown = pick == Pick::Chosen && !afterSwitch;
    if (shown && way == 0)
        board.MovedByAssistant().insert(proposed);
    if (shown && way == 2 && board.Interrupted(proposed))
        board.InterruptedAsBars().insert(proposed);
    // A new engineer for a bar whom the board shows no row for: the board tells so and
    // leaves the bar; the proposal reaches it as any change made elsewhere.
    if (shown && way == 0 && board.Chart().FindRow(engineer.c_str()) < 0)
        ChangedElsewhere(board, proposed);
    if (pick == Pick::Chosen && afterSwitch) {
        // While the wizard is open the planner switches the view.
        const int target = random.Chance(50) ? ID_VIEW_ORDERS_BY_ENGINEER : ID_VIEW_ACTIVITIES_BY_ENGINEER;
        board.Note(std::string("meanwhile the View menu switches to ")
                   + (target == ID_VIEW_ORDERS_BY_ENGINEER ? "orders" : "activities") + " by engineer");
        board.Driver().FrameMenu(target);
        board.FullLoadDone();
        // The wizard writes its proposal after the load: it reaches the board with the next
        // Get Latest Data when the board's view no longer takes it.
        ChangedElsewhere(board, proposed);
    }
    return true;
}

} // namespace

std::vector<WalkAction> OtherParties()
{
    return {
        {"another board changes an item", 4, Faults::None, AnotherBoardChanges},
        {"the ERP changes an order", 3, Faults::None, ErpChangesAnOrder},
        {"the assistant proposes", 4, Faults::ErpCalls, Assistant},
    };
}

} // namespace WalkActions
