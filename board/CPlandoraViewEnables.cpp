#include "board/CPlandoraView.h"

#include "board/IBoardFrame.h"
#include "document/CPlandoraDoc.h"
#include "model/CServiceActivity.h"
#include "model/CServiceOrder.h"
#include "model/ViewMode.h"
#include "platform/ui/CClipboard.h"
#include "platform/ui/CCmdUI.h"
#include "res/Resource.h"

#include <exception>

// Which board actions the selected bar offers, how the menu, toolbar and accelerator
// items read that, and the view's commands that hand board actions to the frame.

namespace {

// Board action codes the view's forwarders hand to the frame.
constexpr int kActionMakeAppointment = 60;
constexpr int kActionTransfer = 100;
constexpr int kActionServiceOrderActivities = 110;
constexpr int kActionActivityDetails = 120;
constexpr int kActionServiceOrders = 130;
constexpr int kActionOrderDetails = 140;
constexpr int kActionMaterialLines = 160;

constexpr int kStatusReleased = 15;
constexpr int kOrderAppointmentMethod = 10;
constexpr int kActivityAppointmentMethod = 5;

bool IsSet(const COleDateTime &date)
{
    return date.GetStatus() == COleDateTime::valid;
}

} // namespace

void CPlandoraView::MapEnableHandlers()
{
    MapUpdateCommandUI(ID_EDIT_CUT, &CPlandoraView::OnUpdateCut);
    MapUpdateCommandUI(ID_EDIT_COPY, &CPlandoraView::OnUpdateCopy);
    MapUpdateCommandUI(ID_EDIT_PASTE, &CPlandoraView::OnUpdatePaste);
    MapUpdateCommandUI(ID_INTERRUPT, &CPlandoraView::OnUpdateInterrupt);
    MapUpdateCommandUI(ID_REMOVE_INTERRUPT, &CPlandoraView::OnUpdateRemoveInterruption);
    MapUpdateCommandUI(ID_MAKE_APPOINTMENT, &CPlandoraView::OnUpdateMakeAppointment);
    MapUpdateCommandUI(ID_REMOVE_APPOINTMENT, &CPlandoraView::OnUpdateRemoveAppointment);
    MapUpdateCommandUI(ID_RELEASE, &CPlandoraView::OnUpdateRelease);
    MapUpdateCommandUI(ID_UNASSIGN, &CPlandoraView::OnUpdateUnassign);
    MapUpdateCommandUI(ID_TRANSFER, &CPlandoraView::OnUpdateTransfer);

    MapCommand(ID_MAKE_APPOINTMENT, &CPlandoraView::OnMakeAppointment);
    MapCommand(ID_TRANSFER, &CPlandoraView::OnTransfer);
    MapCommand(ID_START_ORDER_ACTIVITIES, &CPlandoraView::OnServiceOrderActivities);
    MapCommand(ID_START_ACTIVITY_DETAILS, &CPlandoraView::OnActivityDetails);
    MapCommand(ID_START_SERVICE_ORDERS, &CPlandoraView::OnServiceOrders);
    MapCommand(ID_START_ORDER_DETAILS, &CPlandoraView::OnOrderDetails);
    MapCommand(ID_START_MATERIAL_LINES, &CPlandoraView::OnMaterialLines);
    MapCommand(ID_MATERIAL_LINES, &CPlandoraView::OnMaterialLines);
}

void CPlandoraView::UpdateActionStates()
{
    ClearBarStates();
    m_canActivitiesByOrder = false;
    if (m_selectedBar < 0)
        return;
    m_canCut = true;
    m_canCopy = true;
    const IBoardFrame *frame = GetBoardFrame();
    if (!frame)
        return;
    const ViewMode mode = frame->GetViewMode();
    try {
        switch (mode) {
        case ViewMode::OrdersByEngineer:
            m_canActivitiesByOrder = true;
            [[fallthrough]];
        case ViewMode::OrdersByConfiguration:
            UpdateOrderStates(mode);
            break;
        case ViewMode::ActivitiesByEngineer:
        case ViewMode::ActivitiesByOrder:
            m_canUnassign = true;
            [[fallthrough]];
        case ViewMode::ActivitiesByObject:
            UpdateActivityStates(mode);
            break;
        case ViewMode::PlannedActivitiesByConfiguration:
        case ViewMode::PlannedActivitiesByObject:
            m_canCopy = false;
            break;
        default:
            break;
        }
    } catch (const std::exception &) {
        // A bar whose item cannot be read back offers nothing.
        ClearBarStates();
    }
}

void CPlandoraView::UpdateOrderStates(ViewMode viewMode)
{
    m_canCopy = false;
    CServiceOrder order;
    m_chart.GetOrderFromBar(m_selectedBar, order);
    const CPlandoraDoc *doc = GetPlandoraDoc();
    ApplyOrderRules(order.osta, order.ityn != 0, order.appo != 0, doc ? doc->m_planningMethod : 0);
    const IBoardFrame *frame = GetBoardFrame();
    const bool plannedProgress = frame && frame->IsPlannedProgress();
    // The bar shows the actual times of a finished order: it cannot be taken off or held.
    if (viewMode == ViewMode::OrdersByEngineer && IsSet(order.astm) && IsSet(order.aftm) && !plannedProgress) {
        m_canCopy = false;
        m_canUnassign = false;
        m_canInterrupt = false;
    }
}

void CPlandoraView::UpdateActivityStates(ViewMode viewMode)
{
    CServiceActivity activity;
    m_chart.GetActivityFromBar(m_selectedBar, activity);
    const CPlandoraDoc *doc = GetPlandoraDoc();
    ApplyActivityRules(activity.asta, activity.appo != 0, doc ? doc->m_planningMethod : 0);
    if (viewMode == ViewMode::ActivitiesByObject) {
        m_canCopy = false;
        m_canUnassign = false;
        return;
    }
    const IBoardFrame *frame = GetBoardFrame();
    const bool plannedProgress = frame && frame->IsPlannedProgress();
    if (IsSet(activity.astm) && IsSet(activity.aftm) && !plannedProgress) {
        m_canInterrupt = false;
        m_canUnassign = false;
        m_canMakeAppointment = false;
        m_canCut = false;
    }
    // Once the engineer's device has the assignment it stays on the board; a rejected or
    // not yet accepted download can still be cut away.
    if (IsSet(activity.dltm) || IsSet(activity.actm) || IsSet(activity.rjtm) || IsSet(activity.jctm)) {
        m_canInterrupt = false;
        m_canUnassign = false;
        m_canCut = false;
        if (IsSet(activity.rjtm) || (IsSet(activity.dltm) && !IsSet(activity.actm)))
            m_canCut = true;
    }
}

void CPlandoraView::ApplyOrderRules(int status, bool interrupted, bool appointment, int planningMethod)
{
    if (status > kStatusReleased) {
        m_canCut = false;
        m_canUnassign = false;
    } else {
        m_canUnassign = true;
    }
    if (status < kStatusReleased)
        m_canRelease = true;
    m_canInterrupt = status == kStatusReleased && !interrupted;
    m_canRemoveInterrupt = status == kStatusReleased && interrupted;
    const bool appointments = status <= kStatusReleased && planningMethod == kOrderAppointmentMethod;
    m_canRemoveAppointment = appointments && appointment;
    m_canMakeAppointment = appointments && !appointment;
}

void CPlandoraView::ApplyActivityRules(int status, bool appointment, int planningMethod)
{
    if (status > kStatusReleased) {
        m_canCut = false;
        m_canCopy = false;
        m_canUnassign = false;
    }
    if (status < kStatusReleased)
        m_canRelease = true;
    if (status <= kStatusReleased && planningMethod == kActivityAppointmentMethod) {
        m_canRemoveAppointment = appointment;
        m_canMakeAppointment = !appointment;
    }
}

// --- Update handlers: a bar command is offered only while a bar is selected ----------------

void CPlandoraView::OnUpdateCut(CCmdUI *cmdUI)
{
    cmdUI->Enable(m_canCut && m_selectedBar >= 0);
}

void CPlandoraView::OnUpdateCopy(CCmdUI *cmdUI)
{
    cmdUI->Enable(m_canCopy && m_selectedBar >= 0);
}

void CPlandoraView::OnUpdatePaste(CCmdUI *cmdUI)
{
    if (IBoardFrame *frame = GetBoardFrame()) {
        // The chart's paste starts the item at the chosen point, which the dark area past
        // the planning horizon refuses: Ctrl+V and the toolbar follow the row menu there.
        // The passes never wait for another program that holds the copy: its answer, when it
        // comes, brings a pass of its own.
        if (PasteStartsPastTheHorizon(m_selectedTime, CClipboard::Wait::None)) {
            cmdUI->Enable(false);
            return;
        }
        frame->OnUpdatePaste(cmdUI);
        return;
    }
    cmdUI->Enable(false);
}

void CPlandoraView::OnUpdateInterrupt(CCmdUI *cmdUI)
{
    cmdUI->Enable(m_canInterrupt && m_selectedBar >= 0);
}

void CPlandoraView::OnUpdateRemoveInterruption(CCmdUI *cmdUI)
{
    cmdUI->Enable(m_canRemoveInterrupt && m_selectedBar >= 0);
}

void CPlandoraView::OnUpdateMakeAppointment(CCmdUI *cmdUI)
{
    cmdUI->Enable(m_canMakeAppointment && m_selectedBar >= 0);
}

void CPlandoraView::OnUpdateRemoveAppointment(CCmdUI *cmdUI)
{
    cmdUI->Enable(m_canRemoveAppointment && m_selectedBar >= 0);
}

void CPlandoraView::OnUpdateRelease(CCmdUI *cmdUI)
{
    cmdUI->Enable(m_canRelease && m_selectedBar >= 0);
}

void CPlandoraView::OnUpdateUnassign(CCmdUI *cmdUI)
{
    cmdUI->Enable(m_canUnassign && m_selectedBar >= 0);
}

void CPlandoraView::OnUpdateTransfer(CCmdUI * /*cmdUI*/)
{
    // Transfer stays as the command routing leaves it while the board has the command.
}

// --- Forwarders ----------------------------------------------------------------------------

void CPlandoraView::ExecuteAction(int code)
{
    if (IBoardFrame *frame = GetBoardFrame())
        frame->ExecuteAction(code);
}

void CPlandoraView::OnMakeAppointment()
{
    ExecuteAction(kActionMakeAppointment);
}

void CPlandoraView::OnTransfer()
{
    ExecuteAction(kActionTransfer);
}

void CPlandoraView::OnServiceOrderActivities()
{
    ExecuteAction(kActionServiceOrderActivities);
}

void CPlandoraView::OnActivityDetails()
{
    ExecuteAction(kActionActivityDetails);
    RemoveHighlightOfEmptyItem();
}

void CPlandoraView::OnServiceOrders()
{
    ExecuteAction(kActionServiceOrders);
}

void CPlandoraView::OnOrderDetails()
{
    ExecuteAction(kActionOrderDetails);
    RemoveHighlightOfEmptyItem();
}

void CPlandoraView::OnMaterialLines()
{
    ExecuteAction(kActionMaterialLines);
}

void CPlandoraView::RemoveHighlightOfEmptyItem()
{
    try {
        if (GetSelectedDuration() != 0.0)
            return;
        m_chart.SetSelectedBlock(0);
        m_chart.SetStylePattern(m_highlightedStyle, 0);
    } catch (const std::exception &) {
        // A style the control refuses keeps its pattern.
    }
}
