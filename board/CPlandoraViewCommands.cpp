// The planning board view's small commands around the chart (the bar and row-header
// menus) and the services the frame calls: they open ERP sessions for the current row,
// hand board commands to the frame, switch views or start the calendar synchronisation
// of one engineer.
#include "board/CPlandoraView.h"

#include "board/CBoardOperations.h"
#include "board/IBoardFrame.h"
#include "document/CPlandoraDoc.h"
#include "model/CConfiguration.h"
#include "model/CServiceEmployee.h"
#include "model/CServiceObject.h"
#include "model/ViewMode.h"
#include "platform/ui/CCmdUI.h"
#include "platform/ui/CWaitCursor.h"
#include "res/Resource.h"

#include <vector>

namespace {

// The view's commands that belong to the frame go there as a command or an action; a view
// without a frame (shown on its own) runs none.
void RunInFrame(IBoardFrame *frame, int commandId)
{
    if (frame)
        frame->RunFrameCommand(commandId);
}

void ActionInFrame(IBoardFrame *frame, int action)
{
    if (frame)
        frame->ExecuteAction(action);
}

} // namespace

void CPlandoraView::MapViewCommands()
{
    MapCommand(ID_START_OTHER_LINES, &CPlandoraView::OnOtherLines);
    MapCommand(ID_OTHER_LINES, &CPlandoraView::OnOtherLines);
    MapCommand(ID_ORDER_PROGRESS, &CPlandoraView::OnOrderProgress);
    MapCommand(ID_STOP_FLASHING, &CPlandoraView::OnStopFlashing);
    MapCommand(ID_VIEW_ACTIVITIES_BY_OBJECTS, &CPlandoraView::OnViewActivitiesByObjects);
    MapCommand(ID_SHOW_OBJECTS, &CPlandoraView::OnShowObjects);
    MapCommand(ID_OBJECT_CONFIGURATION, &CPlandoraView::OnObjectConfiguration);
    MapCommand(ID_SKILLS_BY_ENGINEER, &CPlandoraView::OnSkillsByEngineer);
    MapCommand(ID_HOURS_ACCOUNTING_BY_ENGINEER, &CPlandoraView::OnHoursAccountingByEngineer);
    MapUpdateCommandUI(ID_SKILLS_BY_ENGINEER, &CPlandoraView::OnUpdateEngineerSessions);
    MapUpdateCommandUI(ID_HOURS_ACCOUNTING_BY_ENGINEER, &CPlandoraView::OnUpdateEngineerSessions);
    MapCommand(ID_HOURS_ACCOUNTING, &CPlandoraView::OnHoursAccountingByOrder);
    MapCommand(ID_UPDATE_CALENDAR, &CPlandoraView::OnUpdateCalendar);
    MapCommand(ID_ACTIVITIES_BY_ORDER, &CPlandoraView::OnActivitiesByOrder);
    MapCommand(ID_TOGGLE_GANTT_ROW, &CPlandoraView::OnToggleGanttRow);
    MapCommand(ID_TOGGLE_QUEUE_ROW, &CPlandoraView::OnToggleQueueRow);
    MapCommand(ID_MENU_PLANNED_PROGRESS, &CPlandoraView::OnViewPlannedProgress);
    MapCommandRange(ID_FIRST_OVERLAP_ITEM, ID_LAST_OVERLAP_ITEM, &CPlandoraView::OnOverlapMenuItem);
    // The scheduling assistant's jobs of the bar and the engineer row run in the frame.
    for (int id : {ID_SCHEDULE_NEW_ENGINEER, ID_SCHEDULE_NEW_ORDER})
        MapCommand(id, [this, id] { RunInFrame(GetBoardFrame(), id); });
}

// --- Commands handed to the frame ---------------------------------------------------------

void CPlandoraView::OnOtherLines()
{
    ActionInFrame(GetBoardFrame(), ActionOtherLines);
}

void CPlandoraView::OnOrderProgress()
{
    ActionInFrame(GetBoardFrame(), ActionOrderProgress);
}

void CPlandoraView::OnHoursAccountingByOrder()
{
    RunInFrame(GetBoardFrame(), ID_HOURS_ACCOUNTING);
}

void CPlandoraView::OnActivitiesByOrder()
{
    IBoardFrame *frame = GetBoardFrame();
    if (!frame)
        return;
    // The order comes from the current selection, not from the Find dialog.
    frame->SetOrderPreset(0);
    frame->RunFrameCommand(ID_VIEW_ACTIVITIES_BY_ORDER);
}

void CPlandoraView::OnToggleGanttRow()
{
    RunInFrame(GetBoardFrame(), ID_SHOW_GANTT);
}

void CPlandoraView::OnToggleQueueRow()
{
    RunInFrame(GetBoardFrame(), ID_SHOW_UNASSIGNED_QUEUE);
}

void CPlandoraView::OnViewPlannedProgress()
{
    RunInFrame(GetBoardFrame(), ID_VIEW_PLANNED_PROGRESS);
}

void CPlandoraView::OnStopFlashing()
{
    if (m_selectedBar >= 0)
        m_chart.StopFlashing(m_selectedBar);
}

// --- Row commands ----------------------------------------------------------------------

void CPlandoraView::OnViewActivitiesByObjects()
{
    IBoardFrame *frame = GetBoardFrame();
    CPlandoraDoc *doc = m_chart.GetDocument();
    if (!frame || !doc || m_selectedRow < 0)
        return;
    CString key, name;
    m_chart.GetRowKeyAndName(m_selectedRow, key, name);
    doc->m_settings.cfse = key;
    const ViewMode mode = frame->GetViewMode();
    if (mode == ViewMode::OrdersByConfiguration)
        doc->m_settings.vidt = ToStored(ViewMode::ActivitiesByObject);
    else if (mode == ViewMode::PlannedActivitiesByConfiguration)
        doc->m_settings.vidt = ToStored(ViewMode::PlannedActivitiesByObject);
    frame->ApplySettingsToFrame();
}

void CPlandoraView::OnShowObjects()
{
    IBoardFrame *frame = GetBoardFrame();
    CPlandoraDoc *doc = m_chart.GetDocument();
    if (!frame || !doc || m_selectedRow < 0)
        return;
    const ViewMode mode = frame->GetViewMode();
    if (!HasConfigurationRows(mode))
        return;
    CConfiguration configuration;
    m_chart.GetRowKeyAndName(m_selectedRow, configuration.ccfg, configuration.dsca);
    doc->m_erpSession.ShowObjects(configuration);
}

void CPlandoraView::OnObjectConfiguration()
{
    IBoardFrame *frame = GetBoardFrame();
    CPlandoraDoc *doc = m_chart.GetDocument();
    if (!frame || !doc || m_selectedRow < 0)
        return;
    const ViewMode mode = frame->GetViewMode();
    if (!HasObjectRows(mode))
        return;
    CBusyGuard busy(frame->GetBusyCount());
    CServiceObject object;
    m_chart.GetObjectFromRow(m_selectedRow, object);
    CConfiguration configuration;
    configuration.ccfg = object.ccfg;
    doc->m_erpSession.ShowConfigurationDetails(configuration);
}

bool CPlandoraView::HasEngineerRow() const
{
    const IBoardFrame *frame = GetBoardFrame();
    return frame && m_selectedRow >= 0 && HasEngineerRows(frame->GetViewMode());
}

void CPlandoraView::OnSkillsByEngineer()
{
    ShowForRowEngineer(&CErpServiceSession::ShowSkillsByEngineer);
}

void CPlandoraView::OnHoursAccountingByEngineer()
{
    ShowForRowEngineer(&CErpServiceSession::ShowHoursAccountingByEmployee);
}

void CPlandoraView::ShowForRowEngineer(CString (CErpServiceSession::*show)(CServiceEmployee))
{
    IBoardFrame *frame = GetBoardFrame();
    CPlandoraDoc *doc = m_chart.GetDocument();
    if (!frame || !doc || !HasEngineerRow())
        return;
    CBusyGuard busy(frame->GetBusyCount());
    CServiceEmployee engineer;
    m_chart.GetEngineerFromRow(m_selectedRow, engineer);
    (doc->m_erpSession.*show)(engineer);
}

void CPlandoraView::OnUpdateEngineerSessions(CCmdUI *cmdUI)
{
    cmdUI->Enable(HasEngineerRow());
}

void CPlandoraView::OnUpdateCalendar()
{
    IBoardFrame *frame = GetBoardFrame();
    CPlandoraDoc *doc = m_chart.GetDocument();
    if (!frame || !doc || m_selectedRow < 0)
        return;
    CWaitCursor wait;
    CServiceEmployee engineer;
    m_chart.GetEngineerFromRow(m_selectedRow, engineer);
    // The synchronisation is a job of the frame and reports for itself; the command
    // neither waits nor shows anything.
    frame->StartCalendarSync(engineer.emno);
}

// --- Services of the frame -------------------------------------------------------------

void CPlandoraView::UpdateFlashing(ViewMode viewMode)
{
    m_chart.UpdateFlashing(viewMode);
}

void CPlandoraView::ToggleFlashing()
{
    m_chart.ToggleFlashing();
}

void CPlandoraView::StopAllFlashing()
{
    m_chart.StopAllFlashing();
}

void CPlandoraView::RecolourAllBars(ViewMode viewMode)
{
    m_chart.RecolourAllBars(viewMode);
}

void CPlandoraView::ApplyPlannedProgressLanes()
{
    m_chart.RelayoutAllRows();
}
