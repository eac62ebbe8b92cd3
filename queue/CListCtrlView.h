#pragma once

#include "platform/ui/CListCtrl.h"
#include "platform/ui/CView.h"

// Commands, context menus and drag of the queue.
#include "model/CServiceActivity.h"
#include "model/CServiceOrder.h"
#include "platform/ui/CImageList.h"

#include <QPoint>
#include <QPointer>

#include <functional>
#include <memory>

class IQueueFrame;

// Commands, context menus and drag of the queue.
class CBusyCount;
class CCmdUI;
class CFilterList;
class CMenu;
class CPlandoraDoc;
class QWidget;

// The unassigned queue: the lower pane of the main frame, a report list with one row per
// queue order or activity. Its initial update applies the user settings to the frame,
// which loads the first view mode.
class CListCtrlView : public CView
{
public:
    CListCtrlView();
    ~CListCtrlView() override;

    static const char *GetRuntimeClassName() { return "CListCtrlView"; }
    static CListCtrlView *CreateObject() { return new CListCtrlView; }

    CListCtrl &GetListCtrl() { return m_list; }
    const CListCtrl &GetListCtrl() const { return m_list; }
    int GetItemCount() const { return m_list.GetItemCount(); }

    void OnInitialUpdate() override;

    // Set by the queue's Refresh command just before Reload All Data; cleared when the
    // settings are applied.
    int m_queueOnlyRefresh = 0;

protected:
    QWidget *CreateWidget(QWidget *parent) override;
    void OnSize(int width, int height) override;

private:
    CListCtrl m_list;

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
    // Moves the dragged row to the drop row of target (the end without one).
    void MoveRowTo(CListCtrl *target);
    // Hands the release over the chart to the frame.
    void DropOnGantt(QWidget *chart, int screenX, int screenY);

    // The date text under the cursor as a drop there would take it: in the Today timescale
    // (mode 0) with a snap setting above 0 the minutes go down to the snap interval
    // (not above the interval: 0) and the seconds to 0; otherwise the text unchanged.
    static CString SnapDateText(const CString &text, int timescaleMode, int grid, int snapMinutes);
    // The window under a screen point (tests replace it; null restores the real one).
    using WidgetAtHook = std::function<QWidget *(const QPoint &screenPoint)>;
    static void SetWidgetAtHook(WidgetAtHook hook);

    CImageList m_dragImages;
    int m_dragging = 0;
    int m_draggedRow = -1;
    int m_dropRow = -1;
    QPointer<QWidget> m_windowUnderCursor;

private:
    int MapQueueCommands();
    CPlandoraDoc *GetQueueDocument() const;
    // The frame's busy count, which every handler holds while it runs (null without one).
    CBusyCount *GetBusyCount() const;
    IQueueFrame *GetCommandFrame() const;
    void ForwardAction(int code);
    void BuildSelectedRowMenu(CMenu &popup, int viewMode) const;
    void UpdateOrderFlags(int row);
    void UpdateActivityFlags(int row, int viewMode);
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
    std::unique_ptr<QWidget> m_dragImageWidget;
    std::unique_ptr<QObject> m_dragFilter;
    // Maps the commands when the view is constructed (last member, so all others exist).
    int m_queueCommandsMapped = MapQueueCommands();
};
