// An item sent back to the queue while the queue lists it already, by real input on the frame
// with the ERP stand-in in its own process: its queue row and list element show it as the ERP
// stored it, as a fresh load and another board that fetches the change show it.
//
// A full load lists the activities of an interrupted order in the queue, those with an engineer
// as well. An activity of such an order, put on an engineer's row and cut from there before the
// load, is listed so as Planned; pasted into the queue, the ERP takes the engineer off (or the
// engineer, the order's header engineer, leaves the whole order) and frees it. Its queue row must
// then say Free in the colour of Free, not go on saying Planned. An order the queue lists takes
// its stored record the same way.

#include "BoardWriterFixture.h"

#include "board/CChangeSequence.h"
#include "model/ValueConversions.h"
#include "res/Resource.h"

#include <QKeySequence>
#include <QTest>

#include <optional>
#include <string>
#include <vector>

namespace {

class ListedQueueItemInput : public BoardWriters
{
protected:
    std::string Cell(int row, int column) { return Trimmed(Queue().GetListCtrl().GetItemText(row, column)); }
    // The queue rows that show the activity.
    std::vector<int> QueueRowsOf(const std::string &orno, const std::string &acln)
    {
        std::vector<int> rows;
        for (int row = 0; row < Queue().GetItemCount(); ++row) {
            if (Cell(row, 2) == orno && Cell(row, 3) == acln)
                rows.push_back(row);
        }
        return rows;
    }
    int ActivityBarOnRow(int row, const std::string &orno, const std::string &acln)
    {
        for (int bar = Gantt().NextBlockOfRow(-1, row); bar != -1; bar = Gantt().NextBlockOfRow(bar, row)) {
            if (BarOrder(bar) == orno && Trimmed(Gantt().GetBlockUser2(bar)) == acln)
                return bar;
        }
        return -1;
    }
    int ActivityBars(const std::string &orno, const std::string &acln)
    {
        int bars = 0;
        for (int bar = 0; bar < Gantt().GetBlockCount(); ++bar)
            bars += BarOrder(bar) == orno && Trimmed(Gantt().GetBlockUser2(bar)) == acln ? 1 : 0;
        return bars;
    }
    // A point of the engineer row's time area where no bar lies, with room after it: a bar put
    // there stays in view for the planner to cut.
    std::optional<QPoint> FreeTimeOn(int row)
    {
        auto *control = dynamic_cast<GanttControl *>(Input().Chart());
        const std::optional<QPoint> header = Input().RowHeaderPoint(row);
        if (!control || !header)
            return std::nullopt;
        const QRect area = control->chartArea();
        for (int x = area.left() + area.width() / 4; x < area.right() - 60; x += 7) {
            bool free = true;
            for (int dx = 0; dx <= 40 && free; dx += 4)
                free = control->barAtPoint(QPoint(x + dx, header->y())) == -1
                    && control->rowAtPoint(QPoint(x + dx, header->y())) == row;
            if (free)
                return QPoint(x, header->y());
        }
        return std::nullopt;
    }
    // A free order of the queue, untouched, with activities the ERP may place and no engineer
    // on any of them.
    int FreeOrderWithActivities()
    {
        CListCtrl &list = Queue().GetListCtrl();
        return FindRow([&](int row) {
            CServiceOrder order;
            order.orno = list.GetItemText(row, 2);
            const std::string orno = Trimmed(order.orno);
            return m_doc.m_queueOrders.FindOrder(order) && order.emno.IsEmpty() && order.osta == 5 && !order.blyn
                && !order.ityn && Untouched(order.orno)
                && Count("SELECT COUNT(*) FROM tssoc210 WHERE orno = '" + orno + "' AND asta < 15 AND acdu > 0") > 0
                && Count("SELECT COUNT(*) FROM tssoc206 WHERE orno = '" + orno + "'") == 0;
        });
    }
};

} // namespace

TEST_P(ListedQueueItemInput, AnActivityTheQueueListsAlreadyShowsWhatTheErpStoredWhenPastedThere)
{
    struct Case
    {
        const char *name;
        bool headerEngineer; // the engineer of the cut bar is the order's header engineer
    };
    const Case cases[] = {
        {"the engineer leaves the activity", false},
        {"the order's header engineer leaves the whole order", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SwitchTo(ViewMode::OrdersByEngineer);
        const int queued = FreeOrderWithActivities();
        ASSERT_GE(queued, 0) << "no free queue order with activities";
        const std::string orno = Cell(queued, 2);
        const int engineerRow = OtherRow({});
        ASSERT_GE(engineerRow, 0);
        const std::string engineer = Trimmed(Gantt().GetRowUser1(engineerRow));

        // The ERP's details screen makes the order released and interrupted (and gives it the
        // engineer as its header engineer, where the case asks).
        std::string edit = "osta=15;ityn=1";
        if (c.headerEngineer)
            edit += ";emno=" + engineer;
        Input().ClickRow(queued);
        Script("show.order.details", "edit", edit);
        ASSERT_EQ(Input().FrameMenu(ID_START_ORDER_DETAILS), FrameInputDriver::Pick::Chosen);
        ASSERT_EQ(Value("SELECT osta FROM tssoc200 WHERE orno = '" + orno + "'"), "15");
        ASSERT_EQ(Value("SELECT ityn FROM tssoc200 WHERE orno = '" + orno + "'"), "1");

        // One of its activities, in the activities' queue, dropped on the engineer's row of
        // today's timescale, and its bar cut.
        SwitchTo(ViewMode::ActivitiesByEngineer);
        Input().Keys(QKeySequence("Ctrl+D"));
        const int activityRow = FindRow([&](int row) {
            return Cell(row, 2) == orno
                && Count("SELECT COUNT(*) FROM tssoc210 WHERE orno = '" + orno + "' AND acln = " + Cell(row, 3)
                         + " AND asta < 15 AND acdu > 0")
                       == 1;
        });
        ASSERT_GE(activityRow, 0) << "the order's activities are not in the queue";
        const std::string acln = Cell(activityRow, 3);
        const int row = RowOf(engineer.c_str());
        ASSERT_GE(row, 0);
        const std::optional<QPoint> point = FreeTimeOn(row);
        ASSERT_TRUE(point) << "no free time on " << engineer << "'s row on the screen";
        m_boxes->Clear();
        Input().DragRowOntoChart(activityRow, *point);
        ASSERT_EQ(m_boxes->Count(), 1);
        ASSERT_NE(m_boxes->Last().request.text.Find(AfxLoadString(IDS_SAVE_ACTIVITY).GetString()), -1)
            << m_boxes->Last().request.text.Str();
        ASSERT_EQ(Count("SELECT COUNT(*) FROM tssoc206 WHERE orno = '" + orno + "' AND acln = " + acln
                        + " AND emno = '" + engineer + "'"),
                  1)
            << "the drop did not assign the activity";
        const int bar = ActivityBarOnRow(row, orno, acln);
        ASSERT_GE(bar, 0);
        Input().ClickBar(bar);
        Input().Keys(QKeySequence("Ctrl+X"));
        ASSERT_TRUE(Clipboard()) << "the bar was not cut";

        // A full load lists the activity in the queue, as Planned.
        Input().Keys(QKeySequence(Qt::Key_F5));
        ASSERT_EQ(QueueRowsOf(orno, acln).size(), 1u) << "the full load does not list the activity in the queue";
        ASSERT_EQ(Cell(QueueRowsOf(orno, acln)[0], 5), "Planned");
        // Another board shows the view as loaded now; changes count from the second after.
        m_fresh.Load(*m_frame, m_doc);
        QTest::qWait(1100);

        ClearScreenLog();
        m_boxes->Clear();
        Input().ClickRow(0);
        Input().Keys(QKeySequence("Ctrl+V"));

        // The ERP took the engineer off and freed the activity.
        const std::vector<std::string> calls = CallsOf("Remove.engineerforactivity");
        ASSERT_EQ(calls.size(), 1u) << "the ERP was not asked:\n" << CallLog();
        EXPECT_NE(calls[0].find("\"" + orno + "\""), std::string::npos) << calls[0];
        EXPECT_EQ(m_boxes->Count(), 0) << m_boxes->Last().request.text.Str();
        EXPECT_EQ(Value("SELECT asta FROM tssoc210 WHERE orno = '" + orno + "' AND acln = " + acln), "5");
        EXPECT_EQ(Count("SELECT COUNT(*) FROM tssoc206 WHERE orno = '" + orno + "' AND acln = " + acln), 0);
        if (c.headerEngineer)
            EXPECT_EQ(Value("SELECT emno FROM tssoc200 WHERE orno = '" + orno + "'"), "") << "the engineer kept the order";
        // This board: no bar, one queue row saying Free, and the list's element so.
        EXPECT_EQ(ActivityBars(orno, acln), 0);
        const std::vector<int> rows = QueueRowsOf(orno, acln);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(Cell(rows[0], 5), "Free");
        CServiceActivity listed;
        listed.orno = orno.c_str();
        listed.acln = StringToInt(acln.c_str());
        ASSERT_TRUE(m_doc.m_queueActivities.FindActivity(listed));
        EXPECT_EQ(listed.asta, 5);
        // The other board fetches the change: the same.
        m_fresh.Frame().GetLatestData(false);
        CListCtrl &other = m_fresh.Frame().GetQueueView()->GetListCtrl();
        int shown = 0;
        for (int r = 0; r < other.GetItemCount(); ++r) {
            if (Trimmed(other.GetItemText(r, 2)) == orno && Trimmed(other.GetItemText(r, 3)) == acln) {
                ++shown;
                EXPECT_EQ(Trimmed(other.GetItemText(r, 5)), "Free") << "on the other board";
            }
        }
        EXPECT_EQ(shown, 1) << "queue rows of the activity on the other board";
        // The row's texts and colour, the lists and the chart as a fresh load shows them.
        ExpectFreshLoad(std::string("after the paste, ") + c.name);
        EXPECT_EQ(m_frame->m_busy.Get(), 0);
    }
}

// No input of the orders view sends an order the queue lists back to the queue (a full load
// lists an interrupted order in the queue alone). The board's one update that every command
// uses once the ERP has done its change treats an order as it treats an activity: the order the
// queue lists takes its stored record, in its list element and in its row, which stays where it
// is and selected.
TEST_P(ListedQueueItemInput, AnOrderTheQueueListsAlreadyTakesItsStoredRecordWhenSentToTheQueue)
{
    SwitchTo(ViewMode::OrdersByEngineer);
    const int row = FreeQueueRow();
    ASSERT_GE(row, 0) << "no free queue order";
    const std::string orno = Cell(row, 2);
    ASSERT_EQ(Cell(row, 20), "No") << "an emergency already";
    const int rows = Queue().GetItemCount();
    Input().ClickRow(row);
    // Another planner makes the order an emergency.
    CServiceOrder stored;
    stored.orno = orno.c_str();
    ASSERT_EQ(1, m_fresh.PeerAccess().GetOrder(stored));
    stored.emer = 1;
    ASSERT_EQ(WriteOutcome::Done, m_fresh.PeerWrites().WriteOrder(stored));

    // The board sends the order, as its list holds it, to the queue.
    CChangeContext context;
    context.order.orno = orno.c_str();
    ASSERT_TRUE(m_doc.m_queueOrders.FindOrder(context.order));
    CChangeEntry entry;
    entry.kind = ChangeItemKind::Order;
    CChangeSequence(Gantt(), m_doc, nullptr, m_frame->GetQueueList()).Show(entry, ChangeShown::MovedToQueue, context);

    EXPECT_EQ(Queue().GetItemCount(), rows);
    EXPECT_EQ(Cell(row, 2), orno) << "the row left its place";
    EXPECT_EQ(Cell(row, 20), "Yes") << "the row does not show the stored order";
    EXPECT_EQ(Queue().GetListCtrl().GetNextItem(-1, LVNI_SELECTED), row) << "the row is no longer selected";
    CServiceOrder listed;
    listed.orno = orno.c_str();
    ASSERT_TRUE(m_doc.m_queueOrders.FindOrder(listed));
    EXPECT_NE(listed.emer, 0) << "the list does not hold the stored order";
    EXPECT_EQ(m_doc.m_queueOrders.GetCount(), rows);
}

INSTANTIATE_TEST_SUITE_P(Engines, ListedQueueItemInput, ::testing::ValuesIn(TestEngines()), TestEngineName());
