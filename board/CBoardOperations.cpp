#include "board/CBoardOperations.h"

#include "board/CPlandoraView.h"
#include "board/IBoardFrame.h"
#include "model/ViewMode.h"
#include "platform/ui/CBusyGuard.h"
#include "platform/ui/CWaitCursor.h"
#include "res/Resource.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace {

struct ActionCommand
{
    int code;
    int command;
};

// Sorted by code.
constexpr std::array<ActionCommand, 19> kActionCommands{{
    {ActionCut, ID_EDIT_CUT},
    {ActionCopy, ID_EDIT_COPY},
    {ActionPaste, ID_EDIT_PASTE},
    {ActionInterrupt, ID_INTERRUPT},
    {ActionRemoveInterrupt, ID_REMOVE_INTERRUPT},
    {ActionMakeAppointment, ID_MAKE_APPOINTMENT},
    {ActionRemoveAppointment, ID_REMOVE_APPOINTMENT},
    {ActionUnassign, ID_UNASSIGN},
    {ActionRelease, ID_RELEASE},
    {ActionTransfer, ID_TRANSFER},
    {ActionServiceOrderActivities, ID_START_ORDER_ACTIVITIES},
    {ActionActivityDetails, ID_START_ACTIVITY_DETAILS},
    {ActionServiceOrders, ID_START_SERVICE_ORDERS},
    {ActionOrderDetails, ID_START_ORDER_DETAILS},
    {ActionEngineers, ID_ENGINEERS},
    {ActionMaterialLines, ID_START_MATERIAL_LINES},
    {ActionLaborLines, ID_START_LABOR_LINES},
    {ActionOtherLines, ID_START_OTHER_LINES},
    {ActionOrderProgress, ID_ORDER_PROGRESS},
}};

static_assert(std::is_sorted(kActionCommands.begin(), kActionCommands.end(),
                             [](const ActionCommand &a, const ActionCommand &b) { return a.code < b.code; }));

} // namespace

int CBoardOperations::CommandOfAction(int code)
{
    const auto found = std::lower_bound(kActionCommands.begin(), kActionCommands.end(), code,
                                        [](const ActionCommand &entry, int value) { return entry.code < value; });
    return found != kActionCommands.end() && found->code == code ? found->command : 0;
}

void CBoardOperations::ExecuteAction(int code)
{
    const int command = CommandOfAction(code);
    if (command == 0)
        return;
    m_frame.RunFrameCommand(command);
}

void CBoardOperations::OnViewPlannedProgress()
{
    CBusyGuard busy(m_frame.GetBusyCount());
    CWaitCursor wait;
    m_frame.SetPlannedProgress(!m_frame.IsPlannedProgress());
    CPlandoraView *view = m_frame.GetBoardView();
    if (!view)
        return;
    const ViewMode mode = m_frame.GetViewMode();
    if (mode == ViewMode::OrdersByEngineer)
        view->m_chart.RefreshOrderBars();
    else if (ShowsEngineerActivities(mode))
        view->m_chart.RefreshActivityBars();
    else
        return;
    view->ApplyPlannedProgressLanes();
}
