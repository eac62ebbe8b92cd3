#pragma once

#include "chart/CSchedOCX.h"
#include "model/CIntList.h"
#include "model/ViewMode.h"
#include "platform/afx/COleDateTime.h"
#include "platform/afx/CString.h"
#include "res/Resource.h"

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class CCalendarLineList;
class CBarKeyIndex;
class CChartLookupMemo;
class CConfiguration;
class CMenu;
class CServiceActivityList;
class CServiceOrderList;
class COverlapSlotList;
class CServiceActivity;
class CServiceEmployee;
class CTimeIntervalList;
class CServiceObject;
class CServiceOrder;
class CSpcPlan;
class CPlandoraDoc;
class IChartFrameState;
class IChartProgress;
class IChartView;

// The chart of the planning board: the one Gantt control, with the counters and
// indexes that tie its rows, bars and styles to the document's records. It holds no
// planning data: a row carries the keys of its engineer, configuration or object, a bar
// those of its order, activity or planned activity, in their user texts.
//
// Counters are 32-bit: a board that refreshes all day adds styles past 32767 before its
// next reset. User-interface thread only (the control checks it in debug builds).
class CGanttChart : public CSchedOCX
{
public:
    CGanttChart();
    ~CGanttChart() override;

    // The document (set by the view when it is first updated) and the frame state;
    // neither is owned.
    void SetDocument(CPlandoraDoc *doc) { m_doc = doc; }
    CPlandoraDoc *GetDocument() const { return m_doc; }
    void SetFrameState(const IChartFrameState *frame) { m_frame = frame; }
    // The view mode of the frame the chart is in.
    ::ViewMode ViewMode() const;
    // Called by ResetChart after it dropped the selected bar, so the view drops its own.
    void SetSelectionResetHandler(std::function<void()> handler) { m_onSelectionReset = std::move(handler); }
    // The view's side of loads and removals (not owned; may be null).
    void SetView(IChartView *view) { m_view = view; }
    // The progress window of the engineer loaders; unset, a progress window over the view.
    using ProgressFactory = std::function<std::unique_ptr<IChartProgress>()>;
    void SetProgressFactory(ProgressFactory factory) { m_progressFactory = std::move(factory); }
    // Where the chart notes items it could not place; unset, the error log file.
    using LogWriter = std::function<void(const CString &line)>;
    void SetLogWriter(LogWriter writer) { m_logWriter = std::move(writer); }

    // --- View-mode setups ------------------------------------------------------------
    void SetupEngineerOrderView();
    void SetupConfigurationOrderView();
    void SetupEngineerActivityView();
    void SetupObjectActivityView();
    void SetupConfigurationPlannedView();
    void SetupObjectPlannedView();

    // --- Loaders ---------------------------------------------------------------------
    void LoadEngineersWithOrders();
    void LoadConfigurationsWithOrders();
    void LoadEngineersWithActivities();
    void LoadObjectsWithActivities();
    void LoadConfigurationsWithPlanned();
    void LoadObjectsWithPlanned();
    // The row an item goes on in a view mode, shared by the loaders and the changed-bar
    // adders; -1 when the item has no row in that view.
    int ChooseOrderRow(const CServiceOrder &order, ::ViewMode viewMode) const;
    int ChooseActivityRow(const CServiceActivity &activity, ::ViewMode viewMode) const;
    int ChoosePlannedRow(const CSpcPlan &plan, ::ViewMode viewMode) const;

    // --- Bar look-ups ----------------------------------------------------------------
    int FindOrderBar(CServiceOrder order) const;
    int FindActivityBar(CServiceActivity activity) const;
    int FindBarByOrder(CServiceOrder order);
    int FindBarByOrderLine(CServiceActivity activity);
    int FindPlannedBarOnRow(const int &row, CSpcPlan plan) const;

    // --- Flashing --------------------------------------------------------------------
    void UpdateFlashing(::ViewMode viewMode);
    void ToggleFlashing();
    void StartFlashing(int bar);
    void StopFlashing(int bar);
    bool IsFlashing(int bar) const;
    void StopAllFlashing();
    void RemoveBar(int bar);
    // Several bars in one pass (ascending, no repeats): the same end state as taking them
    // off one by one from the highest down.
    void RemoveBars(const std::vector<int> &bars);

    // --- Context-menu bar lists ------------------------------------------------------
    static constexpr int FirstMenuBarId = ID_FIRST_OVERLAP_BAR;
    void ClearMenuBars();
    bool CollectBarsInInterval(int row, COleDateTime start, COleDateTime end);
    void AppendOrderMenuItems(CMenu *menu, int clickedBar) const;
    void AppendActivityMenuItems(CMenu *menu, int clickedBar) const;
    void AppendPlannedMenuItems(CMenu *menu, int clickedBar) const;
    int GetMenuBar(int id) const;

    // --- Refresh and changed data ----------------------------------------------------
    void UpdateOrderBar(int bar, CServiceOrder order);
    void UpdateActivityBar(int bar, CServiceActivity activity);
    void UpdatePlannedBar(int bar, CSpcPlan plan);
    // In the engineer activity views, every bar of the order takes its record as stored
    // now, in the chart-activity list too: the writes and read-backs of a change may have
    // changed any of its lines, the one the change acted on included.
    void ShowStoredLines(const CString &orderNumber);
    void RefreshOrderBars();
    void RefreshActivityBars();
    int RemoveChangedBars(::ViewMode viewMode);
    void AddChangedActivityBars(CServiceActivityList &activities, ::ViewMode viewMode);
    void AddChangedOrderBars(CServiceOrderList &orders, ::ViewMode viewMode);

    // --- Rows ------------------------------------------------------------------------
    void ResetChart(CString title);
    void AddEngineerRow(CServiceEmployee engineer);
    void AddConfigurationRow(CConfiguration configuration);
    void AddObjectRow(CServiceObject object);
    void AddPlainRow(CString name, CString key);
    int GetRowCount() const { return m_rowCount; }
    int FindRow(CString key) const;
    int FindConfigurationRow(CConfiguration configuration) const;
    int FindObjectRow(CServiceObject object) const;
    void GetRowKeyAndName(const int &row, CString &key, CString &name) const;
    void GetObjectFromRow(const int &row, CServiceObject &object) const;
    void GetEngineerFromRow(const int &row, CServiceEmployee &engineer) const;

    // --- Bars ------------------------------------------------------------------------
    void AddOrderBar(CServiceOrder order);
    void AddOrderBarToRow(int row, CServiceOrder order);
    void AddActivityBar(CServiceActivity activity);
    void AddActivityBarToRow(int row, CServiceActivity activity);
    void AddPlannedBar(CSpcPlan plan);
    void GetOrderFromBar(const int &bar, CServiceOrder &order) const;
    void GetActivityFromBar(const int &bar, CServiceActivity &activity) const;
    void GetPlannedFromBar(const int &bar, CSpcPlan &plan) const;

    // A bulk run (a load, a refresh of changed bars): while the returned object lives,
    // labels, engineer names and the flags of re-read orders are read once per key.
    class LookupRun
    {
    public:
        explicit LookupRun(CGanttChart &chart);
        ~LookupRun();
        LookupRun(const LookupRun &) = delete;
        LookupRun &operator=(const LookupRun &) = delete;

    private:
        CGanttChart &m_chart;
        bool m_owner = false;
    };
    // Database reads the current or last bulk run made (benchmarks, tests).
    long GetLookupReadCount() const;

    // --- Styles ----------------------------------------------------------------------
    void SetOrderBarStyle(CServiceOrder order);
    void UpdateOrderBarStyle(int bar, CServiceOrder order);
    void SetActivityBarStyle(CServiceActivity activity);
    void UpdateActivityBarStyle(int bar, CServiceActivity activity);
    void SetPlannedBarStyle(CSpcPlan plan);
    void UpdatePlannedBarStyle(int bar, CSpcPlan plan);
    static bool PickBarDates(const COleDateTime &start, const COleDateTime &finish, COleDateTime &barStart,
                             COleDateTime &barEnd);
    static bool PickBarDatesPreferSecond(const COleDateTime &start, const COleDateTime &finish,
                                         const COleDateTime &secondStart, const COleDateTime &secondFinish,
                                         COleDateTime &barStart, COleDateTime &barEnd);
    void RecolourAllBars(::ViewMode viewMode);
    void HighlightStyle(int previousStyle, int newStyle);

    // --- Overlaps, twins, lanes ------------------------------------------------------
    int FindBarOnRow(const int &row, CServiceOrder order) const;
    int FindActivityBarOnRow(const int &row, CServiceActivity activity) const;
    int FindActivityTwins(const int &bar, CServiceActivity activity);
    int FindOrderTwins(const int &bar, CServiceOrder order);
    int GetTwinBar(int index) const;
    static bool BarsOverlap(const COleDateTime &startA, const COleDateTime &endA, const COleDateTime &startB,
                            const COleDateTime &endB);
    bool GetOverlapText(const int &bar, CString &text) const;
    bool RowHasOrder(const int &row, CServiceOrder order) const;
    bool RowHasActivity(const int &row, CServiceActivity activity) const;
    // Answers the height of the thinnest lane laid out (the full 60 when none was).
    int ApplyLanes(COverlapSlotList &slotList, bool force);
    int RelayoutRowLanes(const int &oldRow, CString key, CString name, const int &newRow, COleDateTime start,
                         COleDateTime end);
    // The height the planner gave a row with the row list's resize: the row's lanes never
    // lay it out lower (a row keeps the larger of that and the height its lanes need), until
    // the rows are built again.
    void KeepPlannerRowHeight(int row, int height);
    // Slots in the order of start, end and item keys, counted into lanes. One order for
    // every layout: a row's lanes depend on its bars alone, never on the order in which
    // loads, changes and refreshes put them there.
    struct BarTime
    {
        int bar = -1;
        COleDateTime start;
        COleDateTime end;
        CString key; // the bar's item keys where another bar has the same times
    };
    static void BuildSlotList(std::vector<BarTime> bars, COverlapSlotList &slotList);
    // The bars of a row with their times, in the control's order.
    std::vector<BarTime> GetRowBarTimes(int row) const;
    // Every row laid out again by its bars.
    void RelayoutAllRows();

    // --- Checks ----------------------------------------------------------------------
    int CheckOrderWindow(CServiceOrder order) const;
    int CheckActivityWindow(CServiceActivity activity) const;
    int CheckPlannedWindow(CSpcPlan plan) const;

    // --- Timescale -------------------------------------------------------------------
    void ApplyTimescale(int preset);
    void ApplyTodayPreset();
    void ApplyWeekPreset();
    void ApplyMonthPreset();
    void ApplyQuarterPreset();
    void ApplyYearPreset();
    void ApplyCustomTimescale();
    void ApplyDefaultTimescale();
    void ComputeLoadDays();
    void AfterLoad();
    void ApplySnapInterval();
    // The clock of the presets; tests fix it.
    void SetClock(std::function<COleDateTime()> clock) { m_clock = std::move(clock); }

    // --- Calendar blocks -------------------------------------------------------------
    void LoadCalendarsForWindow();
    // The part of the planning horizon that the chart shows: its first visible date to the
    // end of its last column, cut to the horizon. False when it shows none of it.
    bool GetShownPeriod(COleDateTime &from, COleDateTime &to) const;
    // True when one loaded period holds the whole shown period (or nothing is shown).
    bool IsShownPeriodLoaded() const;
    // Loads the calendar blocks of a window that no loaded period covers yet, part by part,
    // and records each part read as loaded. The window is first widened to the shown
    // period and cut to the horizon: a timescale whose columns reach past its load days
    // still gets the blocks of every day on the screen.
    void LoadCalendarWindow(COleDateTime from, COleDateTime to);
    // True when every calendar of the window was read (the caller records the window
    // as loaded only then).
    bool LoadCalendarBlocks();
    void AddCalendarBlocks(const int &row, const CCalendarLineList &lines);
    // Reads the calendar lines of one code; tests inject failures here.
    using CalendarReader = std::function<int(const CString &code, CCalendarLineList &lines, const COleDateTime &from,
                                             const COleDateTime &to)>;
    void SetCalendarReader(CalendarReader reader) { m_calendarReader = std::move(reader); }

    // --- State -----------------------------------------------------------------------
    int m_currentBar = 0;
    int m_currentStyle = 1;
    int m_newBarNumber = 0;
    std::vector<int> m_twinBars;
    CIntList m_stoppedBars;
    CIntList m_flashingBars;
    CIntList m_menuBars;
    int m_flashPhase = 0;
    int m_rowCount = 0;
    int m_barCount = 0;
    int m_styleCount = 2;
    int m_currentRow = 0;
    int m_selectedBar = -1;
    CPlandoraDoc *m_doc = nullptr;

    static constexpr int MaxTwins = 301;

private:
    // Setups.
    enum class SetupKind { Order, Activity, Planned };
    void BeginSetup(const CString &title, SetupKind kind);
    void FinishSetup();
    void SetupRowColumns(int views);
    void SetupBarColumns(SetupKind kind);
    CString UnitTitle(const char *title) const;

    // Loaders.
    void LoadEngineers(bool orders);
    bool ReadEngineerItems(const std::function<void()> &read, const CString &engineer) const;
    // One engineer's read list and his row (-1 when he has none).
    struct EngineerOrders;
    struct EngineerActivities;
    // The look-ups the bars of the read lists will make, put into the memo in batches.
    void PrefetchOrderLookups(const std::vector<EngineerOrders> &reads);
    void PrefetchActivityLookups(const std::vector<EngineerActivities> &reads);
    void PrefetchActivityListLookups(const std::vector<const CServiceActivityList *> &lists);
    // The charts of configurations or objects: redraw off and one look-up run while
    // addRows makes the rows and each item of the document's list gets its bar as
    // AddListBars places it; the items without a bar are logged as what.
    template<class List, class Record, class Place>
    void LoadItemChart(const std::function<void()> &addRows, List CPlandoraDoc::*list, const char *what,
                       bool (CGanttChart::*tryAdd)(const Record &), Place &&place);
    void LoadPlannedChart(::ViewMode viewMode, const std::function<void()> &addRows);
    void AddConfigurationRows();
    // The row of no object first, then a row per object.
    void AddObjectRows();
    void Log(const CString &line) const;
    void LogSkipped(const char *what, int count) const;
    // The adders for loaders and Get Latest: a bar the control refuses is logged, not thrown,
    // so one bad item never stops a bulk run. False when it was refused.
    bool TryAddOrderBar(const CServiceOrder &order);
    bool TryAddActivityBar(const CServiceActivity &activity);
    bool TryAddPlannedBar(const CSpcPlan &plan);
    template<class Record>
    bool TryAddBar(const Record &record, void (CGanttChart::*add)(Record));
    // The bars of a list's items, each on the row place gives it (-1: no row or no dates to
    // show), added by tryAdd; added runs for each bar made. The items without a bar.
    template<class List, class Record, class Place, class Added>
    int AddListBars(const List &list, bool (CGanttChart::*tryAdd)(const Record &), Place &&place, Added &&added);

    // Bar-key index upkeep and menu text.
    void ClearBarIndex();
    void IndexNewBar(int bar, const CString &user1, const CString &user2, const CString &user4);
    // A bar's user texts and its label after a done change, re-indexed when they moved.
    void RewriteBarTexts(int bar, const CString &user1, const CString &user2, const CString &label,
                         const CString &user4);
    bool FillTwinsFrom(const std::vector<int> *bars, int exclude);
    void AppendMenuItems(CMenu *menu, int clickedBar, const std::function<CString(int)> &text) const;
    void SetBarDates(int bar, const COleDateTime &start, const COleDateTime &end);
    bool HasBarOnRow(const std::vector<int> *bars, int row) const;

    friend class LookupRun;

    bool PlannedProgress() const;
    CString ActivitiesByOrderOrder() const;
    COleDateTime Now() const;

    // Rows.
    int AppendRow(const CString &name, const CString &user1, const CString &user2, const CString &user3,
                  const CString &user4);
    void IndexRow(int row, const CString &user1, const CString &user2, const CString &user3);
    void ClearRowIndex();

    // Bars.
    int AppendBar(int row, const COleDateTime &start, const COleDateTime &end, const CString &user1,
                  const CString &user2, const CString &user3, const CString &user4,
                  const std::function<void()> &defineStyle);
    bool PickOrderDates(const CServiceOrder &order, COleDateTime &start, COleDateTime &end) const;
    bool PickActivityDates(const CServiceActivity &activity, bool givenRow, COleDateTime &start,
                           COleDateTime &end) const;
    CString OrderLabel(const CServiceOrder &order);
    CString ActivityLabel(const CServiceActivity &activity);
    void ReadBarDates(int bar, COleDateTime &start, COleDateTime &end) const;

    // Styles.
    struct StyleLook
    {
        long color = 0xFFFFFF;
        int barType = 4;
        int startShape = 0;
        int endShape = 0;
    };
    StyleLook OrderLook(const CServiceOrder &order, bool restyle);
    StyleLook ActivityLook(const CServiceActivity &activity, bool restyle, bool blocked, bool emergency);
    StyleLook PlannedLook(const CSpcPlan &plan);
    void ApplySymbolRule(StyleLook &look, bool blocked, bool emergency, bool appointment);
    void ApplyPriorityColor(StyleLook &look, const COleDateTime &plannedStart, const COleDateTime &plannedFinish,
                            const COleDateTime &latestFinish, const COleDateTime &earliestStart, bool appointment);
    void DefineOrderStyle(const CServiceOrder &order, const CString &label);
    void DefineActivityStyle(const CServiceActivity &activity, const CString &label);
    void DefineStyle(int style, const CString &label, const StyleLook &look, long field167);
    void WriteRestyle(int style, const StyleLook &look, bool barColour, bool symbolColours);
    void RestyleOrder(int bar, const CServiceOrder &order);
    void RestyleActivity(int bar, const CServiceActivity &activity);
    void RestylePlanned(int bar, const CSpcPlan &plan);
    void RecolourAllOrders();
    void RecolourAllActivities();
    void RecolourAllPlanned();

    // Lanes. Every change of a row's bars lays the row out again before it is drawn (the
    // control tells the rows): the lanes of its overlapping bars, and a row tall enough for
    // its thinnest lane to show a label and to be grabbed.
    void OnBarRowsChanged(const std::vector<int> &rows) override;
    void SetLane(int bar, int height, int offset);
    void RelayoutRow(int row);
    // The keys of the bars whose times another bar of the list shares.
    void FillTieKeys(std::vector<BarTime> &bars) const;
    void FitRowToLanes(int row, int thinnestLane);

    // Calendar blocks. LoadCalendarBlocks, leaving out the lines that the reads of the loaded
    // periods drew already.
    bool LoadCalendarBlocksBeside(const CTimeIntervalList &loaded);
    int ReadCalendar(const CString &code, CCalendarLineList &lines, const COleDateTime &from,
                     const COleDateTime &to);

    const IChartFrameState *m_frame = nullptr;
    IChartView *m_view = nullptr;
    ProgressFactory m_progressFactory;
    LogWriter m_logWriter;
    std::unique_ptr<CBarKeyIndex> m_barIndex;
    // Mirrors of the flashing and stopped lists for membership tests.
    std::unordered_set<int> m_flashingSet;
    std::unordered_set<int> m_stoppedSet;
    std::function<void()> m_onSelectionReset;
    std::function<COleDateTime()> m_clock;
    CalendarReader m_calendarReader;
    // Right-trimmed user text 1 -> first row; (user 1, user 2, number of user 3) -> first row.
    std::unordered_map<std::string, int> m_rowsByKey;
    std::unordered_map<std::string, int> m_rowsByObject;
    // Row -> the line height the planner gave it.
    std::unordered_map<int, int> m_plannerRowHeights;
    std::unique_ptr<CChartLookupMemo> m_memo;
    int m_memoDepth = 0;
};
