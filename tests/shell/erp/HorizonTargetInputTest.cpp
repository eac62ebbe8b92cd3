// The chart's dark area past the planning horizon's last day is no target, by real input on
// the frame with the ERP stand-in in its own process: work placed there would be on no row
// and in no queue once the view is loaded again. A bar moved there goes back, and a drop or
// a paste there places nothing; nothing is asked or told, as over the row headers, the ERP
// is not called and the board shows what a fresh load shows.

#include "BoardWriterFixture.h"

#include "platform/ui/CListCtrl.h"
#include "res/Resource.h"

#include <QKeySequence>
#include <QTest>

#include <functional>
#include <string>

namespace {

class HorizonTargetInput : public BoardWriters
{
protected:
    GanttControl &Control() { return *Gantt().GetControl(); }

    // A planner whose planning horizon is today and tomorrow, with the week on the screen:
    // the chart starts at the horizon's first day, and the dark area past its last day takes
    // the rest of the week.
    void ShowAShortHorizon(ViewMode mode)
    {
        const COleDateTime now = COleDateTime::GetCurrentTime();
        const COleDateTime today(now.GetYear(), now.GetMonth(), now.GetDay(), 0, 0, 0);
        m_doc.m_settings.pbst = today;
        m_doc.m_settings.pbet = today + COleDateTimeSpan(1, 23, 59, 59);
        SwitchTo(mode);
        Input().Keys(QKeySequence("Ctrl+W"));
        ASSERT_EQ(m_frame->m_timescaleMode, 1);
    }
    // A point of the row in the dark area, past the horizon's last day.
    std::optional<QPoint> PastTheHorizon(int row)
    {
        const std::optional<QPoint> header = Input().RowHeaderPoint(row);
        if (!header)
            return std::nullopt;
        const QPoint point(Control().chartArea().right() - 30, header->y());
        const COleDateTime there = Gantt().GetTimeAtPoint(point.x(), point.y());
        const COleDateTime last = m_doc.m_settings.pbet;
        const COleDateTime lastDay(last.GetYear(), last.GetMonth(), last.GetDay(), 23, 59, 59);
        if (there.GetStatus() != COleDateTime::valid || !(there > lastDay))
            return std::nullopt;
        return point;
    }
    int QueueRowOf(const std::string &orno)
    {
        return FindRow([&](int row) { return RowOrder(row) == orno; });
    }
    std::string Stored(const std::string &orno)
    {
        return Value("SELECT emno FROM tssoc200 WHERE orno = '" + orno + "'") + " "
            + Value("SELECT pstm FROM tssoc200 WHERE orno = '" + orno + "'");
    }
    // The order's bar's row and start (none when it has no bar).
    std::string BarPlace(const std::string &orno)
    {
        const int bar = FindBar([&](int b) { return BarOrder(b) == orno; });
        return bar < 0 ? std::string("none")
                       : std::to_string(Gantt().GetBlockRow(bar)) + " " + Gantt().GetBlockStart(bar).Str();
    }
};

// One road onto the dark area: the view, the item it takes (a bar or a queue row) and the
// planner's gesture, given the item and a point past the horizon.
struct Road
{
    const char *name;
    ViewMode mode;
    bool fromQueue;
    std::function<void(int item, const QPoint &past)> act;
};

} // namespace

TEST_P(HorizonTargetInput, PastTheHorizonsLastDayNothingIsMovedDroppedOrPasted)
{
    auto &m = *this;
    const Road roads[] = {
        {"a bar moved there", ViewMode::OrdersByEngineer, false,
         [&](int bar, const QPoint &past) {
             const std::optional<QPoint> from = m.Input().BarPoint(bar);
             ASSERT_TRUE(from);
             const QPoint to(past.x(), from->y());
             QWidget *chart = m.Input().Chart();
             QTest::mousePress(chart, Qt::LeftButton, {}, *from);
             QTest::mouseMove(chart, QPoint(from->x() + 10, from->y()));
             QTest::mouseMove(chart, QPoint((from->x() + to.x()) / 2, from->y()));
             QTest::mouseMove(chart, to);
             QTest::mouseRelease(chart, Qt::LeftButton, {}, to);
             // The control hands the finished move to the board from the event loop.
             QTest::qWait(300);
         }},
        {"a queue row dropped there", ViewMode::OrdersByEngineer, true,
         [&](int row, const QPoint &past) { m.Input().DragRowOntoChart(row, past); }},
        {"a bar pasted there from another row", ViewMode::OrdersByEngineer, false,
         [&](int bar, const QPoint &past) {
             ASSERT_EQ(m.Input().ContextMenuOnBar(bar, ID_EDIT_CUT), FrameInputDriver::Pick::Chosen);
             ASSERT_EQ(m.Input().ContextMenuOnChart(past, ID_EDIT_PASTE), FrameInputDriver::Pick::Chosen);
         }},
        {"a queue row pasted there", ViewMode::OrdersByEngineer, true,
         [&](int row, const QPoint &past) {
             ASSERT_EQ(m.Input().ContextMenuOnRow(row, ID_EDIT_CUT), FrameInputDriver::Pick::Chosen);
             ASSERT_EQ(m.Input().ContextMenuOnChart(past, ID_EDIT_PASTE), FrameInputDriver::Pick::Chosen);
         }},
        {"a bar pasted there on its own configuration's row", ViewMode::OrdersByConfiguration, false,
         [&](int bar, const QPoint &past) {
             ASSERT_EQ(m.Input().ContextMenuOnBar(bar, ID_EDIT_CUT), FrameInputDriver::Pick::Chosen);
             ASSERT_EQ(m.Input().ContextMenuOnChart(past, ID_EDIT_PASTE), FrameInputDriver::Pick::Chosen);
         }},
    };
    for (const Road &road : roads) {
        SCOPED_TRACE(road.name);
        ASSERT_NO_FATAL_FAILURE(ShowAShortHorizon(road.mode));
        const int item = road.fromQueue ? FreeQueueRow() : PlannedOrderBar(true);
        ASSERT_GE(item, 0) << "nothing to place";
        const std::string orno = road.fromQueue ? RowOrder(item) : BarOrder(item);
        // The bar's own row in the configuration view (its order keeps its configuration), or
        // another engineer's row; any engineer's row for a queue row.
        const int row = road.mode == ViewMode::OrdersByConfiguration ? Gantt().GetBlockRow(item)
                        : road.fromQueue                             ? OtherRow({})
                                                                     : OtherRow({Gantt().GetBlockRow(item)});
        ASSERT_GE(row, 0);
        const std::optional<QPoint> past = PastTheHorizon(row);
        ASSERT_TRUE(past) << "the chart shows no day past the horizon";
        const std::string stored = Stored(orno);
        const std::string place = BarPlace(orno);
        ClearScreenLog();
        m_boxes->Clear();

        road.act(item, *past);
        if (HasFatalFailure())
            return;

        EXPECT_EQ(m_boxes->Count(), 0) << "asked or told: " << m_boxes->Last().request.text.Str();
        EXPECT_TRUE(CallsOf("rescheduleorder").empty()) << CallLog();
        EXPECT_EQ(Stored(orno), stored);
        EXPECT_EQ(BarPlace(orno), place) << "the bar left its place";
        if (road.fromQueue)
            EXPECT_GE(QueueRowOf(orno), 0) << orno << " left the queue";
        ExpectFreshLoad(road.name);
        EXPECT_EQ(m_frame->m_busy.Get(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, HorizonTargetInput, ::testing::ValuesIn(TestEngines()), TestEngineName());
