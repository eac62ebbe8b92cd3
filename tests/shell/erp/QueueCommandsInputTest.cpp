// The item commands on a queue row, reached by real input: the row that Find selected takes
// the keys as a clicked row does, a bar that Find selected takes them in place of the queue
// row selected before, Find over a row the planner hid shows that row again before its item
// takes the keys, the selection the keys act on is the one drawn as active, and a release
// from the queue leaves the error log alone.

#include "FreshLoadInputFixture.h"

#include "platform/gantt/GanttControl.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CListCtrl.h"
#include "queue/CFindDlg.h"
#include "res/Resource.h"
#include "tests/support/ErrorLogText.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QColor>
#include <QDateTimeEdit>
#include <QImage>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>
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

    // Free or Planned, neither blocked nor interrupted, without appointment and not taken
    // by an earlier case: an order the keys release and give an appointment, wherever it
    // is selected.
    bool Open(const std::string &orno, std::vector<std::string> &used)
    {
        return std::find(used.begin(), used.end(), orno) == used.end()
            && Count("SELECT COUNT(*) FROM tssoc200 WHERE orno = '" + orno
                     + "' AND osta IN (5, 10) AND blyn = 0 AND ityn = 0 AND appo = 0")
            == 1;
    }
    std::string Status(const std::string &orno) { return Value("SELECT osta FROM tssoc200 WHERE orno = '" + orno + "'"); }

    // Whether the frame's toolbar shows the switch of command as on.
    bool SwitchOn(int command)
    {
        m_frame->UpdateCommandUI();
        const QAction *action = m_frame->FindCommandAction(command);
        return action && action->isChecked();
    }

    // The colour most pixels of the queue row's order-number cell have on the screen: the
    // row's background, selected or not.
    QColor RowColour(int row)
    {
        QTableView *list = Input().QueueList();
        const QRect cell = list->visualRect(list->model()->index(row, 2)).intersected(list->viewport()->rect());
        const QImage screen = list->viewport()->grab().toImage();
        std::map<QRgb, int> counts;
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            for (int x = cell.left(); x <= cell.right(); ++x)
                ++counts[screen.pixel(x, y) & 0xFFFFFF];
        const auto most = std::max_element(counts.begin(), counts.end(),
                                           [](const auto &a, const auto &b) { return a.second < b.second; });
        return most == counts.end() ? QColor() : QColor(most->first);
    }
    // How the row is drawn: the one of the list's selection colour, its inactive selection
    // colour and its background that the row's colour lies near (the style may shade them
    // a little), else the colour itself.
    std::string RowLook(int row)
    {
        const QColor colour = RowColour(row);
        const QPalette colours = Input().QueueList()->palette();
        const std::pair<const char *, QColor> looks[] = {
            {"selected", colours.color(QPalette::Active, QPalette::Highlight)},
            {"selected, inactive", colours.color(QPalette::Inactive, QPalette::Highlight)},
            {"not selected", colours.color(QPalette::Active, QPalette::Base)},
        };
        for (const auto &[look, reference] : looks) {
            if (std::abs(colour.red() - reference.red()) + std::abs(colour.green() - reference.green())
                    + std::abs(colour.blue() - reference.blue())
                < 16)
                return look;
        }
        return colour.name().toStdString();
    }

    // The pixels of the bar's top frame line on the screen, between its ends (where the end
    // symbols stand) as far as the chart shows it: black and white by count.
    struct FrameLine
    {
        int black = 0;
        int white = 0;
        int other = 0;
    };
    FrameLine TopFrameLine(int bar)
    {
        auto *control = dynamic_cast<GanttControl *>(Input().Chart());
        FrameLine line;
        if (!control)
            return line;
        const QRect area = control->chartArea();
        const QRect rect = control->barRectangle(bar).toRect();
        const QImage screen = control->grab().toImage();
        for (int x = std::max(rect.left(), area.left()) + 8; x <= std::min(rect.right(), area.right()) - 8; ++x) {
            const QColor pixel = screen.pixelColor(x, rect.top());
            if (pixel == QColor(Qt::black))
                ++line.black;
            else if (pixel == QColor(Qt::white))
                ++line.white;
            else
                ++line.other;
        }
        return line;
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
    auto open = [&](const std::string &orno) { return Open(orno, used); };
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

// The planner hid a row with its toolbar switch, has an item selected in the row that shows,
// and finds an order of the hidden row: the row shows again with the found item selected on
// the screen, and Ctrl+L releases that item, the one the planner now sees; the item selected
// before stays as it was. (A hidden row's item used to take the keys unseen.)
TEST_P(QueueCommandsInput, FindOverAHiddenRowShowsItAgainBeforeTheFoundItemTakesTheKeys)
{
    struct HiddenCase
    {
        const char *name;
        int hide;       // the toolbar switch that hides the row
        bool findQueue; // the order found stands in the queue (else on the chart)
    };
    const HiddenCase cases[] = {
        {"chart hidden, a bar found", ID_SHOW_GANTT, false},
        {"queue hidden, a queue row found", ID_SHOW_UNASSIGNED_QUEUE, true},
    };
    GiveTheChartRoom();
    std::vector<std::string> used;
    for (const HiddenCase &c : cases) {
        SCOPED_TRACE(c.name);
        const int row = FindRow([&](int candidate) { return Open(RowOrder(candidate), used); });
        ASSERT_GE(row, 0) << "no open order in the queue";
        const int bar = FindBar([&](int candidate) {
            return Input().BarPoint(candidate) && OrderOfBar(candidate).osta == 10 && Open(BarOrder(candidate), used);
        });
        ASSERT_GE(bar, 0) << "no open order on the screen";
        const std::string queued = RowOrder(row), charted = BarOrder(bar);
        used.insert(used.end(), {queued, charted});
        const std::string found = c.findQueue ? queued : charted;
        const std::string other = c.findQueue ? charted : queued;

        // The item of the row that stays shown is the one selected.
        if (c.findQueue)
            Input().ClickBar(bar);
        else
            Input().ClickRow(row);
        ASSERT_EQ(Input().ToolBar(c.hide), FrameInputDriver::Pick::Chosen);
        ASSERT_FALSE(SwitchOn(c.hide)) << "the row is hidden";
        ASSERT_FALSE(c.findQueue ? m_frame->IsQueueRowShown() : m_frame->IsChartRowShown());
        ASSERT_NO_FATAL_FAILURE(Find(found, c.findQueue));

        EXPECT_TRUE(m_frame->IsChartRowShown() && m_frame->IsQueueRowShown()) << "Find showed the hidden row again";
        EXPECT_TRUE(SwitchOn(c.hide)) << "its toolbar switch is on again";
        EXPECT_TRUE(Input().Chart()->isVisible() && Input().QueueList()->isVisible());
        if (c.findQueue) {
            const int selected = Queue().GetListCtrl().GetNextItem(-1, LVNI_SELECTED);
            ASSERT_GE(selected, 0) << "Find selected a queue row";
            EXPECT_EQ(RowOrder(selected), found);
            QTableView *list = Input().QueueList();
            EXPECT_TRUE(list->viewport()->rect().intersects(list->visualRect(list->model()->index(selected, 2))))
                << "the found row is on the screen";
            EXPECT_EQ(m_frame->GetActiveView(), &Queue());
        } else {
            const int selected = Chart().m_selectedBar;
            ASSERT_TRUE(selected >= 0 && selected < Gantt().GetBlockCount() && BarOrder(selected) == found)
                << "Find selected the bar of " << found;
            EXPECT_TRUE(Input().BarPoint(selected).has_value()) << "the found bar is on the screen";
            EXPECT_EQ(m_frame->GetActiveView(), &Chart());
        }
        const std::string otherBefore = Status(other);
        ClearScreenLog();
        Input().Keys(QKeySequence("Ctrl+L"));

        EXPECT_EQ(Status(found), "15") << "Ctrl+L released the found order " << found;
        EXPECT_FALSE(Asked("releaseorder", other)) << CallLog();
        EXPECT_EQ(Status(other), otherBefore) << "the order selected before, " << other;
        ExpectFreshLoad(std::string("after Find over a hidden row and Ctrl+L, ") + c.name);
    }
}

// Both views keep their selection, and the one the keys act on is drawn as active: after
// Find selected a bar, the queue row selected before shows in the list's inactive colours
// and the bar in the solid frame; after a click on the queue row, the row shows in the
// selection colour and the bar's frame is broken into dashes.
TEST_P(QueueCommandsInput, TheSelectionTheKeysActOnIsDrawnActiveAndTheOtherViewsAsInactive)
{
    GiveTheChartRoom();
    // Today's hours: bars wide enough to show their frame between their end symbols.
    Input().Keys(QKeySequence("Ctrl+D"));
    ASSERT_EQ(m_frame->m_timescaleMode, 0);
    std::vector<std::string> used;
    const int row = FindRow([&](int candidate) { return Open(RowOrder(candidate), used); });
    ASSERT_GE(row, 0);
    const int bar = FindBar([&](int candidate) {
        const std::optional<QPoint> point = Input().BarPoint(candidate);
        auto *control = dynamic_cast<GanttControl *>(Input().Chart());
        return point && control && control->barRectangle(candidate).width() >= 40;
    });
    ASSERT_GE(bar, 0) << "no wide bar on the screen";
    const std::string found = BarOrder(bar);
    const QPalette colours = Input().QueueList()->palette();
    const QColor selection = colours.color(QPalette::Active, QPalette::Highlight);
    const QColor inactive = colours.color(QPalette::Inactive, QPalette::Highlight);
    ASSERT_GT(std::abs(selection.red() - inactive.red()) + std::abs(selection.green() - inactive.green())
                  + std::abs(selection.blue() - inactive.blue()),
              64)
        << "the list's inactive selection looks as its active one";

    ASSERT_EQ(RowLook(row), "not selected");
    Input().ClickRow(row);
    EXPECT_EQ(RowLook(row), "selected") << "the clicked row";
    ASSERT_NO_FATAL_FAILURE(FindOnChart(found));
    Input().ActivateAgain();
    const int selected = Chart().m_selectedBar;
    ASSERT_TRUE(selected >= 0 && BarOrder(selected) == found);
    ASSERT_EQ(Queue().GetListCtrl().GetNextItem(-1, LVNI_SELECTED), row) << "the queue keeps its selected row";

    EXPECT_EQ(RowLook(row), "selected, inactive") << "the queue row after Find selected a bar";
    const FrameLine activeMark = TopFrameLine(selected);
    EXPECT_GT(activeMark.black, 0);
    EXPECT_EQ(activeMark.white + activeMark.other, 0) << "the found bar's frame is solid black";

    Input().ClickRow(row);
    ASSERT_EQ(m_frame->GetActiveView(), &Queue());
    EXPECT_EQ(RowLook(row), "selected") << "the clicked row again";
    const FrameLine keptMark = TopFrameLine(selected);
    EXPECT_GT(keptMark.black, 0) << "the bar keeps a frame";
    EXPECT_GT(keptMark.white, 0) << "the bar's frame is broken into dashes while the queue has the keys";

    // A click into a date field of the bars above takes the focus but not the keys: the item
    // keys still act on the queue row, which stays drawn as their selection.
    QDateTimeEdit *field = nullptr;
    for (QDateTimeEdit *candidate : m_frame->GetMainWindow()->findChildren<QDateTimeEdit *>()) {
        if (candidate->isVisible() && !m_frame->ViewOfWidget(candidate))
            field = candidate;
    }
    ASSERT_TRUE(field) << "no date field above the views";
    QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(6, field->height() / 2));
    ASSERT_EQ(QApplication::focusWidget(), field);
    ASSERT_EQ(m_frame->GetActiveView(), &Queue());
    EXPECT_EQ(RowLook(row), "selected") << "the queue row while the date field has the focus";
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
