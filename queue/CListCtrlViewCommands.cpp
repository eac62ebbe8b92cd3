// The queue's commands: the flags of the selected row, the board commands handed to the
// frame by action code, the context menus and the row services the board operations call.

#include "queue/CListCtrlView.h"

#include "document/CPlandoraDoc.h"
#include "model/CFilterList.h"
#include "model/ValueConversions.h"
#include "model/ViewMode.h"
#include "platform/ui/CCmdUI.h"
#include "platform/ui/CListCtrlModel.h"
#include "platform/ui/CMenu.h"
#include "platform/ui/CResources.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/CBusyGuard.h"
#include "queue/IQueueFrame.h"
#include "res/Resource.h"

namespace {

// Saved filter k (counting from 1) is command ID_FIRST_CASCADING_FILTER + k - 1; after the
// fifteenth comes More.
constexpr int kShownFilters = 15;

// Action codes of the frame's board commands.
enum ActionCode {
    kActionCut = 10,
    kActionCopy = 20,
    kActionPaste = 30,
    kActionInterrupt = 40,
    kActionRemoveInterrupt = 50,
    kActionMakeAppointment = 60,
    kActionRemoveAppointment = 70,
    kActionUnassign = 80,
    kActionRelease = 90,
    kActionTransfer = 100,
    kActionServiceOrderActivities = 110,
    kActionActivityDetails = 120,
    kActionServiceOrders = 130,
    kActionOrderDetails = 140,
    kActionEngineers = 150,
    kActionMaterialLines = 160,
    kActionLaborLines = 170,
    kActionOtherLines = 180,
    kActionOrderProgress = 190,
};

constexpr int kStatusFree = 5;
constexpr int kStatusPlanned = 10;
constexpr int kStatusReleased = 15;
constexpr int kOrderPlanningMethod = 10;
constexpr int kActivityPlanningMethod = 5;

// Columns that hold the keys whatever the display order.
constexpr int kOrderColumn = 2;
constexpr int kActivityColumn = 3;

void Grey(CMenu &menu, int id, bool grey)
{
    if (grey)
        menu.EnableMenuItem(id, MF_BYCOMMAND | MF_GRAYED);
}

} // namespace

CBusyCount *CListCtrlView::GetBusyCount() const
{
    auto *frame = dynamic_cast<IBusyFrame *>(GetQueueFrame());
    return frame ? &frame->GetBusyCount() : nullptr;
}

int CListCtrlView::MapQueueCommands()
{
    MapCommand(ID_EDIT_CUT, &CListCtrlView::OnCut);
    MapCommand(ID_EDIT_COPY, &CListCtrlView::OnCopy);
    MapCommand(ID_EDIT_PASTE, &CListCtrlView::OnPaste);
    MapCommand(ID_INTERRUPT, &CListCtrlView::OnInterrupt);
    MapCommand(ID_REMOVE_INTERRUPT, &CListCtrlView::OnRemoveInterrupt);
    MapCommand(ID_MAKE_APPOINTMENT, &CListCtrlView::OnMakeAppointment);
    MapCommand(ID_REMOVE_APPOINTMENT, &CListCtrlView::OnRemoveAppointment);
    MapCommand(ID_UNASSIGN, &CListCtrlView::OnUnassign);
    MapCommand(ID_RELEASE, &CListCtrlView::OnRelease);
    MapCommand(ID_TRANSFER, &CListCtrlView::OnTransfer);
    MapCommand(ID_START_ORDER_ACTIVITIES, &CListCtrlView::OnStartServiceOrderActivities);
    MapCommand(ID_START_ACTIVITY_DETAILS, &CListCtrlView::OnStartActivityDetails);
    MapCommand(ID_START_SERVICE_ORDERS, &CListCtrlView::OnStartServiceOrders);
    MapCommand(ID_START_ORDER_DETAILS, &CListCtrlView::OnStartOrderDetails);
    MapCommand(ID_ENGINEERS, &CListCtrlView::OnShowOrderEngineers);
    MapCommand(ID_START_MATERIAL_LINES, &CListCtrlView::OnStartMaterialLines);
    MapCommand(ID_START_LABOR_LINES, &CListCtrlView::OnStartLaborLines);
    MapCommand(ID_START_OTHER_LINES, &CListCtrlView::OnStartOtherLines);
    MapCommand(ID_ORDER_PROGRESS, &CListCtrlView::OnViewOrderProgress);
    MapCommand(ID_ROW_DETAILS, &CListCtrlView::OnDetails);
    // The scheduling assistant's job of the selected row runs in the frame.
    MapCommand(ID_SCHEDULE_NEW_ENGINEER, [this] {
        if (IQueueFrame *frame = GetQueueFrame())
            frame->RunFrameCommand(ID_QUEUE_SCHEDULE_NEW_ENGINEER);
    });
    for (int id : {ID_HOURS_ACCOUNTING, ID_ACTIVITIES_BY_ORDER, ID_TOGGLE_GANTT_ROW, ID_TOGGLE_QUEUE_ROW})
        MapCommand(id, [this, id] {
            if (IQueueFrame *frame = GetQueueFrame())
                frame->RunChartViewCommand(id);
        });

    MapUpdateCommandUI(ID_EDIT_CUT, &CListCtrlView::OnUpdateCut);
    MapUpdateCommandUI(ID_EDIT_COPY, &CListCtrlView::OnUpdateCopy);
    MapUpdateCommandUI(ID_EDIT_PASTE, &CListCtrlView::OnUpdatePaste);
    MapUpdateCommandUI(ID_INTERRUPT, &CListCtrlView::OnUpdateNever);
    MapUpdateCommandUI(ID_UNASSIGN, &CListCtrlView::OnUpdateNever);
    MapUpdateCommandUI(ID_REMOVE_INTERRUPT, &CListCtrlView::OnUpdateRemoveInterrupt);
    MapUpdateCommandUI(ID_MAKE_APPOINTMENT, &CListCtrlView::OnUpdateMakeAppointment);
    MapUpdateCommandUI(ID_REMOVE_APPOINTMENT, &CListCtrlView::OnUpdateRemoveAppointment);
    MapUpdateCommandUI(ID_RELEASE, &CListCtrlView::OnUpdateRelease);
    return 1;
}

// --- Flags --------------------------------------------------------------------------------

void CListCtrlView::ClearCommandFlags()
{
    m_releaseAllowed = 0;
    m_cutAllowed = 0;
    m_copyAllowed = 0;
    m_pasteAvailable = 0;
    m_removeInterruptAllowed = 0;
    m_makeAppointmentAllowed = 0;
    m_removeAppointmentAllowed = 0;
    m_activitiesByOrderAllowed = 0;
}

void CListCtrlView::UpdateCommandFlags()
{
    IQueueFrame *frame = GetQueueFrame();
    CBusyGuard busy(GetBusyCount());
    const int selected = m_list.GetNextItem(-1, LVNI_SELECTED);
    ClearCommandFlags();
    if (selected < 0 || selected >= m_list.GetItemCount()) {
        m_selectedRow = -1;
        return;
    }
    m_selectedRow = selected;
    m_cutAllowed = 1;
    if (!frame)
        return;
    const ViewMode viewMode = frame->GetViewMode();
    if (viewMode == ViewMode::OrdersByEngineer)
        UpdateOrderFlags(selected);
    else if (ShowsEngineerActivities(viewMode))
        UpdateActivityFlags(selected, viewMode);
    // Copy is never offered for a queue row.
}

void CListCtrlView::UpdateOrderFlags(int row)
{
    CPlandoraDoc *doc = GetPlandoraDoc();
    IQueueFrame *frame = GetQueueFrame();
    m_selectedOrder = CServiceOrder();
    m_selectedOrder.orno = m_list.GetItemText(row, kOrderColumn);
    if (doc)
        doc->m_queueOrders.FindOrder(m_selectedOrder);
    m_activitiesByOrderAllowed = 1;
    const int status = m_selectedOrder.osta;
    if (status == kStatusReleased)
        m_removeInterruptAllowed = m_selectedOrder.ityn ? 1 : 0;
    if (status == kStatusFree || status == kStatusPlanned)
        m_releaseAllowed = 1;
    if (status <= kStatusReleased && doc && doc->m_planningMethod == kOrderPlanningMethod) {
        m_removeAppointmentAllowed = m_selectedOrder.appo ? 1 : 0;
        m_makeAppointmentAllowed = m_selectedOrder.appo ? 0 : 1;
    }
    if (status > kStatusReleased)
        m_cutAllowed = 0;
    m_pasteAvailable = frame && frame->ClipboardHoldsFormat("LMT 2.1 OBE") ? 1 : 0;
}

void CListCtrlView::UpdateActivityFlags(int row, ViewMode viewMode)
{
    CPlandoraDoc *doc = GetPlandoraDoc();
    IQueueFrame *frame = GetQueueFrame();
    m_selectedActivity = CServiceActivity();
    m_selectedActivity.orno = m_list.GetItemText(row, kOrderColumn);
    m_selectedActivity.acln = static_cast<int>(StringToLong(m_list.GetItemText(row, kActivityColumn)));
    if (doc)
        doc->m_queueActivities.FindActivity(m_selectedActivity);
    m_removeInterruptAllowed = 0;
    m_activitiesByOrderAllowed = viewMode == ViewMode::ActivitiesByEngineer ? 1 : 0;
    const int status = m_selectedActivity.asta;
    if (status <= kStatusReleased && doc && doc->m_planningMethod == kActivityPlanningMethod) {
        m_removeAppointmentAllowed = m_selectedActivity.appo ? 1 : 0;
        m_makeAppointmentAllowed = m_selectedActivity.appo ? 0 : 1;
    }
    if (status > kStatusReleased) {
        m_cutAllowed = 0;
        m_copyAllowed = 0;
    }
    m_pasteAvailable = frame && (frame->ClipboardHoldsFormat("LMT 2.1 ABE") || frame->ClipboardHoldsFormat("LMT 2.1 ABOR"))
                           ? 1
                           : 0;
}

// --- Update of the menu and toolbar state -------------------------------------------------

void CListCtrlView::OnUpdateCut(CCmdUI *cmdUI)
{
    cmdUI->Enable(m_cutAllowed != 0);
}

void CListCtrlView::OnUpdateCopy(CCmdUI *cmdUI)
{
    cmdUI->Enable(m_copyAllowed != 0);
}

void CListCtrlView::OnUpdatePaste(CCmdUI *cmdUI)
{
    const IQueueFrame *frame = GetQueueFrame();
    cmdUI->Enable(frame && frame->IsPasteAvailable());
}

void CListCtrlView::OnUpdateNever(CCmdUI *cmdUI)
{
    cmdUI->Enable(false);
}

void CListCtrlView::OnUpdateRemoveInterrupt(CCmdUI *cmdUI)
{
    cmdUI->Enable(m_removeInterruptAllowed != 0);
}

void CListCtrlView::OnUpdateMakeAppointment(CCmdUI *cmdUI)
{
    cmdUI->Enable(m_makeAppointmentAllowed != 0);
}

void CListCtrlView::OnUpdateRemoveAppointment(CCmdUI *cmdUI)
{
    cmdUI->Enable(m_removeAppointmentAllowed != 0);
}

void CListCtrlView::OnUpdateRelease(CCmdUI *cmdUI)
{
    cmdUI->Enable(m_releaseAllowed != 0);
}

// --- Board commands -----------------------------------------------------------------------

void CListCtrlView::ForwardAction(int code)
{
    if (IQueueFrame *frame = GetQueueFrame())
        frame->ExecuteAction(code);
}

void CListCtrlView::OnCut() { ForwardAction(kActionCut); }
void CListCtrlView::OnCopy() { ForwardAction(kActionCopy); }
void CListCtrlView::OnPaste() { ForwardAction(kActionPaste); }
void CListCtrlView::OnInterrupt() { ForwardAction(kActionInterrupt); }
void CListCtrlView::OnRemoveInterrupt() { ForwardAction(kActionRemoveInterrupt); }
void CListCtrlView::OnMakeAppointment() { ForwardAction(kActionMakeAppointment); }
void CListCtrlView::OnRemoveAppointment() { ForwardAction(kActionRemoveAppointment); }
void CListCtrlView::OnUnassign() { ForwardAction(kActionUnassign); }
void CListCtrlView::OnRelease() { ForwardAction(kActionRelease); }
void CListCtrlView::OnTransfer() { ForwardAction(kActionTransfer); }
void CListCtrlView::OnStartServiceOrderActivities() { ForwardAction(kActionServiceOrderActivities); }
void CListCtrlView::OnStartActivityDetails() { ForwardAction(kActionActivityDetails); }
void CListCtrlView::OnStartServiceOrders() { ForwardAction(kActionServiceOrders); }
void CListCtrlView::OnStartOrderDetails() { ForwardAction(kActionOrderDetails); }
void CListCtrlView::OnShowOrderEngineers() { ForwardAction(kActionEngineers); }
void CListCtrlView::OnStartMaterialLines() { ForwardAction(kActionMaterialLines); }
void CListCtrlView::OnStartLaborLines() { ForwardAction(kActionLaborLines); }
void CListCtrlView::OnStartOtherLines() { ForwardAction(kActionOtherLines); }

void CListCtrlView::OnViewOrderProgress()
{
    CBusyGuard busy(GetBusyCount());
    ForwardAction(kActionOrderProgress);
}

void CListCtrlView::OnDetails()
{
    IQueueFrame *frame = GetQueueFrame();
    CBusyGuard busy(GetBusyCount());
    if (!frame)
        return;
    const ViewMode viewMode = frame->GetViewMode();
    if (viewMode == ViewMode::OrdersByEngineer)
        ForwardAction(kActionOrderDetails);
    else if (ShowsEngineerActivities(viewMode))
        ForwardAction(kActionActivityDetails);
}

void CListCtrlView::OnDoubleClick()
{
    OnDetails();
}

bool CListCtrlView::OnCommandNotify(const CListNotify &notify)
{
    switch (notify.code) {
    case LVN_ITEMCHANGED:
        UpdateCommandFlags();
        return true;
    case NM_DBLCLK:
        OnDoubleClick();
        return true;
    case LVN_BEGINDRAG:
        OnBeginDrag(notify.row, notify.point);
        return true;
    default:
        return false;
    }
}

// --- Context menus ------------------------------------------------------------------------

void CListCtrlView::BuildFilterMenu(CMenu &popup, const CFilterList &filters, int activeFilter)
{
    int k = 0;
    for (POSITION pos = filters.GetHeadPosition(); pos;) {
        const CFilter &filter = filters.GetNext(pos);
        ++k;
        CString label;
        label.Format("&%d ", k);
        label += filter.fltr;
        popup.AppendMenu(MF_STRING | (k - 1 == activeFilter ? MF_CHECKED : MF_UNCHECKED),
                         ID_FIRST_CASCADING_FILTER + k - 1, label);
        if (k == kShownFilters) {
            popup.AppendMenu(MF_STRING, ID_MORE_FILTERS, AfxLoadString(ID_MORE_FILTERS));
            break;
        }
    }
    Grey(popup, ID_UNDO_FILTER, activeFilter == -1);
    Grey(popup, ID_EDIT_FILTER, k == 0);
    Grey(popup, ID_REMOVE_FILTER, k == 0);
}

void CListCtrlView::BuildSelectedRowMenu(CMenu &popup, std::optional<ViewMode> viewMode) const
{
    Grey(popup, ID_EDIT_CUT, !m_cutAllowed);
    Grey(popup, ID_EDIT_COPY, !m_copyAllowed);
    Grey(popup, ID_EDIT_PASTE, !m_pasteAvailable);
    Grey(popup, ID_MAKE_APPOINTMENT, !m_makeAppointmentAllowed);
    Grey(popup, ID_REMOVE_APPOINTMENT, !m_removeAppointmentAllowed);
    Grey(popup, ID_ACTIVITIES_BY_ORDER, !m_activitiesByOrderAllowed);
    Grey(popup, ID_RELEASE, !m_releaseAllowed);
    if (viewMode == ViewMode::OrdersByEngineer)
        Grey(popup, ID_REMOVE_INTERRUPT, !m_removeInterruptAllowed);
    else
        Grey(popup, ID_REMOVE_INTERRUPT, true);
    Grey(popup, ID_INTERRUPT, true);
    Grey(popup, ID_UNASSIGN, true);
    Grey(popup, ID_STOP_FLASHING, true);

    const IQueueFrame *frame = GetQueueFrame();
    const bool chartShown = frame && frame->IsChartRowShown();
    const bool queueShown = frame && frame->IsQueueRowShown();
    popup.CheckMenuItem(ID_TOGGLE_GANTT_ROW, MF_BYCOMMAND | (chartShown ? MF_CHECKED : MF_UNCHECKED));
    Grey(popup, ID_TOGGLE_GANTT_ROW, chartShown && !queueShown);
    popup.CheckMenuItem(ID_TOGGLE_QUEUE_ROW, MF_BYCOMMAND | (queueShown ? MF_CHECKED : MF_UNCHECKED));
    Grey(popup, ID_TOGGLE_QUEUE_ROW, queueShown && !chartShown);
}

bool CListCtrlView::OnContextMenu(CWnd * /*window*/, int screenX, int screenY)
{
    IQueueFrame *frame = GetQueueFrame();
    CBusyGuard busy(GetBusyCount());
    UpdateCommandFlags();

    const CPlandoraDoc *doc = GetPlandoraDoc();
    const CFilterList noFilters;
    const CFilterList &filters = doc ? doc->m_filters : noFilters;
    const int activeFilter = doc ? doc->m_activeFilter : -1;

    CMenu filterMenu;
    CMenu *filterPopup = filterMenu.LoadMenu(IDR_MENU_FILTER) ? filterMenu.GetSubMenu(0) : nullptr;
    if (!filterPopup)
        return true;
    BuildFilterMenu(*filterPopup, filters, activeFilter);

    if (m_selectedRow < 0) {
        filterPopup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, screenX, screenY, this);
        return true;
    }

    CMenu rowMenu;
    CMenu *rowPopup = rowMenu.LoadMenu(IDR_MENU_ORDER_ACTIVITY) ? rowMenu.GetSubMenu(0) : nullptr;
    if (!rowPopup)
        return true;
    BuildSelectedRowMenu(*rowPopup, frame ? std::optional(frame->GetViewMode()) : std::nullopt);
    rowPopup->InsertMenu(ID_REFRESH_QUEUE, MF_BYCOMMAND | MF_POPUP, filterPopup, AfxLoadString(IDS_FILTER_POPUP));
    rowPopup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, screenX, screenY, this);
    return true;
}

// --- Row services -------------------------------------------------------------------------

void CListCtrlView::UpdateOrderRow(int row, CServiceOrder order)
{
    if (row < 0 || row >= m_list.GetItemCount())
        return;
    SetOrderCells(row, order);
    PlaceChangedRow(row, &order, nullptr);
}

int CListCtrlView::FindActivityRow(int startRow, CServiceActivity activity) const
{
    const int count = m_list.GetItemCount();
    if (startRow < 0)
        startRow = 0;
    if (startRow >= count)
        return 0;
    const CListCtrlModel *model = m_list.GetModel();
    const bool indexed = model && model->GetKeyColumns() == std::vector<int>{kOrderColumn, kActivityColumn};
    if (indexed) {
        const int found = m_list.FindItemByKey({activity.orno, IntToString(activity.acln)});
        if (found >= startRow)
            return 1;
        if (found < 0)
            return 0;
    }
    // Without the index, or with a first match above the start row: look from there on.
    for (int row = startRow; row < count; ++row) {
        if (m_list.GetItemText(row, kOrderColumn) == activity.orno
            && StringToLong(m_list.GetItemText(row, kActivityColumn)) == activity.acln)
            return 1;
    }
    return 0;
}
