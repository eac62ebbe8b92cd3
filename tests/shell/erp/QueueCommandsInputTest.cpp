// The item commands on a queue row, reached by real input: the row that Find selected takes
// the keys as a clicked row does, a bar that Find selected takes them in place of the queue
// row selected before, and a release from the queue leaves the error log alone.

#include "FreshLoadInputFixture.h"

#include "platform/ui/CDialog.h"
#include "platform/ui/CListCtrl.h"
#include "queue/CFindDlg.h"
#include "res/Resource.h"
#include "tests/support/ErrorLogText.h"

#include <QAbstractButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <string>
#include <vector>

namespace {

class QueueCommandsInput : public FreshLoadInput
{
protected:
    void TearDown() override
    {
        CDialog::SetModalHook(nullptr);
        FreshLoadInput::TearDown();
    }

    int RowOf(const std::string &orno)
    {
        return FindRow([&](int row) { return RowOrder(row) == orno; });
    }

    // Ctrl+F, the order number typed, "Unassigned Queue" ticked and OK clicked, as the planner
    // does it in the dialog.
    void FindInQueue(const std::string &orno) { Find(orno, true); }
    // The same without the tick: the chart's bar of the order.
    void FindOnChart(const std::string &orno) { Find(orno, false); }
    void Find(const std::string &orno, bool inQueue)
    {
        ASSERT_EQ(Input().FindWithCtrlF(orno, inQueue), 1) << "Ctrl+F opened Find";
    }
};

} // namespace

TEST_P(QueueCommandsInput, CtrlRRemovesTheInterruptionOfTheQueueRowThatFindSelected)
{
    GiveTheChartRoom();
    // A released order on the screen, interrupted elsewhere: it stands in the queue.
    const int shown = VisibleBar([](const CServiceOrder &order) { return order.osta == 15 && !order.blyn; });
    ASSERT_GE(shown, 0);
    const std::string orno = BarOrder(shown);
    const std::string engineer = Trimmed(Gantt().GetRowUser1(Gantt().GetBlockRow(shown)));
    Execute("UPDATE tssoc200 SET ityn = 1 WHERE orno = '" + orno + "'");
    ASSERT_EQ(Input().FrameMenu(ID_VIEW_ORDERS_BY_ENGINEER), FrameInputDriver::Pick::Chosen);
    ASSERT_GE(RowOf(orno), 0) << "the interrupted order stands in the queue";

    // The planner works on the chart, then finds the order in the queue.
    const int other = VisibleBar([](const CServiceOrder &) { return true; });
    ASSERT_GE(other, 0);
    Input().ClickBar(other);
    ASSERT_NO_FATAL_FAILURE(FindInQueue(orno));
    const int found = Queue().GetListCtrl().GetNextItem(-1, LVNI_SELECTED);
    ASSERT_GE(found, 0) << "Find selected a queue row";
    ASSERT_EQ(RowOrder(found), orno);

    Input().Keys(QKeySequence("Ctrl+R"));

    EXPECT_EQ(Value("SELECT ityn FROM tssoc200 WHERE orno = '" + orno + "'"), "0") << "the interruption was removed";
    EXPECT_LT(RowOf(orno), 0) << "the order left the queue";
    CServiceOrder order;
    order.orno = orno.c_str();
    EXPECT_GE(Gantt().FindBarOnRow(Gantt().FindRow(engineer.c_str()), order), 0) << "its bar on its engineer's row";
    ExpectFreshLoad("after Ctrl+R on the found row");
}

// The planner has a queue row selected, finds an order on the chart, and gives an item
// command by its keys: it acts on the found bar, which the chart shows selected and
// highlighted, and the queue row's order stays as it was.
TEST_P(QueueCommandsInput, TheItemKeysAfterFindActOnTheFoundBarNotOnTheQueueRowSelectedBefore)
{
    struct KeyCase
    {
        const char *keys;
        const char *function; // the ERP function the command calls
        const char *column;   // the order's field it stores
        const char *done;     // that field's value once it is done
    };
    const KeyCase cases[] = {
        {"Ctrl+L", "releaseorder", "osta", "15"},
        {"Ctrl+A", "setappointment", "appo", "1"},
    };
    GiveTheChartRoom();
    std::vector<std::string> used;
    auto unused = [&](const std::string &orno) { return std::find(used.begin(), used.end(), orno) == used.end(); };
    // Free or Planned, neither blocked nor interrupted, without appointment: an order the
    // keys release and give an appointment, wherever it is selected.
    auto open = [&](const std::string &orno) {
        return unused(orno)
            && Count("SELECT COUNT(*) FROM tssoc200 WHERE orno = '" + orno
                     + "' AND osta IN (5, 10) AND blyn = 0 AND ityn = 0 AND appo = 0")
            == 1;
    };
    for (const KeyCase &c : cases) {
        SCOPED_TRACE(c.keys);
        const int row = FindRow([&](int candidate) { return open(RowOrder(candidate)); });
        ASSERT_GE(row, 0) << "no open order in the queue";
        const std::string queued = RowOrder(row);
        const int bar = FindBar([&](int candidate) {
            const CServiceOrder order = OrderOfBar(candidate);
            return order.osta == 10 && open(BarOrder(candidate));
        });
        ASSERT_GE(bar, 0) << "no open order on the chart";
        const std::string found = BarOrder(bar);
        used.insert(used.end(), {queued, found});
        const auto stored = [&](const std::string &orno) {
            return Value(std::string("SELECT ") + c.column + " FROM tssoc200 WHERE orno = '" + orno + "'");
        };
        const std::string queuedBefore = stored(queued);

        Input().ClickRow(row);
        ASSERT_NO_FATAL_FAILURE(FindOnChart(found));
        const int selected = Chart().m_selectedBar;
        ASSERT_TRUE(selected >= 0 && selected < Gantt().GetBlockCount() && BarOrder(selected) == found)
            << "Find selected the bar of " << found;
        ClearScreenLog();
        Input().Keys(QKeySequence(c.keys));

        EXPECT_EQ(stored(found), c.done) << c.keys << " on the found bar's order " << found;
        EXPECT_TRUE(Asked(c.function, found)) << CallLog();
        EXPECT_FALSE(Asked(c.function, queued)) << "the queue row's order was changed";
        EXPECT_EQ(stored(queued), queuedBefore) << "the queue row's order " << queued;
        ExpectFreshLoad(std::string("after ") + c.keys + " on the found bar");
    }
}

TEST_P(QueueCommandsInput, AReleaseFromTheQueueOfAnOrderWithoutLinesLogsNothing)
{
    // A free or planned order of the queue with no assignment line: nothing wrong is
    // found in releasing it.
    const int row = FindRow([&](int candidate) {
        const std::string orno = "'" + RowOrder(candidate) + "'";
        return Count("SELECT COUNT(*) FROM tssoc200 WHERE orno = " + orno + " AND osta IN (5, 10) AND blyn = 0") == 1
            && Count("SELECT COUNT(*) FROM tssoc206 WHERE orno = " + orno) == 0;
    });
    ASSERT_GE(row, 0) << "no free order without lines in the queue";
    const std::string orno = RowOrder(row);
    const std::string logBefore = ReadErrorLog();

    Input().ClickRow(row);
    Input().Keys(QKeySequence("Ctrl+L"));

    EXPECT_EQ(Value("SELECT osta FROM tssoc200 WHERE orno = '" + orno + "'"), "15") << "the order was released";
    ASSERT_GE(RowOf(orno), 0) << "the released order stays in the queue";
    EXPECT_EQ(ReadErrorLog(), logBefore) << "nothing written to the error log";
    ExpectFreshLoad("after the release from the queue");
}

INSTANTIATE_TEST_SUITE_P(Engines, QueueCommandsInput, ::testing::ValuesIn(TestEngines()), TestEngineName());
