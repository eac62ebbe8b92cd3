#include "shell/CMainFrame.h"

#include "board/CPlandoraView.h"
#include "dialogs/CCustomTimescaleDlg.h"
#include "document/CPlandoraDoc.h"
#include "chart/ChartDateText.h"
#include "model/TimeIntervals.h"
#include "platform/afx/COleDateTimeSpan.h"
#include "platform/ui/CCmdUI.h"
#include "platform/ui/CResources.h"
#include "platform/ui/CWaitCursor.h"
#include "res/Resource.h"
#include "shell/CBusyGuard.h"

// The timescale commands: five presets and the custom timescale of the settings, and the
// reload of the calendar blocks around the chart's visible start.

namespace {

enum Timescale : int { Today = 0, CurrentWeek = 1, CurrentMonth = 2, CurrentQuarter = 3, CurrentYear = 4, Custom = 5 };

// The calendar table as the synchronisation server marks it while writing it.
constexpr const char *CalendarTable = "tcccp030";
// The custom-timescale dialog's count text after Cancel.
constexpr const char *CancelledCount = "999";

} // namespace

void CMainFrame::OnTimescaleToday()
{
    ApplyTimescalePreset(Today);
}

void CMainFrame::OnTimescaleCurrentWeek()
{
    ApplyTimescalePreset(CurrentWeek);
}

void CMainFrame::OnTimescaleCurrentMonth()
{
    ApplyTimescalePreset(CurrentMonth);
}

void CMainFrame::OnTimescaleCurrentQuarter()
{
    ApplyTimescalePreset(CurrentQuarter);
}

void CMainFrame::OnTimescaleCurrentYear()
{
    ApplyTimescalePreset(CurrentYear);
}

bool CMainFrame::CalendarsFollowTimescale(const CPlandoraDoc &doc) const
{
    // While a data set is pending its load brings the calendars; a queue view in front
    // leaves them to the reload below.
    return doc.m_reloadPending == 0 && IsQueueMode() && m_pChartView && GetActiveView() == m_pChartView;
}

void CMainFrame::ApplyTimescalePreset(int preset)
{
    CBusyGuard busy(m_busy);
    m_timescaleMode = preset;
    CPlandoraDoc *doc = ActiveDocument();
    if (!doc || !m_pChartView)
        return;
    doc->m_previousTimescale = doc->m_timescale;
    doc->m_timescale = preset;
    m_pChartView->ApplyTimescale(preset);
    // The chart's own load of its new period is not run here: Reload Calendar Data below
    // runs whenever that load would (engineer views only) and throws its blocks away to
    // read the whole window around the visible start again, so the calendars are read once.

    ShowChartPeriodInPickers();
    OnReloadCalendars();
}

void CMainFrame::ShowChartPeriodInPickers()
{
    if (!m_pChartView)
        return;
    // The pickers name the days the chart shows: its first shown date to the day of its last
    // shown second, cut to the planning horizon, so that a refresh window taken from them
    // holds everything on the screen (a quarter or a year reaches past a relative horizon,
    // and Get Latest Data keeps its messages for dates the planner chose).
    const CGanttChart &chart = m_pChartView->m_chart;
    COleDateTime start = chart.GetScaleStartTime(0);
    COleDateTime end = chart.GetScaleEndTime(0);
    if (!start.IsValid() || !end.IsValid() || !(start < end))
        return;
    end -= COleDateTimeSpan(0, 0, 0, 1);
    KeepInsideHorizon(start, end);
    m_wndAvailabilityBar.SetDateRange(start, end);
}

void CMainFrame::OnCustomizeTimescale()
{
    CBusyGuard busy(m_busy);
    CPlandoraDoc *doc = ActiveDocument();
    CCustomTimescaleDlg dialog(nullptr);
    dialog.m_pDoc = doc;
    // The settings' own custom timescale applies at start-up without asking.
    if (!m_applyingFirstSettings)
        dialog.DoModal();
    m_timescaleMode = Custom;
    if (!doc || !m_pChartView)
        return;
    if (dialog.GetCountText() == CancelledCount) {
        if (doc->m_timescale == Custom)
            return;
        doc->m_previousTimescale = Custom;
        m_timescaleMode = doc->m_timescale;
        m_pChartView->ApplyTimescale(m_timescaleMode);
        return;
    }
    doc->m_previousTimescale = doc->m_timescale;
    doc->m_timescale = Custom;
    m_pChartView->ApplyTimescale(Custom);
    // As after a preset: a refresh window left from another timescale would leave days of
    // this one out of Reload All Data.
    ShowChartPeriodInPickers();
    if (doc->m_previousTimescale != Custom && CalendarsFollowTimescale(*doc)) {
        m_pChartView->LoadCalendarsForWindow();
        return;
    }
    // The same timescale with more columns, or the queue in front: the chart still shows the
    // engineers' calendars of every day it shows.
    if (doc->m_reloadPending == 0 && IsQueueMode() && !m_pChartView->m_chart.IsShownPeriodLoaded())
        m_pChartView->LoadCalendarsForWindow();
}

void CMainFrame::OnReloadCalendars()
{
    CWaitCursor wait;
    CBusyGuard busy(m_busy);
    CPlandoraDoc *doc = ActiveDocument();
    if (!IsQueueMode() || !doc || !m_pChartView)
        return;
    CGanttChart &chart = m_pChartView->m_chart;
    chart.ClearCalendarBlocks();
    if (doc->m_dataAccess.CheckInUse(CalendarTable))
        m_wndStatusBar.SetPaneText(PaneMessage, AfxLoadString(IDS_DATASET_INCOMPLETE));
    doc->m_loadedIntervals.RemoveAll();

    chart.ComputeLoadDays();
    doc->m_visibleStart = chart.GetScaleStartTime(0);
    const CUserSettings &settings = doc->m_settings;
    COleDateTime from;
    COleDateTime to;
    GetTimeWindow(doc->m_visibleStart, TimeWindowAround, doc->m_loadDays, doc->m_loadDays, from, to, settings.pbst,
                  settings.pbet);
    // A window whose calendars could not all be read stays unloaded, so the next scroll
    // reads it again.
    chart.LoadCalendarWindow(from, to);
    wait.Restore();
}

void CMainFrame::UpdateTimescaleItem(CCmdUI *cmdUI, int timescale)
{
    // Busy while it runs; a modal command around it (a dialog's idle updates) keeps its
    // own flag, so no timer tick gets in while that dialog is open.
    CBusyGuard busy(m_busy);
    cmdUI->Enable(true);
    cmdUI->SetCheck(m_timescaleMode == timescale ? 1 : 0);
}

void CMainFrame::OnUpdateTimescaleToday(CCmdUI *cmdUI)
{
    UpdateTimescaleItem(cmdUI, Today);
}

void CMainFrame::OnUpdateTimescaleCurrentWeek(CCmdUI *cmdUI)
{
    UpdateTimescaleItem(cmdUI, CurrentWeek);
}

void CMainFrame::OnUpdateTimescaleCurrentMonth(CCmdUI *cmdUI)
{
    UpdateTimescaleItem(cmdUI, CurrentMonth);
}

void CMainFrame::OnUpdateTimescaleCurrentQuarter(CCmdUI *cmdUI)
{
    UpdateTimescaleItem(cmdUI, CurrentQuarter);
}

void CMainFrame::OnUpdateTimescaleCurrentYear(CCmdUI *cmdUI)
{
    UpdateTimescaleItem(cmdUI, CurrentYear);
}

void CMainFrame::OnUpdateCustomizeTimescale(CCmdUI *cmdUI)
{
    UpdateTimescaleItem(cmdUI, Custom);
}
