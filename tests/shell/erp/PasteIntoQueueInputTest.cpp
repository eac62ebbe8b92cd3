// A released order's bar cut from one engineer's row and pasted into the queue once another
// engineer has become the order's header engineer, by real input on the frame with the ERP
// stand-in in its own process. The ERP offers only the removal of a released order's header
// engineer: asked, it would take the order from the engineer another planner gave it (and
// delete that engineer's order-level lines), an assignment the planner never pasted, and the
// board would show the order unassigned from the engineer whose bar was cut. The board
// refuses before any ERP call and keeps the order with its header engineer.

#include "BoardWriterFixture.h"

#include "model/ValueConversions.h"
#include "res/Resource.h"

#include <QKeySequence>
#include <QTest>

#include <string>

namespace {

class PasteIntoQueueInput : public BoardWriters
{
protected:
    int BarOnRow(int row, const std::string &orno)
    {
        CServiceOrder order;
        order.orno = orno.c_str();
        return row < 0 ? -1 : Gantt().FindBarOnRow(row, order);
    }
    std::string StoredEngineer(const std::string &orno)
    {
        return Value("SELECT emno FROM tssoc200 WHERE orno = '" + orno + "'");
    }
    long OrderLines(const std::string &orno, const std::string &engineer)
    {
        return Count("SELECT COUNT(*) FROM tssoc206 WHERE orno = '" + orno + "' AND acln = 0 AND emno = '" + engineer
                     + "'");
    }

    enum class HoldsACopy { No, Yes };
    // A released order's bar is cut from its header engineer's row; another planner then makes
    // another engineer the order's header engineer (and, with a copy, the ERP gives the engineer
    // of the cut bar an order-level line of a further engineer); the board fetches it, and the
    // cut bar is pasted into the queue.
    void PasteCutFromItsFormerHeader(HoldsACopy copy)
    {
        const int released = VisibleBar([&](const CServiceOrder &order) {
            return order.osta == 15 && !order.blyn && !order.ityn && Gantt().FindBarByOrder(order) == 1;
        });
        ASSERT_GE(released, 0) << "no released order on the screen";
        const std::string orno = BarOrder(released);
        const std::string cutFrom = Trimmed(Gantt().GetRowUser1(Gantt().GetBlockRow(released)));
        ASSERT_EQ(StoredEngineer(orno), cutFrom);
        const int headRow = OtherRow({Gantt().GetBlockRow(released)});
        ASSERT_GE(headRow, 0);
        const std::string head = Trimmed(Gantt().GetRowUser1(headRow));
        ASSERT_EQ(Input().ContextMenuOnBar(released, ID_EDIT_CUT), FrameInputDriver::Pick::Chosen);

        // Another planner makes the other engineer the order's header engineer; the board fetches it.
        QTest::qWait(1100);
        CServiceOrder order;
        order.orno = orno.c_str();
        ASSERT_EQ(1, m_fresh.PeerAccess().GetOrder(order));
        order.emno = head.c_str();
        ASSERT_EQ(WriteOutcome::Done, m_fresh.PeerWrites().WriteOrder(order));
        if (copy == HoldsACopy::Yes) {
            // The engineer of the cut bar keeps the order as a further engineer: the ERP's copy
            // of the order to him, beside its header engineer.
            CServiceEmployee from, to;
            from.emno = head.c_str();
            to.emno = cutFrom.c_str();
            CString text, reason;
            ASSERT_EQ(m_doc.m_erpSession
                          .RescheduleOrderForCopy(order, 0, from, to, OleDateTimeToTime(order.pstm),
                                                  OleDateTimeToTime(order.pftm), &text, &reason)
                          .Str(),
                      "0")
                << reason.Str();
            ASSERT_EQ(OrderLines(orno, cutFrom), 1) << cutFrom << " holds no copy of the order";
        }
        const long headLines = OrderLines(orno, head);
        const long cutLines = OrderLines(orno, cutFrom);
        Input().Keys(QKeySequence(Qt::Key_F8));
        ASSERT_GE(BarOnRow(RowOf(head.c_str()), orno), 0) << "Get Latest Data did not bring the order to " << head;
        ASSERT_GT(Queue().GetItemCount(), 0);

        ClearScreenLog();
        m_boxes->Clear();
        ASSERT_EQ(Input().ContextMenuOnRow(0, ID_EDIT_PASTE), FrameInputDriver::Pick::Chosen);

        ASSERT_EQ(m_boxes->Count(), 1);
        EXPECT_EQ(Shown(IDS_ORDER_NOT_UNASSIGNED), 1) << m_boxes->Last().request.text.Str();
        EXPECT_EQ(CallLog(), "") << "the ERP was asked";
        EXPECT_EQ(StoredEngineer(orno), head) << "the header engineer was taken off the order";
        EXPECT_EQ(Count("SELECT osta FROM tssoc200 WHERE orno = '" + orno + "'"), 15);
        EXPECT_EQ(OrderLines(orno, head), headLines) << "the header engineer's order-level lines";
        EXPECT_EQ(OrderLines(orno, cutFrom), cutLines) << "the order-level lines of the engineer of the cut bar";
        EXPECT_GE(BarOnRow(RowOf(head.c_str()), orno), 0) << "the order's bar left its engineer's row";
        EXPECT_LT(FindRow([&](int row) { return RowOrder(row) == orno; }), 0) << "the order joined the queue";
        ExpectFreshLoad("after the paste");
        EXPECT_EQ(m_frame->m_busy.Get(), 0);
    }
};

} // namespace

TEST_P(PasteIntoQueueInput, AReleasedOrderCutFromAnEngineerWhoNoLongerHeadsItStaysAssigned)
{
    PasteCutFromItsFormerHeader(HoldsACopy::No);
}

TEST_P(PasteIntoQueueInput, AReleasedOrderCutFromAFurtherEngineerWhoHoldsItAsACopyKeepsEveryEngineer)
{
    PasteCutFromItsFormerHeader(HoldsACopy::Yes);
}

INSTANTIATE_TEST_SUITE_P(Engines, PasteIntoQueueInput, ::testing::ValuesIn(TestEngines()), TestEngineName());
