// The chart's context menu: over a bar the bar menu of the view mode's items, with the
// board actions that bar offers and the bars that overlap it; over a row the row menu of
// the row's kind. The menu concerns what lies under the last press on the control and
// opens where the message says.

#include "board/CPlandoraView.h"

#include "board/CBoardOperations.h"
#include "board/CClipboardCommands.h"
#include "board/IBoardFrame.h"
#include "document/CPlandoraDoc.h"
#include "model/CServiceActivity.h"
#include "model/CServiceOrder.h"
#include "model/CSpcPlan.h"
#include "model/PlanningHorizon.h"
#include "model/ViewMode.h"
#include "platform/ui/CClipboard.h"
#include "platform/ui/CClipboardFormats.h"
#include "platform/ui/CMenu.h"
#include "platform/ui/CResources.h"
#include "res/Resource.h"

#include <exception>
#include <optional>
#include <utility>
#include <vector>

namespace {

constexpr int kStatusReleased = 15;
constexpr int kPlanStatusReleased = 10;

// A date the record holds (neither unset nor the zero day).
bool IsSet(const COleDateTime &date)
{
    return date.IsValid() && date.GetOleDate() != 0.0;
}

// The clipboard formats whose data Paste takes in a view mode, the first one first.
std::vector<const char *> PasteFormatsOf(ViewMode mode)
{
    switch (mode) {
    case ViewMode::OrdersByEngineer: return {"LMT 2.1 OBE"};
    case ViewMode::OrdersByConfiguration: return {"LMT 2.1 OBC"};
    case ViewMode::ActivitiesByEngineer:
    case ViewMode::ActivitiesByOrder: return {"LMT 2.1 ABE", "LMT 2.1 ABOR"};
    case ViewMode::ActivitiesByObject: return {"LMT 2.1 ABO"};
    case ViewMode::PlannedActivitiesByConfiguration: return {"LMT 2.1 PABC"};
    case ViewMode::PlannedActivitiesByObject: return {"LMT 2.1 PABO"};
    default: return {};
    }
}

void Grey(CMenu &menu, int id, bool grey)
{
    if (grey)
        menu.EnableMenuItem(id, MF_BYCOMMAND | MF_GRAYED);
}

} // namespace

void CPlandoraView::MapItemCommandForwarders()
{
    // The view's own Cut, Copy and Paste, Engineers and the labour lines too: they reach
    // the frame's command whichever way the planner gives them (bar menu, keys, toolbar).
    const std::pair<int, int> forwarded[] = {{ID_EDIT_CUT, ActionCut},
                                             {ID_EDIT_COPY, ActionCopy},
                                             {ID_EDIT_PASTE, ActionPaste},
                                             {ID_INTERRUPT, ActionInterrupt},
                                             {ID_REMOVE_INTERRUPT, ActionRemoveInterrupt},
                                             {ID_REMOVE_APPOINTMENT, ActionRemoveAppointment},
                                             {ID_UNASSIGN, ActionUnassign},
                                             {ID_RELEASE, ActionRelease},
                                             {ID_ENGINEERS, ActionEngineers},
                                             {ID_START_LABOR_LINES, ActionLaborLines},
                                             {ID_LABOR_LINES, ActionLaborLines}};
    for (const auto &[command, action] : forwarded)
        MapCommand(command, [this, code = action] { ExecuteAction(code); });
}

bool CPlandoraView::OnContextMenu(CWnd * /*window*/, int screenX, int screenY)
{
    // The press that opened the menu never sees its release while the menu is modal: it
    // ends now as a release would end it (a snapped start goes back) and its busy level
    // goes, so the count falls back to 0 when the menu is done.
    if (IsGestureRunning())
        RestorePressedStart();
    EndGesture();
    CBusyGuard busy(FrameBusyCount());
    try {
        int bar = -1;
        if (m_chart.GetBlockAtPoint(static_cast<short>(m_downX), static_cast<short>(m_downY), bar) <= 0)
            bar = -1;
        m_selectedBar = bar;
        if (bar >= 0)
            ShowBarMenu(screenX, screenY);
        else
            ShowRowMenu(screenX, screenY);
    } catch (const std::exception &) {
        // A control that fails shows no menu.
    }
    return true;
}

bool CPlandoraView::PasteStartsPastTheHorizon(const COleDateTime &point, CClipboard::Wait wait) const
{
    const CPlandoraDoc *doc = GetPlandoraDoc();
    const IBoardFrame *frame = GetBoardFrame();
    if (!doc || !frame)
        return false;
    const std::optional<COleDateTime> kept = CClipboardCommands::KeptStartOfChartPaste(frame->GetViewMode(), wait);
    return PlanningHorizon::StartsOutside(kept ? *kept : point, doc->m_settings.pbst, doc->m_settings.pbet);
}

bool CPlandoraView::IsPasteOffered(ViewMode mode) const
{
    // Paste places the item at the press that opened the menu: in the dark area past the
    // planning horizon's days it would place nothing.
    // A menu that opens may wait briefly for another program that holds the copy; one that
    // does not answer by then leaves its copy's start unknown, and the point decides.
    if (PasteStartsPastTheHorizon(m_chart.GetTimeAtPoint(static_cast<short>(m_downX), static_cast<short>(m_downY)),
                                  CClipboard::Wait::Brief))
        return false;
    const IBoardFrame *frame = GetBoardFrame();
    if (frame && (frame->GetCopyMark() != 0 || frame->GetCutMark() != 0))
        return true;
    for (const char *name : PasteFormatsOf(mode)) {
        if (IsClipboardFormatAvailable(RegisterClipboardFormat(name)))
            return true;
    }
    return false;
}

void CPlandoraView::ApplyMenuChecks(CMenu &popup, ViewMode /*mode*/) const
{
    const IBoardFrame *frame = GetBoardFrame();
    if (!frame)
        return;
    const bool chartShown = frame->IsChartRowShown();
    const bool queueShown = frame->IsQueueRowShown();
    // The only row shown cannot be hidden from here.
    if (chartShown) {
        popup.CheckMenuItem(ID_TOGGLE_GANTT_ROW, MF_BYCOMMAND | MF_CHECKED);
        Grey(popup, ID_TOGGLE_GANTT_ROW, !queueShown);
    }
    if (queueShown) {
        popup.CheckMenuItem(ID_TOGGLE_QUEUE_ROW, MF_BYCOMMAND | MF_CHECKED);
        Grey(popup, ID_TOGGLE_QUEUE_ROW, !chartShown);
    }
    if (frame->IsPlannedProgress())
        popup.CheckMenuItem(ID_MENU_PLANNED_PROGRESS, MF_BYCOMMAND | MF_CHECKED);
}

void CPlandoraView::ShowBarMenu(int screenX, int screenY)
{
    IBoardFrame *frame = GetBoardFrame();
    if (!frame)
        return;
    const ViewMode mode = frame->GetViewMode();
    UpdateActionStates();
    m_selectedRow = m_chart.GetBlockRow(m_selectedBar);
    m_menuRow = m_selectedRow;
    m_chart.ClearMenuBars();
    CMenu overlapped;
    overlapped.CreatePopupMenu();

    const bool plannedProgress = frame->IsPlannedProgress();
    const bool plannedMode = ShowsPlannedActivities(mode);
    CMenu menu;
    if (!menu.LoadMenu(plannedMode ? IDR_MENU_PLANNED_ACTIVITIES : IDR_MENU_ORDER_ACTIVITY))
        return;
    CMenu *popup = menu.GetSubMenu(0);
    if (!popup)
        return;
    int title = IDS_OVERLAPPED_ORDERS;

    if (ShowsOrders(mode)) {
        CServiceOrder order;
        m_chart.GetOrderFromBar(m_selectedBar, order);
        const bool actual =
            mode == ViewMode::OrdersByEngineer && IsSet(order.astm) && IsSet(order.aftm) && !plannedProgress;
        m_chart.CollectBarsInInterval(m_selectedRow, actual ? order.astm : order.pstm,
                                      actual ? order.aftm : order.pftm);
        m_chart.AppendOrderMenuItems(&overlapped, m_selectedBar);
        if (order.osta > kStatusReleased)
            m_canCut = false;
        if (mode == ViewMode::OrdersByConfiguration) {
            m_canCopy = false;
            m_canUnassign = false;
        }
    } else if (ShowsActivities(mode)) {
        title = IDS_OVERLAPPED_ACTIVITIES;
        CServiceActivity activity;
        m_chart.GetActivityFromBar(m_selectedBar, activity);
        if (mode == ViewMode::ActivitiesByObject) {
            m_chart.CollectBarsInInterval(m_selectedRow, activity.activityPstm, activity.activityPftm);
        } else {
            const bool actual = IsSet(activity.astm) && IsSet(activity.aftm) && !plannedProgress;
            m_chart.CollectBarsInInterval(m_selectedRow, actual ? activity.astm : activity.pstm,
                                          actual ? activity.aftm : activity.pftm);
        }
        m_chart.AppendActivityMenuItems(&overlapped, m_selectedBar);
        if (mode == ViewMode::ActivitiesByObject) {
            if (activity.asta > kStatusReleased)
                m_canCut = false;
            m_canCopy = false;
        } else {
            if (activity.asta > kStatusReleased) {
                m_canCut = false;
                m_canCopy = false;
            }
            // The stored day numbers, whether or not the dates are valid.
            if (activity.dltm.GetOleDate() != 0.0 || activity.astm.GetOleDate() != 0.0
                || activity.jctm.GetOleDate() != 0.0) {
                m_canCut = false;
                m_canUnassign = false;
            }
            if (IsSet(activity.rjtm))
                m_canCut = true;
            if (IsSet(activity.dltm) && !IsSet(activity.actm))
                m_canCut = true;
            if (IsSet(activity.actm)) {
                m_canCut = false;
                m_canCopy = false;
                frame->SetCutMark(0);
            }
            m_canActivitiesByOrder = mode == ViewMode::ActivitiesByEngineer;
        }
    } else {
        title = IDS_OVERLAPPED_PLANNED;
        CSpcPlan plan;
        m_chart.GetPlannedFromBar(m_selectedBar, plan);
        m_chart.CollectBarsInInterval(m_selectedRow, plan.psct, plan.pfct);
        m_chart.AppendPlannedMenuItems(&overlapped, m_selectedBar);
        if (plan.stat > kPlanStatusReleased)
            m_canCut = false;
        m_canCopy = false;
    }
    // Inserted also when no bar overlaps.
    popup->InsertMenu(plannedMode ? ID_EDIT_CUT : ID_ENGINEERS, MF_BYCOMMAND | MF_POPUP, &overlapped,
                      AfxLoadString(title));

    Grey(*popup, ID_EDIT_CUT, !m_canCut);
    Grey(*popup, ID_EDIT_COPY, !m_canCopy);
    Grey(*popup, ID_EDIT_PASTE, !IsPasteOffered(mode));
    Grey(*popup, ID_MAKE_APPOINTMENT, !m_canMakeAppointment);
    Grey(*popup, ID_REMOVE_APPOINTMENT, !m_canRemoveAppointment);
    Grey(*popup, ID_INTERRUPT, !m_canInterrupt);
    Grey(*popup, ID_RELEASE, !m_canRelease);
    Grey(*popup, ID_UNASSIGN, !m_canUnassign);
    Grey(*popup, ID_ACTIVITIES_BY_ORDER, !m_canActivitiesByOrder);
    // The bar menu never offers it; the main menu and toolbar follow the state.
    Grey(*popup, ID_REMOVE_INTERRUPT, true);
    if (!HasQueue(mode)) {
        for (int id : {ID_MENU_PLANNED_PROGRESS, ID_TOGGLE_GANTT_ROW, ID_TOGGLE_QUEUE_ROW, ID_SCHEDULE_NEW_ENGINEER,
                       ID_SCHEDULE_NEW_ORDER})
            Grey(*popup, id, true);
    }
    Grey(*popup, ID_STOP_FLASHING, !m_chart.IsFlashing(m_selectedBar));
    Grey(*popup, ID_REFRESH_QUEUE, true);
    ApplyMenuChecks(*popup, mode);
    popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, screenX, screenY, this);
}

void CPlandoraView::ShowRowMenu(int screenX, int screenY)
{
    const IBoardFrame *frame = GetBoardFrame();
    m_selectedRow = m_chart.GetRowAtPoint(static_cast<short>(m_downX), static_cast<short>(m_downY));
    if (m_selectedRow < 0 || !frame)
        return;
    const ViewMode mode = frame->GetViewMode();
    int menuId = 0;
    switch (mode) {
    case ViewMode::OrdersByEngineer:
    case ViewMode::ActivitiesByEngineer:
    case ViewMode::ActivitiesByOrder: menuId = IDR_MENU_EMPLOYEE; break;
    case ViewMode::OrdersByConfiguration:
    case ViewMode::PlannedActivitiesByConfiguration: menuId = IDR_MENU_CONFIGURATION; break;
    case ViewMode::ActivitiesByObject:
    case ViewMode::PlannedActivitiesByObject: menuId = IDR_MENU_OBJECT; break;
    default: return;
    }
    CMenu menu;
    if (!menu.LoadMenu(menuId))
        return;
    CMenu *popup = menu.GetSubMenu(0);
    if (!popup)
        return;
    if (ShowsEngineerActivities(mode))
        popup->ModifyMenu(ID_SCHEDULE_NEW_ORDER, MF_BYCOMMAND | MF_STRING, ID_SCHEDULE_NEW_ORDER,
                          AfxLoadString(IDS_SCHEDULE_NEW_ACTIVITY));
    Grey(*popup, ID_EDIT_PASTE, !IsPasteOffered(mode));
    if (!HasQueue(mode)) {
        for (int id : {ID_MENU_PLANNED_PROGRESS, ID_TOGGLE_GANTT_ROW, ID_TOGGLE_QUEUE_ROW})
            Grey(*popup, id, true);
    }
    ApplyMenuChecks(*popup, mode);
    popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, screenX, screenY, this);
}
