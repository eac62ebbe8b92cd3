#pragma once

#include "board/CChangeSequence.h"
#include "chart/CGanttChart.h"
#include "chart/CGanttToolTipWnd.h"
#include "chart/CSchedOCXEvents.h"
#include "chart/CToolTipLines.h"
#include "chart/IChartView.h"
#include "model/CServiceActivity.h"
#include "model/CServiceOrder.h"
#include "model/CSpcPlan.h"
#include "platform/afx/COleDateTime.h"
#include "platform/afx/CString.h"
#include "platform/ui/CBusyGuard.h"
#include "platform/ui/CClipboard.h"
#include "platform/ui/CDragImageWnd.h"
#include "platform/ui/CFormView.h"

#include <QPoint>

#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

class CCmdUI;
class CErpServiceSession;
class CClipboardRecord;
class CServiceActivity;
class CServiceEmployee;
class CServiceOrder;
struct CChangeContext;
enum class ChangeItemKind;
class CImageList;
class CMenu;
class CServiceActivity;
class CServiceOrder;
class CSpcPlan;
class QWidget;
class CPlandoraDoc;
class IBoardFrame;
class IQueueList;

// The planning board view: the upper pane of the main frame, a form on template 101 whose
// only control is the Gantt control 1000. The chart is attached to that control at the
// initial update and filled when the frame applies the user settings; the control always
// covers the whole view. The view receives the control's events (it is the control's event
// sink), holds the selection, the state of a pressed or moved bar and the enable states of
// the board actions, and hands board commands on to the frame.
//
// Bar indexes are 32-bit, as in the control. Every removal of bars reaches the view through
// the chart (BarsRemoved), which lowers or clears each index kept here.
class CPlandoraView : public CFormView, public CSchedOCXEvents, public IChartView
{
public:
    CPlandoraView();
    ~CPlandoraView() override;

    static const char *GetRuntimeClassName() { return "CPlandoraView"; }
    static CPlandoraView *CreateObject() { return new CPlandoraView; }

    // Makes dialog templates build the Gantt control (class "GanttControl") with the
    // planning form's design-time state.
    static void RegisterControlClass();

    void OnInitialUpdate() override;
    // The highlighted bar shows whether the keys act on it: the strong frame while the
    // chart is the frame's active view, the kept selection's frame while the queue is.
    void OnActivateView(bool activate, CView *activateView, CView *deactiveView) override;

    // The frame the view works with; unset, the application's main window when it is a
    // board frame. Tests hand in their own.
    void SetBoardFrame(IBoardFrame *frame);
    IBoardFrame *GetBoardFrame() const;
    CPlandoraDoc *GetPlandoraDoc() const;

    // --- Members ------------------------------------------------------------------------
    CGanttChart m_chart;
    CString m_downStartText;
    // The start the press snapped the bar to ("" when it snapped nothing): the release puts
    // back only that.
    CString m_snappedStartText;
    bool m_moveSaved = false;
    CGanttToolTipWnd m_toolTip;
    int m_hoverBar = -1;
    int m_downX = 0;
    int m_downY = 0;
    int m_selectedRow = -1;
    int m_selectedBar = -1;
    COleDateTime m_selectedTime;
    CString m_moveStartText;
    CString m_moveEndText;
    int m_moveStartRow = -1;
    int m_hoverX = 0;
    int m_hoverY = 0;
    unsigned m_hoverTimerId = 0;
    bool m_hoverTimerFired = false;
    bool m_event44Seen = false;
    bool m_event48Seen = false;
    std::unique_ptr<CImageList> m_pDragImage;
    bool m_dragging = false;
    int m_dragHighlight = -1;
    bool m_canRelease = false;
    bool m_canCut = false;
    bool m_canCopy = false;
    bool m_canInterrupt = false;
    bool m_canRemoveInterrupt = false;
    bool m_canMakeAppointment = false;
    bool m_canRemoveAppointment = false;
    bool m_canUnassign = false;
    bool m_canActivitiesByOrder = false;
    int m_highlightedStyle = 1;
    int m_menuRow = -1;

    // The keys of the bar under the last mouse-down (user texts 1, 2 and 4 and the key
    // of its row), so later steps of the same gesture can tell whether the index still
    // names that bar after a removal renumbered the chart.
    struct BarKeys
    {
        CString user1;
        CString user2;
        CString user4;
        int row = -1;
        CString rowKey;
    };
    std::optional<BarKeys> m_downKeys;

    // --- Reset, snap and duration services ---------------------------------------------
    // Before a view mode's data is loaded: no row or bar selected, no drag, the nine
    // enable states off.
    void ResetViewState();
    // A left-button press with Shift, Ctrl or Alt held turns the eight bar commands off
    // (Activities by Order stays as it was); any other press changes nothing.
    void ResetActionStates(int button, int shift, long x, long y);
    // The snap interval of the current settings in minutes: grid 1..5 gives 5, 10, 15,
    // 20, 30; any other value 1.
    int GetSnapMinutes() const;
    // Finish minus start, in days, of the dates the selected bar shows for its item; 0
    // with no bar, an unreadable item or a view mode outside 0 to 6.
    double GetSelectedDuration() const;

    // --- Control events ------------------------------------------------------------------
    void OnBarSelected(int eventId, int bar) override;                              // 15, 16
    void OnRowClicked(int eventId, int row, int column) override;                   // 21, 22
    void OnMoveFinished(int eventId, int bar) override;                             // 33, 34
    void OnRowHeightChanged(int row, int height) override;                          // 35
    void OnChartClicked(int eventId, const CString &date, int row, int button) override; // 42, 43
    void OnBarStretched(int eventId, int bar, const CString &date) override;        // 44, 48
    void OnMouseDown(int button, int shift, long x, long y) override;               // -605
    void OnMouseUp(int button, int shift, long x, long y) override;                 // -607

    void OnGanttEvent21(int row);
    void OnGanttEvent33();
    void OnGanttEvent35(int row, int height);
    void OnGanttEvent42();
    void OnGanttEvent43();
    void OnGanttEvent44();
    void OnGanttEvent48();
    void OnGanttMouseDown(int button, int shift, long x, long y);
    void OnGanttMouseUp(int button, int shift, long x, long y);

    // The bar the current gesture pressed: m_selectedBar while it still carries the keys
    // recorded at the mouse-down, else the bar found again by those keys (-1 when gone).
    int GetGestureBar();
    // True while a press on the control has not been released yet.
    bool IsGestureRunning() const { return m_gestureBusy.has_value(); }

    // --- Action enables ------------------------------------------------------------------
    void UpdateActionStates();
    void OnUpdateCut(CCmdUI *cmdUI);
    void OnUpdateCopy(CCmdUI *cmdUI);
    void OnUpdatePaste(CCmdUI *cmdUI);
    void OnUpdateInterrupt(CCmdUI *cmdUI);
    void OnUpdateRemoveInterruption(CCmdUI *cmdUI);
    void OnUpdateMakeAppointment(CCmdUI *cmdUI);
    void OnUpdateRemoveAppointment(CCmdUI *cmdUI);
    void OnUpdateRelease(CCmdUI *cmdUI);
    void OnUpdateUnassign(CCmdUI *cmdUI);
    void OnUpdateTransfer(CCmdUI *cmdUI);

    // --- Command forwarders to the frame's board actions ---------------------------------
    void OnMakeAppointment();
    void OnTransfer();
    void OnServiceOrderActivities();
    void OnActivityDetails();
    void OnServiceOrders();
    void OnOrderDetails();
    void OnMaterialLines();

    // --- Removal of bars (the chart's one door) -------------------------------------------
    void BarsRemoved(const std::vector<int> &bars, int newSelectedBar) override;

protected:
    void OnSize(int width, int height) override;
    void OnTimer(int id) override;

private:
    void MapEnableHandlers();
    void ExecuteAction(int code);
    void RemoveHighlightOfEmptyItem();
    void ApplyOrderRules(int status, bool interrupted, bool appointment, int planningMethod);
    void ApplyActivityRules(int status, bool appointment, int planningMethod);
    void UpdateOrderStates(ViewMode viewMode);
    void UpdateActivityStates(ViewMode viewMode);
    void ClearBarStates();
    void SnapPressedBar(int bar);
    BarKeys ReadBarKeys(int bar) const;
    bool BarHasKeys(int bar, const BarKeys &keys) const;
    int FindBarByKeys(const BarKeys &keys);
    void EndGesture();
    // What a release does to the pressed bar: in the snapping view modes, unless a move was
    // saved, its start goes back to the one recorded at the press.
    void RestorePressedStart();
    CBusyCount *FrameBusyCount() const;

    IBoardFrame *m_frame = nullptr;
    // The busy level a press holds on the frame from mouse-down to mouse-up.
    std::optional<CBusyGuard> m_gestureBusy;

    // --- Further board operations of the view ----------------------------------------------

    // --- Pastes onto the chart: clipboard records and the queue's drop ------------------
public:
    // A record of view modes 1, 3, 4, 5 rescheduled on its own row at the click time, or a
    // copied activity (modes 2, 6) given the current row's engineer as a further engineer.
    void PasteOntoRow(CClipboardRecord &record);
    // A cut bar of modes 0, 2, 6 moved to the current row at the click time.
    void PasteBetweenRows(CClipboardRecord &record);
    // A record taken from the queue assigned to the current row at the click time, snapped.
    void PasteFromQueue(CClipboardRecord &record);
    // A dragged queue row (its keys as taken when the drag began) released over the chart
    // at a point of the control's client area: assigned to the row and the snapped time there.
    void DropFromQueue(const CString &orderNumber, const CString &activityLine, int chartX, int chartY);

private:
    struct QueuePaste
    {
        bool drop = false;
        CString orderNumber;
        int activityLine = 0;
        int row = -1;
        COleDateTime rawTime;
    };
    bool PasteTargetReady(int row, const COleDateTime &time, bool engineerRow, CServiceEmployee *engineer) const;
    int FindEngineerRow(const CString &code) const;
    void RemovePastedBar(int bar);
    // An order, activity or planned activity rescheduled on its own row.
    template <class Record>
    void PasteOntoOwnRow(const CClipboardRecord &record);
    void PasteActivityCopyOntoRow(const CClipboardRecord &record, const CServiceEmployee &target);
    // An order (orders by engineer) or an activity (the engineer activity modes).
    template <class Record>
    void PasteItemBetweenRows(const CClipboardRecord &record, const CServiceEmployee &target);
    // Takes the cut item's bars off the row it was cut from (an order's off its current
    // engineer's row when the cut row no longer shows it, and never off the target row);
    // answers the row they left, -1 when none went.
    int TakeSourceBars(const CClipboardRecord &record, int targetRow, const CServiceOrder &order,
                       const CServiceOrder &asRead);
    int TakeSourceBars(const CClipboardRecord &record, int targetRow, const CServiceActivity &activity,
                       const CServiceActivity &asRead);
    void RunQueuePaste(const QueuePaste &paste);
    void RunQueueOrderPaste(const QueuePaste &paste, const CServiceEmployee &target, const COleDateTime &time);
    void RunQueueActivityPaste(const QueuePaste &paste, const CServiceEmployee &target, const COleDateTime &time);
    // Removes an order's interruption before it is rescheduled from the queue; resumed tells
    // whether the planning tables hold it removed. False stops the change: a call that did
    // not run (told), or for a drop the ERP keeping the interruption (silent); a paste goes
    // on whatever the ERP answered.
    bool RemoveInterruptionForPaste(CChangeSequence &sequence, const CChangeEntry &entry, CServiceOrder &order,
                                    bool drop, bool &resumed);
    void ShowResumedOrder(CChangeSequence &sequence, const CChangeEntry &entry, const CString &orderNumber);
    void AdviseOrderCrew(const CServiceOrder &order);
    void AdviseActivityCrew(const CServiceActivity &activity);

    // --- Commands, services, locating and calendar windows ------------------------------
public:
    // Brings an item's bar into view, selects and highlights it. Keys by view mode: the
    // order number (0, 1); order number and activity line (2, 3, 6); configuration,
    // activity code and number (4, 5). 1 when the bar was found and selected, else 0.
    int LocateItem(CString key1, CString key2, CString key3);
    // After a load: as LocateItem on the planned start, without the highlight, in view
    // modes 0, 2 and 6 only; 0 in every other mode. The loaders rely on no result.
    void ShowItemAfterLoad(const CString &orderNumber, const CString &activityLine) override;
    int ShowLoadedItem(CString orderNumber, CString activityLine);
    // The timescale moved (control event 61): the calendar blocks of the newly visible
    // period. code 0 and 2 towards earlier dates, 1 and 3 towards later ones, 4 a jump.
    void OnTimescaleScrolled(const CString &start, int columns, int code) override; // 61
    // The chart's calendar blocks around its first visible date.
    void LoadCalendarsForWindow();
    // An item of the Overlapped submenu (63000 to 63100): locates its bar's item.
    void OnOverlapMenuItem(int id);

    void UpdateFlashing(ViewMode viewMode);
    void ToggleFlashing();
    void StopAllFlashing();
    void RecolourAllBars(ViewMode viewMode);
    // The lanes of every row from the dates its bars show now (View Planned Progress).
    void ApplyPlannedProgressLanes();

    void OnOtherLines();
    void OnOrderProgress();
    void OnStopFlashing();
    void OnViewActivitiesByObjects();
    void OnShowObjects();
    void OnObjectConfiguration();
    void OnSkillsByEngineer();
    void OnHoursAccountingByEngineer();
    void OnUpdateEngineerSessions(CCmdUI *cmdUI);
    void OnHoursAccountingByOrder();
    void OnUpdateCalendar();
    void OnActivitiesByOrder();
    void OnToggleGanttRow();
    void OnToggleQueueRow();
    void OnViewPlannedProgress();

private:
    struct LocateTarget
    {
        ViewMode mode = ViewMode::OrdersByEngineer;
        CString order;
        int line = 0;
        CString configuration;
        CString activityCode;
        int number = 0;
        COleDateTime date;
    };
    void MapViewCommands();
    bool IsPlannedProgressOn() const;
    // A current row of an engineer view (0, 2, 6).
    bool HasEngineerRow() const;
    // An ERP screen of the selected row's engineer, opened while the board is busy.
    void ShowForRowEngineer(CString (CErpServiceSession::*show)(CServiceEmployee));
    bool FindLocateTarget(ViewMode mode, const CString &key1, const CString &key2, const CString &key3, bool plannedOnly,
                          LocateTarget &target) const;
    int FindLocatedBar(const LocateTarget &target);
    void ScrollToDate(const COleDateTime &date);
    void SelectLocatedBar(int bar, bool highlight);
    // The calendar blocks of the shown period, when a loaded period does not hold it yet:
    // the load days on either side of the first visible date.
    void LoadCalendarsAroundVisible();

public:
    // --- Forwarders to the chart: the frame's view-mode and timescale commands and the
    // selection bar set up and fill the chart through the view. Setup and loader are
    // separate calls; the setup loads nothing.
    void ApplyTimescale(int timescale);
    void SetupEngineerOrderView();
    void SetupConfigurationOrderView();
    void SetupEngineerActivityView();
    void SetupObjectActivityView();
    void SetupConfigurationPlannedView();
    void SetupObjectPlannedView();
    void LoadEngineersWithOrders();
    void LoadConfigurationsWithOrders();
    void LoadEngineersWithActivities();
    void LoadObjectsWithActivities();
    void LoadConfigurationsWithPlanned();
    void LoadObjectsWithPlanned();

    // --- Bar activation and details sessions -------------------------------------------
    // A double-clicked bar (control event 5) opens the ERP details session of its item and
    // takes over the record the session hands back; a double-clicked row header (control
    // event 17) opens the details of the row's engineer, configuration or object. Both run
    // under the frame's busy count.
    void OnBarActivated(int bar) override;                                           // 5
    void OnRowHeaderActivated(int row, int column) override;                         // 17
    // The row menu's Details (32822, 32824, 32835) on m_selectedRow; each serves its own
    // row kind only and does nothing without a selected row.
    void OnEngineerDetails();
    void OnConfigurationDetails();
    void OnObjectDetails();
    // The bar menus' details on m_selectedBar: the item's session with take-over (32827,
    // 32829), the planned activity's session without (32831) and the session of its linked
    // order (32830). Nothing without a selected bar.
    void OnOrderActivityDetails();
    void OnPlannedActivityDetails();
    void OnPlannedActivityStartDetails();
    void OnPlannedActivityOrderDetails();

private:
    void MapDetailsCommands();
    void ActivateBar(int bar);
    void ShowRowDetails(int row, ViewMode viewMode);
    void RunBarDetails();
    // The bar menus' details sessions of the bar's item, without the read-backs of a double
    // click (which runs the document's details step). The record the session leaves is
    // taken over only when it is whole and the item's own; otherwise none, and what the
    // board and the planning tables hold stays as it is.
    std::optional<CServiceOrder> RunOrderDetails(const CServiceOrder &order);
    std::optional<CServiceActivity> RunActivityDetails(const CServiceActivity &activity);
    std::optional<CSpcPlan> RunPlannedDetails(const CSpcPlan &plan);
    void ActivateOrderByEngineer(int bar);
    void ActivateOrderByConfiguration(int bar);
    void ActivateActivity(int bar);
    void ActivatePlanned(int bar);
    // The order's activities, assignment lines and engineer lines from the ERP.
    void ReadBackOrderLines(const CServiceOrder &order);
    bool IsBar(int bar) const;

public:
    // Shows a done change of an item outside a change sequence's run (a details session's,
    // the global planning run's) by the sequence's one update routine.
    void ShowChange(ChangeItemKind kind, std::initializer_list<ChangeShown> changes, CChangeContext &context);
    // The same for the item as it was before (found by its keys) and as it is now; bar is the
    // item's bar (-1 for a queue item), newRow the row a new bar is drawn on.
    template <class Record>
    void ShowChange(std::initializer_list<ChangeShown> changes, const Record &before, const Record &changed,
                    int bar = -1, int newRow = -1)
    {
        CChangeContext context;
        context.bar = bar;
        context.newRow = newRow;
        context.SetAside<Record>() = before;
        context.Item<Record>() = changed;
        ShowChange(KindOf<Record>(), changes, context);
    }
    // The item's keys are stored anew: every bar, list element and queue row that shows them
    // takes the stored record.
    template <class Record>
    void ShowStoredAnew(int bar, const Record &before, const Record &stored)
    {
        ShowChange({ChangeShown::StoredAnew}, before, stored, bar);
    }
    // The order of the bar is stored anew by a change that leaves its bars where they stand:
    // the bar shows the stored record's state (colours and symbols), not its place or length.
    void ShowStoredInPlace(int bar, const CServiceOrder &stored);

private:
    void ShowChange(const CChangeEntry &entry, std::initializer_list<ChangeShown> changes, CChangeContext &context);

    // --- Tooltips, context menu and the drag of a bar onto the queue ---------------------
public:
    static constexpr int IDT_TOOLTIP_HOVER = 1005;
    static constexpr int ToolTipHoverMs = 500;
    static constexpr long ToolTipBackColor = 0xC0FFFF;
    // The control's mouse move: the hover logic of the tooltip box.
    void OnMouseMove(int button, int shift, long x, long y) override; // -606
    void OnGanttMouseMove(int button, int shift, long x, long y);
    // The lines of the bar's tooltip in the current view mode, its record completed from
    // the database where the chart's copy lacks fields. Changes no selection.
    void BuildToolTipLines(int bar, CToolTipLines &lines);
    CString FormatOrderToolTipField(int id, CServiceOrder order);
    CString FormatActivityToolTipField(int id, CServiceActivity activity);
    CString FormatPlannedToolTipField(int id, CSpcPlan plan);
    // The view's timer message, as the platform delivers it (tests drive the hover timer).
    void HandleTimer(int id) { OnTimer(id); }

    // The context menu: over a bar the bar menu of the view mode, over a row the row menu.
    bool OnContextMenu(CWnd *window, int screenX, int screenY) override;

    // The drag of a bar out of the chart, while the view holds the mouse: the image follows
    // the cursor and marks the queue row under it; a release over the queue's list
    // unassigns the bar's item.
    void OnMouseMove(unsigned flags, const QPoint &point);
    void OnLButtonUp(unsigned flags, const QPoint &point);
    void DropBarOnQueue(QWidget *list, const QPoint &point);

private:
    // The item commands of the bar menu, handed to the frame as board actions.
    void MapItemCommandForwarders();
    void ShowToolTip(int bar, int x, int y);
    // The hover timer's work while the mouse rests: the box of the bar under the cursor.
    void ShowRestingToolTip();
    void BuildOrderToolTip(int bar, CToolTipLines &lines, ViewMode mode);
    void BuildActivityToolTip(int bar, CToolTipLines &lines, ViewMode mode);
    void BuildPlannedToolTip(int bar, CToolTipLines &lines, ViewMode mode);
    int m_lastMoveX = 0;
    int m_lastMoveY = 0;

    void ShowBarMenu(int screenX, int screenY);
    void ShowRowMenu(int screenX, int screenY);
    // Whether a paste onto the chart would start its item outside the planning horizon's
    // days: at the point, or at the copied activity's own start, which it keeps (read from
    // the clipboard within the wait, else the point decides).
    bool PasteStartsPastTheHorizon(const COleDateTime &point, CClipboard::Wait wait) const;
    bool IsPasteOffered(ViewMode mode) const;
    void ApplyMenuChecks(CMenu &popup, ViewMode mode) const;

    bool StartBarDrag(int bar, const QPoint &viewPoint);
    void EndBarDrag();
    QWidget *QueueListWidget() const;
    // The queue a bar is dragged towards (none: a board without a queue).
    IQueueList *DragQueue() const;
    void MarkDropRow(const QPoint &screenPoint);
    void ClearDropRow();
    std::unique_ptr<CDragImageWnd> m_dragWindow;

    // --- Moving a bar and the change sequence ------------------------------------------
public:
    void OnBarMoveBegin(int bar, int row, int part) override; // 45
    void OnBarMoved(int bar) override;                        // 46
    void OnGanttEvent45(int bar);
    void OnGanttEvent46(int bar);
    // Puts the bar on m_moveStartRow with m_moveStartText and m_moveEndText, in that order.
    void RestoreBarPosition(int bar);
    // The sequence every change on this view's chart runs through, on the frame's busy
    // count; its progress window comes from m_changeProgress when that is set.
    std::unique_ptr<CChangeSequence> NewChangeSequence();
    CChangeSequence::ProgressFactory m_changeProgress;

private:
    // The put-back of a refused or failed move: the start from before the mouse-down
    // unless fromMoveStart, then RestoreBarPosition.
    void PutBackBar(int bar, bool fromMoveStart);
    CChangeHooks MoveHooks(ViewMode viewMode, int bar);
    bool ReadMovedItem(ViewMode viewMode, CChangeContext &context);
    bool CheckMoveRules(ViewMode viewMode, CChangeContext &context);
};
