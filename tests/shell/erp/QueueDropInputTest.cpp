// A queue row dragged with the mouse onto an engineer's row and confirmed is assigned there:
// the ERP (its stand-in, in its own process) gives the order or activity that engineer at the
// dropped time for the item's own duration (an order longer when its activities, which come
// along, lie apart), the planning tables hold it, the row leaves the queue, a bar of that
// length stands on the row, and the board shows what a fresh load shows.
// Orders in orders by engineer and activities in activities by engineer, under both planning
// methods of the ERP. An order moved so, or by dragging its bar to another engineer's row,
// takes its activities along and spans them, on this board and on another one. Escape during the
// drag cancels it.

#include "FreshLoadInputFixture.h"

#include "BoardPicture.h"

#include "model/ValueConversions.h"
#include "platform/ado/CAdoConnection.h"
#include "platform/gantt/GanttControl.h"
#include "platform/ui/CListCtrl.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMainWindow>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

// The ERP's duration unit, hours.
constexpr long SecondsPerDurationUnit = 3600;

class QueueDropInput : public FreshLoadInput
{
protected:
    void SetUp() override
    {
        FreshLoadInput::SetUp();
        if (HasFatalFailure())
            return;
        // The offscreen platform knows no window under a screen point; there the drag finds
        // it in the frame's own widget tree. On X the server answers.
        if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
            CListCtrlView::SetWidgetAtHook([this](const QPoint &screenPoint) -> QWidget * {
                QMainWindow *window = m_frame ? m_frame->GetMainWindow() : nullptr;
                return window ? window->childAt(window->mapFromGlobal(screenPoint)) : nullptr;
            });
        }
        GiveTheChartRoom();
    }
    void TearDown() override
    {
        CListCtrlView::SetWidgetAtHook(nullptr);
        FreshLoadInput::TearDown();
    }

    void UsePlanningMethod(long method)
    {
        m_doc.m_planningMethod = method;
        m_fresh.Document().m_planningMethod = method;
    }

    std::string Cell(int row, int column) { return Trimmed(Queue().GetListCtrl().GetItemText(row, column)); }
    bool Activities() { return ShowsEngineerActivities(m_frame->m_viewMode); }
    std::string Key(int row) { return Activities() ? Cell(row, 2) + "/" + Cell(row, 3) : Cell(row, 2); }
    int QueueRowOf(const std::string &key)
    {
        for (int row = 0; row < Queue().GetItemCount(); ++row) {
            if (Key(row) == key)
                return row;
        }
        return -1;
    }

    // A queue row the ERP may assign: open, of an order neither blocked nor interrupted, with a
    // duration of its own.
    int DroppableRow()
    {
        for (int row = 0; row < Queue().GetItemCount(); ++row) {
            const std::string orno = "'" + Cell(row, 2) + "'";
            const std::string open = Activities()
                ? "SELECT COUNT(*) FROM tssoc210 a, tssoc200 o WHERE a.orno = o.orno AND a.orno = " + orno
                      + " AND a.acln = " + Cell(row, 3) + " AND a.asta < 15 AND a.acdu > 0 AND o.blyn = 0 AND o.ityn = 0"
                : "SELECT COUNT(*) FROM tssoc200 WHERE orno = " + orno + " AND osta < 15 AND ordu > 0 AND blyn = 0 "
                  "AND ityn = 0";
            if (Count(open) == 1)
                return row;
        }
        return -1;
    }

    // An engineer's row on the screen, and a point on it in the chart's time area.
    std::optional<std::pair<int, QPoint>> EngineerRowOnScreen()
    {
        auto *control = dynamic_cast<GanttControl *>(Input().Chart());
        if (!control)
            return std::nullopt;
        const QRect area = control->chartArea();
        for (int row = 0; row < Gantt().GetRowCount(); ++row) {
            const std::optional<QPoint> header = Input().RowHeaderPoint(row);
            if (!header || Trimmed(Gantt().GetRowUser1(row)).empty())
                continue;
            return std::make_pair(row, QPoint(area.left() + area.width() * 2 / 5, header->y()));
        }
        return std::nullopt;
    }

    // The bar of the item on the row; -1 when it has none there.
    int BarOnRow(int row, const std::string &orno, const std::string &line)
    {
        for (int bar = Gantt().NextBlockOfRow(-1, row); bar != -1; bar = Gantt().NextBlockOfRow(bar, row)) {
            if (Trimmed(Gantt().GetBlockUser1(bar)) == orno && (line.empty() || Trimmed(Gantt().GetBlockUser2(bar)) == line))
                return bar;
        }
        return -1;
    }

    long StoredTime(const std::string &sql) { return LocalTime(Value(sql).c_str()); }
    // The last planned finish of the order's activities; 0 when none is planned.
    long LastActivityFinish(const std::string &orno)
    {
        const std::string last = Value("SELECT MAX(pftm) FROM tssoc210 WHERE orno = '" + orno + "'");
        return last.empty() ? 0 : LocalTime(last.c_str());
    }
    bool Asked(const char *question, const char *notSaved)
    {
        bool asked = false;
        for (const CScriptedMessageBox::Shown &shown : m_boxes->Requests()) {
            const std::string text = shown.request.text.Str();
            EXPECT_EQ(text.find(notSaved), std::string::npos) << text;
            asked = asked || text.find(question) != std::string::npos;
        }
        return asked;
    }
};

struct DropCase
{
    ViewMode mode;
    long planningMethod;
};

} // namespace

TEST_P(QueueDropInput, AnItemDroppedOnAnEngineerRowIsAssignedThereAtTheDroppedTimeForItsDuration)
{
    const DropCase cases[] = {
        {ViewMode::OrdersByEngineer, 10},
        {ViewMode::OrdersByEngineer, 5},
        {ViewMode::ActivitiesByEngineer, 10},
        {ViewMode::ActivitiesByEngineer, 5},
    };
    for (const DropCase &c : cases) {
        const bool activity = ShowsEngineerActivities(c.mode);
        SCOPED_TRACE(std::string(activity ? "an activity" : "an order") + " under planning method "
                     + std::to_string(c.planningMethod));
        UsePlanningMethod(c.planningMethod);
        SwitchTo(c.mode);

        const int row = DroppableRow();
        ASSERT_GE(row, 0) << "no queue row to drop";
        const std::string orno = Cell(row, 2);
        const std::string line = activity ? Cell(row, 3) : std::string();
        const std::string key = Key(row);
        const auto target = EngineerRowOnScreen();
        ASSERT_TRUE(target) << "no engineer row on the screen";
        const auto [chartRow, point] = *target;
        const std::string engineer = Trimmed(Gantt().GetRowUser1(chartRow));
        const COleDateTime dropped = Gantt().GetTimeAtPoint(point.x(), point.y());
        ASSERT_EQ(dropped.GetStatus(), COleDateTime::valid);
        const long start = OleDateTimeToTime(dropped);
        const std::string where = "WHERE orno = '" + orno + "'" + (activity ? " AND acln = " + line : "");
        const long duration =
            std::lround(std::stod(Value(std::string("SELECT ") + (activity ? "acdu FROM tssoc210 " : "ordu FROM tssoc200 ")
                                        + where))
                        * SecondsPerDurationUnit);
        ASSERT_GT(duration, 0);
        m_boxes->Clear();

        Input().DragRowOntoChart(row, point);

        EXPECT_TRUE(activity ? Asked("Save Activity?", "Activity not saved.") : Asked("Save Order?", "Order not saved."))
            << "the drop asked its question";
        // The ERP's rows, which are the planning tables: the item on the engineer from the
        // dropped time for its duration.
        const std::string assigned = activity ? "tssoc206 " + where + " AND emno = '" + engineer + "'"
                                              : "tssoc200 " + where + " AND emno = '" + engineer + "'";
        ASSERT_EQ(Count("SELECT COUNT(*) FROM " + assigned), 1) << "the item on " << engineer;
        // An order lasts its duration, and longer when its activities, which move with it,
        // lie apart.
        const long finish = activity ? start + duration : std::max(start + duration, LastActivityFinish(orno));
        EXPECT_EQ(StoredTime("SELECT pstm FROM " + assigned), start);
        EXPECT_EQ(StoredTime("SELECT pftm FROM " + assigned), finish) << "the item's duration";
        if (activity) {
            EXPECT_EQ(StoredTime("SELECT pstm FROM tssoc210 " + where), start);
            EXPECT_EQ(StoredTime("SELECT pftm FROM tssoc210 " + where), start + duration);
        }
        // The board: the row left the queue, the bar stands on the engineer's row.
        EXPECT_LT(QueueRowOf(key), 0) << key << " left the queue";
        const int bar = BarOnRow(chartRow, orno, line);
        ASSERT_GE(bar, 0) << key << " has a bar on " << engineer << "'s row";
        EXPECT_EQ(OleDateTimeToTime(Gantt().GetBlockStartTime(bar)), start);
        EXPECT_EQ(OleDateTimeToTime(Gantt().GetBlockEndTime(bar)), finish);
        ExpectFreshLoad("after the drop of " + key);
    }
}

// Escape while a queue row is dragged over an engineer's row ends the drag: the button let go
// there drops nothing and asks nothing, the row stays where it was, the chart and the stored
// items stay as they were, and the status bar no longer shows the time under the cursor.
TEST_P(QueueDropInput, EscapeDuringADragFromTheQueueCancelsIt)
{
    for (const ViewMode mode : {ViewMode::OrdersByEngineer, ViewMode::ActivitiesByEngineer}) {
        SCOPED_TRACE(ShowsEngineerActivities(mode) ? "an activity" : "an order");
        SwitchTo(mode);
        const int row = DroppableRow();
        ASSERT_GE(row, 0) << "no queue row to drop";
        const std::string key = Key(row);
        const auto target = EngineerRowOnScreen();
        ASSERT_TRUE(target) << "no engineer row on the screen";
        const BoardPicture before = BoardPicture::Take(*m_frame, m_doc);
        ClearScreenLog();
        m_boxes->Clear();

        std::string shownOverTheChart;
        Input().DragRowOntoChart(row, target->second, [&] {
            shownOverTheChart = Trimmed(m_frame->GetStatusBar().GetPaneText(CMainFrame::PaneMessage));
            Input().Keys(QKeySequence(Qt::Key_Escape));
        });

        ASSERT_NE(shownOverTheChart, "") << "the drag never reached the chart";
        EXPECT_EQ(m_boxes->Count(), 0) << m_boxes->Last().request.text.Str();
        EXPECT_EQ(CallLog(), "") << "the ERP was asked";
        EXPECT_EQ(QueueRowOf(key), row) << key << " left its place";
        const BoardPicture after = BoardPicture::Take(*m_frame, m_doc);
        const auto texts = [](const std::vector<BoardPicture::Line> &lines) {
            std::vector<std::string> shown;
            for (const BoardPicture::Line &line : lines)
                shown.push_back(line.text);
            return shown;
        };
        EXPECT_EQ(texts(after.bars), texts(before.bars)) << "the chart changed";
        EXPECT_EQ(texts(after.queueRows), texts(before.queueRows)) << "the queue changed";
        EXPECT_EQ(Trimmed(m_frame->GetStatusBar().GetPaneText(CMainFrame::PaneMessage)), "");
        EXPECT_EQ(QWidget::mouseGrabber(), nullptr) << "the queue holds the mouse still";
        EXPECT_EQ(m_frame->m_busy.Get(), 0);
        ExpectFreshLoad("after the cancelled drag of " + key);
    }
}

namespace {

// The planned times of one activity of an order.
struct PlannedActivity
{
    long start = 0;
    long finish = 0;
};

enum class OrderMove { DropFromQueue, DragBar };

struct SpanCase
{
    const char *name;
    OrderMove move;
};

} // namespace

// An order whose activities lie apart (its duration is their work, its planned times span
// them with the gaps between), dropped from the queue onto an engineer's row or its bar
// dragged onto another engineer's row: the activities keep their places within the order,
// the order's planned start and finish and the engineer's order-level line span them, the bar
// stands from the order's planned start to its finish, and another board shows it so after
// Get Latest Data.
TEST_P(QueueDropInput, AMovedOrderSpansItsActivitiesHereAndOnAnotherBoard)
{
    const SpanCase cases[] = {
        {"an order dropped from the queue", OrderMove::DropFromQueue},
        {"an order's bar dragged onto another engineer's row", OrderMove::DragBar},
    };
    // Orders the ERP moves whose activities lie apart: two of them planned at least.
    const auto apart = [&](const std::string &orno) {
        return Count("SELECT COUNT(*) FROM tssoc210 WHERE orno = '" + orno + "' AND pstm IS NOT NULL") >= 2
            && Count("SELECT COUNT(*) FROM tssoc200 WHERE orno = '" + orno
                     + "' AND osta < 15 AND blyn = 0 AND ityn = 0 AND astm IS NULL")
            == 1;
    };
    const auto planned = [&](const std::string &orno) {
        std::map<long, PlannedActivity> activities;
        CAdoRecordsetPtr rows =
            m_database->Query("SELECT acln, pstm, pftm FROM tssoc210 WHERE orno = '" + orno + "' AND pstm IS NOT NULL");
        for (; !rows->IsEOF(); rows->MoveNext())
            activities[std::stol(rows->GetText(0).Str())] = {LocalTime(rows->GetText(1).Str().c_str()),
                                                             LocalTime(rows->GetText(2).Str().c_str())};
        return activities;
    };
    const auto orderBar = [](CGanttChart &chart, const std::string &orno) {
        for (int bar = 0; bar < chart.GetBlockCount(); ++bar) {
            if (Trimmed(chart.GetBlockUser1(bar)) == orno)
                return bar;
        }
        return -1;
    };
    for (const SpanCase &c : cases) {
        SCOPED_TRACE(c.name);
        // The other board shows the view as it stands before the move; changes count from the
        // second after its load.
        m_fresh.Load(*m_frame, m_doc);
        QTest::qWait(1100);

        std::string orno, engineer;
        long start = 0;
        std::map<long, PlannedActivity> before;
        long orderStart = 0;
        if (c.move == OrderMove::DropFromQueue) {
            const int row = QueueRow([&](int r) { return apart(RowOrder(r)); });
            ASSERT_GE(row, 0) << "no queue order whose activities lie apart";
            orno = RowOrder(row);
            const auto target = EngineerRowOnScreen();
            ASSERT_TRUE(target) << "no engineer row on the screen";
            engineer = Trimmed(Gantt().GetRowUser1(target->first));
            start = OleDateTimeToTime(Gantt().GetTimeAtPoint(target->second.x(), target->second.y()));
            before = planned(orno);
            orderStart = StoredTime("SELECT pstm FROM tssoc200 WHERE orno = '" + orno + "'");
            m_boxes->Clear();
            Input().DragRowOntoChart(row, target->second);
            EXPECT_TRUE(Asked("Save Order?", "Order not saved."));
        } else {
            const int bar = VisibleBar([&](const CServiceOrder &order) {
                return order.osta == 10 && apart(Trimmed(order.orno)) && Gantt().FindBarByOrder(order) == 1;
            });
            ASSERT_GE(bar, 0) << "no planned order on the screen whose activities lie apart";
            orno = BarOrder(bar);
            const int fromRow = Gantt().GetBlockRow(bar);
            const std::optional<QPoint> from = Input().BarPoint(bar);
            ASSERT_TRUE(from);
            std::optional<QPoint> to;
            for (int row = 0; row < Gantt().GetRowCount() && !to; ++row) {
                const std::optional<QPoint> header = Input().RowHeaderPoint(row);
                if (row != fromRow && header && !Trimmed(Gantt().GetRowUser1(row)).empty()) {
                    to = QPoint(from->x() + 40, header->y());
                    engineer = Trimmed(Gantt().GetRowUser1(row));
                }
            }
            ASSERT_TRUE(to) << "no other engineer row on the screen";
            before = planned(orno);
            orderStart = StoredTime("SELECT pstm FROM tssoc200 WHERE orno = '" + orno + "'");
            const int boxes = m_boxes->Count();
            Input().DragOnChart(*from, *to);
            ASSERT_TRUE(QTest::qWaitFor([&] { return m_boxes->Count() > boxes; }, 10000)) << "the move never asked";
            ASSERT_TRUE(Chart().m_moveSaved) << "the move was not saved";
        }

        // The ERP's rows: the order on the engineer, its activities where they stood within
        // it, the order and the engineer's order-level line spanning them.
        const std::string where = "WHERE orno = '" + orno + "'";
        ASSERT_EQ(Value("SELECT emno FROM tssoc200 " + where), engineer);
        const long pstm = StoredTime("SELECT pstm FROM tssoc200 " + where);
        const long pftm = StoredTime("SELECT pftm FROM tssoc200 " + where);
        if (c.move == OrderMove::DropFromQueue)
            EXPECT_EQ(pstm, start) << "the order starts where it was dropped";
        const std::map<long, PlannedActivity> after = planned(orno);
        ASSERT_EQ(after.size(), before.size());
        long first = 0, last = 0;
        for (const auto &[acln, activity] : after) {
            SCOPED_TRACE("activity " + std::to_string(acln));
            EXPECT_EQ(activity.start - pstm, before.at(acln).start - orderStart) << "the activity's place in the order";
            EXPECT_EQ(activity.finish - activity.start, before.at(acln).finish - before.at(acln).start);
            EXPECT_GE(activity.start, pstm) << "the activity starts before its order";
            EXPECT_LE(activity.finish, pftm) << "the activity ends after its order";
            first = first == 0 ? activity.start : std::min(first, activity.start);
            last = std::max(last, activity.finish);
        }
        EXPECT_EQ(pstm, first) << "the order starts with its first activity";
        EXPECT_EQ(pftm, last) << "the order ends with its last activity";
        const std::string line = "FROM tssoc206 " + where + " AND acln = 0 AND emno = '" + engineer + "'";
        ASSERT_EQ(Count("SELECT COUNT(*) " + line), 1) << "the engineer's order-level line";
        EXPECT_EQ(StoredTime("SELECT pstm " + line), pstm);
        EXPECT_EQ(StoredTime("SELECT pftm " + line), pftm);

        // This board's bar, and the other board's after Get Latest Data, span the order.
        for (auto [board, chart] : {std::pair<const char *, CGanttChart *>{"this board", &Gantt()},
                                    {"the other board", nullptr}}) {
            SCOPED_TRACE(board);
            if (!chart) {
                m_fresh.Frame().GetLatestData(false);
                chart = &m_fresh.Frame().GetChartView()->m_chart;
            }
            const int bar = orderBar(*chart, orno);
            ASSERT_GE(bar, 0) << orno << " has no bar";
            EXPECT_EQ(Trimmed(chart->GetRowUser1(chart->GetBlockRow(bar))), engineer);
            EXPECT_EQ(OleDateTimeToTime(chart->GetBlockStartTime(bar)), pstm);
            EXPECT_EQ(OleDateTimeToTime(chart->GetBlockEndTime(bar)), pftm);
        }
        ExpectFreshLoad(std::string("after ") + c.name);
    }
}

// An hour-long activity of the demo company's queue is dropped onto an engineer's row, cut
// from there with its bar's menu and pasted into the queue with the keys; each change writes
// the activity back as the ERP answered it. Put on an engineer's row again, dropped or cut and
// pasted from the queue (both send the ERP one time, and the ERP gives the activity its
// duration), it lasts exactly the hour it lasted at first: its duration went through the
// board's writes without losing minutes.
TEST_P(QueueDropInput, AnHourLongActivityCutIntoTheQueueComesBackForExactlyAnHour)
{
    enum class Back { Dropped, Pasted };
    std::vector<std::string> used;
    for (const Back back : {Back::Dropped, Back::Pasted}) {
        SCOPED_TRACE(back == Back::Dropped ? "dropped from the queue" : "cut and pasted from the queue");
        SwitchTo(ViewMode::ActivitiesByEngineer);
        // Today's timescale: an hour is wide enough on the screen to aim at.
        Input().Keys(QKeySequence("Ctrl+D"));
        // A free activity planned for an hour, of an order the ERP moves, on no engineer yet.
        std::string key;
        const auto hourLong = [&](int row) {
            const std::string where = "WHERE orno = '" + Cell(row, 2) + "' AND acln = " + Cell(row, 3);
            return std::find(used.begin(), used.end(), Key(row)) == used.end()
                && Count("SELECT COUNT(*) FROM tssoc210 " + where + " AND asta = 5 AND pstm IS NOT NULL") == 1
                && StoredTime("SELECT pftm FROM tssoc210 " + where) - StoredTime("SELECT pstm FROM tssoc210 " + where)
                       == 3600
                && Count("SELECT COUNT(*) FROM tssoc206 " + where) == 0
                && Count("SELECT COUNT(*) FROM tssoc200 WHERE orno = '" + Cell(row, 2) + "' AND blyn = 0 AND ityn = 0")
                       == 1;
        };
        for (int row = 0; row < Queue().GetItemCount() && key.empty(); ++row)
            key = hourLong(row) ? Key(row) : std::string();
        ASSERT_FALSE(key.empty()) << "no hour-long activity in the queue";
        used.push_back(key);
        const std::string orno = key.substr(0, key.find('/'));
        const std::string line = key.substr(key.find('/') + 1);
        const std::string where = "WHERE orno = '" + orno + "' AND acln = " + line;
        // A point of an engineer's row where no bar lies, with room after it: the bar put
        // there stays in view for the planner to cut.
        auto *control = dynamic_cast<GanttControl *>(Input().Chart());
        ASSERT_TRUE(control);
        int chartRow = -1;
        QPoint point;
        for (int row = 0; row < Gantt().GetRowCount() && chartRow < 0; ++row) {
            const std::optional<QPoint> header = Input().RowHeaderPoint(row);
            if (!header || Trimmed(Gantt().GetRowUser1(row)).empty())
                continue;
            const QRect area = control->chartArea();
            for (int x = area.left() + area.width() / 4; x < area.right() - 60 && chartRow < 0; x += 7) {
                bool free = true;
                for (int dx = 0; dx <= 40 && free; dx += 4)
                    free = control->barAtPoint(QPoint(x + dx, header->y())) == -1
                        && control->rowAtPoint(QPoint(x + dx, header->y())) == row;
                if (free) {
                    chartRow = row;
                    point = QPoint(x, header->y());
                }
            }
        }
        ASSERT_GE(chartRow, 0) << "no free time on an engineer's row on the screen";
        const std::string engineer = Trimmed(Gantt().GetRowUser1(chartRow));
        const std::string assigned = "tssoc206 " + where + " AND emno = '" + engineer + "'";
        // The activity on the engineer's row from about the time of the point, for how long.
        const auto expectAnHourAtThePoint = [&](const char *when) {
            SCOPED_TRACE(when);
            ASSERT_EQ(Count("SELECT COUNT(*) FROM " + assigned), 1) << key << " on " << engineer;
            const long start = OleDateTimeToTime(Gantt().GetTimeAtPoint(point.x(), point.y()));
            const long stored = StoredTime("SELECT pstm FROM " + assigned);
            EXPECT_LE(std::abs(stored - start), 60) << "where the planner put it";
            EXPECT_EQ(StoredTime("SELECT pftm FROM " + assigned) - stored, 3600) << "the line lasts the hour";
            EXPECT_EQ(StoredTime("SELECT pftm FROM tssoc210 " + where) - StoredTime("SELECT pstm FROM tssoc210 " + where),
                      3600)
                << "the activity lasts the hour";
            const int bar = BarOnRow(chartRow, orno, line);
            ASSERT_GE(bar, 0) << key << " has a bar on " << engineer << "'s row";
            EXPECT_EQ(OleDateTimeToTime(Gantt().GetBlockEndTime(bar)) - OleDateTimeToTime(Gantt().GetBlockStartTime(bar)),
                      3600);
        };

        Input().DragRowOntoChart(QueueRowOf(key), point);
        ASSERT_NO_FATAL_FAILURE(expectAnHourAtThePoint("dropped at first"));
        ASSERT_EQ(Input().ContextMenuOnBar(BarOnRow(chartRow, orno, line), ID_EDIT_CUT), FrameInputDriver::Pick::Chosen);
        Input().ClickRow(0);
        Input().Keys(QKeySequence("Ctrl+V"));
        ASSERT_EQ(Count("SELECT COUNT(*) FROM tssoc206 " + where), 0) << key << " left its engineer";
        const int queued = QueueRowOf(key);
        ASSERT_GE(queued, 0) << key << " stands in the queue again";

        m_boxes->Clear();
        if (back == Back::Dropped) {
            Input().DragRowOntoChart(queued, point);
        } else {
            ASSERT_EQ(Input().ContextMenuOnRow(queued, ID_EDIT_CUT), FrameInputDriver::Pick::Chosen);
            ASSERT_EQ(Input().ContextMenuOnChart(point, ID_EDIT_PASTE), FrameInputDriver::Pick::Chosen);
        }
        EXPECT_TRUE(Asked("Save Activity?", "Activity not saved."));
        expectAnHourAtThePoint("back from the queue");
        ExpectFreshLoad("after " + key + " came back");
    }
}

namespace {

// The statements the board sends its database while it lives (it runs in this process; the
// ERP stand-in, which runs in its own, is not heard).
class BoardStatements
{
public:
    BoardStatements()
    {
        CAdoConnection::SetStatementObserver([this](const std::string &sql) { m_sent.push_back(sql); });
    }
    ~BoardStatements() { CAdoConnection::SetStatementObserver({}); }
    BoardStatements(const BoardStatements &) = delete;
    BoardStatements &operator=(const BoardStatements &) = delete;

    // The index of the first statement that writes table (an UPDATE or an INSERT INTO) and
    // names column; -1 when none does.
    int FirstWrite(const std::string &table, const std::string &column) const
    {
        for (std::size_t i = 0; i < m_sent.size(); ++i) {
            std::string sql = m_sent[i];
            sql.erase(0, sql.find_first_not_of(" \t\r\n"));
            std::transform(sql.begin(), sql.end(), sql.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
            const bool writes = sql.rfind("update " + table + " ", 0) == 0 || sql.rfind("insert into " + table + " ", 0) == 0
                             || sql.rfind("insert into " + table + "(", 0) == 0;
            if (writes && sql.find(column) != std::string::npos)
                return static_cast<int>(i);
        }
        return -1;
    }

private:
    std::vector<std::string> m_sent;
};

} // namespace

// A queue activity dropped onto an engineer's row: the board writes the activity, then the
// activity's assignment line as the ERP gave it, and only then reads the order back from the
// ERP and writes it. What is stored is the ERP's: the line on the engineer from the dropped
// time for the activity's duration, the activity at those times, and the order spanning it,
// each with its audit row.
TEST_P(QueueDropInput, ADroppedActivityWritesItsAssignmentLineBeforeTheOrderIsReadBack)
{
    SwitchTo(ViewMode::ActivitiesByEngineer);
    const int row = DroppableRow();
    ASSERT_GE(row, 0) << "no queue row to drop";
    const std::string orno = Cell(row, 2);
    const std::string line = Cell(row, 3);
    const auto target = EngineerRowOnScreen();
    ASSERT_TRUE(target) << "no engineer row on the screen";
    const auto [chartRow, point] = *target;
    const std::string engineer = Trimmed(Gantt().GetRowUser1(chartRow));
    const long start = OleDateTimeToTime(Gantt().GetTimeAtPoint(point.x(), point.y()));
    const std::string activity = "WHERE orno = '" + orno + "' AND acln = " + line;
    const long duration = std::lround(std::stod(Value("SELECT acdu FROM tssoc210 " + activity)) * SecondsPerDurationUnit);
    ASSERT_GT(duration, 0);
    m_boxes->Clear();

    BoardStatements statements;
    Input().DragRowOntoChart(row, point);

    EXPECT_TRUE(Asked("Save Activity?", "Activity not saved."));
    const std::string assigned = "FROM tssoc206 " + activity + " AND emno = '" + engineer + "'";
    ASSERT_EQ(Count("SELECT COUNT(*) " + assigned), 1) << orno << "/" << line << " on " << engineer;
    EXPECT_EQ(StoredTime("SELECT pstm " + assigned), start);
    EXPECT_EQ(StoredTime("SELECT pftm " + assigned), start + duration) << "the line lasts the activity's duration";
    EXPECT_EQ(StoredTime("SELECT pstm FROM tssoc210 " + activity), start);
    EXPECT_EQ(StoredTime("SELECT pftm FROM tssoc210 " + activity), start + duration);
    const std::string order = "FROM tssoc200 WHERE orno = '" + orno + "'";
    EXPECT_LE(StoredTime("SELECT pstm " + order), start) << "the order spans its dropped activity";
    EXPECT_GE(StoredTime("SELECT pftm " + order), start + duration) << "the order spans its dropped activity";
    EXPECT_EQ(Count("SELECT COUNT(*) FROM tssoc206_audit WHERE orno = '" + orno + "' AND acln = " + line + " AND asln = "
                    "(SELECT asln " + assigned + ")"),
              1)
        << "the line's audit row";
    EXPECT_EQ(Count("SELECT COUNT(*) FROM tssoc200_audit WHERE orno = '" + orno + "'"), 1) << "the order's audit row";

    // The line as the ERP gave it is written first, then the order read back from the ERP.
    const int lineWritten = statements.FirstWrite("tssoc206", "emno");
    const int orderWritten = statements.FirstWrite("tssoc200", "pstm");
    ASSERT_GE(lineWritten, 0) << "the board never wrote the assignment line";
    ASSERT_GE(orderWritten, 0) << "the board never wrote the order read back";
    EXPECT_LT(lineWritten, orderWritten) << "the order was read back and written before the activity's assignment line";
    ExpectFreshLoad("after the drop of " + orno + "/" + line);
}

INSTANTIATE_TEST_SUITE_P(Engines, QueueDropInput, ::testing::ValuesIn(TestEngines()), TestEngineName());
