// Order bars cut from an engineer's row and pasted into the queue, by real input on the frame
// with the ERP stand-in in its own process.
//
// A planned order: the ERP takes every engineer off the order and its activities, and an
// activity left with nobody on it is free again, not planned; this board, a fresh load and
// another board that fetches the change show it so.
//
// A released order, once another engineer has become its header engineer: the ERP offers
// only the removal of a released order's header engineer: asked, it would take the order from
// the engineer another planner gave it (and delete that engineer's order-level lines), an
// assignment the planner never pasted, and the board would show the order unassigned from the
// engineer whose bar was cut. The board refuses before any ERP call and keeps the order with
// its header engineer.

#include "BoardWriterFixture.h"

#include "model/ValueConversions.h"
#include "res/Resource.h"

#include <QKeySequence>
#include <QTest>

#include <string>
#include <vector>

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

TEST_P(PasteIntoQueueInput, APlannedOrderCutIntoTheQueueLeavesNoActivityPlannedWithoutAnEngineer)
{
    // The planned activities of the order that engineers are assigned to.
    const auto assignedActivities = [&](const std::string &orno) {
        std::vector<std::string> lines;
        CAdoRecordsetPtr rows = m_database->Query(
            "SELECT a.acln FROM tssoc210 a WHERE a.orno = '" + orno
            + "' AND a.asta = 10 AND EXISTS (SELECT 1 FROM tssoc206 l WHERE l.orno = a.orno AND l.acln = a.acln) "
              "ORDER BY a.acln");
        for (; !rows->IsEOF(); rows->MoveNext())
            lines.push_back(Trimmed(rows->GetText(0)));
        return lines;
    };
    // Another board shows Activities by Engineer, the activities on their engineers' rows;
    // changes count from the second after its load.
    SwitchTo(ViewMode::ActivitiesByEngineer);
    m_fresh.Load(*m_frame, m_doc);
    CGanttChart &otherChart = m_fresh.Frame().GetChartView()->m_chart;
    CListCtrl &otherQueue = m_fresh.Frame().GetQueueView()->GetListCtrl();
    const auto barsOnTheOtherBoard = [&](const std::string &orno) {
        int bars = 0;
        for (int bar = 0; bar < otherChart.GetBlockCount(); ++bar)
            bars += Trimmed(otherChart.GetBlockUser1(bar)) == orno ? 1 : 0;
        return bars;
    };
    SwitchTo(ViewMode::OrdersByEngineer);
    QTest::qWait(1100);

    // A planned order on the screen, its only bar, with planned activities on engineers that
    // the other board shows.
    const int bar = VisibleBar([&](const CServiceOrder &order) {
        const std::string orno = Trimmed(order.orno);
        return order.osta == 10 && !order.blyn && !order.ityn && Gantt().FindBarByOrder(order) == 1
            && !assignedActivities(orno).empty() && barsOnTheOtherBoard(orno) > 0;
    });
    ASSERT_GE(bar, 0) << "no planned order on the screen with activities on engineers' rows";
    const std::string orno = BarOrder(bar);
    const std::vector<std::string> activities = assignedActivities(orno);
    ASSERT_GT(Queue().GetItemCount(), 0);

    m_boxes->Clear();
    Input().ClickBar(bar);
    Input().Keys(QKeySequence("Ctrl+X"));
    Input().ClickRow(0);
    Input().Keys(QKeySequence("Ctrl+V"));

    // The ERP took every engineer off the order and freed its activities.
    ASSERT_TRUE(Asked("Remove.allengineers", orno)) << "the paste never reached the ERP";
    EXPECT_EQ(Count("SELECT osta FROM tssoc200 WHERE orno = '" + orno + "'"), 5);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM tssoc206 WHERE orno = '" + orno + "'"), 0);
    for (const std::string &acln : activities)
        EXPECT_EQ(Count("SELECT asta FROM tssoc210 WHERE orno = '" + orno + "' AND acln = " + acln), 5)
            << "activity " << orno << "/" << acln << " is stored planned with nobody on it";
    EXPECT_EQ(Shown(IDS_ORDER_NOT_UNASSIGNED), 0);
    EXPECT_EQ(NoticesShown(), 0);
    const int row = FindRow([&](int r) { return RowOrder(r) == orno; });
    ASSERT_GE(row, 0) << orno << " did not join the queue";
    EXPECT_EQ(Trimmed(Queue().GetListCtrl().GetItemText(row, 13)), "Free");

    // The other board fetches the change: the activities leave the engineers' rows for its
    // queue, free.
    m_fresh.Frame().GetLatestData(false);
    EXPECT_EQ(barsOnTheOtherBoard(orno), 0) << "the other board still shows the order's activities on engineers";
    const auto expectQueuedFree = [&](CListCtrl &queue, const char *board) {
        for (const std::string &acln : activities) {
            SCOPED_TRACE("activity " + orno + "/" + acln + " on " + board);
            int listed = -1;
            for (int r = 0; r < queue.GetItemCount() && listed < 0; ++r) {
                if (Trimmed(queue.GetItemText(r, 2)) == orno && Trimmed(queue.GetItemText(r, 3)) == acln)
                    listed = r;
            }
            ASSERT_GE(listed, 0) << "not in the queue";
            EXPECT_EQ(Trimmed(queue.GetItemText(listed, 5)), "Free");
        }
    };
    expectQueuedFree(otherQueue, "the other board");

    ExpectFreshLoad("after the paste, in orders by engineer");
    // This board's activities view lists them in its queue, free.
    SwitchTo(ViewMode::ActivitiesByEngineer);
    expectQueuedFree(Queue().GetListCtrl(), "this board");
    ExpectFreshLoad("in activities by engineer");
    EXPECT_EQ(m_frame->m_busy.Get(), 0);
}

TEST_P(PasteIntoQueueInput, AReleasedOrderCutFromAnEngineerWhoNoLongerHeadsItStaysAssigned)
{
    PasteCutFromItsFormerHeader(HoldsACopy::No);
}

TEST_P(PasteIntoQueueInput, AReleasedOrderCutFromAFurtherEngineerWhoHoldsItAsACopyKeepsEveryEngineer)
{
    PasteCutFromItsFormerHeader(HoldsACopy::Yes);
}

INSTANTIATE_TEST_SUITE_P(Engines, PasteIntoQueueInput, ::testing::ValuesIn(TestEngines()), TestEngineName());
