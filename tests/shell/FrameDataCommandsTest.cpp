// The frame's commands that read the database, on the small demo company: the flash
// cycle per view mode, Reload All Data, Activities by Order, Save current User Settings
// and what a settings dialog stores while Activities by Order runs.
#include "board/CPlandoraView.h"
#include "document/CPlandoraDoc.h"
#include "chart/CGanttChart.h"
#include "model/CSpcPlan.h"
#include "model/ViewMode.h"
#include "platform/ui/CCmdUI.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CScriptedMessageBox.h"
#include "platform/ui/CStatusBar.h"
#include "queue/CListCtrlView.h"
#include "res/Resource.h"
#include "shell/CBusyGuard.h"
#include "shell/CAvailabilityBar.h"
#include "shell/CMainFrame.h"
#include "tests/support/DemoBoard.h"
#include "tests/support/LanguageStrings.h"

#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

const CString NotFound = "Service Order was not found.";
const CString Incomplete = "Dataset might be incomplete due to the last Synchronization.";

class DataTickFrame : public CMainFrame
{
public:
    using CMainFrame::OnTimer;
};

// The main frame with both views on the small demo company, made around today, as the
// start-up leaves it; the document's loaders see the frame's view mode and order.
class FrameData : public DemoBoardTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(OpenDocument());
        ASSERT_NO_FATAL_FAILURE(StartTickFrame());
    }
    void AdjustDocument() override
    {
        m_doc.m_settings.flyn = 1;
        m_doc.m_settings.flin = 5;
        m_doc.m_settings.aurf = 0;
    }
    void TearDown() override
    {
        CDialog::SetModalHook(nullptr);
        m_doc.SetViewState(nullptr);
        DemoBoardTest::TearDown();
    }

    // A new frame started on the document, whose loaders see the frame's view mode and order.
    void StartTickFrame()
    {
        auto frame = std::make_unique<DataTickFrame>();
        m_doc.SetViewState(frame.get());
        StartBoard(std::move(frame));
    }
    // The frame, whose timers the tests run by hand.
    DataTickFrame &Tick() { return static_cast<DataTickFrame &>(*m_frame); }
    CString Pane0() { return m_frame->GetStatusBar().GetPaneText(CMainFrame::PaneMessage); }
    // The order numbers of the queue's rows.
    std::set<CString> QueueOrders()
    {
        std::set<CString> numbers;
        for (int row = 0; row < Queue().GetItemCount(); ++row)
            numbers.insert(Queue().GetListCtrl().GetItemText(row, 2));
        return numbers;
    }
    void SelectQueueRow(int row)
    {
        m_frame->SetActiveView(&Queue());
        Queue().GetListCtrl().SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
    }
    void SelectBar(int bar)
    {
        m_frame->SetActiveView(&Chart());
        Chart().m_selectedBar = bar;
    }
    // A bar of an order (mode 0) or activity (mode 2) whose order has assignment lines.
    int FirstBar() const { return 0; }
};

// --- Flash cycle -----------------------------------------------------------------------------

TEST_P(FrameData, AFlashCycleWorksTheQueueOnlyInItsViewModesAndStartsTheBlink)
{
    for (ViewMode mode : {ViewMode::OrdersByEngineer, ViewMode::OrdersByConfiguration, ViewMode::ActivitiesByEngineer, ViewMode::ActivitiesByObject, ViewMode::PlannedActivitiesByConfiguration, ViewMode::PlannedActivitiesByObject}) {
        SCOPED_TRACE("mode " + std::to_string(ToStored(mode)));
        m_frame->RunViewModeCommand(mode);
        ASSERT_EQ(m_frame->m_flashTimer, CMainFrame::FlashTimerId);
        m_frame->m_blinkTimer = 0;
        // Activities by engineer reads the queue orders again for the rows' flash rules.
        m_doc.m_queueOrders.RemoveAll();
        Tick().OnTimer(CMainFrame::FlashTimerId);
        EXPECT_EQ(m_frame->m_flashCycle,
                  mode == ViewMode::OrdersByEngineer || mode == ViewMode::ActivitiesByEngineer ? 1 : 0);
        EXPECT_EQ(m_doc.m_queueOrders.GetCount() > 0, mode == ViewMode::ActivitiesByEngineer);
        EXPECT_EQ(m_frame->m_blinkTimer, CMainFrame::BlinkTimerId);
        EXPECT_EQ(m_frame->m_busy.Get(), 0);
    }
}

TEST_P(FrameData, TheBlinkFlipsTheFlashingRowsAndSwitchingFlashingOffClearsRowsAndBars)
{
    m_frame->RunViewModeCommand(ViewMode::OrdersByEngineer);
    // Every queue order and bar due soon, so both flash.
    const COleDateTime soon = COleDateTime::GetCurrentTime() + COleDateTimeSpan(0, 0, 5, 0);
    m_doc.m_settings.ftna = 24 * 60;
    Queue().SetClock([soon] { return soon - COleDateTimeSpan(0, 0, 10, 0); });
    Tick().OnTimer(CMainFrame::FlashTimerId);
    ASSERT_EQ(m_frame->m_flashCycle, 1);
    const int phase = Queue().m_flashPhase;
    Tick().OnTimer(CMainFrame::BlinkTimerId);
    EXPECT_NE(Queue().m_flashPhase, phase);

    m_frame->OnCmdMsg(ID_TOGGLE_FLASHING, CN_COMMAND);
    EXPECT_EQ(m_doc.m_settings.flyn, 0);
    EXPECT_EQ(m_frame->m_flashCycle, 0);
    EXPECT_FALSE(m_frame->KillTimer(CMainFrame::FlashTimerId));
    EXPECT_FALSE(m_frame->KillTimer(CMainFrame::BlinkTimerId));
    for (int row = 0; row < Queue().GetItemCount(); ++row)
        EXPECT_EQ(Queue().GetListCtrl().GetItemImage(row, 1), CListCtrlView::ImageBlank) << row;
    for (int bar = 0; bar < Chart().m_chart.GetBlockCount(); ++bar)
        EXPECT_FALSE(Chart().m_chart.IsFlashing(bar)) << bar;
}

TEST_P(FrameData, FlashCycleInActivitiesByOrderWorksItsQueue)
{
    m_frame->RunViewModeCommand(ViewMode::OrdersByEngineer);
    SelectQueueRow(0);
    m_frame->SetOrderPreset(0);
    m_frame->OnCmdMsg(ID_VIEW_ACTIVITIES_BY_ORDER, CN_COMMAND);
    ASSERT_EQ(m_frame->m_viewMode, ViewMode::ActivitiesByOrder);
    m_frame->m_flashCycle = 0;
    Tick().OnTimer(CMainFrame::FlashTimerId);
    EXPECT_EQ(m_frame->m_flashCycle, 1);
    EXPECT_EQ(m_frame->m_blinkTimer, CMainFrame::BlinkTimerId);
}

TEST_P(FrameData, ARefreshTickRunsGetLatestDataUnlessACommandIsRunning)
{
    m_doc.m_settings.aurf = 1;
    m_doc.m_settings.rein = 3;
    for (ViewMode mode : {ViewMode::OrdersByEngineer, ViewMode::PlannedActivitiesByConfiguration}) {
        SCOPED_TRACE("mode " + std::to_string(ToStored(mode)));
        m_frame->RunViewModeCommand(mode);
        ASSERT_EQ(m_frame->m_refreshTimer, CMainFrame::RefreshTimerId);
        const COleDateTime tick = COleDateTime::GetCurrentTime() + COleDateTimeSpan(0, 0, 1, 0);
        m_frame->SetLatestDataClock([tick] { return tick; });
        m_doc.m_lastLoadTime = COleDateTime::GetCurrentTime();
        const COleDateTime before = m_doc.m_lastLoadTime;
        {
            CBusyGuard command(m_frame->m_busy);
            Tick().OnTimer(CMainFrame::RefreshTimerId);
        }
        EXPECT_EQ(m_doc.m_lastLoadTime, before);
        Tick().OnTimer(CMainFrame::RefreshTimerId);
        EXPECT_EQ(m_doc.m_lastLoadTime, tick);
        EXPECT_EQ(m_frame->m_busy.Get(), 0);
    }
}

// --- Reload All Data -------------------------------------------------------------------------

TEST_P(FrameData, ReloadAllDataWarnsOnceForTheModesTablesInUseAndKeepsOnlyASyncNotice)
{
    struct Case
    {
        ViewMode mode;
        const char *inUse; // the one table the synchronisation writes
        bool warned;
    };
    const Case cases[] = {
        {ViewMode::OrdersByEngineer, "tssoc206", true},  {ViewMode::OrdersByEngineer, "tssoc210", false}, {ViewMode::ActivitiesByEngineer, "tssoc210", true}, {ViewMode::ActivitiesByEngineer, "tssoc200", true},
        {ViewMode::OrdersByConfiguration, "tssoc200", false}, {ViewMode::ActivitiesByObject, "tssoc210", false}, {ViewMode::PlannedActivitiesByConfiguration, "tssoc200", false}, {ViewMode::PlannedActivitiesByObject, "tssoc206", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE("mode " + std::to_string(ToStored(c.mode)) + " " + c.inUse);
        m_frame->RunViewModeCommand(c.mode);
        m_database->Execute("DELETE FROM tstables");
        m_database->Execute(std::string("INSERT INTO tstables (tablename, in_use) VALUES ('") + c.inUse + "', 1)");
        m_frame->SetStatusPaneText(CMainFrame::PaneMessage, "");
        m_doc.m_statusText = "Loaded";
        m_frame->OnCmdMsg(ID_RELOAD_ALL_DATA, CN_COMMAND);
        EXPECT_EQ(Pane0(), c.warned ? Incomplete : CString());
        EXPECT_EQ(m_doc.m_statusText, CString());
        EXPECT_EQ(m_frame->m_viewMode, c.mode);
        EXPECT_GT(Chart().m_chart.GetBlockCount() + Chart().m_chart.GetRowCount(), 0);
        EXPECT_EQ(m_frame->m_busy.Get(), 0);
    }
    m_doc.m_statusText = "Synchronization Busy";
    m_frame->OnCmdMsg(ID_RELOAD_ALL_DATA, CN_COMMAND);
    EXPECT_EQ(m_doc.m_statusText, CString("Synchronization Busy"));
    // The note is the language's text, as its language library gives it.
    m_frame->RunViewModeCommand(ViewMode::OrdersByEngineer);
    m_database->Execute("DELETE FROM tstables");
    m_database->Execute("INSERT INTO tstables (tablename, in_use) VALUES ('tssoc206', 1)");
    {
        const LanguageStringsScope german({{IDS_DATASET_INCOMPLETE, "Daten vielleicht unvollständig."}});
        m_frame->OnCmdMsg(ID_RELOAD_ALL_DATA, CN_COMMAND);
    }
    EXPECT_EQ(Pane0(), CString("Daten vielleicht unvollständig."));
}

// The demo database holds the synchronisation server's row for every table the board asks
// about, so starting, reloading and switching views leave the error log without in-use
// failures.
TEST_P(FrameData, TheDemoDatabaseAnswersEveryInUseQuestionWithoutAnErrorLogEntry)
{
    for (ViewMode mode : {ViewMode::OrdersByEngineer, ViewMode::ActivitiesByEngineer, ViewMode::OrdersByConfiguration, ViewMode::ActivitiesByObject, ViewMode::PlannedActivitiesByConfiguration, ViewMode::PlannedActivitiesByObject, ViewMode::OrdersByEngineer}) {
        SCOPED_TRACE("mode " + std::to_string(ToStored(mode)));
        m_frame->RunViewModeCommand(mode);
        m_frame->OnCmdMsg(ID_RELOAD_ALL_DATA, CN_COMMAND);
        m_frame->OnCmdMsg(ID_RELOAD_CALENDARS, CN_COMMAND);
    }
    std::ifstream file(m_dir->Path() / "errlog.txt", std::ios::binary);
    const std::string log((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_EQ(log.find("CheckInUse"), std::string::npos) << log;
    EXPECT_EQ(Pane0(), CString());
}

TEST_P(FrameData, ReloadAllDataTakesTheAvailabilityWindowOnlyInTheEngineerViewsWithTypesChosen)
{
    struct Case
    {
        ViewMode mode;
        bool types;
        bool windowRead;
    };
    const Case cases[] = {{ViewMode::OrdersByEngineer, true, true}, {ViewMode::OrdersByEngineer, false, false}, {ViewMode::ActivitiesByEngineer, true, true}, {ViewMode::OrdersByConfiguration, true, false}, {ViewMode::PlannedActivitiesByConfiguration, true, false}};
    const COleDateTime marker(2001, 1, 1, 0, 0, 0);
    for (const Case &c : cases) {
        SCOPED_TRACE("mode " + std::to_string(ToStored(c.mode)) + " types " + std::to_string(c.types));
        m_frame->RunViewModeCommand(c.mode);
        m_doc.m_settings.avse = c.types ? "^" + m_doc.m_availabilityTypes.GetHead().code : CString();
        m_doc.m_refreshFrom = marker;
        m_doc.m_availabilityWindow = 7;
        m_frame->OnCmdMsg(ID_RELOAD_ALL_DATA, CN_COMMAND);
        EXPECT_EQ(m_doc.m_refreshFrom != marker, c.windowRead);
        // The engineer views' data sets consume the flag; the other views leave it alone.
        EXPECT_EQ(m_doc.m_availabilityWindow,
                  c.mode == ViewMode::OrdersByEngineer || c.mode == ViewMode::ActivitiesByEngineer ? 0 : 7);
    }
}

TEST_P(FrameData, ReloadAllDataRunsTheModesCommandAgainAndKeepsTheActiveFilterIndex)
{
    for (ViewMode mode : {ViewMode::OrdersByEngineer, ViewMode::ActivitiesByEngineer}) {
        SCOPED_TRACE("mode " + std::to_string(ToStored(mode)));
        m_frame->RunViewModeCommand(mode);
        const int rows = Queue().GetItemCount();
        m_doc.m_activeFilter = 2;
        m_doc.m_lastLoadTime = COleDateTime(2001, 1, 1, 0, 0, 0);
        Queue().GetListCtrl().DeleteItem(0);
        m_frame->OnCmdMsg(ID_RELOAD_ALL_DATA, CN_COMMAND);
        EXPECT_EQ(Queue().GetItemCount(), rows);
        EXPECT_EQ(m_doc.m_activeFilter, 2);
        EXPECT_GT(m_doc.m_lastLoadTime, COleDateTime(2001, 1, 1, 0, 0, 0));
    }
}

// --- Activities by Order ---------------------------------------------------------------------

struct Entry
{
    const char *name;
    ViewMode fromMode;
    bool chart;  // chart bar, else queue row
};

TEST_P(FrameData, ActivitiesByOrderTakesTheSelectedOrderAndShowsOnlyItsActivitiesInTheQueue)
{
    const Entry entries[] = {{"mode 0 bar", ViewMode::OrdersByEngineer, true}, {"mode 0 row", ViewMode::OrdersByEngineer, false}, {"mode 2 bar", ViewMode::ActivitiesByEngineer, true},
                             {"mode 2 row", ViewMode::ActivitiesByEngineer, false}};
    for (const Entry &e : entries) {
        SCOPED_TRACE(e.name);
        m_frame->RunViewModeCommand(e.fromMode);
        const CUserSettings before = m_doc.m_settings;
        const int timescale = m_doc.m_timescale;
        CString expected;
        CString centre;
        if (e.chart) {
            SelectBar(0);
            if (e.fromMode == ViewMode::OrdersByEngineer) {
                CServiceOrder order;
                Chart().m_chart.GetOrderFromBar(0, order);
                expected = order.orno;
                centre = order.cwoc;
            } else {
                CServiceActivity activity;
                Chart().m_chart.GetActivityFromBar(0, activity);
                expected = activity.orno;
                CServiceOrder order;
                order.orno = expected;
                ASSERT_EQ(1, m_doc.m_dataAccess.GetOrder(order));
                centre = order.cwoc;
            }
        } else {
            ASSERT_GT(Queue().GetItemCount(), 0);
            SelectQueueRow(0);
            expected = Queue().GetListCtrl().GetItemText(0, 2);
            CServiceOrder order;
            order.orno = expected;
            ASSERT_EQ(1, m_doc.m_dataAccess.GetOrder(order));
            centre = order.cwoc;
        }
        ASSERT_FALSE(expected.IsEmpty());
        m_frame->SetOrderPreset(0);

        m_frame->OnCmdMsg(ID_VIEW_ACTIVITIES_BY_ORDER, CN_COMMAND);

        EXPECT_EQ(static_cast<std::size_t>(m_boxes->Count()), 0u);
        EXPECT_EQ(m_frame->m_viewMode, ViewMode::ActivitiesByOrder);
        EXPECT_EQ(m_frame->m_previousViewMode, e.fromMode);
        EXPECT_EQ(m_frame->m_activitiesByOrderOrder.orno, expected);
        EXPECT_EQ(m_frame->m_timescaleMode, 5);
        EXPECT_EQ(m_doc.m_timescale, 5);
        EXPECT_EQ(m_doc.m_savedTimescale, timescale);
        EXPECT_EQ(m_doc.m_savedSettings.scse, before.scse);
        EXPECT_EQ(m_doc.m_savedSettings.pbst, before.pbst);
        EXPECT_EQ(m_doc.m_activeFilter, -1);
        // The order's own centre first, whichever way it was chosen.
        ASSERT_FALSE(centre.IsEmpty());
        EXPECT_EQ(m_doc.m_settings.scse.Left(centre.GetLength() + 1), "^" + centre);
        EXPECT_TRUE(m_doc.m_settings.sase.IsEmpty());
        EXPECT_TRUE(m_doc.m_settings.avse.IsEmpty());
        EXPECT_LE(m_doc.m_settings.pbst, before.pbst);
        EXPECT_GE(m_doc.m_settings.pbet, before.pbet);
        for (const CString &number : QueueOrders())
            EXPECT_EQ(number, expected);
        EXPECT_GT(Chart().m_chart.GetRowCount(), 0);
        EXPECT_EQ(m_frame->m_busy.Get(), 0);

        // Leaving restores the settings and timescale exactly.
        m_frame->RunViewModeCommand(e.fromMode);
        EXPECT_EQ(m_doc.m_settings.scse, before.scse);
        EXPECT_EQ(m_doc.m_settings.sase, before.sase);
        EXPECT_EQ(m_doc.m_settings.avse, before.avse);
        EXPECT_EQ(m_doc.m_settings.pbst, before.pbst);
        EXPECT_EQ(m_doc.m_settings.pbet, before.pbet);
        EXPECT_EQ(m_doc.m_settings.cvmt, before.cvmt);
        EXPECT_EQ(m_doc.m_settings.cvst, before.cvst);
        EXPECT_EQ(m_doc.m_timescale, timescale);
        EXPECT_EQ(m_frame->m_timescaleMode, timescale);
    }
}

TEST_P(FrameData, TheFindRequestLooksTheOrderUpInTheListItNamesOrTheDatabase)
{
    m_frame->RunViewModeCommand(ViewMode::OrdersByEngineer);
    ASSERT_GT(m_doc.m_queueOrders.GetCount(), 0);
    ASSERT_GT(m_doc.m_chartOrders.GetCount(), 0);
    const CString queued = m_doc.m_queueOrders.GetHead().orno;
    const CString charted = m_doc.m_chartOrders.GetHead().orno;
    struct Case
    {
        ViewMode mode;
        CString number;
        int lookupInQueue;
        bool found;
    };
    const Case cases[] = {{ViewMode::OrdersByEngineer, queued, 1, true},   {ViewMode::OrdersByEngineer, charted, 0, true},   {ViewMode::OrdersByEngineer, queued, 0, false},
                          {ViewMode::OrdersByEngineer, charted, 1, false}, {ViewMode::ActivitiesByEngineer, charted, 0, true},   {ViewMode::ActivitiesByEngineer, "NO-SUCH-ORDER", 1, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE("mode " + std::to_string(ToStored(c.mode)) + " " + std::string(c.number.GetString()) + " "
                     + std::to_string(c.lookupInQueue));
        m_frame->RunViewModeCommand(c.mode);
        m_boxes->Clear();
        const COleDateTime stamp(2001, 1, 1, 0, 0, 0);
        m_doc.m_lastLoadTime = stamp;
        // What the Find dialog's "Order Activities" leaves before it runs the command.
        m_frame->m_activitiesByOrderOrder.orno = c.number;
        m_frame->SetOrderPreset(1);
        m_frame->m_orderLookupInQueue = c.lookupInQueue;

        m_frame->OnCmdMsg(ID_VIEW_ACTIVITIES_BY_ORDER, CN_COMMAND);

        EXPECT_EQ(m_frame->m_viewMode, c.found ? ViewMode::ActivitiesByOrder : c.mode);
        ASSERT_EQ(static_cast<std::size_t>(m_boxes->Count()), c.found ? 0u : 1u);
        if (!c.found) {
            EXPECT_EQ(m_boxes->Last().request.text, NotFound);
            // The last-load time stays, so the changes since it still come.
            EXPECT_EQ(m_doc.m_lastLoadTime, stamp);
            EXPECT_EQ(m_frame->m_flashTimer, CMainFrame::FlashTimerId);
        } else {
            EXPECT_GT(m_doc.m_lastLoadTime, stamp);
            for (const CString &number : QueueOrders())
                EXPECT_EQ(number, c.number);
            // Where the view narrows the centres, the order's own centre is among them.
            CServiceOrder order;
            order.orno = c.number;
            ASSERT_EQ(1, m_doc.m_dataAccess.GetOrder(order));
            if (!m_doc.m_settings.scse.IsEmpty()) {
                EXPECT_EQ(m_doc.m_settings.scse.Left(order.cwoc.GetLength() + 1), "^" + order.cwoc);
            }
        }
    }
}

TEST_P(FrameData, AnOrderDeletedAfterItsSelectionIsNotFoundAndChangesNothing)
{
    m_frame->RunViewModeCommand(ViewMode::ActivitiesByEngineer);
    ASSERT_GT(Queue().GetItemCount(), 0);
    SelectQueueRow(0);
    const CString number = Queue().GetListCtrl().GetItemText(0, 2);
    // An earlier visit left another order in the frame.
    m_frame->m_activitiesByOrderOrder = m_doc.m_chartOrders.IsEmpty() ? CServiceOrder() : m_doc.m_chartOrders.GetHead();
    m_frame->m_activitiesByOrderOrder.orno = "EARLIER";
    const CUserSettings before = m_doc.m_settings;
    const COleDateTime stamp(2001, 1, 1, 0, 0, 0);
    m_doc.m_lastLoadTime = stamp;
    m_database->Execute("DELETE FROM tssoc200 WHERE orno = '" + std::string(number.GetString()) + "'");
    m_frame->SetOrderPreset(0);

    m_frame->OnCmdMsg(ID_VIEW_ACTIVITIES_BY_ORDER, CN_COMMAND);

    ASSERT_EQ(static_cast<std::size_t>(m_boxes->Count()), 1u);
    EXPECT_EQ(m_boxes->Last().request.text, NotFound);
    EXPECT_EQ(m_frame->m_viewMode, ViewMode::ActivitiesByEngineer);
    EXPECT_EQ(m_frame->m_activitiesByOrderOrder.orno, CString("EARLIER"));
    EXPECT_EQ(m_doc.m_settings.scse, before.scse);
    EXPECT_EQ(m_doc.m_settings.pbst, before.pbst);
    EXPECT_EQ(m_doc.m_lastLoadTime, stamp);
    EXPECT_EQ(m_frame->m_busy.Get(), 0);
}

TEST_P(FrameData, ReloadAllDataInActivitiesByOrderKeepsTheOrderAndTheSavedSettings)
{
    m_frame->RunViewModeCommand(ViewMode::OrdersByEngineer);
    const CUserSettings before = m_doc.m_settings;
    SelectQueueRow(0);
    m_frame->SetOrderPreset(0);
    m_frame->OnCmdMsg(ID_VIEW_ACTIVITIES_BY_ORDER, CN_COMMAND);
    ASSERT_EQ(m_frame->m_viewMode, ViewMode::ActivitiesByOrder);
    const CString number = m_frame->m_activitiesByOrderOrder.orno;
    const CString narrowed = m_doc.m_settings.scse;

    m_frame->OnCmdMsg(ID_RELOAD_ALL_DATA, CN_COMMAND);

    EXPECT_EQ(m_frame->m_viewMode, ViewMode::ActivitiesByOrder);
    EXPECT_EQ(m_frame->m_activitiesByOrderOrder.orno, number);
    EXPECT_EQ(m_doc.m_settings.scse, narrowed);
    EXPECT_EQ(m_doc.m_savedSettings.scse, before.scse);
    EXPECT_EQ(m_frame->m_previousViewMode, ViewMode::ActivitiesByOrder);
    for (const CString &row : QueueOrders())
        EXPECT_EQ(row, number);
}

// --- Save current User Settings and what dialogs store in Activities by Order --------------

TEST_P(FrameData, SaveStoresTheColumnOrderOfTheModesQueueTheViewModeAndTheTimescale)
{
    for (ViewMode mode : {ViewMode::OrdersByEngineer, ViewMode::OrdersByConfiguration, ViewMode::ActivitiesByEngineer, ViewMode::PlannedActivitiesByConfiguration}) {
        SCOPED_TRACE("mode " + std::to_string(ToStored(mode)));
        m_frame->RunViewModeCommand(mode);
        m_doc.m_settings.orpo = "KEEP-O";
        m_doc.m_settings.acpo = "KEEP-A";
        m_frame->OnCmdMsg(ID_SAVE_USER_SETTINGS, CN_COMMAND);
        CUserSettings stored;
        ASSERT_EQ(1, m_doc.m_dataAccess.LoadSettingCodeDetails("DEMO", &stored));
        EXPECT_EQ(stored.vidt, ToStored(mode));
        EXPECT_EQ(stored.vitt, m_frame->m_timescaleMode);
        EXPECT_EQ(stored.orpo, mode == ViewMode::OrdersByEngineer ? Queue().GetOrderColumnOrder() : CString("KEEP-O"));
        EXPECT_EQ(stored.acpo,
                  mode == ViewMode::ActivitiesByEngineer ? Queue().GetActivityColumnOrder() : CString("KEEP-A"));
        EXPECT_EQ(m_frame->m_busy.Get(), 0);
    }
}

// A settings write the database does not take (the code's row of one settings table is
// gone, so nothing is written) is told on Save current User Settings; the write of the
// relative planning horizon when the settings first apply, which the planner did not ask
// for, leaves it to the database log.
TEST_P(FrameData, ARefusedSettingsWriteIsToldWhenThePlannerSaves)
{
    m_database->Execute("DELETE FROM tslmt003 WHERE seco = 'DEMO'");
    const CString notSaved = AfxLoadString(IDS_SETTINGS_NOT_SAVED);

    m_boxes->Clear();
    m_frame->OnCmdMsg(ID_SAVE_USER_SETTINGS, CN_COMMAND);
    ASSERT_EQ(m_boxes->Count(), 1);
    EXPECT_EQ(m_boxes->Last().request.text, notSaved);

    // A frame whose settings apply for the first time, with a horizon relative to today.
    m_doc.m_settings.plmd = 1;
    DataTickFrame frame;
    ASSERT_TRUE(frame.CreateFrame(&m_doc, false, false));
    frame.FindViewsAndShowHost();
    frame.GetChartView()->SetBoardFrame(&frame);
    frame.GetChartView()->OnInitialUpdate();
    frame.GetQueueView()->SetFrame(&frame);
    m_boxes->Clear();
    // The queue's first update applies the settings to the frame.
    frame.GetQueueView()->OnInitialUpdate();
    EXPECT_EQ(m_boxes->Count(), 0);
    std::ifstream file(m_dir->Path() / "errlog.txt", std::ios::binary);
    const std::string log((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const std::string refused = "holds no row of the settings code";
    const std::size_t first = log.find(refused);
    ASSERT_NE(first, std::string::npos) << log;
    EXPECT_NE(log.find(refused, first + 1), std::string::npos) << "the start-up's refused write is logged too:\n" << log;
    EXPECT_EQ(frame.m_busy.Get(), 0);
}

TEST_P(FrameData, ASettingsDialogsOkInActivitiesByOrderOutlivesLeavingTheMode)
{
    m_frame->RunViewModeCommand(ViewMode::OrdersByEngineer);
    const CUserSettings before = m_doc.m_settings;
    SelectQueueRow(0);
    m_frame->SetOrderPreset(0);
    m_frame->OnCmdMsg(ID_VIEW_ACTIVITIES_BY_ORDER, CN_COMMAND);
    ASSERT_EQ(m_frame->m_viewMode, ViewMode::ActivitiesByOrder);
    const CString narrowed = m_doc.m_settings.scse;
    ASSERT_NE(narrowed, before.scse);
    const int newColour = before.cfro ^ 0x00FF00;
    // The planner changes a colour in a settings dialog and leaves it with OK.
    CDialog::SetModalHook([this, newColour](CDialog &dialog) {
        m_doc.m_settings.cfro = newColour;
        CWnd *target = &dialog;
        QTimer::singleShot(0, dialog.GetWidget(), [target] { target->OnCommand(IDOK); });
    });
    m_frame->OnCmdMsg(ID_TOOLTIPS, CN_COMMAND);
    EXPECT_EQ(m_doc.m_savedSettings.cfro, newColour);
    EXPECT_EQ(m_doc.m_savedSettings.scse, before.scse); // the narrowing is not the planner's

    m_frame->RunViewModeCommand(ViewMode::OrdersByEngineer);
    m_frame->OnCmdMsg(ID_SAVE_USER_SETTINGS, CN_COMMAND);
    CUserSettings stored;
    ASSERT_EQ(1, m_doc.m_dataAccess.LoadSettingCodeDetails("DEMO", &stored));
    EXPECT_EQ(m_doc.m_settings.cfro, newColour);
    EXPECT_EQ(stored.cfro, newColour);
    EXPECT_EQ(stored.scse, before.scse);
}

TEST_P(FrameData, OrderProgressTakesTheOrderOfTheSelectedBarAsTheModeReadsIt)
{
    for (ViewMode mode : {ViewMode::OrdersByEngineer, ViewMode::OrdersByConfiguration, ViewMode::ActivitiesByEngineer, ViewMode::ActivitiesByObject, ViewMode::PlannedActivitiesByConfiguration}) {
        SCOPED_TRACE("mode " + std::to_string(ToStored(mode)));
        m_frame->RunViewModeCommand(mode);
        if (Chart().m_chart.GetBlockCount() == 0)
            continue; // an object view without configuration has no bars
        SelectBar(0);
        CString expected;
        if (ShowsOrders(mode)) {
            CServiceOrder order;
            Chart().m_chart.GetOrderFromBar(0, order);
            expected = order.orno;
        } else if (ShowsActivities(mode)) {
            CServiceActivity activity;
            Chart().m_chart.GetActivityFromBar(0, activity);
            expected = activity.orno;
        } else {
            CSpcPlan plan;
            Chart().m_chart.GetPlannedFromBar(0, plan);
            ASSERT_TRUE(m_doc.m_plannedActivities.FindPlan(plan));
            expected = plan.orno;
        }
        EXPECT_EQ(m_frame->GetOrderProgressOrder(), expected);
        if (ShowsOrders(mode) || mode == ViewMode::ActivitiesByEngineer) {
            EXPECT_FALSE(expected.IsEmpty());
        }
        SelectBar(-1);
        EXPECT_EQ(m_frame->GetOrderProgressOrder(), CString());
    }
}

// --- Get Latest Data against the planning horizon ------------------------------------------

// A board started in each timescale (the demo's relative horizon: seven days before the
// start-up's time of day to 21 days after). The presets set the refresh window to the
// period the chart shows, cut to the horizon (a quarter or a year from its start reaches
// past it): F8 runs without a word, and so does the next F8 after the timescale's own key
// set the period again, and the refresh timer's runs. A window the planner puts before the
// horizon gets the message once; the corrected window passes; the timer's run tells its
// correction in the status bar.
TEST_P(FrameData, GetLatestDataHoldsThePresetsWindowsAgainstTheHorizon)
{
    const CString fromMessage("The From date cannot be earlier than the Start Date. Please refer to the User Settings.");
    const CString toMessage("The To date cannot be later than the End Date. Please refer to the User Settings.");
    struct Preset
    {
        int vitt;
        Qt::Key key; // the timescale's accelerator with Ctrl; none for the custom timescale
    };
    // The messages the window on the pickers would earn, by whole days against the horizon.
    const auto corrections = [&] {
        COleDateTime from;
        COleDateTime to;
        m_frame->GetAvailabilityBar().GetDateRange(&from, &to);
        const auto day = [](const COleDateTime &t) { return COleDateTime(t.GetYear(), t.GetMonth(), t.GetDay(), 0, 0, 0); };
        std::vector<CString> texts;
        if (day(from) < day(m_doc.m_settings.pbst))
            texts.push_back(fromMessage);
        if (day(to) > day(m_doc.m_settings.pbet))
            texts.push_back(toMessage);
        return texts;
    };
    const CUserSettings stored = m_doc.m_settings;
    for (const Preset preset : {Preset{0, Qt::Key_D}, Preset{1, Qt::Key_W}, Preset{2, Qt::Key_M},
                                Preset{3, Qt::Key_Q}, Preset{4, Qt::Key_Y}, Preset{5, Qt::Key_unknown}}) {
        SCOPED_TRACE("timescale " + std::to_string(preset.vitt));
        m_boxes->Clear();
        m_doc.m_settings = stored;
        m_doc.m_settings.vitt = preset.vitt;
        m_doc.m_settings.flyn = 0;
        m_doc.m_settings.aurf = 1;
        m_doc.m_settings.rein = 5;
        // The queue's first update applies the settings, as at start-up.
        ASSERT_NO_FATAL_FAILURE(StartTickFrame());
        ASSERT_EQ(m_frame->m_timescaleMode, preset.vitt);
        ASSERT_EQ(m_frame->m_refreshTimer, CMainFrame::RefreshTimerId);
        m_frame->ShowWindow(SW_SHOW);
        m_frame->GetWidget()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_frame->GetWidget()));

        EXPECT_EQ(corrections(), std::vector<CString>{}) << "the start-up's window lies inside the horizon";
        QTest::keyClick(m_frame->GetWidget(), Qt::Key_F8);
        EXPECT_EQ(m_boxes->Count(), 0) << (m_boxes->Count() ? m_boxes->Last().request.text.Str() : "");
        if (preset.key != Qt::Key_unknown) {
            QTest::keyClick(m_frame->GetWidget(), preset.key, Qt::ControlModifier);
            ASSERT_EQ(m_frame->m_timescaleMode, preset.vitt);
            EXPECT_EQ(corrections(), std::vector<CString>{}) << "the preset's window lies inside the horizon";
            QTest::keyClick(m_frame->GetWidget(), Qt::Key_F8);
            EXPECT_EQ(m_boxes->Count(), 0) << (m_boxes->Count() ? m_boxes->Last().request.text.Str() : "");
        }
        for (int tick = 0; tick < 10; ++tick)
            Tick().OnTimer(CMainFrame::RefreshTimerId);
        EXPECT_EQ(m_boxes->Count(), 0) << (m_boxes->Count() ? m_boxes->Last().request.text.Str() : "");
        EXPECT_EQ(m_frame->m_busy.Get(), 0);
    }

    // The planner's window before the horizon: the message once, then the corrected
    // window passes.
    CAvailabilityBar &bar = m_frame->GetAvailabilityBar();
    bar.GetFromPicker().SetTime(m_doc.m_settings.pbst - COleDateTimeSpan(3, 0, 0, 0));
    QTest::keyClick(m_frame->GetWidget(), Qt::Key_F8);
    ASSERT_EQ(m_boxes->Count(), 1);
    EXPECT_EQ(m_boxes->Last().request.text, fromMessage);
    EXPECT_EQ(m_doc.m_refreshFrom, m_doc.m_settings.pbst);
    QTest::keyClick(m_frame->GetWidget(), Qt::Key_F8);
    EXPECT_EQ(m_boxes->Count(), 1);

    // The timer's run with a window past the horizon: no box, its reason in the status bar.
    bar.GetToPicker().SetTime(m_doc.m_settings.pbet + COleDateTimeSpan(2, 0, 0, 0));
    Tick().OnTimer(CMainFrame::RefreshTimerId);
    EXPECT_EQ(m_boxes->Count(), 1);
    EXPECT_EQ(Pane0(), toMessage);
    EXPECT_EQ(m_doc.m_refreshTo, m_doc.m_settings.pbet);
    Tick().OnTimer(CMainFrame::RefreshTimerId);
    EXPECT_EQ(m_boxes->Count(), 1);
    EXPECT_NE(Pane0(), toMessage) << "the corrected window passes";
}

INSTANTIATE_TEST_SUITE_P(Engines, FrameData, ::testing::ValuesIn(TestEngines()), TestEngineName());

} // namespace
