#include "board/CPlandoraView.h"
#include "document/CPlandoraDoc.h"
#include "chart/ChartDateText.h"
#include "model/CodeLookup.h"
#include "model/ViewMode.h"
#include "platform/afx/COleDateTimeSpan.h"
#include "platform/gantt/GanttControl.h"
#include "platform/gantt/GanttModel.h"
#include "platform/ui/CCmdUI.h"
#include "platform/ui/CDialog.h"
#include "queue/CListCtrlView.h"
#include "res/Resource.h"
#include "shell/CMainFrame.h"
#include "tests/support/DemoBoard.h"
#include "tests/support/LanguageStrings.h"

#include <QAction>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int ViewFlashMinutes = 5;
constexpr int RefreshMinutes = 3;

const int ViewModeCommands[] = {ID_VIEW_ORDERS_BY_ENGINEER,       ID_VIEW_ORDERS_BY_CONFIGURATION,
                                ID_VIEW_ACTIVITIES_BY_ENGINEER,   ID_VIEW_ACTIVITIES_BY_OBJECT,
                                ID_VIEW_PLANNED_BY_CONFIGURATION, ID_VIEW_PLANNED_BY_OBJECT,
                                ID_VIEW_ACTIVITIES_BY_ORDER};
const int TimescaleCommands[] = {ID_TIMESCALE_TODAY,   ID_TIMESCALE_WEEK, ID_TIMESCALE_MONTH,
                                 ID_TIMESCALE_QUARTER, ID_TIMESCALE_YEAR, ID_TIMESCALE_CUSTOM};

COleDateTime Midnight(const COleDateTime &date)
{
    return COleDateTime(date.GetYear(), date.GetMonth(), date.GetDay(), 0, 0, 0);
}

// The main frame with both views on the small demo company, made around today so the
// presets' clock and the data agree. Flashing every 5 and refresh every 3 minutes, so a
// running timer tells which one it is.
class ShellModes : public DemoBoardTest
{
protected:
    // Each test starts the frame itself.
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(OpenDocument()); }
    void AdjustDocument() override
    {
        m_doc.m_settings.flyn = 1;
        m_doc.m_settings.flin = ViewFlashMinutes;
        m_doc.m_settings.aurf = 1;
        m_doc.m_settings.rein = RefreshMinutes;
    }
    void TearDown() override
    {
        CDialog::SetModalHook(nullptr);
        DemoBoardTest::TearDown();
    }

    CMainFrame &Create(bool child = false)
    {
        StartBoard(nullptr, child);
        return *m_frame;
    }
    // The frame as the start-up leaves it: the queue's initial update has applied the
    // settings once (their timescale and view mode).
    CMainFrame &Started(bool child = false) { return Create(child); }

    int Bars() { return Chart().m_chart.GetBlockCount(); }
    std::size_t CalendarBlocks()
    {
        const GanttModel &model = Chart().m_chart.GetControl()->model();
        std::size_t blocks = 0;
        for (int row = 0; row < Chart().m_chart.GetRowCount(); ++row)
            blocks += model.row(row).calendar.size();
        return blocks;
    }

    // Whether the frame's timer of that period runs.
    bool TimerRuns(int minutes) const
    {
        for (QTimer *timer : m_frame->GetWidget()->findChildren<QTimer *>()) {
            if (timer->isActive() && timer->interval() == minutes * 60000)
                return true;
        }
        return false;
    }

    CCmdUI Update(int id)
    {
        CCmdUI ui(id);
        ui.DoUpdate(m_frame.get(), true);
        return ui;
    }

    // Counts the modal dialogs that open and answers each with the button given.
    void AnswerDialogs(int button)
    {
        CDialog::SetModalHook([this, button](CDialog &dialog) {
            ++m_dialogs;
            // Pressed once the dialog's loop runs.
            CWnd *target = &dialog;
            QTimer::singleShot(0, dialog.GetWidget(), [target, button] { target->OnCommand(button); });
        });
    }

    int m_dialogs = 0;
};

// --- View-mode commands ----------------------------------------------------------------

struct ModeSwitch
{
    ViewMode from;
    ViewMode to;
    int hiddenByPlanner; // row the planner hid before the switch (-1 none)
    bool queueShown;
    int activeFilter;    // after the switch, 3 before it
    int plannedProgress; // after the switch, 1 before it
    bool flashTimer;
    bool stamped;
    int objectView;
};

class ViewModeSwitch : public ShellModes
{
};

TEST_P(ViewModeSwitch, SetsRowsFlagsTimersAndStampAsEachModeAsks)
{
    const ModeSwitch cases[] = {
        // from, to, hidden, queue shown, filter, progress, flash, stamped, object view
        {ViewMode::OrdersByEngineer, ViewMode::OrdersByEngineer, -1, true, 3, 1, true, true, 0},  // Reload All Data keeps the filter
        {ViewMode::OrdersByEngineer, ViewMode::ActivitiesByEngineer, -1, true, -1, 1, true, true, 0},
        {ViewMode::OrdersByEngineer, ViewMode::ActivitiesByEngineer, 1, false, -1, 1, true, true, 0}, // a queue hidden by the planner stays hidden
        {ViewMode::OrdersByEngineer, ViewMode::OrdersByConfiguration, -1, false, 3, 0, true, true, 1},
        {ViewMode::OrdersByConfiguration, ViewMode::OrdersByEngineer, -1, true, -1, 0, true, true, 1}, // the queue comes back, progress goes
        {ViewMode::OrdersByEngineer, ViewMode::ActivitiesByObject, -1, false, 3, 0, true, true, 1},
        {ViewMode::ActivitiesByObject, ViewMode::ActivitiesByEngineer, -1, true, -1, 0, true, true, 1},
        {ViewMode::OrdersByEngineer, ViewMode::PlannedActivitiesByConfiguration, -1, false, 3, 0, false, false, 1},
        {ViewMode::OrdersByEngineer, ViewMode::PlannedActivitiesByObject, 0, false, 3, 0, false, false, 1}, // a hidden chart row shows again
        {ViewMode::PlannedActivitiesByObject, ViewMode::OrdersByEngineer, -1, true, -1, 0, true, true, 1},
    };
    for (const ModeSwitch &c : cases) {
        SCOPED_TRACE("from " + std::to_string(ToStored(c.from)) + " to " + std::to_string(ToStored(c.to)) + " hidden "
                     + std::to_string(c.hiddenByPlanner));
        CMainFrame &frame = Started();
        frame.RunViewModeCommand(c.from);
        ASSERT_EQ(frame.m_viewMode, c.from);
        if (c.hiddenByPlanner == 1)
            frame.OnShowUnassignedQueue();
        if (c.hiddenByPlanner == 0)
            frame.OnShowGantt();
        m_doc.m_activeFilter = 3;
        frame.m_plannedProgress = 1;
        frame.m_copyMark = 1;
        frame.m_cutMark = 1;
        const COleDateTime stamp(2001, 1, 1, 0, 0, 0);
        m_doc.m_lastLoadTime = stamp;
        m_doc.m_loadedIntervals.AddTail(CTimeInterval(stamp, stamp + COleDateTimeSpan(1, 0, 0, 0)));

        frame.RunViewModeCommand(c.to);

        EXPECT_EQ(frame.m_viewMode, c.to);
        EXPECT_EQ(frame.m_previousViewMode, c.from);
        EXPECT_EQ(frame.GetSplitter().GetHiddenRow() != 1, c.queueShown);
        EXPECT_EQ(frame.m_queueRowShown, c.queueShown ? 1 : 0);
        EXPECT_EQ(frame.m_chartRowShown, 1);
        EXPECT_NE(frame.GetSplitter().GetHiddenRow(), 0);
        EXPECT_EQ(m_doc.m_activeFilter, c.activeFilter);
        EXPECT_EQ(frame.m_plannedProgress, c.plannedProgress);
        EXPECT_EQ(TimerRuns(ViewFlashMinutes), c.flashTimer);
        EXPECT_TRUE(TimerRuns(RefreshMinutes));
        EXPECT_EQ(frame.m_refreshTimerRunning, 1);
        EXPECT_EQ(m_doc.m_lastLoadTime != stamp, c.stamped);
        EXPECT_EQ(m_doc.m_configObjectView, c.objectView);
        // The object views drop the calendar periods of the engineer views.
        if (c.to != ViewMode::OrdersByEngineer && c.to != ViewMode::ActivitiesByEngineer) {
            EXPECT_TRUE(m_doc.m_loadedIntervals.IsEmpty());
        }
        EXPECT_EQ(frame.m_copyMark, 0);
        EXPECT_EQ(frame.m_cutMark, 0);
        EXPECT_EQ(frame.m_busy.Get(), 0);
        EXPECT_EQ(Chart().m_selectedBar, -1);
    }
}

TEST_P(ViewModeSwitch, EveryModeFillsItsChartAndTheEngineerModesTheirQueue)
{
    CMainFrame &frame = Started();
    for (ViewMode mode : {ViewMode::OrdersByEngineer, ViewMode::OrdersByConfiguration, ViewMode::ActivitiesByEngineer, ViewMode::ActivitiesByObject, ViewMode::PlannedActivitiesByConfiguration, ViewMode::PlannedActivitiesByObject}) {
        SCOPED_TRACE("mode " + std::to_string(ToStored(mode)));
        frame.RunViewModeCommand(mode);
        EXPECT_GT(Chart().m_chart.GetRowCount(), 0);
        EXPECT_GT(Bars(), 0);
        if (mode == ViewMode::OrdersByEngineer || mode == ViewMode::ActivitiesByEngineer) {
            const int queued = mode == ViewMode::OrdersByEngineer ? m_doc.m_queueOrders.GetCount()
                                                                  : m_doc.m_queueActivities.GetCount();
            EXPECT_GT(queued, 0);
            EXPECT_EQ(Queue().GetItemCount(), queued);
        }
    }
}

// The row-header columns of each view as the planner sees them after its menu command:
// visible columns with their titles and widths.
std::vector<std::pair<QString, int>> RowHeaderColumns(const GanttModel &model)
{
    std::vector<std::pair<QString, int>> columns;
    for (int column = 0; column < GanttModel::rowColumnCount; ++column) {
        const GanttRowColumn &c = model.rowColumn(column);
        if (c.visible)
            columns.emplace_back(c.title, c.width);
    }
    return columns;
}

TEST_P(ViewModeSwitch, EachViewLaysOutItsOwnRowHeaderColumnsHoweverOftenTheViewsChange)
{
    CMainFrame &frame = Started();
    const GanttModel &model = Chart().m_chart.GetControl()->model();
    const std::pair<int, std::vector<std::pair<QString, int>>> expected[] = {
        {ID_VIEW_ORDERS_BY_ENGINEER,
         {{"Service\nEngineer", 150}, {"Employee\nCode", 100}, {"Service\nCenter", 80}, {"Service\nArea", 80},
          {"Calendar", 300}}},
        {ID_VIEW_ORDERS_BY_CONFIGURATION, {{"Configuration\nDescription", 150}, {"Configuration", 300}}},
        {ID_VIEW_ACTIVITIES_BY_OBJECT,
         {{"Object", 150}, {"Configuration", 100}, {"Object", 80}, {"Object Number", 300}}},
        {ID_VIEW_ACTIVITIES_BY_ENGINEER,
         {{"Service\nEngineer", 150}, {"Employee\nCode", 100}, {"Service\nCenter", 80}, {"Service\nArea", 80},
          {"Calendar", 300}}},
        {ID_VIEW_PLANNED_BY_CONFIGURATION, {{"Configuration\nDescription", 150}, {"Configuration", 300}}},
        {ID_VIEW_PLANNED_BY_OBJECT,
         {{"Object", 150}, {"Configuration", 100}, {"Object", 80}, {"Object Number", 300}}},
    };
    for (int round = 0; round < 3; ++round) {
        for (const auto &[command, columns] : expected) {
            SCOPED_TRACE("round " + std::to_string(round) + " command " + std::to_string(command));
            // The View menu's item, as the planner picks it.
            QAction *item = frame.FindCommandAction(command);
            ASSERT_NE(item, nullptr);
            item->trigger();
            EXPECT_EQ(RowHeaderColumns(model), columns);
        }
    }
}

TEST_P(ViewModeSwitch, AnObjectViewWithoutConfigurationShowsItsSetupWithoutRows)
{
    CMainFrame &frame = Started();
    m_doc.m_settings.cfse = "   ";
    frame.RunViewModeCommand(ViewMode::ActivitiesByObject);
    EXPECT_EQ(Chart().m_chart.GetRowCount(), 0);
    EXPECT_EQ(Bars(), 0);
    m_doc.m_settings.cfse = m_doc.m_configurations.GetHead().ccfg;
    frame.RunViewModeCommand(ViewMode::PlannedActivitiesByObject);
    EXPECT_EQ(m_doc.m_objectViewConfiguration.ccfg, m_doc.m_settings.cfse);
    EXPECT_GT(Chart().m_chart.GetRowCount(), 0);
}

TEST_P(ViewModeSwitch, LeavingActivitiesByOrderRestoresItsSettingsAndTimescaleExactly)
{
    CMainFrame &frame = Started();
    frame.RunViewModeCommand(ViewMode::ActivitiesByEngineer);
    const CUserSettings before = m_doc.m_settings;
    Chart().ApplyTimescale(5);
    const CString customStart = Chart().m_chart.GetScaleStart(0);
    // What entering Activities by Order leaves: saved copies, narrowed current ones.
    m_doc.m_savedSettings = before;
    m_doc.m_savedTimescale = 3;
    m_doc.m_settings.scse = "^NOWHERE";
    m_doc.m_settings.pbst = before.pbst - COleDateTimeSpan(30, 0, 0, 0);
    m_doc.m_settings.cvmt = 77;
    m_doc.m_timescale = 5;
    frame.m_timescaleMode = 5;
    frame.m_viewMode = ViewMode::ActivitiesByOrder;
    m_doc.m_activeFilter = 2;

    frame.RunViewModeCommand(ViewMode::OrdersByEngineer);

    EXPECT_EQ(m_doc.m_settings.scse, before.scse);
    EXPECT_EQ(m_doc.m_settings.pbst, before.pbst);
    EXPECT_EQ(m_doc.m_settings.pbet, before.pbet);
    EXPECT_EQ(m_doc.m_settings.cvmt, before.cvmt);
    EXPECT_EQ(m_doc.m_timescale, 3);
    EXPECT_EQ(frame.m_timescaleMode, 3);
    EXPECT_EQ(m_doc.m_activeFilter, -1);
    // The quarter is back on the chart.
    const CString start = Chart().m_chart.GetScaleStart(0);
    EXPECT_NE(start, customStart);
    Chart().ApplyTimescale(3);
    EXPECT_EQ(Chart().m_chart.GetScaleStart(0), start);
    EXPECT_GT(Bars(), 0);

    // The object views give them back as well.
    m_doc.m_savedSettings = before;
    m_doc.m_settings.scse = "^NOWHERE";
    m_doc.m_savedTimescale = 1;
    frame.m_viewMode = ViewMode::ActivitiesByOrder;
    frame.RunViewModeCommand(ViewMode::PlannedActivitiesByConfiguration);
    EXPECT_EQ(m_doc.m_settings.scse, before.scse);
    EXPECT_EQ(frame.m_timescaleMode, 1);
}

TEST_P(ViewModeSwitch, TheQueuesOwnRefreshReloadsTheQueueAndKeepsTheBars)
{
    for (ViewMode mode : {ViewMode::OrdersByEngineer, ViewMode::ActivitiesByEngineer}) {
        SCOPED_TRACE("mode " + std::to_string(ToStored(mode)));
        CMainFrame &frame = Started();
        frame.RunViewModeCommand(mode);
        const int bars = Bars();
        const int rows = Chart().m_chart.GetRowCount();
        ASSERT_GT(bars, 0);
        Chart().m_selectedBar = 0;
        // A row loaded elsewhere in the meantime: the refresh reads the queue again.
        if (mode == ViewMode::OrdersByEngineer)
            m_doc.m_queueOrders.RemoveAll();
        else
            m_doc.m_queueActivities.RemoveAll();
        Queue().m_queueOnlyRefresh = 1;

        frame.RunViewModeCommand(mode);

        EXPECT_EQ(Bars(), bars);
        EXPECT_EQ(Chart().m_chart.GetRowCount(), rows);
        EXPECT_EQ(Chart().m_selectedBar, 0); // the chart was not reset
        const int queued =
            mode == ViewMode::OrdersByEngineer ? m_doc.m_queueOrders.GetCount() : m_doc.m_queueActivities.GetCount();
        EXPECT_GT(queued, 0);
        EXPECT_EQ(Queue().GetItemCount(), queued);
        EXPECT_EQ(Queue().m_queueOnlyRefresh, 0);
    }
}

// The check marks of the seven view-mode items, and Activities by Order's enable by the
// active view and its selection.
TEST_P(ViewModeSwitch, UpdateHandlersFollowTheModeAndTheActiveViewsSelection)
{
    CMainFrame &frame = Started();
    frame.RunViewModeCommand(ViewMode::OrdersByEngineer);
    ASSERT_GT(Queue().GetItemCount(), 0);
    enum Active { ChartView, QueueView, NoView };
    for (ViewMode mode : kAllViewModes) {
        for (Active active : {ChartView, QueueView, NoView}) {
            for (bool selected : {false, true}) {
                SCOPED_TRACE("mode " + std::to_string(ToStored(mode)) + " active " + std::to_string(active) + " selected "
                             + std::to_string(selected));
                frame.m_viewMode = mode;
                frame.SetActiveView(active == ChartView ? static_cast<CView *>(&Chart())
                                    : active == QueueView ? static_cast<CView *>(&Queue())
                                                          : nullptr);
                Chart().m_selectedBar = selected ? 0 : -1;
                Queue().GetListCtrl().SetItemState(0, selected ? LVIS_SELECTED : 0, LVIS_SELECTED);
                for (int item = 0; item <= 6; ++item) {
                    const CCmdUI ui = Update(ViewModeCommands[item]);
                    EXPECT_EQ(ui.GetCheck(), item == ToStored(mode) ? 1 : 0) << item;
                    const bool enabled =
                        item < 6 || ((mode == ViewMode::OrdersByEngineer || mode == ViewMode::ActivitiesByEngineer) &&
                                     (selected || active == NoView));
                    EXPECT_EQ(ui.IsEnabled(), enabled) << item;
                }
                EXPECT_EQ(frame.m_busy.Get(), 0);
            }
        }
    }
    // Menu and toolbar share one action per command: the mark shows on both.
    frame.SetActiveView(&Chart());
    frame.RunViewModeCommand(ViewMode::ActivitiesByEngineer);
    frame.UpdateCommandUI();
    EXPECT_TRUE(frame.FindCommandAction(ID_VIEW_ACTIVITIES_BY_ENGINEER)->isChecked());
    EXPECT_FALSE(frame.FindCommandAction(ID_VIEW_ORDERS_BY_ENGINEER)->isChecked());
}

INSTANTIATE_TEST_SUITE_P(Engines, ViewModeSwitch, ::testing::ValuesIn(TestEngines()), TestEngineName());

// --- Timescale commands ----------------------------------------------------------------

class Timescales : public ShellModes
{
protected:
    // Reads the calendars through the database and notes each window read.
    void RecordCalendarReads()
    {
        Chart().m_chart.SetCalendarReader([this](const CString &code, CCalendarLineList &lines,
                                                 const COleDateTime &from, const COleDateTime &to) {
            m_reads.emplace_back(from, to);
            m_readCodes.push_back(WithoutTrailingBlanks(code).Str());
            return m_doc.m_dataAccess.LoadCalendarLines(code, m_doc.m_settings, &lines, from, to);
        });
    }
    // True when a window other than Reload Calendar Data's was read: the visible period's
    // own calendar load ran.
    bool WindowLoadRan() const
    {
        const COleDateTime first = ChartDateText::FromText(m_frame->GetChartView()->m_chart.GetScaleStart(0));
        COleDateTime from = first - COleDateTimeSpan(m_doc.m_loadDays, 0, 0, 0);
        COleDateTime to = first + COleDateTimeSpan(m_doc.m_loadDays, 0, 0, 0);
        if (from < m_doc.m_settings.pbst)
            from = m_doc.m_settings.pbst;
        if (to > m_doc.m_settings.pbet)
            to = m_doc.m_settings.pbet;
        for (const auto &[readFrom, readTo] : m_reads) {
            if (readFrom != from || readTo != to)
                return true;
        }
        return false;
    }
    bool ReloadRan() const { return !m_reads.empty(); }

    // True when some calendar was read more than once.
    bool CalendarReadTwice() const
    {
        const std::set<std::string> distinct(m_readCodes.begin(), m_readCodes.end());
        return distinct.size() != m_readCodes.size();
    }

    std::vector<std::pair<COleDateTime, COleDateTime>> m_reads;
    std::vector<std::string> m_readCodes;
};

TEST_P(Timescales, PresetsSetTheChartTheAvailabilityWindowAndThePreviousTimescale)
{
    // The last day each preset shows, from its first shown date: the hours of one day, seven
    // days, five weeks, three months, four quarters.
    struct Preset
    {
        int command;
        int timescale;
        int months;
        int days;
    };
    const Preset presets[] = {{ID_TIMESCALE_TODAY, 0, 0, 0},
                              {ID_TIMESCALE_WEEK, 1, 0, 6},
                              {ID_TIMESCALE_MONTH, 2, 0, 34},
                              {ID_TIMESCALE_QUARTER, 3, 3, -1},
                              {ID_TIMESCALE_YEAR, 4, 12, -1}};
    CMainFrame &frame = Started();
    int previous = m_doc.m_timescale;
    for (const Preset &preset : presets) {
        SCOPED_TRACE(preset.timescale);
        frame.OnCmdMsg(preset.command, CN_COMMAND);
        EXPECT_EQ(frame.m_timescaleMode, preset.timescale);
        EXPECT_EQ(m_doc.m_timescale, preset.timescale);
        EXPECT_EQ(m_doc.m_previousTimescale, previous);
        previous = preset.timescale;
        const COleDateTime start = ChartDateText::FromText(Chart().m_chart.GetScaleStart(0));
        COleDateTime from;
        COleDateTime to;
        frame.GetAvailabilityBar().GetDateRange(&from, &to);
        // The days the chart shows, cut to the days of the planning horizon.
        const COleDateTime first = Midnight(m_doc.m_settings.pbst);
        const COleDateTime last = Midnight(m_doc.m_settings.pbet);
        const auto inside = [&](const COleDateTime &day) { return day < first ? first : last < day ? last : day; };
        const int month = start.GetMonth() - 1 + preset.months;
        const COleDateTime lastShown = COleDateTime(start.GetYear() + month / 12, month % 12 + 1, start.GetDay(), 0, 0, 0)
            + COleDateTimeSpan(preset.days, 0, 0, 0);
        EXPECT_EQ(Midnight(from), inside(Midnight(start)));
        EXPECT_EQ(Midnight(to), inside(lastShown));
        EXPECT_EQ(frame.m_busy.Get(), 0);
        // The check mark on menu item and toolbar button alike.
        frame.UpdateCommandUI();
        for (int other = 0; other < 6; ++other)
            EXPECT_EQ(frame.FindCommandAction(TimescaleCommands[other])->isChecked(), other == preset.timescale);
    }
}

// When Reload Calendar Data (which every preset ends with) reads the calendars of the new
// period: in the engineer views only, once per calendar; the chart's own load of its period
// is left to it, since the reload would throw those blocks away and read them again.
TEST_P(Timescales, CalendarsFollowAChangedPeriodOnlyInTheFrontChartOfAnEngineerView)
{
    struct Case
    {
        const char *what;
        ViewMode mode;
        int before;
        int preset;
        bool queueActive;
        bool reloadPending;
        bool windowLoad;
        bool reload;
    };
    const Case cases[] = {
        {"changed period", ViewMode::OrdersByEngineer, 0, 1, false, false, false, true},
        {"widened period", ViewMode::ActivitiesByEngineer, 1, 4, false, false, false, true},
        {"same preset", ViewMode::OrdersByEngineer, 1, 1, false, false, false, true},
        {"queue in front", ViewMode::ActivitiesByEngineer, 0, 1, true, false, false, true},
        {"load pending", ViewMode::OrdersByEngineer, 0, 1, false, true, false, true},
        {"orders by configuration", ViewMode::OrdersByConfiguration, 0, 1, false, false, false, false},
        {"activities by object", ViewMode::ActivitiesByObject, 1, 0, false, false, false, false},
        {"planned by configuration", ViewMode::PlannedActivitiesByConfiguration, 0, 1, false, false, false, false},
        {"planned by object", ViewMode::PlannedActivitiesByObject, 1, 0, false, false, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        CMainFrame &frame = Started();
        frame.RunViewModeCommand(c.mode);
        frame.OnCmdMsg(TimescaleCommands[c.before], CN_COMMAND);
        frame.SetActiveView(c.queueActive ? static_cast<CView *>(&Queue()) : &Chart());
        m_doc.m_reloadPending = c.reloadPending ? 1 : 0;
        m_doc.m_loadedIntervals.RemoveAll();
        RecordCalendarReads();
        m_reads.clear();
        m_readCodes.clear();

        frame.OnCmdMsg(TimescaleCommands[c.preset], CN_COMMAND);

        EXPECT_EQ(WindowLoadRan(), c.windowLoad);
        EXPECT_EQ(ReloadRan(), c.reload);
        EXPECT_FALSE(CalendarReadTwice());
        if (c.reload) {
            // The loaded list holds exactly the window just loaded.
            ASSERT_EQ(m_doc.m_loadedIntervals.GetCount(), 1);
            EXPECT_EQ(m_doc.m_loadedIntervals.GetHead().from, m_doc.m_calendarStart);
        }
    }
}

TEST_P(Timescales, ReloadCalendarDataKeepsItsWindowInsideTheHorizon)
{
    CMainFrame &frame = Started();
    frame.RunViewModeCommand(ViewMode::OrdersByEngineer);
    frame.OnTimescaleCurrentWeek();
    RecordCalendarReads();
    // A visible start only two days after the horizon's start: the window starts there.
    m_doc.m_settings.pbst = ChartDateText::FromText(Chart().m_chart.GetScaleStart(0)) - COleDateTimeSpan(2, 0, 0, 0);
    m_reads.clear();
    frame.OnCmdMsg(ID_RELOAD_CALENDARS, CN_COMMAND);
    ASSERT_FALSE(m_reads.empty());
    EXPECT_EQ(m_reads.front().first, m_doc.m_settings.pbst);
    EXPECT_EQ(m_doc.m_loadDays, 13);
    EXPECT_EQ(m_doc.m_visibleStart, ChartDateText::FromText(Chart().m_chart.GetScaleStart(0)));
    EXPECT_GT(CalendarBlocks(), 0);
    // The calendar table written by the synchronisation: a note, and the reload goes on.
    m_database->Execute("UPDATE tstables SET in_use = 1 WHERE tablename = 'tcccp030'");
    m_reads.clear();
    frame.OnReloadCalendars();
    EXPECT_FALSE(m_reads.empty());
    EXPECT_EQ(frame.GetStatusBar().GetPaneText(CMainFrame::PaneMessage),
              CString("Dataset might be incomplete due to the last Synchronization."));
    // The note is the language's text, as its language library gives it.
    {
        const LanguageStringsScope german({{IDS_DATASET_INCOMPLETE, "Daten vielleicht unvollständig."}});
        frame.OnReloadCalendars();
    }
    EXPECT_EQ(frame.GetStatusBar().GetPaneText(CMainFrame::PaneMessage), CString("Daten vielleicht unvollständig."));
}

TEST_P(Timescales, CancellingTheCustomTimescaleKeepsOrRestoresTheTimescale)
{
    CMainFrame &frame = Started();
    frame.RunViewModeCommand(ViewMode::OrdersByEngineer);
    AnswerDialogs(IDCANCEL);

    // Cancel while another timescale is current: that one comes back on the chart.
    frame.OnTimescaleCurrentMonth();
    const CString monthStart = Chart().m_chart.GetScaleStart(0);
    m_doc.m_settings.cvst = COleDateTime::GetCurrentTime() - COleDateTimeSpan(3, 0, 0, 0);
    frame.OnCmdMsg(ID_TIMESCALE_CUSTOM, CN_COMMAND);
    EXPECT_EQ(m_dialogs, 1);
    EXPECT_EQ(frame.m_timescaleMode, 2);
    EXPECT_EQ(m_doc.m_timescale, 2);
    EXPECT_EQ(m_doc.m_previousTimescale, 5);
    EXPECT_EQ(Chart().m_chart.GetScaleStart(0), monthStart);
    EXPECT_EQ(frame.m_busy.Get(), 0);

    // OK: the custom timescale of the settings.
    AnswerDialogs(IDOK);
    frame.OnCustomizeTimescale();
    EXPECT_EQ(frame.m_timescaleMode, 5);
    EXPECT_EQ(m_doc.m_timescale, 5);
    EXPECT_EQ(m_doc.m_previousTimescale, 2);
    const CString customStart = Chart().m_chart.GetScaleStart(0);
    EXPECT_NE(customStart, monthStart);

    // Cancel while Custom is current: everything stays as it was.
    AnswerDialogs(IDCANCEL);
    frame.OnCustomizeTimescale();
    EXPECT_EQ(frame.m_timescaleMode, 5);
    EXPECT_EQ(m_doc.m_timescale, 5);
    EXPECT_EQ(m_doc.m_previousTimescale, 2);
    EXPECT_EQ(Chart().m_chart.GetScaleStart(0), customStart);
}

// The settings' custom timescale applies without the dialog the first time the frame
// applies them, in a further view (which never shows a splash) as in the main window;
// later the command asks again.
TEST_P(Timescales, TheFirstApplicationOfACustomTimescaleAsksNothing)
{
    for (bool child : {true, false}) {
        SCOPED_TRACE(child ? "further view" : "main window");
        m_dialogs = 0;
        AnswerDialogs(IDCANCEL);
        m_doc.m_settings.vitt = 5;
        m_doc.m_settings.cvst = Midnight(COleDateTime::GetCurrentTime()) - COleDateTimeSpan(1, 0, 0, 0);
        m_doc.m_settings.cvma = 3;
        m_doc.m_settings.cvmi = 4;
        m_doc.m_settings.cvmt = 9;
        m_doc.m_settings.cvmc = 1;
        m_doc.m_timescale = 0;
        CMainFrame &frame = Started(child);
        EXPECT_EQ(m_dialogs, 0);
        EXPECT_EQ(frame.m_timescaleMode, 5);
        EXPECT_EQ(m_doc.m_timescale, 5);
        EXPECT_EQ(ChartDateText::FromText(Chart().m_chart.GetScaleStart(0)), m_doc.m_settings.cvst);
        EXPECT_GT(Bars(), 0);

        frame.ApplySettingsToFrame();
        EXPECT_EQ(m_dialogs, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, Timescales, ::testing::ValuesIn(TestEngines()), TestEngineName());

// --- Timers ------------------------------------------------------------------------------

TEST(FrameTimers, RunOnlyWithTheirFlagAndAnIntervalAboveZero)
{
    struct Case
    {
        unsigned char flag;
        int minutes;
        bool runs;
    };
    const Case cases[] = {{1, 5, true}, {0, 5, false}, {1, 0, false}, {1, -2, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.flag) + " " + std::to_string(c.minutes));
        CPlandoraDoc doc{CPlandoraDoc::NoStartup{}};
        CMainFrame frame;
        ASSERT_TRUE(frame.CreateFrame(&doc, false, false));
        doc.m_settings.flyn = c.flag;
        doc.m_settings.flin = c.minutes;
        doc.m_settings.aurf = c.flag;
        doc.m_settings.rein = c.minutes;
        frame.StartFlashTimer();
        frame.StartRefreshTimer();
        EXPECT_EQ(frame.m_refreshTimerRunning, c.runs ? 1 : 0);
        EXPECT_EQ(frame.m_flashTimer, c.runs ? CMainFrame::FlashTimerId : 0);
        EXPECT_EQ(frame.m_refreshTimer, c.runs ? CMainFrame::RefreshTimerId : 0);
        int running = 0;
        for (QTimer *timer : frame.GetWidget()->findChildren<QTimer *>())
            running += timer->isActive() && timer->interval() == c.minutes * 60000 ? 1 : 0;
        EXPECT_EQ(running, c.runs ? 2 : 0);

        frame.m_flashCycle = 1;
        frame.StopFlashing();
        frame.StopRefreshTimer();
        EXPECT_EQ(frame.m_flashCycle, 0);
        EXPECT_EQ(frame.m_refreshTimerRunning, 0);
        EXPECT_FALSE(frame.KillTimer(CMainFrame::FlashTimerId));
        EXPECT_FALSE(frame.KillTimer(CMainFrame::RefreshTimerId));
    }
}

} // namespace
