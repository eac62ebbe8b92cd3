#pragma once

#include "board/CBoardOperations.h"
#include "board/CItemCommands.h"
#include "board/CClipboardCommands.h"
#include "board/IBoardFrame.h"
#include "board/IQueueList.h"
#include "db/planning/IPlanningViewState.h"
#include "model/CServiceOrder.h"
#include "model/ViewMode.h"
#include "platform/ui/CFrameWnd.h"
#include "platform/ui/CStatusBar.h"
#include "queue/IQueueFrame.h"
#include "services/JobRegistry.h"
#include "services/SyncJob.h"
#include "services/jobs/CAssistantJobApply.h"
#include "services/jobs/CZEFThread.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include "platform/ui/CReBar.h"
#include "platform/ui/CSplitterWndEx.h"
#include "shell/CAvailabilityBar.h"
#include "shell/CSelectionBar.h"
// Saved filters and Find.
#include "queue/CFindDlg.h"

class CDialog;
class CListCtrlView;
class CServiceActivity;
class CServiceEmployee;
class CPlandoraDoc;
class CPlandoraView;
class QToolBar;

// The main window of every instance: the view mode, the timescale mode, the busy flag,
// the timers, the copy and cut marks, the order of Activities by Order, and the window
// furniture: menu, toolbar, the selection and availability bars in bands below it, the
// six-pane status bar and the splitter with the planning board above the unassigned queue.
class CMainFrame : public CFrameWnd, public IPlanningViewState, public IBoardFrame, public IQueueFrame, public IBusyFrame
{
public:
    // Status-bar panes.
    static constexpr int PaneMessage = 0;
    static constexpr int PaneHost = 1;
    static constexpr int PaneStatusText = 2;

    CMainFrame();
    ~CMainFrame() override;

    static const char *GetRuntimeClassName() { return "CMainFrame"; }

    // Window class of the instance kind: "ZUZOZ21" or "ZUZOZ21CHILD".
    static const char *WindowClassName(bool child);

    // Creates the window for document (menu, toolbar, bars, status bar, splitter and the
    // two views). False when any part cannot be created.
    bool CreateFrame(CPlandoraDoc *document, bool childInstance, bool showSplash);

    void FindViewsAndShowHost();
    // Sizes the window (not maximised) to most of its screen, within the screen.
    void GiveRestoredSize();
    // Gives the chart row and the queue row equal heights (once the window has its size).
    void EqualizeRows();
    void ApplySettingsToFrame() override;

    void OnShowGantt();
    void OnShowUnassignedQueue();
    void OnViewPlannedProgress();
    void OnCreateDeleteSettingId();
    void OnUpdateShowGantt(CCmdUI *cmdUI);
    void OnUpdateShowUnassignedQueue(CCmdUI *cmdUI);
    void OnUpdateViewPlannedProgress(CCmdUI *cmdUI);

    void OnNewViewOrdersByEngineer();
    void OnNewViewOrdersByConfiguration();
    void OnNewViewActivitiesByEngineer();
    void OnNewViewActivitiesByObject();
    void OnNewViewPlannedByConfiguration();
    void OnNewViewPlannedByObject();
    void OnUpdateNewView(CCmdUI *cmdUI);

    // IPlanningViewState, IBoardFrame, IQueueFrame.
    ViewMode GetCurrentViewMode() const override { return m_viewMode; }
    CString GetSelectedOrder() const override { return m_activitiesByOrderOrder.orno; }
    ViewMode GetViewMode() const override { return m_viewMode; }

    // --- Board frame: what the planning board view reads and writes of the frame ------
    bool IsPlannedProgress() const override { return m_plannedProgress != 0; }
    CString GetActivitiesByOrderOrder() const override { return m_activitiesByOrderOrder.orno; }
    int GetTimescaleMode() const override { return m_timescaleMode; }
    CBusyCount &GetBusyCount() override { return m_busy; }
    int GetCopyMark() const override { return m_copyMark; }
    void SetCopyMark(int mark) override { m_copyMark = mark; }
    int GetCutMark() const override { return m_cutMark; }
    void SetCutMark(int mark) override { m_cutMark = mark; }
    void SetPlannedProgress(bool on) override { m_plannedProgress = on ? 1 : 0; }
    int GetFlashCycle() const override { return m_flashCycle; }
    void SetFlashCycle(int cycle) override { m_flashCycle = cycle; }
    CView *GetActiveView() const override { return CFrameWnd::GetActiveView(); }
    CView *GetQueuePane() const override;
    // --- End of board frame -----------------------------------------------------------

    // --- Unassigned queue: what the queue view asks of the frame ---
    int IsQueueFlashingActive() const override { return m_flashCycle; }
    // Sort Unassigned View: the sort dialog over the frame, then the queue re-sorted by
    // the settings whatever the dialog's answer.
    void OnSortUnassignedView();
    // Enabled in the queue's view modes (0, 2 and 6).
    void OnUpdateSortUnassignedView(CCmdUI *cmdUI);

    CPlandoraDoc *GetDocument() const { return m_pDoc; }
    CPlandoraView *GetChartView() const { return m_pChartView; }
    CListCtrlView *GetQueueView() const { return m_pQueueView; }
    CSplitterWndEx &GetSplitter() { return m_wndSplitter; }
    CReBar &GetReBar() { return m_wndReBar; }
    CStatusBar &GetStatusBar() { return m_wndStatusBar; }
    QToolBar *GetToolBar() const { return m_pToolBar; }
    CSelectionBar &GetSelectionBar() { return m_wndSelectionBar; }
    CAvailabilityBar &GetAvailabilityBar() { return m_wndAvailabilityBar; }
    bool IsChildInstance() const { return m_childInstance; }

    // --- Refresh window ---------------------------------------------------------------
    // Copies the availability bar's From and To into the document's refresh window, keeps
    // it inside the planning horizon (moving the pickers with it; with a message only
    // while Get Latest Data runs, in the status bar when the refresh timer runs it) and
    // puts From before To. The pickers hold days, so a picker on the horizon's first or
    // last day is inside. 0 when the window cannot be used, else 1.
    int CheckRefreshWindow();
    // The days from and to cut to the planning horizon's days (both left alone when the
    // horizon is not a valid period).
    void KeepInsideHorizon(COleDateTime &from, COleDateTime &to) const;
    // The pickers moved inside the planning horizon without a word: a window the board set
    // itself (a timescale's period, the settings' horizon changed under it) never earns the
    // messages that Get Latest Data keeps for dates the planner chose.
    void KeepPickersInsideHorizon();

    // --- Members ----------------------------------------------------------------------
    int m_timescaleMode = 0;
    ViewMode m_viewMode = ViewMode::OrdersByEngineer;
    int m_flashTimer = 0;
    int m_blinkTimer = 0;
    int m_refreshTimer = 0;
    // Nesting count of running commands, events and gestures; timer ticks drop while set.
    CBusyCount m_busy;
    int m_copyMark = 0;
    int m_cutMark = 0;
    CListCtrlView *m_pQueueView = nullptr;
    CPlandoraView *m_pChartView = nullptr;
    int m_splash = 0;
    int m_refreshTimerRunning = 0;
    int m_plannedProgress = 0;
    int m_queueRowShown = 1;
    int m_chartRowShown = 1;
    int m_orderPreset = 0;
    int m_orderLookupInQueue = 0;
    CServiceOrder m_activitiesByOrderOrder;
    ViewMode m_previousViewMode = ViewMode::OrdersByEngineer;
    int m_flashCycle = 0;
    int m_firstApplication = 1;
    CPlandoraDoc *m_pDoc = nullptr;
    // Running worker jobs (synchronisations, assistant runs); cancelled and joined at exit.
    JobRegistry m_jobRegistry;
    JobRegistry &GetJobRegistry() { return m_jobRegistry; }
    // --- Synchronisation of planning data (F7) and of an engineer's calendar ------------
    // Synchronize Planning Data: dialog 209 under the busy count; its OK registers a table
    // synchronisation with the job registry.
    void OnSynchronizePlanningData();
    // The document's login values and start directory as a synchronisation takes them.
    SyncJob SyncJobFromDocument() const;
    // Registers job; its status text goes to the document and the status pane.
    void StartSyncJob(const SyncJob &job);
    void MapSyncCommands();

    // --- Queue commands and drag (IQueueFrame) -----------------------------------------
    bool ClipboardHoldsFormat(const CString &formatName) const override;
    bool IsPasteAvailable() const override;
    void RunChartViewCommand(int id) override;
    bool IsChartRowShown() const override { return m_chartRowShown != 0; }
    bool IsQueueRowShown() const override { return m_queueRowShown != 0; }
    int GetSnapMinutes() const override;
    QWidget *GetChartControl() const override;
    COleDateTime GetChartTimeAtPoint(int x, int y) const override;
    void SetStatusPaneText(int pane, const CString &text) override;
    void DropQueueRowOnGantt(int screenX, int screenY) override;

    // --- Board operations (written in board/, forwarded here) ---------------------------
    void ExecuteAction(int code) override;
    bool RunFrameCommand(int commandId) override;
    void SetOrderPreset(int preset) override { m_orderPreset = preset; }
    // Registers the calendar synchronisation of engineer (Update Calendar), built from the
    // document as it is now.
    void StartCalendarSync(const CString &engineer) override;
    CPlandoraView *GetBoardView() const override;
    CBoardOperations m_boardOperations{*this};

    // --- Clipboard: Cut, Copy and Paste (the commands in board/CClipboardCommands) -------
    void OnCut();
    void OnCopy();
    void OnPaste();
    void OnUpdatePaste(CCmdUI *cmdUI) override;
    void FillClipboardRecord(CClipboardRecord &record);
    int IsQueueViewActive() const;
    void DispatchPaste(CClipboardRecord &record, int destination);
    std::optional<CClipboardRecord::Bytes> GetClipboardFile() const;
    bool GetQueueSelectionKeys(CString &orderNumber, CString &activityLine) const override;
    void ResetQueueFlashImages() override;
    // Paste of a queue record onto the chart view's current row and click time.
    void PasteFromQueue(CClipboardRecord *record);
    void UpdateQueueFlashingRows(ViewMode viewMode) override;
    CClipboardCommands m_clipboardCommands{*this};

    // --- View modes, timers and timescale ------------------------------------------------
    // Window timers of the frame: a flash cycle every flash interval, the blink of the
    // flashing bars and rows every second, Get Latest Data every refresh interval.
    static constexpr int FlashTimerId = 1000;
    static constexpr int BlinkTimerId = 1001;
    static constexpr int RefreshTimerId = 1002;
    void StartFlashTimer();
    void StopFlashing();
    void StartRefreshTimer();
    void StopRefreshTimer();

    // The view-mode commands of modes 0 to 5. Each loads its mode's data set and fills the
    // chart (and in modes 0 and 2 the queue) again; re-running the current one reloads.
    void OnViewOrdersByEngineer();
    void OnViewOrdersByConfiguration();
    void OnViewActivitiesByEngineer();
    void OnViewActivitiesByObject();
    void OnViewPlannedByConfiguration();
    void OnViewPlannedByObject();
    // The whole command of a view mode (0 to 6), for callers that rebuild a view.
    void RunViewModeCommand(ViewMode mode);
    void OnUpdateViewOrdersByEngineer(CCmdUI *cmdUI);
    void OnUpdateViewOrdersByConfiguration(CCmdUI *cmdUI);
    void OnUpdateViewActivitiesByEngineer(CCmdUI *cmdUI);
    void OnUpdateViewActivitiesByObject(CCmdUI *cmdUI);
    void OnUpdateViewPlannedByConfiguration(CCmdUI *cmdUI);
    void OnUpdateViewPlannedByObject(CCmdUI *cmdUI);
    void OnUpdateViewActivitiesByOrder(CCmdUI *cmdUI);

    // The timescale commands: the five presets, the custom timescale and the reload of the
    // calendar blocks that every preset ends with.
    void OnTimescaleToday();
    void OnTimescaleCurrentWeek();
    void OnTimescaleCurrentMonth();
    void OnTimescaleCurrentQuarter();
    void OnTimescaleCurrentYear();
    void OnCustomizeTimescale();
    void OnReloadCalendars();
    void OnUpdateTimescaleToday(CCmdUI *cmdUI);
    void OnUpdateTimescaleCurrentWeek(CCmdUI *cmdUI);
    void OnUpdateTimescaleCurrentMonth(CCmdUI *cmdUI);
    void OnUpdateTimescaleCurrentQuarter(CCmdUI *cmdUI);
    void OnUpdateTimescaleCurrentYear(CCmdUI *cmdUI);
    void OnUpdateCustomizeTimescale(CCmdUI *cmdUI);
    // 1 while the frame applies the user settings for the first time: the settings' own
    // custom timescale then applies without asking.
    int m_applyingFirstSettings = 0;

    // --- Bar activation: an order that leaves the chart for the queue ------------------
    IQueueList *GetQueueList() const override { return m_queueList.get(); }
    // --- Flashing, reload, Activities by Order, colours, help, settings and dialog commands
    // The flash cycle: the chart's flashing bars recomputed, in the queue's view modes the
    // queue's flashing rows (in activities by engineer after reloading the queue orders
    // the rows' flash rules read), then the blink started.
    void RunFlashCycle();
    // One blink: the flashing bars and the flash images of the flashing rows flip.
    void BlinkFlashing();
    // The automatic refresh: Get Latest Data as the timer runs it.
    void RunRefreshTick();
    void OnToggleFlashing();
    void OnUpdateToggleFlashing(CCmdUI *cmdUI);

    // Reload All Data: reference data, the in-use check of the mode's tables, the
    // availability window, the mode's command again and the active saved filter again.
    void OnReloadAllData();
    // Activities by Order (view mode 6) for the order of the selection or of the Find
    // dialog's request, and the custom timescale fitted to that order's planned dates.
    void OnViewActivitiesByOrder();
    void ChooseOrderTimeUnits();

    // Colour basis and priority basis of bars and queue rows.
    void OnColorByStatus();
    void OnColorByServiceType();
    void OnPriorityPlannedStart();
    void OnPriorityPlannedFinish();
    void OnPriorityLatestFinish();
    void OnPriorityEarliestStart();
    void OnUpdateColorByStatus(CCmdUI *cmdUI);
    void OnUpdateColorByServiceType(CCmdUI *cmdUI);
    void OnUpdatePriorityPlannedStart(CCmdUI *cmdUI);
    void OnUpdatePriorityPlannedFinish(CCmdUI *cmdUI);
    void OnUpdatePriorityLatestFinish(CCmdUI *cmdUI);
    void OnUpdatePriorityEarliestStart(CCmdUI *cmdUI);

    // Help: the language's help file handed to the desktop's handler for its kind.
    void OnHelp();
    // Opens a help file; answers whether it could be handed over. Tests replace it; an
    // empty opener restores the desktop's.
    using HelpOpener = std::function<bool(const CString &path)>;
    static void SetHelpOpener(HelpOpener opener);

    // Runs one dialog command: the busy count held from start to end, the dialog (built
    // by the caller without a parent window and given the document) run modally, then
    // after with the dialog's answer. A dialog that stores the settings (storesSettings)
    // and is left with OK in Activities by Order has what it stored copied into the saved
    // settings too, so leaving the mode keeps it. Answers the dialog's result.
    int RunDialogCommand(CDialog &dialog, const std::function<void(int result)> &after = {},
                         bool storesSettings = false);
    // The same for a dialog that is not a CDialog: run runs it modally and answers its result
    // (IDOK when the planner confirmed).
    int RunDialogCommand(const std::function<int()> &run, const std::function<void(int result)> &after = {},
                         bool storesSettings = false);
    // View or Modify User Settings: the settings sheet with all six pages; after a save the
    // selection bar takes the new check marks and the planner may refresh the data.
    void OnUserSettings();
    // Colors: the sheet's three colour pages.
    void OnColors();
    void MapSettingsEditorCommands();
    void OnToolTips();
    // Capacity Calculator (32809): the calculator on the active document, modal, with the
    // busy count held while it is open.
    void OnCapacityCalculator();
    void OnSaveUserSettings();
    // The order number Order Progress shows for the active view's selection; empty when
    // nothing is selected.
    CString GetOrderProgressOrder() const;
    void OnUpdateQueueModeCommand(CCmdUI *cmdUI);
    void OnUpdateAnalysisCommand(CCmdUI *cmdUI);
    void OnUpdateViewOrderProgress(CCmdUI *cmdUI);
    void OnUpdateSaveUserSettings(CCmdUI *cmdUI);
    void OnUpdateStatusText(CCmdUI *cmdUI);
    // --- End of flashing, reload, Activities by Order, colours, help, settings -----------

    // --- Get Latest Data ------------------------------------------------------------------
    // Brings into the board what others changed since the last load: the changed keys
    // from the audit tables, their rows off the queue and their bars off the chart, and
    // the items read again placed where a fresh load of the view would show them. Writes
    // nothing to the database. The last-load time moves on only when the changes were
    // read (or a full synchronisation was answered); a failed read shows "Latest data
    // could not be read." and the next run lists the same changes again. fromTimer: the
    // refresh timer's run, which never asks the full-synchronisation question.
    void GetLatestData(bool fromTimer);
    // Command 32935 (F8).
    void OnGetLatestData();
    // Enabled in every view mode but the planned-activity ones (4 and 5).
    void OnUpdateGetLatestData(CCmdUI *cmdUI);
    // The engineers of the active document's engineer list as an SQL IN text: each code
    // without trailing blanks, its quotes doubled, in single quotes, joined by ","
    // ('E1','E2'); empty without engineers. Fills list and answers it.
    CString BuildQuotedList(CString &list);
    // The local time that stamps the last load (tests give their own; now by default).
    using LocalClock = std::function<COleDateTime()>;
    void SetLatestDataClock(LocalClock clock) { m_latestDataClock = std::move(clock); }
    // --- Saved filters and Find ------------------------------------------------------------
    // Find (Ctrl+F): the frame's one Find dialog, run modally.
    void OnFind();
    int LocateOnChart(const CString &key1, const CString &key2, const CString &key3) override;
    CListCtrlView *GetQueueListView() const override { return m_pQueueView; }
    void ActivateQueueView() override;
    void ActivateChartView() override;
    void RunFindRequest(const CString &orderNumber, int lookupInQueue) override;
    CFindDlg m_findDlg;
    // --- ERP session commands ---------------------------------------------------------
    // The item the ERP commands work on, taken from the active view: the planning board
    // view's selected bar (-1 when none; the commands read it back through the chart as
    // they need it), or the queue's first selected row with the order number of its
    // column 2 and the activity line of its column 3 (0 when not a number).
    struct ErpSelection
    {
        enum Source { None, Chart, Queue };
        Source source = None;
        int bar = -1;
        int row = -1;
        CString orno;
        int acln = 0;
    };
    ErpSelection GetErpSelection() const;

    // Screens without a selection.
    void OnStartCallSession();
    void OnStartPlannedActivities();
    void OnDetailSrp();
    void OnShowCalendars();
    void OnOgaBrowser();
    // Screens of the selected order, activity or planned activity.
    void OnStartServiceOrders();
    void OnStartServiceOrderActivities();
    void OnShowOrderEngineers();
    void OnStartMaterialLines();
    void OnStartLaborLines();
    void OnStartOtherLines();
    void OnHoursAccountingByOrder();
    // Details sessions whose record is taken over, and the global planning run.
    void OnStartOrderDetails();
    void OnStartActivityDetails();
    void OnGlobalSrp();
    void OnUpdateStartServiceOrderActivities(CCmdUI *cmdUI);
    void OnUpdateStartOrderDetails(CCmdUI *cmdUI);
    void OnUpdateStartActivityDetails(CCmdUI *cmdUI);
    void OnUpdateShowOrderEngineers(CCmdUI *cmdUI);
    void OnUpdateStartRequirementLines(CCmdUI *cmdUI);

protected:
    int OnCreate() override;
    bool OnCreateClient();
    void OnUpdateFrameTitle();
    void OnClose() override;
    void OnTimer(int id) override;

private:
    void OpenNewView(ViewMode viewMode);
    void RecomputeRelativeHorizon();
    bool IsQueueMode() const { return HasQueue(m_viewMode); }

    // View modes, timers and timescale.
    void MapViewModeAndTimescaleCommands();
    void MapClipboardCommands();
    CPlandoraDoc *ActiveDocument() const;
    // Writes the document's current settings; a refused write is told (false).
    bool StoreSettings(CPlandoraDoc &doc);
    void RunEngineerViewCommand(ViewMode mode);
    void RunObjectViewCommand(ViewMode mode);
    void LoadEngineerViewData(CPlandoraDoc &doc, bool orders);
    void ReapplyActiveFilter(CPlandoraDoc &doc);
    void ReloadQueueData(CPlandoraDoc &doc, bool orders);
    void LoadObjectViewData(CPlandoraDoc &doc, ViewMode mode);
    void SwitchViewMode(ViewMode mode);
    void StoreDocumentInBars(CPlandoraDoc *doc);
    void RestoreSettingsOfActivitiesByOrder(CPlandoraDoc &doc);
    void ReapplyTimescaleAfterActivitiesByOrder();
    void UpdateViewModeItem(CCmdUI *cmdUI, ViewMode mode) const;
    void ApplyTimescalePreset(int preset);
    // The availability bar's From and To on the days the chart shows, cut to the planning
    // horizon: the timescale commands (the custom timescale's OK too) and the start-up set
    // them so.
    void ShowChartPeriodInPickers();
    bool CalendarsFollowTimescale(const CPlandoraDoc &doc) const;
    void UpdateTimescaleItem(CCmdUI *cmdUI, int timescale);

    // Flashing, reload, Activities by Order, colours, help, settings and dialog commands.
    void MapSettingsAndTimerCommands();
    void SetColorBasis(int crla, int prsh);
    void UpdatePriorityItem(CCmdUI *cmdUI, int prsh) const;
    void CheckTablesInUse(CPlandoraDoc &doc, std::initializer_list<const char *> tables);
    bool FindOrderOfActivitiesByOrder(CPlandoraDoc &doc, CServiceOrder &order, CString &centres) const;
    CString SelectedQueueOrderNumber() const;
    void LoadActivitiesByOrderView(CPlandoraDoc &doc);
    void NarrowSettingsToOrder(CPlandoraDoc &doc, const CServiceOrder &order, CString centres, bool entering);

    bool m_childInstance = false;
    bool m_showSplash = false;
    QToolBar *m_pToolBar = nullptr;
    CReBar m_wndReBar;
    CSelectionBar m_wndSelectionBar;
    CAvailabilityBar m_wndAvailabilityBar;
    CStatusBar m_wndStatusBar;
    CSplitterWndEx m_wndSplitter;
    bool m_closing = false;
    // The two views, owned here and destroyed before the splitter.
    std::unique_ptr<CPlandoraView> m_ownedChart;
    std::unique_ptr<CListCtrlView> m_ownedQueue;

    // --- Item commands: appointments, release, transfer, interrupt, unassign -------------
public:
    void OnMakeAppointment();
    void OnRemoveAppointment();
    void OnRelease();
    void OnTransfer();
    void OnInterrupt();
    void OnRemoveInterruption();
    void OnUnassign();
    int UnassignOrder(CServiceOrder *order, CServiceEmployee *engineer);
    int UnassignActivity(CServiceActivity *activity, CServiceEmployee *engineer);
    void PasteIntoQueue(CClipboardRecord *record);
    CItemCommands &GetItemCommands() { return *m_itemCommands; }

private:
    void MapItemCommands();
    // After a command that changed the selected item's record: the active view's enable
    // states of that item are worked out again.
    void RefreshSelectionStates();
    std::unique_ptr<IQueueList> m_queueList;
    std::unique_ptr<CItemCommands> m_itemCommands;

    // Get Latest Data.
    enum class LatestDataEnd { Advance, Keep };
    LatestDataEnd RunLatestDataPath(CPlandoraDoc &doc, const COleDateTime &since, bool fromTimer);
    LatestDataEnd OnFullSynchronisation(CPlandoraDoc &doc, bool fromTimer);
    LocalClock m_latestDataClock;
    // Set while the refresh timer's run checks the refresh window: it asks nothing.
    bool m_latestDataFromTimer = false;
    // What the check of the refresh window corrected in the timer's run ("" for nothing).
    CString m_refreshWindowNote;
    void TellRefreshWindowCorrection(const CString &text);
    // ERP session commands.
    enum class RequirementLines { Material, Labor, Other };
    void MapErpCommands();
    // Runs one ERP command under the busy count; an exception that reaches it ends the
    // command with one log line and the chart's and the queue's redraw on.
    void RunErpCommand(const char *name, const std::function<void()> &command);
    // The order number of the selected item as the view mode reads it ("" when none).
    CString SelectedOrderNumber(const ErpSelection &selection) const;
    void OpenRequirementLines(RequirementLines kind);
    bool ErpSelectionRule() const;
    void OrderDetailsFromChart(int bar);
    void OrderDetailsFromQueue(const ErpSelection &selection);
    void ActivityDetailsFromChart(int bar);
    void ActivityDetailsFromQueue(const ErpSelection &selection);
    // The requirement-line items keep this state while neither view is active.
    bool m_requirementLinesEnabled = true;
    // Analysis dialogs.
    void MapAnalysisCommands();
    // --- Order progress and overtime ------------------------------------------------------
public:
    // Order Progress (32837; board action 190 and the context menus come here too): the
    // order of the active view's selection in the order-progress dialog, under the busy
    // count; nothing opens without a selected order.
    void OnViewOrderProgress();
    // Overtime Info (32840): the overtime dialog with the active document. The busy count
    // stays as it is, so the timers keep their work while it is open.
    void OnOvertimeInfo();

private:
    void MapProgressCommands();

    // --- Scheduling assistant: the commands that start a job and the application of its
    // proposal (shell/CMainFrameAssistant.cpp).
public:
    // Job 0 on the planning board's selected bar, job 1 on its current engineer row, job 2
    // on the queue's first selected row, jobs 3 and 4 the global schedules.
    void OnScheduleNewEngineer();
    void OnScheduleNewOrder();
    void OnQueueScheduleNewEngineer();
    void OnGlobalScheduleOrders();
    void OnGlobalScheduleActivities();
    // Starts the worker of a captured job; false when the job has nothing to ask.
    bool StartAssistantJob(AssistantJob job);
    // The proposal of a job, applied on the user-interface thread.
    CAssistantJobApply::Outcome ApplyAssistantProposal(const AssistantJob &job, const AssistantProposal &proposal);
    // The assistant the workers call (tests give their own; the real one by default).
    void SetAssistant(CZEFThread::Assistant assistant) { m_assistant = std::move(assistant); }

private:
    void MapAssistantCommands();
    // The message pane's note of the latest job: the text given, or the assistant's earlier
    // note taken back when the text is empty.
    void ShowAssistantNote(const CString &note);
    CZEFThread::Assistant m_assistant = CZEFThread::DefaultAssistant();
    // Alive while the frame is: a proposal posted after it has gone is dropped.
    std::shared_ptr<CMainFrame *> m_assistantAlive = std::make_shared<CMainFrame *>(this);
};
