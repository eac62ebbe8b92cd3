// Bars that come to overlap on a row, by real input on the frame on the screen and by Get
// Latest Data: every bar stays in sight, in a lane tall enough for its label and for the
// mouse, and the chart's lanes and row heights are those of a fresh load of the same view.

#include "FreshLoadInputFixture.h"

#include "model/CServiceOrder.h"
#include "platform/afx/COleDateTimeSpan.h"
#include "platform/gantt/GanttControl.h"
#include "res/Resource.h"

#include <QKeySequence>
#include <QTest>

#include <optional>
#include <string>

namespace {

// A bar's label shows from 8 pixels of height; the mouse wants a few more.
constexpr int ReadableBarPixels = 14;

class ChartLanesInput : public FreshLoadInput
{
protected:
    void SetUp() override
    {
        FreshLoadInput::SetUp();
        if (HasFatalFailure())
            return;
        // A week: bars wide enough to aim at.
        GiveTheChartRoom();
        Input().Keys(QKeySequence("Ctrl+W"));
        ASSERT_EQ(m_frame->m_timescaleMode, 1);
    }

    GanttControl &Control() { return *Gantt().GetControl(); }

    // An order of status Planned with one bar on the screen, on another row than `notRow`.
    int PlannedBarOnScreen(int notRow = -1)
    {
        return VisibleBar([&](const CServiceOrder &order) {
            const int bar = Gantt().FindOrderBar(order);
            return order.osta == 10 && !order.blyn && !order.ityn && !order.astm.IsValid()
                && Gantt().FindBarByOrder(order) == 1 && Gantt().GetBlockRow(bar) != notRow;
        });
    }
    // A bar on the screen alone at its time on its row, on another row than `notRow`.
    int LoneBarOnScreen(int notRow)
    {
        return FindBar([&](int bar) {
            const int row = Gantt().GetBlockRow(bar);
            if (row == notRow || !Input().BarPoint(bar))
                return false;
            CString text;
            return !Gantt().GetOverlapText(bar, text);
        });
    }
    int BarOf(const std::string &orno)
    {
        return FindBar([&](int bar) { return BarOrder(bar) == orno; });
    }

    // Every two bars of a row that overlap in time lie apart on the screen, and every bar
    // in a lane is readable.
    void ExpectEveryBarInSight(const std::string &what)
    {
        for (int row = 0; row < Gantt().GetRowCount(); ++row) {
            for (int a = Gantt().NextBlockOfRow(-1, row); a != -1; a = Gantt().NextBlockOfRow(a, row)) {
                const QRectF rectA = Control().barRectangle(a);
                if (Control().model().style(Gantt().GetBlockStyle(a)).height < 60) {
                    EXPECT_GE(rectA.height(), ReadableBarPixels) << what << ": bar of " << BarOrder(a);
                }
                for (int b = Gantt().NextBlockOfRow(a, row); b != -1; b = Gantt().NextBlockOfRow(b, row)) {
                    if (!CGanttChart::BarsOverlap(Gantt().GetBlockStartTime(a), Gantt().GetBlockEndTime(a),
                                                  Gantt().GetBlockStartTime(b), Gantt().GetBlockEndTime(b)))
                        continue;
                    const QRectF rectB = Control().barRectangle(b);
                    EXPECT_TRUE(rectA.bottom() <= rectB.top() || rectB.bottom() <= rectA.top())
                        << what << ": " << BarOrder(a) << " and " << BarOrder(b) << " cover each other";
                }
            }
        }
    }
};

} // namespace

// Ctrl+X on one order, then the row menu's Paste on another engineer's row at the time of
// a bar there: the two bars share the row in two lanes.
TEST_P(ChartLanesInput, APastedBarLandsBesideTheBarAtItsTime)
{
    const int cut = PlannedBarOnScreen();
    ASSERT_GE(cut, 0);
    const std::string orno = BarOrder(cut);
    const int target = LoneBarOnScreen(Gantt().GetBlockRow(cut));
    ASSERT_GE(target, 0);
    const std::string targetOrno = BarOrder(target);
    const int targetRow = Gantt().GetBlockRow(target);

    Input().ClickBar(cut);
    Input().Keys(QKeySequence("Ctrl+X"));
    // A right press on the row just above the bar's first quarter opens the row menu there.
    const QRect rect = Control().barRectangle(target).toAlignedRect();
    const QPoint point(rect.left() + rect.width() / 4, rect.top() - 2);
    ASSERT_EQ(Control().barAtPoint(point), -1);
    ASSERT_EQ(Control().rowAtPoint(point), targetRow);
    ASSERT_EQ(Input().ContextMenuOnChart(point, ID_EDIT_PASTE), FrameInputDriver::Pick::Chosen);

    const int pasted = BarOf(orno);
    ASSERT_GE(pasted, 0);
    ASSERT_EQ(Gantt().GetBlockRow(pasted), targetRow) << "the paste did not land on the row";
    ExpectEveryBarInSight("after the paste");
    ExpectFreshLoad("after the paste");
    EXPECT_GE(BarOf(targetOrno), 0);
}

// A bar dragged with the mouse onto another engineer's bar: both stay readable.
TEST_P(ChartLanesInput, ABarMovedOntoAnotherStaysBesideIt)
{
    const int moved = PlannedBarOnScreen();
    ASSERT_GE(moved, 0);
    const std::string orno = BarOrder(moved);
    const int target = LoneBarOnScreen(Gantt().GetBlockRow(moved));
    ASSERT_GE(target, 0);
    const int targetRow = Gantt().GetBlockRow(target);

    const std::optional<QPoint> from = Input().BarPoint(moved);
    const std::optional<QPoint> to = Input().BarPoint(target);
    ASSERT_TRUE(from && to);
    const int boxes = m_boxes->Count();
    Input().DragOnChart(*from, *to);
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_boxes->Count() > boxes; }, 10000)) << "the move never asked";
    ASSERT_TRUE(Chart().m_moveSaved);

    const int bar = BarOf(orno);
    ASSERT_GE(bar, 0);
    ASSERT_EQ(Gantt().GetBlockRow(bar), targetRow);
    ExpectEveryBarInSight("after the move");
    ExpectFreshLoad("after the move");
}

// Another planner puts an order over a bar of this board's chart; F8 brings it beside it.
TEST_P(ChartLanesInput, GetLatestDataLaysTheRowOutAgain)
{
    const int lone = LoneBarOnScreen(-1);
    ASSERT_GE(lone, 0);
    const CString engineer = Gantt().GetRowUser1(Gantt().GetBlockRow(lone));
    const int other = PlannedBarOnScreen(Gantt().GetBlockRow(lone));
    ASSERT_GE(other, 0);
    CServiceOrder order;
    order.orno = Gantt().GetBlockUser1(other);
    ASSERT_EQ(1, m_fresh.PeerAccess().GetOrder(order));

    // Changes count from the second after the board's last load.
    QTest::qWait(1100);
    order.emno = engineer;
    order.pstm = Gantt().GetBlockStartTime(lone) - COleDateTimeSpan(0, 1, 0, 0);
    order.pftm = Gantt().GetBlockEndTime(lone) + COleDateTimeSpan(0, 1, 0, 0);
    ASSERT_EQ(WriteOutcome::Done, m_fresh.PeerWrites().WriteOrder(order));
    Input().Keys(QKeySequence(Qt::Key_F8));

    const int bar = BarOf(Trimmed(order.orno));
    ASSERT_GE(bar, 0);
    ASSERT_EQ(Trimmed(Gantt().GetRowUser1(Gantt().GetBlockRow(bar))), Trimmed(engineer));
    ExpectEveryBarInSight("after Get Latest Data");
    ExpectFreshLoad("after Get Latest Data");
}

// The planner makes a row taller by dragging its lower border in the row list; a bar of the
// row moved later lays the row's lanes out again, and the row keeps the planner's height.
TEST_P(ChartLanesInput, ARowThePlannerMadeTallerKeepsItsHeightWhenItsBarMoves)
{
    const int moved = PlannedBarOnScreen();
    ASSERT_GE(moved, 0);
    const std::string orno = BarOrder(moved);
    const int row = Gantt().GetBlockRow(moved);
    const std::optional<QPoint> header = Input().RowHeaderPoint(row);
    ASSERT_TRUE(header);
    // The first pixel below the row, found down the time area (the row list's rows are the same).
    const int timeX = Control().chartArea().left() + 5;
    int border = header->y();
    while (border < Control().height() && Control().rowAtPoint(QPoint(timeX, border)) == row)
        ++border;
    ASSERT_LT(border, Control().height());
    QWidget *chart = Input().Chart();
    const int before = Gantt().GetRowLineHeight(row);
    QTest::mousePress(chart, Qt::LeftButton, {}, QPoint(header->x(), border));
    QTest::mouseMove(chart, QPoint(header->x(), border + 20));
    QTest::mouseMove(chart, QPoint(header->x(), border + 45));
    QTest::mouseRelease(chart, Qt::LeftButton, {}, QPoint(header->x(), border + 45));
    const int planner = Gantt().GetRowLineHeight(row);
    ASSERT_GT(planner, before + 20) << "the row did not grow under the mouse";

    // The bar dragged a little later on its own row.
    const std::optional<QPoint> from = Input().BarPoint(moved);
    ASSERT_TRUE(from);
    const int boxes = m_boxes->Count();
    QTest::mousePress(chart, Qt::LeftButton, {}, *from);
    QTest::mouseMove(chart, QPoint(from->x() + 10, from->y()));
    QTest::mouseMove(chart, QPoint(from->x() + 30, from->y()));
    QTest::mouseRelease(chart, Qt::LeftButton, {}, QPoint(from->x() + 30, from->y()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_boxes->Count() > boxes; }, 10000)) << "the move never asked";
    ASSERT_TRUE(Chart().m_moveSaved);
    const int bar = BarOf(orno);
    ASSERT_GE(bar, 0);
    ASSERT_EQ(Gantt().GetBlockRow(bar), row);

    EXPECT_EQ(Gantt().GetRowLineHeight(row), planner) << "the lanes laid the planner's row out lower";
    ExpectEveryBarInSight("after the move");
}

INSTANTIATE_TEST_SUITE_P(Engines, ChartLanesInput, ::testing::ValuesIn(TestEngines()), TestEngineName());
