// The main frame driven by real input only: presses, clicks and keys on the chart and the
// queue, items picked from the real menus, the toolbar and the context menus, a combo list
// opened and chosen from. Nothing here sets the active view or calls a handler; the ERP
// stand-in runs as its own process on a fresh database, and what it was asked (its call
// log) shows which item a command reached.

#include "FrameInputFixture.h"

#include "board/CClipboardRecord.h"
#include "model/ViewMode.h"
#include "platform/afx/COleDateTimeSpan.h"
#include "platform/ui/CListCtrl.h"
#include "res/Resource.h"

#include <QAction>
#include <QClipboard>
#include <QMimeData>
#include <QGuiApplication>
#include <QComboBox>
#include <QTableView>
#include <QTest>

#include <cmath>
#include <sstream>

// --- What the planner pressed last is what the commands act on ---------------------------

TEST_P(FrameInput, CommandsActOnTheViewPressedLast)
{
    const int bar = VisibleBar([](const CServiceOrder &order) { return order.osta <= 15; });
    const int row = QueueRow([&](int r) { return RowStatus(r) <= 15 && RowOrder(r) != ""; });
    ASSERT_GE(bar, 0);
    ASSERT_GE(row, 0);
    ASSERT_NE(BarOrder(bar), RowOrder(row));

    Input().ClickBar(bar);
    Input().ClickRow(row);
    Input().Keys(QKeySequence("Ctrl+X"));
    std::optional<CClipboardRecord> record = Clipboard();
    ASSERT_TRUE(record);
    EXPECT_EQ(Trimmed(record->m_orno), RowOrder(row));
    EXPECT_EQ(record->m_source, 1);

    Input().ClickBar(bar);
    Input().Keys(QKeySequence("Ctrl+X"));
    record = Clipboard();
    ASSERT_TRUE(record);
    EXPECT_EQ(Trimmed(record->m_orno), BarOrder(bar));
    EXPECT_EQ(record->m_source, 0);
}

TEST_P(FrameInput, ADoubleClickOnARowOpensThatRowsOrder)
{
    const int bar = VisibleBar([](const CServiceOrder &) { return true; });
    const int row = QueueRow([&](int r) { return RowOrder(r) != ""; });
    ASSERT_GE(bar, 0);
    ASSERT_GE(row, 0);
    Input().ClickBar(bar);
    Input().DoubleClickRow(row);
    EXPECT_TRUE(Asked("show.order.details", RowOrder(row))) << CallLog();
    EXPECT_FALSE(Asked("show.order.details", BarOrder(bar))) << CallLog();
    EXPECT_EQ(m_frame->m_busy.Get(), 0);
}

// --- Context-menu commands reach a handler -----------------------------------------------

TEST_P(FrameInput, BarMenuCommandsReachTheFrame)
{
    const int bar = VisibleBar([](const CServiceOrder &order) { return order.osta <= 15; });
    ASSERT_GE(bar, 0);
    const std::string orno = BarOrder(bar);

    ASSERT_EQ(Input().ContextMenuOnBar(bar, ID_EDIT_CUT), FrameInputDriver::Pick::Chosen);
    const std::optional<CClipboardRecord> record = Clipboard();
    ASSERT_TRUE(record) << "Cut from the bar menu put nothing on the clipboard";
    EXPECT_EQ(Trimmed(record->m_orno), orno);

    ASSERT_EQ(Input().ContextMenuOnBar(bar, ID_ENGINEERS), FrameInputDriver::Pick::Chosen);
    EXPECT_TRUE(Asked("show.orderengineers", orno)) << CallLog();
    ASSERT_EQ(Input().ContextMenuOnBar(bar, ID_START_LABOR_LINES), FrameInputDriver::Pick::Chosen);
    EXPECT_TRUE(Asked("show.estimated.laborlines", orno) || Asked("show.actual.laborlines", orno)) << CallLog();
    EXPECT_EQ(m_frame->m_busy.Get(), 0);
}

// --- A press that opens a menu ends like a release -----------------------------------------

TEST_P(FrameInput, ARightClickLeavesTheBarWhereItWas)
{
    // Today's timescale with a half-hour grid: a press snaps a start at 7 past the hour
    // back to the full hour. The bar lies an hour into the shown part of the day, whatever
    // the time of day the test runs at; the chart has room for a bar in a lower lane.
    GiveTheChartRoom();
    m_doc.m_settings.grid = 5;
    Input().Keys(QKeySequence("Ctrl+D"));
    ASSERT_EQ(m_frame->m_timescaleMode, 0);
    const COleDateTime dayShown = Gantt().GetScaleStartTime(0);
    ASSERT_TRUE(dayShown.IsValid());
    const COleDateTime start = dayShown + COleDateTimeSpan(0, 1, 7, 0);
    const COleDateTime finish = start + COleDateTimeSpan(0, 1, 0, 0);
    // An order on an engineer row on the screen, moved to that start.
    const int shown = VisibleBar([](const CServiceOrder &order) { return order.osta == 10 && !order.astm.IsValid(); });
    ASSERT_GE(shown, 0);
    const std::string orno = BarOrder(shown);
    m_database->Execute("UPDATE tssoc200 SET pstm = '" + DateText(start) + "', pftm = '" + DateText(finish) +
                        "' WHERE orno = '" + orno + "'");
    ASSERT_EQ(Input().FrameMenu(ID_VIEW_ORDERS_BY_ENGINEER), FrameInputDriver::Pick::Chosen);
    const int bar = VisibleBar([&](const CServiceOrder &order) { return Trimmed(order.orno) == orno; });
    ASSERT_GE(bar, 0) << "bar loaded: " << FindBar([&](int b) { return BarOrder(b) == orno; }) << " of " << orno;
    const CString before = Gantt().GetBlockStart(bar);

    // The menu opens and is left without a choice.
    EXPECT_EQ(Input().ContextMenuOnBar(bar, 0), FrameInputDriver::Pick::Missing);
    EXPECT_EQ(Gantt().GetBlockStart(bar), before);
    EXPECT_EQ(m_frame->m_busy.Get(), 0);
}

// --- A double click's details keep what the ERP's screen changed --------------------------------

TEST_P(FrameInput, ADoubleClickShowsTheStartTheDetailsScreenGave)
{
    // The release after the double click ends the press: it must not put back the start the
    // bar had when it was pressed.
    SwitchTo(ViewMode::OrdersByConfiguration);
    const int bar = VisibleBar([](const CServiceOrder &order) { return order.osta <= 15; });
    ASSERT_GE(bar, 0);
    const std::string orno = BarOrder(bar);
    // The order's activities without times: the ERP keeps an order spanning its activities,
    // and this order then takes just the times its screen is given.
    m_database->Execute("UPDATE tssoc210 SET pstm = NULL, pftm = NULL WHERE orno = '" + orno + "'");
    const COleDateTime tomorrow = COleDateTime::GetCurrentTime() + COleDateTimeSpan(1, 0, 0, 0);
    const COleDateTime start(tomorrow.GetYear(), tomorrow.GetMonth(), tomorrow.GetDay(), 9, 0, 0);
    ErpStandInFixture::Script("show.order.details", "edit",
                              "pstm=" + DateText(start) + ";pftm=" + DateText(start + COleDateTimeSpan(0, 2, 0, 0)));
    Input().DoubleClickBar(bar);
    const int shown = FindBar([&](int b) { return BarOrder(b) == orno; });
    ASSERT_GE(shown, 0);
    EXPECT_EQ(Gantt().GetBlockStartTime(shown), start);
    EXPECT_EQ(Gantt().GetBlockEndTime(shown), start + COleDateTimeSpan(0, 2, 0, 0));
}

// --- A refused drag lets the timers work again ----------------------------------------------

TEST_P(FrameInput, ARefusedDragReleasesTheBusyCount)
{
    // More than the first engineer row on the screen: a closed order's bar is found whatever
    // day the demo company was made for.
    GiveTheChartRoom();
    const int bar = VisibleBar([](const CServiceOrder &order) { return order.osta > 15; });
    ASSERT_GE(bar, 0);
    const int boxes = m_boxes->Count();
    // The refusal's box is modal and takes the release.
    Input().PressBar(bar, Qt::ShiftModifier);
    ASSERT_EQ(m_boxes->Count(), boxes + 1);
    EXPECT_EQ(m_boxes->Last().request.text, CString("Order cannot be moved."));
    EXPECT_EQ(m_frame->m_busy.Get(), 0);
}

// --- A pick from a template's combo box is taken when its list closes ----------------------

TEST_P(FrameInput, AConfigurationChosenFromTheListIsTaken)
{
    SwitchTo(ViewMode::ActivitiesByObject);
    QComboBox *combo = qobject_cast<QComboBox *>(m_frame->GetSelectionBar().GetDlgItemWidget(IDC_SELECTION_CONFIGURATION));
    ASSERT_TRUE(combo);
    ASSERT_GE(combo->count(), 2);
    const int other = combo->currentIndex() == 1 ? 0 : 1;
    CConfiguration chosen;
    ASSERT_TRUE(m_doc.m_configurations.GetAt(other, chosen));
    Input().ChooseFromCombo(combo, other);
    EXPECT_EQ(combo->currentIndex(), other);
    EXPECT_EQ(m_doc.m_settings.cfse, chosen.ccfg);
}

// --- The Start menu holds the details commands, and the commands have their prompts ---------

TEST_P(FrameInput, TheStartMenuOpensTheDetailsOfThePickedItem)
{
    const int bar = VisibleBar([](const CServiceOrder &) { return true; });
    ASSERT_GE(bar, 0);
    Input().ClickBar(bar);
    ASSERT_EQ(Input().FrameMenu(ID_START_ORDER_DETAILS), FrameInputDriver::Pick::Chosen);
    EXPECT_TRUE(Asked("show.order.details", BarOrder(bar))) << CallLog();
    // Activity Details is for the activity views.
    EXPECT_EQ(Input().FrameMenu(ID_START_ACTIVITY_DETAILS), FrameInputDriver::Pick::Grey);

    const std::pair<int, const char *> prompts[] = {{ID_INTERRUPT, "Interrupt"},
                                                     {ID_REMOVE_INTERRUPT, "Remove Interrupt"},
                                                     {ID_RELEASE, "Release"},
                                                     {ID_TRANSFER, "Transfer Planned Activities to Service Order"},
                                                     {ID_START_ORDER_DETAILS, "Open Order Details"},
                                                     {ID_START_ACTIVITY_DETAILS, "Open Activity Details"}};
    for (const auto &[id, prompt] : prompts) {
        const QAction *action = m_frame->FindCommandAction(id);
        ASSERT_TRUE(action) << id;
        EXPECT_EQ(action->statusTip().toStdString(), prompt) << id;
    }
}

// --- After a command the menus follow the changed item ---------------------------------------

TEST_P(FrameInput, RemoveAppointmentIsOfferedRightAfterAppointment)
{
    const int bar = VisibleBar([](const CServiceOrder &order) { return order.osta <= 15 && order.appo == 0; });
    ASSERT_GE(bar, 0);
    const std::string orno = BarOrder(bar);
    Input().ClickBar(bar);
    Input().Keys(QKeySequence("Ctrl+A"));
    ASSERT_EQ(CallsOf("setappointment").size(), 1u) << CallLog();
    EXPECT_TRUE(m_frame->FindCommandAction(ID_REMOVE_APPOINTMENT)->isEnabled());
    ClearScreenLog();
    Input().Keys(QKeySequence("Ctrl+E"));
    EXPECT_TRUE(Asked("setappointment", orno)) << CallLog();
}

TEST_P(FrameInput, RemoveAppointmentIsOfferedRightAfterTheDetailsScreenBookedOne)
{
    const int bar = VisibleBar([](const CServiceOrder &order) { return order.osta <= 15 && order.appo == 0; });
    ASSERT_GE(bar, 0);
    Input().ClickBar(bar);
    ASSERT_FALSE(m_frame->FindCommandAction(ID_REMOVE_APPOINTMENT)->isEnabled());
    ErpStandInFixture::Script("show.order.details", "edit", "appo=1");
    ASSERT_EQ(Input().FrameMenu(ID_START_ORDER_DETAILS), FrameInputDriver::Pick::Chosen);
    ASSERT_EQ(CallsOf("show.order.details").size(), 1u) << CallLog();
    EXPECT_TRUE(m_frame->FindCommandAction(ID_REMOVE_APPOINTMENT)->isEnabled());
}

TEST_P(FrameInput, CtrlOOpensTheActivitiesOfTheSelectedOrder)
{
    const int bar = VisibleBar([](const CServiceOrder &) { return true; });
    ASSERT_GE(bar, 0);
    const std::string orno = BarOrder(bar);
    Input().ClickBar(bar);
    Input().Keys(QKeySequence("Ctrl+O"));
    EXPECT_EQ(m_frame->m_viewMode, ViewMode::ActivitiesByOrder);
    EXPECT_EQ(Trimmed(m_frame->GetActivitiesByOrderOrder()), orno);
}

// --- An interrupted order in orders by configuration -----------------------------------------

// Orders by configuration loads an interrupted order as a bar like any other, and Remove
// Interruption of the main menu resumes it from that bar (the bar menu never offers it): the
// bar stays on its configuration's row, and once selected again it is offered Interrupt.
TEST_P(FrameInput, AnInterruptedOrderIsABarInOrdersByConfigurationAndResumesFromIt)
{
    SwitchTo(ViewMode::OrdersByConfiguration);
    const int shown = VisibleBar([](const CServiceOrder &order) { return order.osta == 10 || order.osta == 15; });
    ASSERT_GE(shown, 0);
    const std::string orno = BarOrder(shown);
    Execute("UPDATE tssoc200 SET osta = 15, ityn = 1 WHERE orno = '" + orno + "'");
    SwitchTo(ViewMode::OrdersByConfiguration);
    const auto barOf = [&] { return VisibleBar([&](const CServiceOrder &order) { return Trimmed(order.orno) == orno; }); };
    int bar = barOf();
    ASSERT_GE(bar, 0) << "the interrupted order has its bar";
    EXPECT_NE(OrderOfBar(bar).ityn, 0);
    const int row = Gantt().GetBlockRow(bar);
    Input().ClickBar(bar);
    EXPECT_EQ(Input().FrameMenu(ID_INTERRUPT), FrameInputDriver::Pick::Grey);

    ASSERT_EQ(Input().FrameMenu(ID_REMOVE_INTERRUPT), FrameInputDriver::Pick::Chosen);
    EXPECT_TRUE(Asked("interruptorder", orno)) << CallLog();
    EXPECT_EQ(Value("SELECT ityn FROM tssoc200 WHERE orno = '" + orno + "'"), "0");
    bar = barOf();
    ASSERT_GE(bar, 0) << "the bar stays";
    EXPECT_EQ(Gantt().GetBlockRow(bar), row);
    EXPECT_EQ(OrderOfBar(bar).ityn, 0);
    Input().ClickBar(bar);
    EXPECT_EQ(Input().FrameMenu(ID_REMOVE_INTERRUPT), FrameInputDriver::Pick::Grey);
    EXPECT_EQ(Input().FrameMenu(ID_INTERRUPT, FrameInputDriver::Look::Only), FrameInputDriver::Pick::Enabled);
    EXPECT_EQ(m_frame->m_busy.Get(), 0);
}

INSTANTIATE_TEST_SUITE_P(Engines, FrameInput, ::testing::ValuesIn(TestEngines()), TestEngineName());

// --- A right press on a bar sets the time its menu's Paste uses ------------------------------

TEST_P(FrameInput, TheBarMenusPastePutsTheOrderWhereTheRightPressWas)
{
    GiveTheChartRoom();
    Input().Keys(QKeySequence("Ctrl+W"));
    ASSERT_EQ(m_frame->m_timescaleMode, 1);
    const int cut = VisibleBar([&](const CServiceOrder &order) {
        return order.osta == 10 && !order.blyn && !order.ityn && !order.astm.IsValid()
            && Gantt().FindBarByOrder(order) == 1;
    });
    ASSERT_GE(cut, 0);
    const std::string orno = BarOrder(cut);
    // A bar of another engineer whose time under its middle lies hours away from now.
    const COleDateTime now = COleDateTime::GetCurrentTime();
    COleDateTime pressed;
    const int target = FindBar([&](int bar) {
        const std::optional<QPoint> point = Input().BarPoint(bar);
        if (!point || Gantt().GetBlockRow(bar) == Gantt().GetBlockRow(cut))
            return false;
        pressed = Gantt().GetTimeAtPoint(point->x(), point->y());
        return pressed.IsValid() && std::abs((pressed - now).GetTotalHours()) > 3;
    });
    ASSERT_GE(target, 0);

    Input().ClickBar(cut);
    Input().Keys(QKeySequence("Ctrl+X"));
    ASSERT_EQ(Input().ContextMenuOnBar(target, ID_EDIT_PASTE), FrameInputDriver::Pick::Chosen);

    CServiceOrder stored;
    stored.orno = orno.c_str();
    ASSERT_EQ(1, m_doc.m_dataAccess.GetOrder(stored));
    EXPECT_LT(std::abs((stored.pstm - pressed).GetTotalMinutes()), 1.0)
        << "stored from " << stored.pstm.Format().Str() << ", pressed at " << pressed.Format().Str();
}

// --- The arrow keys choose bars as clicks do -------------------------------------------------

TEST_P(FrameInput, TheArrowKeysSelectTheNeighbouringBars)
{
    GiveTheChartRoom();
    Input().Keys(QKeySequence("Ctrl+W"));
    // Two bars on the screen, one after the other on a row, and a row with bars below.
    int first = -1, second = -1;
    FindBar([&](int bar) {
        if (!Input().BarPoint(bar))
            return false;
        const int row = Gantt().GetBlockRow(bar);
        for (int next = Gantt().NextBlockOfRow(-1, row); next != -1; next = Gantt().NextBlockOfRow(next, row)) {
            if (next != bar && Gantt().GetBlockStartTime(next) > Gantt().GetBlockStartTime(bar)
                && (second < 0 || Gantt().GetBlockStartTime(next) < Gantt().GetBlockStartTime(second))) {
                first = bar;
                second = next;
            }
        }
        return second >= 0;
    });
    ASSERT_GE(second, 0);
    const int row = Gantt().GetBlockRow(first);

    Input().ClickBar(first);
    ASSERT_EQ(Chart().m_selectedBar, first);
    Input().Keys(QKeySequence(Qt::Key_Right));
    EXPECT_EQ(Chart().m_selectedBar, second);
    EXPECT_EQ(Chart().m_selectedRow, row);
    EXPECT_EQ(Gantt().m_selectedBar, second) << "the chart marks the bar chosen by key";
    Input().Keys(QKeySequence(Qt::Key_Left));
    EXPECT_EQ(Chart().m_selectedBar, first);
    Input().Keys(QKeySequence(Qt::Key_Down));
    ASSERT_GE(Chart().m_selectedBar, 0);
    EXPECT_GT(Gantt().GetBlockRow(Chart().m_selectedBar), row);
    EXPECT_EQ(m_frame->m_busy.Get(), 0);
}

// --- A bar's tooltip belongs to the resting pointer ------------------------------------------

TEST_P(FrameInput, ABarsTooltipGoesWhenThePointerLeavesTheChartOrClicks)
{
    const int bar = VisibleBar([](const CServiceOrder &) { return true; });
    ASSERT_GE(bar, 0);
    const QPoint point = *Input().BarPoint(bar);
    QWidget *chart = Input().Chart();
    auto showTip = [&] {
        QTest::mouseMove(chart, point);
        QTest::mouseMove(chart, point + QPoint(1, 0));
        QTest::qWait(CPlandoraView::ToolTipHoverMs + 200);
        QTest::mouseMove(chart, point + QPoint(2, 0));
        return QTest::qWaitFor([&] { return Chart().m_toolTip.IsShown(); }, 2000);
    };

    ASSERT_TRUE(showTip()) << "no tooltip on the bar";
    // One jump from the bar to the queue.
    QTest::mouseMove(Input().QueueList()->viewport(), Input().RowPoint(0));
    QCoreApplication::processEvents();
    EXPECT_FALSE(Chart().m_toolTip.IsShown()) << "the tooltip stayed when the pointer left the chart";

    ASSERT_TRUE(showTip()) << "no tooltip on the bar the second time";
    Input().ClickRow(0);
    EXPECT_FALSE(Chart().m_toolTip.IsShown()) << "the tooltip stayed through a click";
    QTest::qWait(CPlandoraView::ToolTipHoverMs + 200);
    EXPECT_FALSE(Chart().m_toolTip.IsShown()) << "the tooltip came back without the pointer on the bar";
}
