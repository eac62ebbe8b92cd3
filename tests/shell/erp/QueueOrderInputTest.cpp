// The queue sorted by the settings (the demo's: by configuration) keeps its order when its
// rows change: after the planner's own commands on queue rows, a peer's change and Get
// Latest Data, every row stands where a fresh load of the view puts it.

#include "FreshLoadInputFixture.h"

#include "platform/ui/CListCtrl.h"
#include "res/Resource.h"

#include <QKeySequence>
#include <QTest>

#include <string>

namespace {

class QueueOrderInput : public FreshLoadInput
{
protected:
    CServiceOrder QueueOrder(int row)
    {
        CServiceOrder order;
        order.orno = RowOrder(row).c_str();
        m_doc.m_queueOrders.FindOrder(order);
        return order;
    }
    int RowOf(const std::string &orno)
    {
        return FindRow([&](int row) { return RowOrder(row) == orno; });
    }
};

} // namespace

TEST_P(QueueOrderInput, RowsThatGetLatestDataBringsBackStandWhereTheSortPutsThem)
{
    ASSERT_EQ(m_doc.m_settings.dspr, 1);
    ASSERT_EQ(m_doc.m_settings.dsuo, CString("1")) << "the queue sorts by configuration";
    ASSERT_GT(Queue().GetItemCount(), 6);

    // An appointment on one order and a release of another, both from the queue, near its top.
    const int appointed = QueueRow([&](int row) {
        const CServiceOrder order = QueueOrder(row);
        return row < 5 && order.osta <= 15 && !order.appo;
    });
    ASSERT_GE(appointed, 0);
    const std::string appointedOrno = RowOrder(appointed);
    Input().ClickRow(appointed);
    ASSERT_EQ(Input().FrameMenu(ID_MAKE_APPOINTMENT), FrameInputDriver::Pick::Chosen);

    const int released = QueueRow([&](int row) {
        const CServiceOrder order = QueueOrder(row);
        return row < 5 && RowOrder(row) != appointedOrno && (order.osta == 5 || order.osta == 10);
    });
    ASSERT_GE(released, 0);
    const std::string releasedOrno = RowOrder(released);
    Input().ClickRow(released);
    ASSERT_EQ(Input().FrameMenu(ID_RELEASE), FrameInputDriver::Pick::Chosen);

    // A peer gives a third queue order the configuration of the queue's last row: the sort
    // takes it down. Changes count from the second after the board's last load.
    const int peerRow = QueueRow([&](int row) {
        return row < 5 && RowOrder(row) != appointedOrno && RowOrder(row) != releasedOrno;
    });
    ASSERT_GE(peerRow, 0);
    CServiceOrder peer;
    peer.orno = RowOrder(peerRow).c_str();
    ASSERT_EQ(1, m_fresh.PeerAccess().GetOrder(peer));
    peer.ccfg = QueueOrder(Queue().GetItemCount() - 1).ccfg;
    ASSERT_NE(Trimmed(peer.ccfg), "");
    QTest::qWait(1100);
    ASSERT_EQ(WriteOutcome::Done, m_fresh.PeerWrites().WriteOrder(peer));

    Input().Keys(QKeySequence(Qt::Key_F8));
    // The released order stays the one selected, wherever its row went.
    const int selected = Queue().GetListCtrl().GetNextItem(-1, LVNI_SELECTED);
    ASSERT_GE(selected, 0) << "F8 took the selection away";
    EXPECT_EQ(RowOrder(selected), releasedOrno);
    EXPECT_EQ(Queue().GetListCtrl().GetNextItem(selected, LVNI_SELECTED), -1) << "one row selected";
    const int last = Queue().GetItemCount() - 1;
    EXPECT_NE(RowOf(appointedOrno), last);
    EXPECT_NE(RowOf(releasedOrno), last);
    ExpectFreshLoad("after Get Latest Data");
}

// A queue in no sort (the settings give no sort direction) lists its rows in the order they
// came: an order unassigned from the chart or interrupted there comes last, and a row
// released from the queue keeps its place, selected.
TEST_P(QueueOrderInput, AQueueInNoSortPutsNewRowsLastAndKeepsAReleasedRowInPlace)
{
    GiveTheChartRoom();
    m_doc.m_settings.dspr = 0;
    Input().Keys(QKeySequence(Qt::Key_F5));
    ASSERT_GT(Queue().GetItemCount(), 3);

    // A planned order's only bar, unassigned by its key.
    const int planned = VisibleBar([&](const CServiceOrder &order) {
        return order.osta == 10 && !order.blyn && !order.ityn && Gantt().FindBarByOrder(order) == 1;
    });
    ASSERT_GE(planned, 0);
    const std::string unassigned = BarOrder(planned);
    Input().ClickBar(planned);
    Input().Keys(QKeySequence("Ctrl+G"));
    ASSERT_EQ(Value("SELECT emno FROM tssoc200 WHERE orno = '" + unassigned + "'"), "") << "not unassigned";
    const int last = Queue().GetItemCount() - 1;
    EXPECT_EQ(RowOf(unassigned), last) << "the unassigned order is not the last row";

    // Released from the queue, it keeps that place, selected.
    Input().ClickRow(last);
    ASSERT_EQ(Input().FrameMenu(ID_RELEASE), FrameInputDriver::Pick::Chosen);
    ASSERT_EQ(RowStatus(RowOf(unassigned)), 15) << "not released";
    EXPECT_EQ(RowOf(unassigned), last) << "the released row left its place";
    EXPECT_EQ(Queue().GetListCtrl().GetNextItem(-1, LVNI_SELECTED), RowOf(unassigned));

    // A released order interrupted on the chart comes last.
    const int released = VisibleBar([&](const CServiceOrder &order) {
        return order.osta == 15 && !order.blyn && !order.ityn && Gantt().FindBarByOrder(order) == 1;
    });
    ASSERT_GE(released, 0);
    const std::string interrupted = BarOrder(released);
    Input().ClickBar(released);
    ASSERT_EQ(Input().FrameMenu(ID_INTERRUPT), FrameInputDriver::Pick::Chosen);
    ASSERT_EQ(Value("SELECT ityn FROM tssoc200 WHERE orno = '" + interrupted + "'"), "1");
    EXPECT_EQ(RowOf(interrupted), Queue().GetItemCount() - 1) << "the interrupted order is not the last row";
    ExpectFreshLoad("in a queue in no sort");
}

INSTANTIATE_TEST_SUITE_P(Engines, QueueOrderInput, ::testing::ValuesIn(TestEngines()), TestEngineName());
