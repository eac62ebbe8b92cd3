// The main frame driven by real input only: presses, clicks and keys on the chart and the
// queue, items picked from the real menus, the toolbar and the context menus, a combo list
// opened and chosen from. Nothing here sets the active view or calls a handler; the ERP
// stand-in runs as its own process on a fresh database, and what it was asked (its call
// log) shows which item a command reached.

#include "ErpCommandsFixture.h"
#include "FrameInputDriver.h"

#include "board/CClipboardRecord.h"
#include "platform/afx/COleDateTimeSpan.h"
#include "platform/ui/CListCtrl.h"
#include "res/Resource.h"

#include <QAction>
#include <QClipboard>
#include <QMimeData>
#include <QGuiApplication>
#include <QComboBox>
#include <QTest>

#include <sstream>

namespace {

std::string Trimmed(const CString &text)
{
    CString copy = text;
    return copy.Trim().Str();
}

class FrameInput : public ErpCommandsFixture
{
protected:
    void SetUp() override
    {
        ErpCommandsFixture::SetUp();
        if (HasFatalFailure())
            return;
        m_boxes->SetDefaultAnswer(IDYES);
        // Appointments are offered for orders under planning method 10.
        m_doc.m_planningMethod = 10;
        Input().Show();
        ASSERT_EQ(Input().FrameMenu(ID_VIEW_ORDERS_BY_ENGINEER), FrameInputDriver::Pick::Chosen);
        ClearScreenLog();
    }

    // The view mode through its menu item.
    void SwitchTo(int mode)
    {
        static const int commands[] = {ID_VIEW_ORDERS_BY_ENGINEER,       ID_VIEW_ORDERS_BY_CONFIGURATION,
                                       ID_VIEW_ACTIVITIES_BY_ENGINEER,   ID_VIEW_ACTIVITIES_BY_OBJECT,
                                       ID_VIEW_PLANNED_BY_CONFIGURATION, ID_VIEW_PLANNED_BY_OBJECT};
        if ((mode == 3 || mode == 5) && m_doc.m_settings.cfse.IsEmpty())
            m_doc.m_settings.cfse = Value("SELECT ccfg FROM tssoc210 WHERE ccfg <> '' GROUP BY ccfg "
                                          "ORDER BY COUNT(*) DESC, ccfg").c_str();
        ASSERT_EQ(Input().FrameMenu(commands[mode]), FrameInputDriver::Pick::Chosen);
        ASSERT_EQ(m_frame->m_viewMode, mode);
        ClearScreenLog();
    }

    CServiceOrder OrderOfBar(int bar)
    {
        CServiceOrder order;
        Gantt().GetOrderFromBar(bar, order);
        return order;
    }
    std::string RowOrder(int row) { return Trimmed(Queue().GetListCtrl().GetItemText(row, 2)); }
    std::string BarOrder(int bar) { return Trimmed(Gantt().GetBlockUser1(bar)); }
    long RowStatus(int row) { return Count("SELECT osta FROM tssoc200 WHERE orno = '" + RowOrder(row) + "'"); }

    // A bar on the screen whose order passes test.
    int VisibleBar(const std::function<bool(const CServiceOrder &)> &test)
    {
        return FindBar([&](int bar) { return Input().BarPoint(bar) && test(OrderOfBar(bar)); });
    }
    int QueueRow(const std::function<bool(int row)> &test)
    {
        for (int row = 0; row < std::min(40, Queue().GetItemCount()); ++row) {
            if (test(row))
                return row;
        }
        return -1;
    }

    // The order numbers the stand-in was asked about with function since the log was cleared.
    std::vector<std::string> CallsOf(const std::string &function)
    {
        std::vector<std::string> calls;
        std::istringstream log(CallLog());
        for (std::string line; std::getline(log, line);) {
            if (line.find("." + function + "(") != std::string::npos)
                calls.push_back(line);
        }
        return calls;
    }
    bool Asked(const std::string &function, const std::string &orno)
    {
        for (const std::string &call : CallsOf(function)) {
            if (call.find("\"" + orno) != std::string::npos)
                return true;
        }
        return false;
    }
    std::optional<CClipboardRecord> Clipboard()
    {
        const auto bytes = m_frame->GetClipboardFile();
        return bytes ? CClipboardRecord::Load(*bytes) : std::nullopt;
    }

    FrameInputDriver &Input()
    {
        if (!m_driver)
            m_driver = std::make_unique<FrameInputDriver>(*m_frame);
        return *m_driver;
    }
    std::unique_ptr<FrameInputDriver> m_driver;
};

} // namespace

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
    // back to the full hour.
    const COleDateTime now = COleDateTime::GetCurrentTime();
    const COleDateTime start(now.GetYear(), now.GetMonth(), now.GetDay(), now.GetHour(), 7, 0);
    const COleDateTime finish = start + COleDateTimeSpan(0, 3, 0, 0);
    m_doc.m_settings.grid = 5;
    Input().Keys(QKeySequence("Ctrl+D"));
    ASSERT_EQ(m_frame->m_timescaleMode, 0);
    // An order on an engineer row on the screen, moved to that start.
    const int shown = VisibleBar([](const CServiceOrder &order) { return order.osta == 10 && !order.astm.IsValid(); });
    ASSERT_GE(shown, 0);
    const std::string orno = BarOrder(shown);
    m_database->Connect()->Execute(("UPDATE tssoc200 SET pstm = '" + DateText(start) + "', pftm = '" + DateText(finish) +
                                    "' WHERE orno = '" + orno + "'").c_str());
    ASSERT_EQ(Input().FrameMenu(ID_VIEW_ORDERS_BY_ENGINEER), FrameInputDriver::Pick::Chosen);
    const int bar = VisibleBar([&](const CServiceOrder &order) { return Trimmed(order.orno) == orno; });
    ASSERT_GE(bar, 0) << "bar loaded: " << FindBar([&](int b) { return BarOrder(b) == orno; }) << " of " << orno;
    const CString before = Gantt().GetBlockStart(bar);

    // The menu opens and is left without a choice.
    EXPECT_EQ(Input().ContextMenuOnBar(bar, 0), FrameInputDriver::Pick::Missing);
    EXPECT_EQ(Gantt().GetBlockStart(bar), before);
    EXPECT_EQ(m_frame->m_busy.Get(), 0);
}

// --- A refused drag lets the timers work again ----------------------------------------------

TEST_P(FrameInput, ARefusedDragReleasesTheBusyCount)
{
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
    SwitchTo(3);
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

TEST_P(FrameInput, CtrlOOpensTheActivitiesOfTheSelectedOrder)
{
    const int bar = VisibleBar([](const CServiceOrder &) { return true; });
    ASSERT_GE(bar, 0);
    const std::string orno = BarOrder(bar);
    Input().ClickBar(bar);
    Input().Keys(QKeySequence("Ctrl+O"));
    EXPECT_EQ(m_frame->m_viewMode, 6);
    EXPECT_EQ(Trimmed(m_frame->GetActivitiesByOrderOrder()), orno);
}

INSTANTIATE_TEST_SUITE_P(Engines, FrameInput, ::testing::ValuesIn(TestEngines()), TestEngineName());
