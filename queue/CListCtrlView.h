#pragma once

#include "model/CServiceActivity.h"
#include "model/CServiceOrder.h"
#include "model/ViewMode.h"
#include "platform/afx/COleDateTime.h"
#include "platform/afx/CString.h"
#include "platform/ui/CBusyGuard.h"
#include "platform/ui/CImageList.h"
#include "platform/ui/CListCtrl.h"
#include "platform/ui/CSortClass.h"
#include "platform/ui/CView.h"
#include "queue/CQueueFilterBanner.h"
#include "queue/CQueueFlashList.h"

#include <QPoint>
#include <QPointer>
#include <QString>

#include <functional>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

class CPlandoraDoc;
class CQueueRecordIndex;
class IQueueFrame;
struct CListNotify;

// Commands, context menus and drag of the queue.
class CBusyCount;
class CCmdUI;
class CFilterList;
class CMenu;
class QWidget;

// The unassigned queue: the lower pane of the main frame, a report list with one row per
// queue order (view mode 0) or queue activity (view modes 2 and 6). Column 2 holds the
// order number and, for activities, column 3 the activity line, whatever the display
// order; rows are found by those key columns. Column 0 shows the row's colour swatch and
// label, column 1 the blinking Flash image. Its initial update applies the user settings
// to the frame, which loads the first view mode and so sets up and fills the queue.
class CListCtrlView : public CView
{
public:
    // The fixed images of the list, then one (virtual) swatch per inserted row.
    static constexpr int ImageBlank = 0;
    static constexpr int ImageCheck = 1;
    static constexpr int ImageDueSoon = 2;
    static constexpr int ImagePause = 3;
    static constexpr int FixedImageCount = 4;
    static constexpr int OrderColumnCount = 38;
    static constexpr int ActivityColumnCount = 39;

    CListCtrlView();
    ~CListCtrlView() override;

    static const char *GetRuntimeClassName() { return "CListCtrlView"; }
    static CListCtrlView *CreateObject() { return new CListCtrlView; }

    CListCtrl &GetListCtrl() { return m_list; }
    const CListCtrl &GetListCtrl() const { return m_list; }
    // The line over the rows that names the saved filter in force.
    const CQueueFilterBanner &GetFilterBanner() const { return m_filterBanner; }

    // Where the view finds its frame and document (tests give their own; by default the
    // application's main window and the view's document).
    void SetFrame(IQueueFrame *frame) { m_frame = frame; }
    using Clock = std::function<COleDateTime()>;
    // The time the flashing judges against (the local time by default).
    void SetClock(Clock clock) { m_clock = std::move(clock); }
    // Where the duration unit of the duration titles comes from (the ERP's parameter
    // data by default).
    void SetDurationUnitSource(std::function<CString()> source) { m_durationUnitSource = std::move(source); }

    void OnInitialUpdate() override;
    // The selected row shows whether the keys act on it: in the selection colours while
    // the queue is the frame's active view, in the inactive ones while the chart is.
    void OnActivateView(bool activate, CView *activateView, CView *deactiveView) override;

    // --- Columns and rows ------------------------------------------------------------
    void SetupOrderColumns();
    void SetupActivityColumns();
    void ClearList();
    void FillOrders();
    void FillActivities();
    // Inserts the record as a row at index (-1: at the end), as a fill does. Answers the
    // row's index.
    int InsertOrderRow(int index, const CServiceOrder &order);
    int InsertActivityRow(int index, const CServiceActivity &activity);
    // Inserts the record as a row. In a queue sorted by a column it goes where the sort puts
    // it, as a fill would: by the sort column in its direction, rows of equal keys by planned
    // start, order number and activity line. A queue in no column's sort lists its rows in
    // the order they came: the row goes to index (-1, or past the rows: after the last).
    // Answers the row's index, -1 when the applied saved filter does not pass the record.
    int PlaceOrderRow(const CServiceOrder &order, int index = -1);
    int PlaceActivityRow(const CServiceActivity &activity, int index = -1);
    // Rows placed one by one while it lives (a run of Get Latest Data) find their records'
    // colours through one look-up of the document's queue lists instead of a walk each;
    // the lists may only grow meanwhile, and each record appended to one is told to it
    // (Appended) before its row is placed.
    class PlacementLookup
    {
    public:
        explicit PlacementLookup(CListCtrlView &view);
        ~PlacementLookup();
        PlacementLookup(const PlacementLookup &) = delete;
        PlacementLookup &operator=(const PlacementLookup &) = delete;
        void Appended(const CServiceOrder &order);
        void Appended(const CServiceActivity &activity);

    private:
        CListCtrlView &m_view;
        std::unique_ptr<CQueueRecordIndex> m_index;
        const CQueueRecordIndex *m_previous;
    };
    // The items selected when it is made stay the selection: while it lives their rows may
    // go and come back elsewhere (the queue places re-read rows by its order); at its end
    // the rows of the same items are the selected ones, and no row else.
    class KeptSelection
    {
    public:
        explicit KeptSelection(CListCtrlView &view);
        ~KeptSelection();
        KeptSelection(const KeptSelection &) = delete;
        KeptSelection &operator=(const KeptSelection &) = delete;

    private:
        std::vector<CString> RowKey(int row) const;
        CListCtrl &m_list;
        bool m_activities;
        std::vector<std::vector<CString>> m_keys;
    };
    int GetItemCount() const { return m_list.GetItemCount(); }
    int GetColumnCount() const { return m_list.GetColumnCount(); }
    // The cell parts to read or rewrite for column (columnMinusOne + 1): text and image
    // for the Flash and the yes/no columns of the current set, text alone otherwise.
    unsigned GetSubItemMask(int columnMinusOne) const;
    void RedrawRow(int row);
    void AddExtendedStyle(int styles);

    // Column orders as the settings keep them (orpo, acpo): two digits per column.
    void ApplyOrderColumnOrder();
    void ApplyActivityColumnOrder();
    CString GetOrderColumnOrder() const;
    CString GetActivityColumnOrder() const;
    // The order array a stored text gives for count columns: the text's two-digit pieces
    // when they are a permutation of 0..count-1, the identity order otherwise.
    static std::vector<int> ParseColumnOrder(const CString &text, int count);
    static CString FormatColumnOrder(const std::vector<int> &order);

    // --- Rows as the frame and the board read and change them ------------------------
    // Column 2 of a row holds its order number, column 3 its activity line.
    int GetFirstSelectedRow() const;
    int GetSelectedCount() const;
    CString GetItemText(int row, int column) const;
    void DeleteRow(int row);
    // The row becomes selected and focused (the others keep their state).
    void SelectRow(int row);
    // The row that shows the order (and activity line, when not 0) by the list's key index,
    // -1 when none does; nullopt when the index keeps another key than the one asked.
    std::optional<int> FindRowByKey(const CString &orderNumber, int activityLine) const;
    // A bar dragged from the chart over the queue: the row under a screen point (-1 none)
    // and the row marked as the drop target (-1: none; the mark moves, one row carries it).
    int RowAtScreenPoint(const QPoint &screenPoint) const;
    void MarkDropRow(int row);
    QWidget *GetListWidget() const;
    // The list takes the keyboard focus, as a click on one of its rows gives it.
    void TakeKeyboardFocus();
    void SetRedraw(bool redraw);

    // --- Colours and flashing --------------------------------------------------------
    // The colour (0x00BBGGRR) of the order (activity line below 1) or activity; leaves
    // the priority threshold found in m_priorityValue (negative when none).
    int GetRowColor(const CString &orderNumber, int activityLine);
    // Makes the swatch of that item: the next colour image, whose index it answers.
    int MakeColorImage(const CString &orderNumber, int activityLine);
    // The colour label of the last coloured row ("%.2f", "NA" or one blank).
    CString ColorLabel() const;
    void RecolorRows(ViewMode viewMode);
    void UpdateFlashingRows(ViewMode viewMode);
    void ToggleFlashImages();
    void ResetFlashImages();
    int RemoveOrderRow(CString orderNumber);
    int RemoveActivityRow(const CServiceActivity *activity);
    const CQueueFlashList &GetFlashList() const { return m_flashList; }
    // Image count of the colour image list: the fixed images and one per swatch made.
    int GetColorImageCount() const { return m_colorImageCount; }

    // --- Sorting -----------------------------------------------------------------------
    // A header click on column (button 0 left) sorts the rows.
    void OnColumnClick(int column, int button = 0);
    void ResortBySettings();
    int GetCompareType(int column) const;
    // Column of the last sort, by header click or by settings (-1 none).
    static int CurrentSortColumn() { return s_currentSortColumn; }
    // It is one for the process: a second board on the same screen (a test's) puts the
    // first board's back after its own fills.
    static void SetCurrentSortColumn(int column) { s_currentSortColumn = column; }

    // Set by the queue's Refresh command just before Reload All Data; cleared when the
    // settings are applied and by the fills.
    int m_queueOnlyRefresh = 0;

    int m_sortAscending = 1;
    int m_sortCompareType = 3;
    int m_initialised = 0;
    int m_lastSortColumn = -1;
    // The column the rows were last sorted by, -1 while they stand in the order of the
    // document's list (after a fill that the settings do not sort).
    int m_sortedColumn = -1;
    int m_flashPhase = 0;
    double m_priorityValue = -1.0;

protected:
    QWidget *CreateWidget(QWidget *parent) override;
    void OnSize(int width, int height) override;

    IQueueFrame *GetQueueFrame() const;
    CPlandoraDoc *GetPlandoraDoc() const;
    ViewMode CurrentViewMode() const;
    // Busy flag of the frame for one handler.
    class BusyScope
    {
    public:
        explicit BusyScope(IQueueFrame *frame);
        BusyScope(const BusyScope &) = delete;
        BusyScope &operator=(const BusyScope &) = delete;

    private:
        CBusyGuard m_guard;
    };

private:
    struct ColumnSpec
    {
        int titleId;
        int width;
    };
    void EnsureList();
    void OnListNotify(const CListNotify &notify);
    void InsertColumns(const ColumnSpec *columns, int count);
    void FitDateColumns(std::initializer_list<int> columns);
    CString ReadDurationUnit() const;
    CString ColorColumnTitle() const;
    // What a row's texts were made from, kept as the row's item data by Set*Cells: a row
    // shown again whose record gives another fingerprint gets its texts again.
    static std::uint64_t RowFingerprint(const CServiceOrder &order);
    static std::uint64_t RowFingerprint(const CServiceActivity &activity);
    template<typename Record>
    bool ShowRecordRows(const std::vector<const Record *> &shown);
    void SetYesNo(int row, int column, int flag);
    int InsertRowStart(int index, const CString &orderNumber, int activityLine);
    // Column 0 (colour label, swatch image and colour of the last MakeColorImage) and
    // column 1 (no flash image) as a new row has them.
    void SetRowStartCells(int row, int image);
    // The same with the colour label and the empty text already converted (a bulk pass).
    void SetRowStartCells(int row, int image, const QString &label, const QString &noText);
    void SetOrderCells(int row, const CServiceOrder &order);
    void SetActivityCells(int row, const CServiceActivity &activity);
    void SetRecordCells(int row, const CServiceOrder &order) { SetOrderCells(row, order); }
    void SetRecordCells(int row, const CServiceActivity &activity) { SetActivityCells(row, activity); }
    // Colour look-ups in the document's queue lists (through the index while one is set).
    const CServiceOrder *FindQueueOrder(const CString &orderNumber) const;
    const CServiceActivity *FindQueueActivity(const CString &orderNumber, int activityLine) const;
    // The colour of a record at hand as GetRowColor gives it for its key (nullptr: no
    // record of the key in the queue's lists).
    int GetRecordColor(const CServiceOrder *order);
    int GetRecordColor(const CServiceActivity *activity);
    int GetColorOf(int status, const COleDateTime &plannedStart, const COleDateTime &plannedFinish,
                   const COleDateTime &earliestStart, const COleDateTime &latestFinish, const CString *serviceType);
    // The swatch of a row of that colour: the next colour image, whose index it answers.
    int NextColorImage(int color);
    // A row that a change put in or rewrote (outside a fill) stands where a fill of the
    // queue shows its record: taken out when the applied saved filter does not pass the
    // record, otherwise at its place in the queue's sort, if any. Answers the row's index now (-1
    // when it was taken out).
    int PlaceChangedRow(int row, const CServiceOrder *order, const CServiceActivity *activity);
    bool PassesAppliedFilter(const CServiceOrder *order, const CServiceActivity *activity);
    void SortRows(int column, bool ascending, int compareType);
    std::vector<CSortClass::Tie> SortTies() const;
    // Moves the row to where the queue's sort column puts it (a queue in no column's sort
    // leaves it where it is); answers its new index.
    int PlaceRow(int row);
    // Where a placed row is inserted: index when it lies within the rows or just after them,
    // otherwise after the last row.
    int InsertIndex(int index) const;
    COleDateTime Now() const;

    CListCtrl m_list;
    CImageList m_colorImages;
    int m_colorImageCount = FixedImageCount;
    int m_lastColor = 0xFFFFFF; // colour of the last swatch made
    CQueueFlashList m_flashList;
    // Set for the time of a bulk operation (fill, recolour, flash cycle).
    const CQueueRecordIndex *m_lookup = nullptr;
    IQueueFrame *m_frame = nullptr;
    Clock m_clock;
    std::function<CString()> m_durationUnitSource;
    bool m_activityColumns = false;

    static int s_currentSortColumn;

    // --- Commands, context menus and drag of the queue ---------------------------------
public:
    // Flags of the selected row, recomputed at every selection change and before every
    // context menu; the frame clears them when it rebuilds the queue.
    int m_releaseAllowed = 0;
    int m_cutAllowed = 0;
    int m_copyAllowed = 0;
    int m_pasteAvailable = 0;
    int m_removeInterruptAllowed = 0;
    int m_makeAppointmentAllowed = 0;
    int m_removeAppointmentAllowed = 0;
    int m_activitiesByOrderAllowed = 0;
    // The selected row (-1 none) and the document's queue item of it.
    int m_selectedRow = -1;
    CServiceOrder m_selectedOrder;
    CServiceActivity m_selectedActivity;

    void UpdateCommandFlags();
    void ClearCommandFlags();
    // The row's context menu at a screen point: the saved filters without a selected row,
    // the commands of the row otherwise.
    bool OnContextMenu(CWnd *window, int screenX, int screenY) override;
    void OnDoubleClick();
    // Rewrites cells 2 to 37 of the row from the order as an insert writes them; cells 0
    // and 1 (colour swatch and Flash image) stay.
    void UpdateOrderRow(int row, CServiceOrder order);
    // 1 when a row from startRow on shows the activity (order number in column 2, activity
    // line in column 3), else 0.
    int FindActivityRow(int startRow, CServiceActivity activity) const;
    // The list's notifications that the commands and the drag take: selection change,
    // double click and the start of a row drag. False for any other code.
    bool OnCommandNotify(const CListNotify &notify);

    // The popup of the saved filters: New, Edit, Remove, Undo Filter, then the first
    // fifteen filters ("&k name", the active one checked) and "&More..." after the
    // fifteenth. Edit and Remove are greyed without filters, Undo Filter without an
    // active filter.
    static void BuildFilterMenu(CMenu &popup, const CFilterList &filters, int activeFilter);

    // Board commands, handed to the frame by their action code.
    void OnCut();
    void OnCopy();
    void OnPaste();
    void OnInterrupt();
    void OnRemoveInterrupt();
    void OnMakeAppointment();
    void OnRemoveAppointment();
    void OnUnassign();
    void OnRelease();
    void OnTransfer();
    void OnStartServiceOrderActivities();
    void OnStartActivityDetails();
    void OnStartServiceOrders();
    void OnStartOrderDetails();
    void OnShowOrderEngineers();
    void OnStartMaterialLines();
    void OnStartLaborLines();
    void OnStartOtherLines();
    void OnViewOrderProgress();
    void OnDetails();

    // The drag of a row: begun by the list, followed with the mouse grabbed by the view,
    // ended by the release over the queue (a move inside the list), over the chart (a drop
    // on the engineer row and time there) or anywhere else (nothing).
    void OnBeginDrag(int row, const QPoint &listPoint);
    void OnMouseMove(unsigned flags, const QPoint &point);
    void OnLButtonUp(unsigned flags, const QPoint &point);
    // Escape during the drag: the drag ends where it is, with nothing dropped and no row
    // moved; the release that follows does nothing.
    void CancelDrag();
    // Moves the dragged row to the drop row of target (the end without one).
    void MoveRowTo(CListCtrl *target);
    // Hands the release over the chart to the frame.
    void DropOnGantt(QWidget *chart, int screenX, int screenY);

    // The window under a screen point (tests replace it; null restores the real one).
    using WidgetAtHook = std::function<QWidget *(const QPoint &screenPoint)>;
    static void SetWidgetAtHook(WidgetAtHook hook);

    CImageList m_dragImages;
    int m_dragging = 0;
    int m_draggedRow = -1;
    // The dragged row's order number and activity line text, taken when the drag began; the
    // drop assigns the item of these keys, wherever its row is by then.
    CString m_draggedOrder;
    CString m_draggedLine;
    int m_dropRow = -1;
    QPointer<QWidget> m_windowUnderCursor;
    // The row marked as the target of a bar dragged from the chart.
    int m_chartDropRow = -1;

private:
    int MapQueueCommands();
    // The frame's busy count, which every handler holds while it runs (null without one).
    CBusyCount *GetBusyCount() const;
    void ForwardAction(int code);
    void BuildSelectedRowMenu(CMenu &popup, std::optional<ViewMode> viewMode) const;
    void UpdateOrderFlags(int row);
    void UpdateActivityFlags(int row, ViewMode viewMode);
    void OnUpdateCut(CCmdUI *cmdUI);
    void OnUpdateCopy(CCmdUI *cmdUI);
    void OnUpdatePaste(CCmdUI *cmdUI);
    void OnUpdateNever(CCmdUI *cmdUI);
    void OnUpdateRemoveInterrupt(CCmdUI *cmdUI);
    void OnUpdateMakeAppointment(CCmdUI *cmdUI);
    void OnUpdateRemoveAppointment(CCmdUI *cmdUI);
    void OnUpdateRelease(CCmdUI *cmdUI);
    // Drag helpers.
    bool IsOwnList(const QWidget *widget) const;
    bool IsOwnChart(const QWidget *widget) const;
    void HighlightDropRow(const QPoint &screenPoint);
    void ClearQueueHighlights();
    void ShowDateUnderCursor(const QPoint &screenPoint);
    void ShowDragImage(const QPoint &screenPoint, bool visible);
    void EndDragImage();
    // Gives the mouse back, stops watching for Escape and takes the drag's image and time off
    // the screen.
    void EndDrag();
    std::unique_ptr<QWidget> m_dragImageWidget;
    std::unique_ptr<QObject> m_dragFilter;
    std::unique_ptr<QObject> m_dragKeyFilter;
    // Maps the commands when the view is constructed (last member, so all others exist).
    int m_queueCommandsMapped = MapQueueCommands();

    // --- Saved filters, cascading filter commands and Refresh ----------------------------
public:
    // The filter view of the frame's view mode: 1 orders (modes 0, 1), 2 activities
    // (modes 2, 3, 6), 0 otherwise.
    int GetFilterView() const;
    static int FilterViewOfMode(ViewMode viewMode);
    // Refresh: a queue-only refresh through the frame's Reload All Data.
    void OnRefresh();
    void OnNewFilter();
    void OnEditFilter();
    void OnRemoveFilter();
    // Takes the applied filter off: every queue row again.
    void OnUndoFilter();
    // The filter list in Apply mode, for the filters beyond the fifteenth.
    void OnMoreFilters();
    // Commands 59457 to 59471 (and Reload All Data's re-application): the filter at index
    // id - 59457 becomes the active filter and the queue shows only the rows passing it.
    void OnCascadingFilter(int id);
    // Show only the document's queue orders or activities that pass the filter at index,
    // in the document's order, then sort by the settings.
    void ApplyOrderFilter(int index);
    void ApplyActivityFilter(int index);
    // The steps of both: the kinds differ only in the document's list and the row insert.
    template<typename List, typename Record>
    void ApplyRecordFilter(int index, List CPlandoraDoc::*records,
                           int (CListCtrlView::*insertRow)(int, const Record &));
    // The rows of the records shown in that order, every other row set aside rather than
    // deleted, so that a filter and Undo Filter need not build rows again. The rows shown
    // look as freshly inserted ones: the colour of now, no flash image, and the texts of the
    // record as it is now (a record changed since its row was made gets its texts again).
    // False, nothing changed, when a record has no row to show: the caller builds the rows.
    // A row and its cells without the column widths each inserted row sets; a bulk fill
    // sets those once after its rows (SetInsertedRowWidths, when it inserted any).
    int InsertOrderRowCells(int index, const CServiceOrder &order);
    int InsertActivityRowCells(int index, const CServiceActivity &activity);
    void SetInsertedRowWidths(bool activities);
    bool ShowRowsOf(const std::vector<const CServiceOrder *> &shown);
    bool ShowRowsOf(const std::vector<const CServiceActivity *> &shown);
    // A row found by Find: the row above it scrolled to the top, the rows from it on
    // redrawn, the row selected.
    void ShowFoundRow(int row);

private:
    int MapFilterCommands();
    // Applies the filter at index in the view's kind (orders or activities) as the active one.
    void ApplyFilterAt(int index);
    // Applies the document's filter of that key, when the reloaded list holds it.
    void ApplyFilterByKey(int key);
    void ReloadFilters();
    // The line over the rows names the document's active filter, or goes when none is.
    void ShowActiveFilter();
    // The filter line across the top and the list under it.
    void LayOut(int width, int height);
    CQueueFilterBanner m_filterBanner;
    int m_filterCommandsMapped = MapFilterCommands();
};
