// Pastes and drops of an interrupted order, by real input on the frame on the screen with the
// ERP stand-in in its own process: the ERP is asked only what the planner's paste asks, the
// order is drawn where the planner put it, as an activity of an interrupted order is, and
// another board that fetches the change lists it where its own load does (in the queue). The
// board differs from a fresh load by that named difference alone.

#include "BoardWriterFixture.h"

#include "platform/ui/CListCtrl.h"
#include "platform/ui/WindowConstants.h"
#include "res/Resource.h"

#include <QKeySequence>
#include <QTest>

#include <set>
#include <string>

namespace {

class InterruptedOrderPaste : public BoardWriters
{
protected:
    GanttControl &Control() { return *Gantt().GetControl(); }

    // A released order's bar on the screen, its order's only bar, neither blocked nor
    // interrupted.
    int ReleasedBar()
    {
        return VisibleBar([&](const CServiceOrder &order) {
            return order.osta == 15 && !order.blyn && !order.ityn && Gantt().FindBarByOrder(order) == 1;
        });
    }
    // A point of the row's time area that no bar covers.
    std::optional<QPoint> FreeTimeOn(int row)
    {
        const std::optional<QPoint> header = Input().RowHeaderPoint(row);
        if (!header)
            return std::nullopt;
        const QRect area = Control().chartArea();
        for (int x = area.left() + area.width() / 3; x < area.right() - 5; x += 7) {
            const QPoint point(x, header->y());
            if (Control().barAtPoint(point) == -1 && Control().rowAtPoint(point) == row)
                return point;
        }
        return std::nullopt;
    }
    int QueueRowOf(const std::string &orno)
    {
        return FindRow([&](int row) { return RowOrder(row) == orno; });
    }
    int BarsOf(const std::string &orno)
    {
        CServiceOrder order;
        order.orno = orno.c_str();
        return Gantt().FindBarByOrder(order);
    }
    // The order's bar on the row; -1 when it has none there.
    int BarOnRow(int row, const std::string &orno)
    {
        CServiceOrder order;
        order.orno = orno.c_str();
        return Gantt().FindBarOnRow(row, order);
    }
    // A column of the order's stored row, without blanks at either end.
    std::string Stored(const char *column, const std::string &orno)
    {
        return Trimmed(CString(Value(std::string("SELECT ") + column + " FROM tssoc200 WHERE orno = '" + orno + "'").c_str()));
    }
    // The warnings told with an OK button since the boxes were cleared.
    int Told()
    {
        int told = 0;
        for (const CScriptedMessageBox::Shown &box : m_boxes->Requests())
            told += box.request.Buttons() == MB_OK && box.request.Icon() == MB_ICONEXCLAMATION ? 1 : 0;
        return told;
    }
    // A released order of the screen, interrupted by another party, as orders by engineer
    // shows it once loaded again: a queue row.
    std::string InterruptedQueueOrder()
    {
        const int released = ReleasedBar();
        if (released < 0)
            return {};
        const std::string orno = BarOrder(released);
        Execute("UPDATE tssoc200 SET ityn = 1 WHERE orno = '" + orno + "'");
        SwitchTo(ViewMode::OrdersByEngineer);
        return orno;
    }

    // The second board shows the view as loaded now; changes count from the second after.
    void PeerLoads()
    {
        m_fresh.Load(*m_frame, m_doc);
        QTest::qWait(1100);
    }
    // The second board fetches the change with Get Latest Data: the order, still interrupted
    // with the engineer and start the ERP stored, stands where the board's own load of the
    // view shows it, in the queue, and no bar of it stays.
    void ExpectPeerFetches(const std::string &orno, const std::string &engineer)
    {
        m_fresh.Frame().GetLatestData(false);
        const BoardPicture fetched = BoardPicture::Take(m_fresh.Frame(), m_fresh.Document());
        CServiceOrder order;
        order.orno = orno.c_str();
        ASSERT_TRUE(m_fresh.Document().m_queueOrders.FindOrder(order)) << "the other board does not list " << orno;
        EXPECT_EQ(Trimmed(order.emno), engineer);
        EXPECT_NE(order.ityn, 0);
        EXPECT_EQ(DateText(order.pstm), Value("SELECT pstm FROM tssoc200 WHERE orno = '" + orno + "'").substr(0, 19));
        const BoardPicture loaded = m_fresh.Load(*m_frame, m_doc);
        EXPECT_EQ(LinesOf(fetched, orno), LinesOf(loaded, orno))
            << "the other board after Get Latest Data and its load";
    }
    // The bars and queue rows a picture shows of the order.
    static std::multiset<std::string> LinesOf(const BoardPicture &picture, const std::string &orno)
    {
        std::multiset<std::string> lines;
        for (const auto *part : {&picture.bars, &picture.queueRows}) {
            for (const BoardPicture::Line &line : *part) {
                if (line.item == orno)
                    lines.insert(line.text);
            }
        }
        return lines;
    }
    // The board against a fresh load: the same but for the named difference of the order
    // drawn while interrupted.
    void ExpectFreshLoadButTheBar(const std::string &orno, const std::string &what)
    {
        IntendedDifferences::Context context = FreshLoadOracle::ContextOf(*m_frame, m_doc);
        context.interruptedAsBars = {orno};
        m_fresh.ExpectSameAsFreshLoad(*m_frame, m_doc, what, context, "an interrupted order or its activities as bars");
    }
};

} // namespace

// A released order's bar is cut, then the order is interrupted and goes to the queue. The
// planner pastes it onto another engineer's row and answers "Save Order?": the ERP is asked
// to reschedule the order and nothing else, so the order stays interrupted, and its bar is
// drawn on that engineer's row.
TEST_P(InterruptedOrderPaste, ACutOrderInterruptedSinceIsRescheduledAsItIsAndDrawnOnTheRow)
{
    const int cut = ReleasedBar();
    ASSERT_GE(cut, 0) << "no released order on the screen";
    const std::string orno = BarOrder(cut);
    const int target = OtherRow({Gantt().GetBlockRow(cut)});
    ASSERT_GE(target, 0);
    const std::string engineer = Trimmed(Gantt().GetRowUser1(target));
    Input().ClickBar(cut);
    Input().Keys(QKeySequence("Ctrl+X"));
    ASSERT_TRUE(Clipboard()) << "the bar was cut";
    Input().ClickBar(cut);
    ASSERT_EQ(Input().FrameMenu(ID_INTERRUPT), FrameInputDriver::Pick::Chosen);
    ASSERT_EQ(Stored("ityn", orno), "1");
    ASSERT_GE(QueueRowOf(orno), 0) << "the interrupted order went to the queue";
    PeerLoads();

    const std::optional<QPoint> point = FreeTimeOn(target);
    ASSERT_TRUE(point);
    ClearScreenLog();
    m_boxes->Clear();
    ASSERT_EQ(Input().ContextMenuOnChart(*point, ID_EDIT_PASTE), FrameInputDriver::Pick::Chosen);

    EXPECT_EQ(Shown(IDS_SAVE_ORDER), 1);
    EXPECT_TRUE(CallsOf("interruptorder").empty()) << "a call the planner did not ask for:\n" << CallLog();
    EXPECT_TRUE(Asked("rescheduleorder", orno)) << CallLog();
    EXPECT_EQ(Stored("ityn", orno), "1");
    EXPECT_EQ(Stored("emno", orno), engineer);
    EXPECT_LT(QueueRowOf(orno), 0) << "the pasted order stays in the queue";
    EXPECT_EQ(BarsOf(orno), 1);
    EXPECT_GE(BarOnRow(target, orno), 0) << "no bar on the row the order was pasted on";
    EXPECT_EQ(Told(), 0);
    ExpectPeerFetches(orno, engineer);
    ExpectFreshLoadButTheBar(orno, "after the paste");
    EXPECT_EQ(m_frame->m_busy.Get(), 0);
}

// An interrupted order of the queue pasted onto an engineer's row, and one dropped there: the
// paste or the drop asks the ERP to remove the interruption first. When the ERP keeps it the
// paste goes on whatever the answer, the drop only on the answer 1 (still interrupted), and
// nothing is told: the order is rescheduled to the engineer and, still interrupted, drawn on
// the engineer's row.
TEST_P(InterruptedOrderPaste, AnInterruptionTheErpKeepsLeavesThePastedOrDroppedOrderOnTheRow)
{
    struct Case
    {
        const char *name;
        const char *answer; // interruptorder's answer: the ERP keeps the interruption
        bool drop;
    };
    const Case cases[] = {
        {"paste, the ERP refusing", "-1", false},
        {"drop, the ERP answering it still interrupted", "1", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::string orno = InterruptedQueueOrder();
        ASSERT_FALSE(orno.empty()) << "no released order on the screen";
        const int queued = QueueRowOf(orno);
        ASSERT_GE(queued, 0) << "the interrupted order stands in the queue";
        // Another engineer's row than the order's own.
        const int target = OtherRow({RowOf(Stored("emno", orno).c_str())});
        ASSERT_GE(target, 0);
        const std::string engineer = Trimmed(Gantt().GetRowUser1(target));
        ASSERT_NE(engineer, Stored("emno", orno));
        const std::optional<QPoint> point = FreeTimeOn(target);
        ASSERT_TRUE(point);
        PeerLoads();
        ClearScreenLog();
        m_boxes->Clear();
        Script("interruptorder", "return", c.answer);
        if (c.drop) {
            Input().DragRowOntoChart(queued, *point);
        } else {
            ASSERT_EQ(Input().ContextMenuOnRow(queued, ID_EDIT_CUT), FrameInputDriver::Pick::Chosen);
            ASSERT_EQ(Input().ContextMenuOnChart(*point, ID_EDIT_PASTE), FrameInputDriver::Pick::Chosen);
        }

        EXPECT_EQ(ScriptsLeft(), 0) << "the interruption was never asked to go";
        EXPECT_TRUE(Asked("rescheduleorder", orno)) << "stopped:\n" << CallLog();
        EXPECT_EQ(Told(), 0);
        EXPECT_EQ(Stored("ityn", orno), "1");
        EXPECT_EQ(Stored("emno", orno), engineer);
        EXPECT_LT(QueueRowOf(orno), 0) << "the order stays in the queue";
        EXPECT_EQ(BarsOf(orno), 1);
        EXPECT_GE(BarOnRow(target, orno), 0) << "no bar on the engineer's row";
        ExpectPeerFetches(orno, engineer);
        ExpectFreshLoadButTheBar(orno, std::string("after the ") + (c.drop ? "drop" : "paste"));
        EXPECT_EQ(m_frame->m_busy.Get(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, InterruptedOrderPaste, ::testing::ValuesIn(TestEngines()), TestEngineName());
