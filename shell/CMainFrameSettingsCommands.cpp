// The frame's settings and dialog commands: the one way a dialog command runs, Save
// current User Settings, the update handlers of the settings, queue and analysis
// commands, the order Order Progress shows and the document's status text pane.

#include "shell/CMainFrame.h"

#include "board/CPlandoraView.h"
#include "board/IQueueList.h"
#include "dialogs/CToolTipFieldsDlg.h"
#include "dialogs/CUserSettingsDlg.h"
#include "document/CPlandoraDoc.h"
#include "model/CServiceActivity.h"
#include "model/CSpcPlan.h"
#include "model/ViewMode.h"
#include "platform/ui/CCmdUI.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/WindowConstants.h"
#include "queue/CListCtrlView.h"
#include "res/Resource.h"
#include "shell/CBusyGuard.h"

namespace {


// What Activities by Order changes in the current settings on entry (selection, horizon,
// custom timescale) and gives back from its saved copy on leaving.
void KeepNarrowedFields(const CUserSettings &before, const CUserSettings &after, CUserSettings &saved)
{
    const CUserSettings savedBefore = saved;
    saved = after;
    // A field the dialog left as it was still holds the mode's narrowing: the saved copy
    // keeps its own value. A field the dialog changed is the planner's new choice.
    auto keep = [&](auto member) {
        if (after.*member == before.*member)
            saved.*member = savedBefore.*member;
    };
    keep(&CUserSettings::pbst);
    keep(&CUserSettings::pbet);
    keep(&CUserSettings::scse);
    keep(&CUserSettings::sase);
    keep(&CUserSettings::skse);
    keep(&CUserSettings::avse);
    keep(&CUserSettings::cvst);
    keep(&CUserSettings::cvma);
    keep(&CUserSettings::vmaf);
    keep(&CUserSettings::cvmi);
    keep(&CUserSettings::vmif);
    keep(&CUserSettings::cvmt);
    keep(&CUserSettings::cvmc);
}

} // namespace

void CMainFrame::MapSettingsAndTimerCommands()
{
    MapCommand(ID_TOGGLE_FLASHING, &CMainFrame::OnToggleFlashing);
    MapUpdateCommandUI(ID_TOGGLE_FLASHING, &CMainFrame::OnUpdateToggleFlashing);
    MapCommand(ID_RELOAD_ALL_DATA, &CMainFrame::OnReloadAllData);
    MapCommand(ID_VIEW_ACTIVITIES_BY_ORDER, &CMainFrame::OnViewActivitiesByOrder);

    MapCommand(ID_COLOR_STATUS, &CMainFrame::OnColorByStatus);
    MapCommand(ID_COLOR_SERVICE_TYPE, &CMainFrame::OnColorByServiceType);
    MapCommand(ID_COLOR_PRIORITY_PLANNED_START, &CMainFrame::OnPriorityPlannedStart);
    MapCommand(ID_COLOR_PRIORITY_PLANNED_FINISH, &CMainFrame::OnPriorityPlannedFinish);
    MapCommand(ID_COLOR_PRIORITY_LATEST_FINISH, &CMainFrame::OnPriorityLatestFinish);
    MapCommand(ID_COLOR_PRIORITY_EARLIEST_START, &CMainFrame::OnPriorityEarliestStart);
    MapUpdateCommandUI(ID_COLOR_STATUS, &CMainFrame::OnUpdateColorByStatus);
    MapUpdateCommandUI(ID_COLOR_SERVICE_TYPE, &CMainFrame::OnUpdateColorByServiceType);
    MapUpdateCommandUI(ID_COLOR_PRIORITY_PLANNED_START, &CMainFrame::OnUpdatePriorityPlannedStart);
    MapUpdateCommandUI(ID_COLOR_PRIORITY_PLANNED_FINISH, &CMainFrame::OnUpdatePriorityPlannedFinish);
    MapUpdateCommandUI(ID_COLOR_PRIORITY_LATEST_FINISH, &CMainFrame::OnUpdatePriorityLatestFinish);
    MapUpdateCommandUI(ID_COLOR_PRIORITY_EARLIEST_START, &CMainFrame::OnUpdatePriorityEarliestStart);

    // Help and its two other entries; context help does nothing.
    MapCommand(ID_HELP, &CMainFrame::OnHelp);
    MapCommand(ID_HELP_FINDER, &CMainFrame::OnHelp);
    MapCommand(ID_HELP_INDEX, &CMainFrame::OnHelp);
    MapCommand(ID_CONTEXT_HELP, [] {});

    MapCommand(ID_TOOLTIPS, &CMainFrame::OnToolTips);
    MapCommand(ID_SAVE_USER_SETTINGS, &CMainFrame::OnSaveUserSettings);
    MapUpdateCommandUI(ID_SAVE_USER_SETTINGS, &CMainFrame::OnUpdateSaveUserSettings);
    MapUpdateCommandUI(ID_RELOAD_CALENDARS, &CMainFrame::OnUpdateQueueModeCommand);
    MapUpdateCommandUI(ID_CAPACITY_CALCULATOR, &CMainFrame::OnUpdateAnalysisCommand);
    MapUpdateCommandUI(ID_OVERTIME_INFO, &CMainFrame::OnUpdateAnalysisCommand);
    MapUpdateCommandUI(ID_ORDER_PROGRESS, &CMainFrame::OnUpdateViewOrderProgress);
    MapUpdateCommandUI(IDS_STATUS_TEXT_PANE, &CMainFrame::OnUpdateStatusText);
}

int CMainFrame::RunDialogCommand(CDialog &dialog, const std::function<void(int result)> &after, bool storesSettings)
{
    return RunDialogCommand([&dialog] { return dialog.DoModal(); }, after, storesSettings);
}

int CMainFrame::RunDialogCommand(const std::function<int()> &run, const std::function<void(int result)> &after,
                                 bool storesSettings)
{
    CBusyGuard busy(m_busy);
    CPlandoraDoc *doc = ActiveDocument();
    const bool inActivitiesByOrder = storesSettings && doc && m_viewMode == ViewMode::ActivitiesByOrder;
    const CUserSettings before = inActivitiesByOrder ? doc->m_settings : CUserSettings();
    const int result = run();
    if (inActivitiesByOrder && result == IDOK)
        KeepNarrowedFields(before, doc->m_settings, doc->m_savedSettings);
    if (after)
        after(result);
    return result;
}

void CMainFrame::OnCreateDeleteSettingId()
{
    CUserSettingsDlg dialog;
    dialog.m_pDoc = ActiveDocument();
    dialog.m_mode = CUserSettingsDlg::MaintenanceMode;
    RunDialogCommand(dialog);
}

void CMainFrame::OnToolTips()
{
    CToolTipFieldsDlg dialog;
    dialog.m_pDoc = ActiveDocument();
    RunDialogCommand(dialog, {}, true);
}

void CMainFrame::OnSaveUserSettings()
{
    CBusyGuard busy(m_busy);
    CPlandoraDoc *doc = ActiveDocument();
    if (!doc)
        return;
    CUserSettings &settings = doc->m_settings;
    if (m_pQueueView && m_viewMode == ViewMode::OrdersByEngineer)
        settings.orpo = m_pQueueView->GetOrderColumnOrder();
    if (m_pQueueView && (m_viewMode == ViewMode::ActivitiesByEngineer || m_viewMode == ViewMode::ActivitiesByOrder))
        settings.acpo = m_pQueueView->GetActivityColumnOrder();
    settings.vidt = ToStored(m_viewMode);
    settings.vitt = m_timescaleMode;
    StoreSettings(*doc);
}

CString CMainFrame::SelectedQueueOrderNumber() const
{
    if (!m_pQueueView)
        return CString();
    const int row = m_queueList->GetFirstSelectedRow();
    return row < 0 ? CString() : m_queueList->GetItemText(row, IQueueList::kOrderNumberColumn);
}

CString CMainFrame::GetOrderProgressOrder() const
{
    const CView *active = GetActiveView();
    if (m_pQueueView && active == m_pQueueView)
        return SelectedQueueOrderNumber();
    if (!m_pChartView || active != m_pChartView || m_pChartView->m_selectedBar < 0)
        return CString();
    const int bar = m_pChartView->m_selectedBar;
    const CGanttChart &chart = m_pChartView->m_chart;
    switch (m_viewMode) {
    case ViewMode::OrdersByEngineer:
    case ViewMode::OrdersByConfiguration: {
        CServiceOrder order;
        chart.GetOrderFromBar(bar, order);
        return order.orno;
    }
    case ViewMode::PlannedActivitiesByConfiguration:
    case ViewMode::PlannedActivitiesByObject: {
        // A planned activity shows the progress of the order it is linked to.
        CSpcPlan plan;
        chart.GetPlannedFromBar(bar, plan);
        if (!m_pDoc || !m_pDoc->m_plannedActivities.FindPlan(plan))
            return CString();
        return plan.orno;
    }
    default: {
        CServiceActivity activity;
        chart.GetActivityFromBar(bar, activity);
        return activity.orno;
    }
    }
}

void CMainFrame::OnUpdateQueueModeCommand(CCmdUI *cmdUI)
{
    CBusyGuard busy(m_busy);
    cmdUI->Enable(IsQueueMode());
}

void CMainFrame::OnUpdateAnalysisCommand(CCmdUI *cmdUI)
{
    cmdUI->Enable(IsQueueMode());
}

void CMainFrame::OnUpdateViewOrderProgress(CCmdUI *cmdUI)
{
    CBusyGuard busy(m_busy);
    if (ShowsPlannedActivities(m_viewMode)) {
        cmdUI->Enable(false);
        return;
    }
    const CView *active = GetActiveView();
    if (m_pChartView && active == m_pChartView) {
        cmdUI->Enable(m_pChartView->m_selectedBar >= 0);
        return;
    }
    if (m_pQueueView && active == m_pQueueView) {
        cmdUI->Enable(m_queueList->GetFirstSelectedRow() >= 0);
        return;
    }
    cmdUI->Enable(true);
}

void CMainFrame::OnUpdateSaveUserSettings(CCmdUI *cmdUI)
{
    cmdUI->Enable(m_viewMode != ViewMode::ActivitiesByOrder);
}

void CMainFrame::OnUpdateStatusText(CCmdUI *cmdUI)
{
    const CPlandoraDoc *doc = m_pDoc;
    cmdUI->SetText(doc ? doc->m_statusText : CString());
}
