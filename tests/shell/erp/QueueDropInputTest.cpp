// A queue row dragged with the mouse onto an engineer's row and confirmed is assigned there:
// the ERP (its stand-in, in its own process) gives the order or activity that engineer at the
// dropped time for the item's own duration, the planning tables hold it, the row leaves the
// queue, a bar of that length stands on the row, and the board shows what a fresh load shows.
// Orders in orders by engineer and activities in activities by engineer, under both planning
// methods of the ERP.

#include "FreshLoadInputFixture.h"

#include "model/ValueConversions.h"
#include "platform/gantt/GanttControl.h"
#include "platform/ui/CListCtrl.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMainWindow>

#include <algorithm>
#include <cmath>
#include <cstdlib>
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
        EXPECT_EQ(StoredTime("SELECT pstm FROM " + assigned), start);
        EXPECT_EQ(StoredTime("SELECT pftm FROM " + assigned), start + duration) << "the item's duration";
        if (activity) {
            EXPECT_EQ(StoredTime("SELECT pstm FROM tssoc210 " + where), start);
            EXPECT_EQ(StoredTime("SELECT pftm FROM tssoc210 " + where), start + duration);
        }
        // The board: the row left the queue, the bar stands on the engineer's row.
        EXPECT_LT(QueueRowOf(key), 0) << key << " left the queue";
        const int bar = BarOnRow(chartRow, orno, line);
        ASSERT_GE(bar, 0) << key << " has a bar on " << engineer << "'s row";
        EXPECT_EQ(OleDateTimeToTime(Gantt().GetBlockStartTime(bar)), start);
        EXPECT_EQ(OleDateTimeToTime(Gantt().GetBlockEndTime(bar)), start + duration);
        ExpectFreshLoad("after the drop of " + key);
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

INSTANTIATE_TEST_SUITE_P(Engines, QueueDropInput, ::testing::ValuesIn(TestEngines()), TestEngineName());
