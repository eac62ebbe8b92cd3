#include "shell/CMainFrame.h"

#include "board/CPlandoraView.h"
#include "document/CPlandoraDoc.h"
#include "model/ViewMode.h"
#include "platform/ui/CCmdUI.h"
#include "platform/ui/CWaitCursor.h"
#include "queue/CListCtrlView.h"
#include "res/Resource.h"
#include "shell/CBusyGuard.h"

// The view-mode commands: each stops the timers, switches the mode, shows or hides the
// queue row, refills the selection and availability bars, has the document load the
// mode's data set, sets up and fills the chart through the view (and in the engineer
// views the queue), and starts the timers again.

namespace {

// The loader mode of the unassigned queue's set.
constexpr int QueueSetMode = 30;

} // namespace

void CMainFrame::MapViewModeAndTimescaleCommands()
{
    MapCommand(ID_VIEW_ORDERS_BY_ENGINEER, &CMainFrame::OnViewOrdersByEngineer);
    MapCommand(ID_VIEW_ORDERS_BY_CONFIGURATION, &CMainFrame::OnViewOrdersByConfiguration);
    MapCommand(ID_VIEW_ACTIVITIES_BY_ENGINEER, &CMainFrame::OnViewActivitiesByEngineer);
    MapCommand(ID_VIEW_ACTIVITIES_BY_OBJECT, &CMainFrame::OnViewActivitiesByObject);
    MapCommand(ID_VIEW_PLANNED_BY_CONFIGURATION, &CMainFrame::OnViewPlannedByConfiguration);
    MapCommand(ID_VIEW_PLANNED_BY_OBJECT, &CMainFrame::OnViewPlannedByObject);
    MapUpdateCommandUI(ID_VIEW_ORDERS_BY_ENGINEER, &CMainFrame::OnUpdateViewOrdersByEngineer);
    MapUpdateCommandUI(ID_VIEW_ORDERS_BY_CONFIGURATION, &CMainFrame::OnUpdateViewOrdersByConfiguration);
    MapUpdateCommandUI(ID_VIEW_ACTIVITIES_BY_ENGINEER, &CMainFrame::OnUpdateViewActivitiesByEngineer);
    MapUpdateCommandUI(ID_VIEW_ACTIVITIES_BY_OBJECT, &CMainFrame::OnUpdateViewActivitiesByObject);
    MapUpdateCommandUI(ID_VIEW_PLANNED_BY_CONFIGURATION, &CMainFrame::OnUpdateViewPlannedByConfiguration);
    MapUpdateCommandUI(ID_VIEW_PLANNED_BY_OBJECT, &CMainFrame::OnUpdateViewPlannedByObject);
    MapUpdateCommandUI(ID_VIEW_ACTIVITIES_BY_ORDER, &CMainFrame::OnUpdateViewActivitiesByOrder);

    MapCommand(ID_TIMESCALE_TODAY, &CMainFrame::OnTimescaleToday);
    MapCommand(ID_TIMESCALE_WEEK, &CMainFrame::OnTimescaleCurrentWeek);
    MapCommand(ID_TIMESCALE_MONTH, &CMainFrame::OnTimescaleCurrentMonth);
    MapCommand(ID_TIMESCALE_QUARTER, &CMainFrame::OnTimescaleCurrentQuarter);
    MapCommand(ID_TIMESCALE_YEAR, &CMainFrame::OnTimescaleCurrentYear);
    MapCommand(ID_TIMESCALE_CUSTOM, &CMainFrame::OnCustomizeTimescale);
    MapCommand(ID_RELOAD_CALENDARS, &CMainFrame::OnReloadCalendars);
    MapUpdateCommandUI(ID_TIMESCALE_TODAY, &CMainFrame::OnUpdateTimescaleToday);
    MapUpdateCommandUI(ID_TIMESCALE_WEEK, &CMainFrame::OnUpdateTimescaleCurrentWeek);
    MapUpdateCommandUI(ID_TIMESCALE_MONTH, &CMainFrame::OnUpdateTimescaleCurrentMonth);
    MapUpdateCommandUI(ID_TIMESCALE_QUARTER, &CMainFrame::OnUpdateTimescaleCurrentQuarter);
    MapUpdateCommandUI(ID_TIMESCALE_YEAR, &CMainFrame::OnUpdateTimescaleCurrentYear);
    MapUpdateCommandUI(ID_TIMESCALE_CUSTOM, &CMainFrame::OnUpdateCustomizeTimescale);
}

CPlandoraDoc *CMainFrame::ActiveDocument() const
{
    if (auto *doc = dynamic_cast<CPlandoraDoc *>(GetActiveDocument()))
        return doc;
    return m_pDoc;
}

void CMainFrame::OnViewOrdersByEngineer()
{
    RunEngineerViewCommand(ViewMode::OrdersByEngineer);
}

void CMainFrame::OnViewOrdersByConfiguration()
{
    RunObjectViewCommand(ViewMode::OrdersByConfiguration);
}

void CMainFrame::OnViewActivitiesByEngineer()
{
    RunEngineerViewCommand(ViewMode::ActivitiesByEngineer);
}

void CMainFrame::OnViewActivitiesByObject()
{
    RunObjectViewCommand(ViewMode::ActivitiesByObject);
}

void CMainFrame::OnViewPlannedByConfiguration()
{
    RunObjectViewCommand(ViewMode::PlannedActivitiesByConfiguration);
}

void CMainFrame::OnViewPlannedByObject()
{
    RunObjectViewCommand(ViewMode::PlannedActivitiesByObject);
}

void CMainFrame::RunViewModeCommand(ViewMode mode)
{
    switch (mode) {
    case ViewMode::OrdersByEngineer: OnViewOrdersByEngineer(); return;
    case ViewMode::OrdersByConfiguration: OnViewOrdersByConfiguration(); return;
    case ViewMode::ActivitiesByEngineer: OnViewActivitiesByEngineer(); return;
    case ViewMode::ActivitiesByObject: OnViewActivitiesByObject(); return;
    case ViewMode::PlannedActivitiesByConfiguration: OnViewPlannedByConfiguration(); return;
    case ViewMode::PlannedActivitiesByObject: OnViewPlannedByObject(); return;
    case ViewMode::ActivitiesByOrder: OnCmdMsg(ID_VIEW_ACTIVITIES_BY_ORDER, CN_COMMAND); return;
    }
}

void CMainFrame::SwitchViewMode(ViewMode mode)
{
    m_previousViewMode = m_viewMode;
    m_viewMode = mode;
}

void CMainFrame::StoreDocumentInBars(CPlandoraDoc *doc)
{
    m_pDoc = doc;
    m_wndSelectionBar.SetDocument(doc);
    m_wndAvailabilityBar.SetDocument(doc);
}

void CMainFrame::RestoreSettingsOfActivitiesByOrder(CPlandoraDoc &doc)
{
    // Activities by Order narrowed the selection, widened the horizon and switched to its
    // own timescale in the current settings only: the copies saved on entering it return.
    doc.m_settings = doc.m_savedSettings;
    doc.m_timescale = doc.m_savedTimescale;
    m_timescaleMode = doc.m_savedTimescale;
    // A timescale chosen there set the pickers inside the widened horizon.
    KeepPickersInsideHorizon();
}

void CMainFrame::ReapplyTimescaleAfterActivitiesByOrder()
{
    m_pChartView->ApplyTimescale(m_timescaleMode);
    if (GetActiveView() == m_pChartView)
        m_pChartView->LoadCalendarsForWindow();
}

void CMainFrame::RunEngineerViewCommand(ViewMode mode)
{
    const bool orders = mode == ViewMode::OrdersByEngineer;
    CBusyGuard busy(m_busy);
    CWaitCursor wait;
    StopRefreshTimer();
    StopFlashing();
    CPlandoraDoc *doc = ActiveDocument();
    if (!m_pChartView || !m_pQueueView)
        FindViewsAndShowHost();
    if (!doc || !m_pChartView || !m_pQueueView) {
        StartRefreshTimer();
        StartFlashTimer();
        return;
    }
    doc->m_lastLoadTime = COleDateTime::GetCurrentTime();
    const bool fullLoad = m_pQueueView->m_queueOnlyRefresh == 0;
    const bool queueInUse = doc->m_getLatest == 0;
    if (queueInUse && fullLoad)
        FindViewsAndShowHost();

    SwitchViewMode(mode);
    if (m_previousViewMode != mode)
        doc->m_activeFilter = -1;
    if (m_previousViewMode == ViewMode::ActivitiesByOrder)
        RestoreSettingsOfActivitiesByOrder(*doc);
    // Coming back from a view without queue shows the queue again; a row that the planner
    // hid in an engineer view stays hidden.
    if (HasConfigurationOrObjectRows(m_previousViewMode)) {
        if (m_wndSplitter.GetHiddenRow() == 1) {
            m_queueRowShown = 1;
            m_wndSplitter.ShowRow();
        }
        m_plannedProgress = 0;
    }
    doc->m_reloadPending = 1;

    if (fullLoad)
        LoadEngineerViewData(*doc, orders);
    else
        ReloadQueueData(*doc, orders);

    if (queueInUse) {
        if (orders)
            m_pQueueView->SetupOrderColumns();
        else
            m_pQueueView->SetupActivityColumns();
        m_pQueueView->ClearCommandFlags();
    }
    if (fullLoad)
        m_pChartView->ResetViewState();
    m_copyMark = 0;
    m_cutMark = 0;
    if (fullLoad) {
        if (orders)
            m_pChartView->LoadEngineersWithOrders();
        else
            m_pChartView->LoadEngineersWithActivities();
    }
    if (queueInUse) {
        if (orders)
            m_pQueueView->FillOrders();
        else
            m_pQueueView->FillActivities();
        ReapplyActiveFilter(*doc);
    }
    StartRefreshTimer();
    StartFlashTimer();
    wait.Restore();
    if (m_previousViewMode == ViewMode::ActivitiesByOrder)
        ReapplyTimescaleAfterActivitiesByOrder();
}

void CMainFrame::ReapplyActiveFilter(CPlandoraDoc &doc)
{
    // The same mode's command run again keeps the applied saved filter: the refilled queue
    // shows what it passes, as the filter's index says.
    if (doc.m_activeFilter != -1)
        m_pQueueView->OnCascadingFilter(ID_FIRST_CASCADING_FILTER + doc.m_activeFilter);
}

void CMainFrame::LoadEngineerViewData(CPlandoraDoc &doc, bool orders)
{
    if (orders)
        m_pChartView->SetupEngineerOrderView();
    else
        m_pChartView->SetupEngineerActivityView();
    StoreDocumentInBars(&doc);
    if (orders)
        m_wndSelectionBar.ShowForOrdersByEngineer();
    else
        m_wndSelectionBar.ShowForActivitiesByEngineer();
    m_wndAvailabilityBar.ShowAvailabilityTypes();
    if (orders)
        doc.LoadOrdersByEngineerData();
    else
        doc.LoadActivitiesByEngineerData();
}

void CMainFrame::ReloadQueueData(CPlandoraDoc &doc, bool orders)
{
    // The queue's own Refresh: its rows only; the chart keeps its bars.
    if (orders) {
        doc.m_queueOrders.RemoveAll();
        doc.m_dataAccess.LoadServiceOrders(QueueSetMode, doc.m_settings, &doc.m_queueOrders, doc.m_settings.pbst,
                                           doc.m_settings.pbet);
        return;
    }
    doc.m_queueActivities.RemoveAll();
    doc.m_dataAccess.LaodServiceActivities(QueueSetMode, doc.m_settings, &doc.m_queueActivities, doc.m_settings.pbst,
                                           doc.m_settings.pbet);
}

void CMainFrame::RunObjectViewCommand(ViewMode mode)
{
    CBusyGuard busy(m_busy);
    CWaitCursor wait;
    StopRefreshTimer();
    StopFlashing();
    if (mode != ViewMode::PlannedActivitiesByConfiguration || !m_pChartView)
        FindViewsAndShowHost();
    CPlandoraDoc *doc = ActiveDocument();
    if (!doc || !m_pChartView) {
        StartRefreshTimer();
        StartFlashTimer();
        return;
    }
    SwitchViewMode(mode);
    // These modes have no queue: the chart row shows alone.
    if (!m_chartRowShown) {
        m_chartRowShown = 1;
        m_wndSplitter.ShowRow();
    }
    if (m_wndSplitter.GetHiddenRow() == -1) {
        m_queueRowShown = 0;
        m_wndSplitter.HideRow(1);
    }
    m_plannedProgress = 0;
    if (mode == ViewMode::OrdersByConfiguration || mode == ViewMode::ActivitiesByObject)
        doc->m_lastLoadTime = COleDateTime::GetCurrentTime();
    if (m_previousViewMode == ViewMode::ActivitiesByOrder)
        RestoreSettingsOfActivitiesByOrder(*doc);
    doc->m_configObjectView = 1;
    doc->m_loadedIntervals.RemoveAll();
    if (mode == ViewMode::ActivitiesByObject || mode == ViewMode::PlannedActivitiesByObject)
        doc->ReloadConfigurations();

    StoreDocumentInBars(doc);
    switch (mode) {
    case ViewMode::OrdersByConfiguration: m_wndSelectionBar.ShowForOrdersByConfiguration(); break;
    case ViewMode::ActivitiesByObject: m_wndSelectionBar.ShowForActivitiesByObject(); break;
    case ViewMode::PlannedActivitiesByConfiguration: m_wndSelectionBar.ShowForPlannedByConfiguration(); break;
    default: m_wndSelectionBar.ShowForPlannedByObject(); break;
    }
    m_wndAvailabilityBar.HideAvailabilityTypes();
    LoadObjectViewData(*doc, mode);

    m_copyMark = 0;
    m_cutMark = 0;
    StartRefreshTimer();
    if (mode == ViewMode::OrdersByConfiguration || mode == ViewMode::ActivitiesByObject)
        StartFlashTimer();
    wait.Restore();
    if (m_previousViewMode == ViewMode::ActivitiesByOrder)
        ReapplyTimescaleAfterActivitiesByOrder();
}

void CMainFrame::LoadObjectViewData(CPlandoraDoc &doc, ViewMode mode)
{
    switch (mode) {
    case ViewMode::OrdersByConfiguration:
        doc.LoadOrdersByConfigurationData();
        m_pChartView->ResetViewState();
        m_pChartView->SetupConfigurationOrderView();
        m_pChartView->LoadConfigurationsWithOrders();
        return;
    case ViewMode::PlannedActivitiesByConfiguration:
        doc.LoadPlannedByConfigurationData();
        m_pChartView->ResetViewState();
        m_pChartView->SetupConfigurationPlannedView();
        m_pChartView->LoadConfigurationsWithPlanned();
        return;
    default:
        break;
    }
    // The object views show the objects of the configuration chosen in the selection bar;
    // with none chosen the chart stays set up and empty.
    const bool activities = mode == ViewMode::ActivitiesByObject;
    m_pChartView->ResetViewState();
    CString configuration = doc.m_settings.cfse;
    if (configuration.Trim().IsEmpty()) {
        if (activities)
            m_pChartView->SetupObjectActivityView();
        else
            m_pChartView->SetupObjectPlannedView();
        return;
    }
    doc.m_objectViewConfiguration.ccfg = doc.m_settings.cfse;
    if (activities) {
        doc.LoadActivitiesByObjectData();
        m_pChartView->SetupObjectActivityView();
        m_pChartView->LoadObjectsWithActivities();
        return;
    }
    doc.LoadPlannedByObjectData();
    m_pChartView->SetupObjectPlannedView();
    m_pChartView->LoadObjectsWithPlanned();
}

void CMainFrame::UpdateViewModeItem(CCmdUI *cmdUI, ViewMode mode) const
{
    cmdUI->Enable(true);
    cmdUI->SetCheck(m_viewMode == mode ? 1 : 0);
}

void CMainFrame::OnUpdateViewOrdersByEngineer(CCmdUI *cmdUI)
{
    UpdateViewModeItem(cmdUI, ViewMode::OrdersByEngineer);
}

void CMainFrame::OnUpdateViewOrdersByConfiguration(CCmdUI *cmdUI)
{
    UpdateViewModeItem(cmdUI, ViewMode::OrdersByConfiguration);
}

void CMainFrame::OnUpdateViewActivitiesByEngineer(CCmdUI *cmdUI)
{
    UpdateViewModeItem(cmdUI, ViewMode::ActivitiesByEngineer);
}

void CMainFrame::OnUpdateViewActivitiesByObject(CCmdUI *cmdUI)
{
    UpdateViewModeItem(cmdUI, ViewMode::ActivitiesByObject);
}

void CMainFrame::OnUpdateViewPlannedByConfiguration(CCmdUI *cmdUI)
{
    UpdateViewModeItem(cmdUI, ViewMode::PlannedActivitiesByConfiguration);
}

void CMainFrame::OnUpdateViewPlannedByObject(CCmdUI *cmdUI)
{
    CBusyGuard busy(m_busy);
    UpdateViewModeItem(cmdUI, ViewMode::PlannedActivitiesByObject);
}

void CMainFrame::OnUpdateViewActivitiesByOrder(CCmdUI *cmdUI)
{
    CBusyGuard busy(m_busy);
    cmdUI->SetCheck(m_viewMode == ViewMode::ActivitiesByOrder ? 1 : 0);
    if (m_viewMode != ViewMode::OrdersByEngineer && m_viewMode != ViewMode::ActivitiesByEngineer) {
        cmdUI->Enable(false);
        return;
    }
    // Something to take the order from must be selected in the view in front.
    const CView *active = GetActiveView();
    if (m_pChartView && active == m_pChartView) {
        cmdUI->Enable(m_pChartView->m_selectedBar >= 0);
        return;
    }
    if (m_pQueueView && active == m_pQueueView) {
        cmdUI->Enable(m_pQueueView->GetListCtrl().GetSelectedCount() > 0);
        return;
    }
    cmdUI->Enable(true);
}
