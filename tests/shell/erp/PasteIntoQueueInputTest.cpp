// A released order's bar cut from one engineer's row and pasted into the queue once another
// engineer has become the order's header engineer, by real input on the frame with the ERP
// stand-in in its own process. The ERP offers only the removal of a released order's header
// engineer: asked, it would take the order from the engineer another planner gave it (and
// delete that engineer's order-level lines), an assignment the planner never pasted, and the
// board would show the order unassigned from the engineer whose bar was cut. The board
// refuses before any ERP call and keeps the order with its header engineer.

#include "BoardWriterFixture.h"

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
};

} // namespace

TEST_P(PasteIntoQueueInput, AReleasedOrderCutFromAnEngineerWhoNoLongerHeadsItStaysAssigned)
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
    EXPECT_GE(BarOnRow(RowOf(head.c_str()), orno), 0) << "the order's bar left its engineer's row";
    EXPECT_LT(FindRow([&](int row) { return RowOrder(row) == orno; }), 0) << "the order joined the queue";
    ExpectFreshLoad("after the paste");
    EXPECT_EQ(m_frame->m_busy.Get(), 0);
}

INSTANTIATE_TEST_SUITE_P(Engines, PasteIntoQueueInput, ::testing::ValuesIn(TestEngines()), TestEngineName());
