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
#include <QMainWindow>

#include <cmath>
#include <string>

namespace {

constexpr long SecondsPerDay = 86400;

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
                        * SecondsPerDay);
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

INSTANTIATE_TEST_SUITE_P(Engines, QueueDropInput, ::testing::ValuesIn(TestEngines()), TestEngineName());
