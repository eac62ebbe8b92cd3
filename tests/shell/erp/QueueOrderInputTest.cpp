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
        return QueueRow([&](int row) { return RowOrder(row) == orno; });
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

INSTANTIATE_TEST_SUITE_P(Engines, QueueOrderInput, ::testing::ValuesIn(TestEngines()), TestEngineName());
