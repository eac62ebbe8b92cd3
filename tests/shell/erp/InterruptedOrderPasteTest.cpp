// Pastes of an interrupted order, by real input on the frame on the screen with the ERP
// stand-in in its own process: the ERP is asked only what the planner's paste asks, and the
// order stands where a fresh load of the view shows it.

#include "BoardWriterFixture.h"

#include "platform/ui/CListCtrl.h"
#include "platform/ui/WindowConstants.h"
#include "res/Resource.h"

#include <QKeySequence>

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
};

} // namespace

// A released order's bar is cut, then the order is interrupted and goes to the queue. The
// planner pastes it onto another engineer's row and answers "Save Order?": the ERP is asked
// to reschedule the order and nothing else, so the order stays interrupted, and it stands
// where a load shows an interrupted order, in the queue, with its new engineer.
TEST_P(InterruptedOrderPaste, ACutOrderInterruptedSinceIsRescheduledAsItIsAndStaysInTheQueue)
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
    EXPECT_GE(QueueRowOf(orno), 0) << "the interrupted order left the queue";
    EXPECT_EQ(BarsOf(orno), 0) << "a bar for an interrupted order";
    EXPECT_EQ(Told(), 0);
    ExpectFreshLoad("after the paste");
    EXPECT_EQ(m_frame->m_busy.Get(), 0);
}

// An interrupted order of the queue pasted onto an engineer's row: the paste asks the ERP to
// remove the interruption first. When the ERP keeps it, the paste goes on (nothing is told):
// the order is rescheduled to the engineer and, still interrupted, stays in the queue.
TEST_P(InterruptedOrderPaste, AnInterruptionTheErpKeepsLetsThePasteFromTheQueueGoOn)
{
    const int released = ReleasedBar();
    ASSERT_GE(released, 0) << "no released order on the screen";
    const std::string orno = BarOrder(released);
    Execute("UPDATE tssoc200 SET ityn = 1 WHERE orno = '" + orno + "'");
    SwitchTo(ViewMode::OrdersByEngineer);
    const int queued = QueueRowOf(orno);
    ASSERT_GE(queued, 0) << "the interrupted order stands in the queue";
    // Another engineer's row than the order's own.
    const int target = OtherRow({RowOf(Stored("emno", orno).c_str())});
    ASSERT_GE(target, 0);
    const std::string engineer = Trimmed(Gantt().GetRowUser1(target));
    ASSERT_NE(engineer, Stored("emno", orno));
    ASSERT_EQ(Input().ContextMenuOnRow(queued, ID_EDIT_CUT), FrameInputDriver::Pick::Chosen);

    const std::optional<QPoint> point = FreeTimeOn(target);
    ASSERT_TRUE(point);
    ClearScreenLog();
    m_boxes->Clear();
    Script("interruptorder", "return", "-1");
    ASSERT_EQ(Input().ContextMenuOnChart(*point, ID_EDIT_PASTE), FrameInputDriver::Pick::Chosen);

    EXPECT_EQ(ScriptsLeft(), 0) << "the paste never asked to remove the interruption";
    EXPECT_TRUE(Asked("rescheduleorder", orno)) << "the paste stopped:\n" << CallLog();
    EXPECT_EQ(Told(), 0);
    EXPECT_EQ(Stored("ityn", orno), "1");
    EXPECT_EQ(Stored("emno", orno), engineer);
    EXPECT_GE(QueueRowOf(orno), 0);
    EXPECT_EQ(BarsOf(orno), 0);
    ExpectFreshLoad("after the paste");
    EXPECT_EQ(m_frame->m_busy.Get(), 0);
}

INSTANTIATE_TEST_SUITE_P(Engines, InterruptedOrderPaste, ::testing::ValuesIn(TestEngines()), TestEngineName());
