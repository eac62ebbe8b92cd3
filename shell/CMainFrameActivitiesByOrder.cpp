// Activities by Order (view mode 6): the activities of one service order on the rows of
// the engineers who can work on it, with a custom timescale fitted to the order's planned
// dates. Entering it saves the current settings and timescale; every other view-mode
// command gives them back.

#include "shell/CMainFrame.h"

#include "board/CPlandoraView.h"
#include "board/IQueueList.h"
#include "document/CPlandoraDoc.h"
#include "model/CPairList.h"
#include "model/CServiceActivity.h"
#include "model/ViewMode.h"
#include "platform/ui/CWaitCursor.h"
#include "platform/ui/WindowConstants.h"
#include "queue/CListCtrlView.h"
#include "res/Resource.h"
#include "shell/CBusyGuard.h"
#include "appui/ShowMessage.h"

#include <cmath>

namespace {

constexpr int CustomTimescale = 5;
// "Service Order was not found."

// Units and format indexes of the custom timescale.
enum TimeUnit : int { Months = 2, Weeks = 3, Days = 4, Hours = 5 };

bool IsSetDate(const COleDateTime &date)
{
    return date.IsValid() && date.GetOleDate() != 0.0;
}

} // namespace

void CMainFrame::OnViewActivitiesByOrder()
{
    CBusyGuard busy(m_busy);
    CWaitCursor wait;
    StopRefreshTimer();
    StopFlashing();
    CPlandoraDoc *doc = ActiveDocument();
    if (!m_pChartView || !m_pQueueView)
        FindViewsAndShowHost();
    CServiceOrder order = m_activitiesByOrderOrder;
    CString centres;
    const bool found = doc && m_pChartView && m_pQueueView && FindOrderOfActivitiesByOrder(*doc, order, centres);
    if (!found) {
        // Nothing changes, the last-load time included: the changes since it still come.
        wait.Restore();
        ShowMessageId(IDS_ORDER_NOT_FOUND, MessageKindInformation, MB_OK);
        StartRefreshTimer();
        StartFlashTimer();
        return;
    }
    // Stamped only once the order is known.
    doc->m_lastLoadTime = COleDateTime::GetCurrentTime();
    m_activitiesByOrderOrder = order;

    const bool entering = m_viewMode != ViewMode::ActivitiesByOrder;
    SwitchViewMode(ViewMode::ActivitiesByOrder);
    if (entering) {
        doc->m_activeFilter = -1;
        doc->m_savedTimescale = doc->m_timescale;
    }
    doc->m_timescale = CustomTimescale;
    m_timescaleMode = CustomTimescale;
    NarrowSettingsToOrder(*doc, order, centres, entering);

    LoadActivitiesByOrderView(*doc);
    StartRefreshTimer();
    StartFlashTimer();
    wait.Restore();

    ChooseOrderTimeUnits();
    m_pChartView->ApplyTimescale(CustomTimescale);
    if (GetActiveView() == m_pChartView)
        m_pChartView->LoadCalendarsForWindow();
}

bool CMainFrame::FindOrderOfActivitiesByOrder(CPlandoraDoc &doc, CServiceOrder &order, CString &centres) const
{
    // The order is re-read whole: a read that fails leaves no older order's dates or
    // centre behind, it is "not found".
    auto reread = [&doc, &order](const CString &number) {
        CServiceOrder fresh;
        fresh.orno = number;
        if (number.IsEmpty() || doc.m_dataAccess.GetOrder(fresh) != 1)
            return false;
        order = fresh;
        return true;
    };
    const CView *active = GetActiveView();
    const bool chartActive = active == m_pChartView;
    const bool queueActive = active == m_pQueueView;

    if (m_orderPreset == 1) {
        // The Find dialog's request: the number it put into the frame's order.
        const CString number = m_activitiesByOrderOrder.orno;
        if (m_viewMode == ViewMode::OrdersByEngineer) {
            CServiceOrder probe;
            probe.orno = number;
            CServiceOrderList &list = m_orderLookupInQueue == 1 ? doc.m_queueOrders : doc.m_chartOrders;
            if (number.IsEmpty() || !list.FindOrder(probe))
                return false;
            order = probe;
        } else if (m_viewMode == ViewMode::ActivitiesByEngineer) {
            if (!reread(number))
                return false;
            centres = "^" + order.cwoc;
        }
        return !order.orno.IsEmpty();
    }

    if (m_viewMode == ViewMode::OrdersByEngineer && chartActive && m_pChartView->m_selectedBar >= 0) {
        CServiceOrder fromBar;
        m_pChartView->m_chart.GetOrderFromBar(m_pChartView->m_selectedBar, fromBar);
        if (fromBar.orno.IsEmpty())
            return false;
        order = fromBar;
        centres = "^" + order.cwoc;
    } else if (m_viewMode == ViewMode::OrdersByEngineer && queueActive &&
               m_queueList->GetFirstSelectedRow() >= 0) {
        CServiceOrder probe;
        probe.orno = SelectedQueueOrderNumber();
        if (probe.orno.IsEmpty() || !doc.m_queueOrders.FindOrder(probe))
            return false;
        order = probe;
        centres = "^" + order.cwoc;
    } else if (m_viewMode == ViewMode::ActivitiesByEngineer && chartActive) {
        if (m_pChartView->m_selectedBar < 0)
            return false;
        CServiceActivity activity;
        m_pChartView->m_chart.GetActivityFromBar(m_pChartView->m_selectedBar, activity);
        if (!reread(activity.orno))
            return false;
    } else if (m_viewMode == ViewMode::ActivitiesByEngineer) {
        if (!reread(SelectedQueueOrderNumber()))
            return false;
        centres = "^" + order.cwoc;
    }
    return !order.orno.IsEmpty();
}

void CMainFrame::NarrowSettingsToOrder(CPlandoraDoc &doc, const CServiceOrder &order, CString centres, bool entering)
{
    CUserSettings &settings = doc.m_settings;
    if (entering)
        doc.m_savedSettings = settings;
    // The horizon only widens, so the whole order fits.
    if (IsSetDate(order.pstm) && order.pstm < settings.pbst)
        settings.pbst = order.pstm;
    if (IsSetDate(order.pftm) && order.pftm > settings.pbet)
        settings.pbet = order.pftm;
    if (!entering)
        return;
    CPairList engineerCentres;
    doc.m_dataAccess.LoadServiceCentersofEngineers(order.orno, &engineerCentres);
    // A selection of the engineers' centres alone would leave the order's unassigned
    // activities out of the queue when the order belongs to another centre than they do:
    // the order's own centre is always among them. An order chosen without its centre
    // that has no engineer narrows nothing.
    if (centres.IsEmpty() && !engineerCentres.IsEmpty())
        centres = "^" + order.cwoc;
    for (POSITION pos = engineerCentres.GetHeadPosition(); pos;)
        centres += "^" + engineerCentres.GetNext(pos).text;
    settings.scse = centres;
    settings.sase.Empty();
    settings.skse.Empty();
    settings.avse.Empty();
}

void CMainFrame::LoadActivitiesByOrderView(CPlandoraDoc &doc)
{
    const bool fullLoad = m_pQueueView->m_queueOnlyRefresh == 0;
    const bool queueInUse = doc.m_getLatest == 0;
    if (queueInUse && fullLoad)
        FindViewsAndShowHost();
    // Coming from a view without queue shows the queue again.
    if (HasConfigurationOrObjectRows(m_previousViewMode)) {
        if (m_wndSplitter.GetHiddenRow() == 1) {
            m_queueRowShown = 1;
            m_wndSplitter.ShowRow();
        }
        m_plannedProgress = 0;
    }
    doc.m_reloadPending = 1;
    if (fullLoad) {
        m_pChartView->SetupEngineerActivityView();
        StoreDocumentInBars(&doc);
        m_wndSelectionBar.ShowForActivitiesByOrder();
        m_wndAvailabilityBar.ShowAvailabilityTypes();
        doc.LoadActivitiesByEngineerData();
    } else {
        ReloadQueueData(doc, false);
    }
    if (queueInUse) {
        m_pQueueView->SetupActivityColumns();
        m_pQueueView->ClearCommandFlags();
    }
    if (fullLoad)
        m_pChartView->ResetViewState();
    m_copyMark = 0;
    m_cutMark = 0;
    if (fullLoad)
        m_pChartView->LoadEngineersWithActivities();
    if (queueInUse) {
        m_pQueueView->FillActivities();
        ReapplyActiveFilter(doc);
    }
}

void CMainFrame::ChooseOrderTimeUnits()
{
    CPlandoraDoc *doc = ActiveDocument();
    if (!doc)
        return;
    const CServiceOrder &order = m_activitiesByOrderOrder;
    if (!IsSetDate(order.pstm) || !IsSetDate(order.pftm))
        return;
    CUserSettings &settings = doc->m_settings;
    settings.cvst = order.pstm;
    const double spanDays = (order.pftm - order.pstm).GetTotalDays();
    const long long days = static_cast<long long>(std::trunc(spanDays));
    if (days >= 20) {
        settings.cvma = Months;
        settings.vmaf = 0;
        settings.cvmi = Weeks;
        settings.vmif = 6;
        settings.cvmt = static_cast<int>((days + 6) / 7 + 1);
        settings.cvmc = 1;
        return;
    }
    if (days >= 4) {
        settings.cvma = Weeks;
        settings.vmaf = 6;
        settings.cvmi = Days;
        settings.vmif = 1;
        settings.cvmt = static_cast<int>(days + 1);
        settings.cvmc = 1;
        return;
    }
    settings.cvma = Days;
    settings.vmaf = 4;
    settings.cvmi = Hours;
    settings.vmif = 7;
    settings.cvmt = 12;
    if (days < 1)
        settings.cvmc = spanDays * 24.0 <= 12.0 ? 1 : 2;
    else
        settings.cvmc = static_cast<int>(days * 2);
}
