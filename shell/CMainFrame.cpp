#include "shell/CMainFrame.h"

#include "board/CPlandoraView.h"
#include "document/CPlandoraDoc.h"
#include "model/ViewMode.h"
#include "platform/ui/CCmdUI.h"
#include "platform/ui/CDialogTemplate.h"
#include "platform/ui/CMessageBoxService.h"
#include "platform/ui/CResources.h"
#include "platform/ui/QtText.h"
#include "queue/CListCtrlView.h"
#include "res/Resource.h"
#include "shell/CBusyGuard.h"
#include "shell/CPlandoraApp.h"
#include "res/ToolBarPictures.h"
#include "shell/CSplashWnd.h"

#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QSplitter>
#include <QFontDatabase>
#include <QMainWindow>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>

#include <algorithm>

namespace {

constexpr unsigned kBandStyle = RBBS_GRIPPERALWAYS | RBBS_FIXEDBMP;
constexpr unsigned kBarBandStyle = kBandStyle | RBBS_BREAK;

constexpr int kSplitterHandleWidth = 7;

const int kIndicators[] = {ID_SEPARATOR, ID_SEPARATOR, IDS_STATUS_TEXT_PANE,
                           ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCROLL};

int TimescaleCommand(int vitt)
{
    switch (vitt) {
    case 1:
        return ID_TIMESCALE_WEEK;
    case 2:
        return ID_TIMESCALE_MONTH;
    case 3:
        return ID_TIMESCALE_QUARTER;
    case 4:
        return ID_TIMESCALE_YEAR;
    case 5:
        return ID_TIMESCALE_CUSTOM;
    default:
        return ID_TIMESCALE_TODAY;
    }
}

int ViewModeCommand(int vidt)
{
    switch (vidt) {
    case ToStored(ViewMode::OrdersByConfiguration):
        return ID_VIEW_ORDERS_BY_CONFIGURATION;
    case ToStored(ViewMode::ActivitiesByEngineer):
        return ID_VIEW_ACTIVITIES_BY_ENGINEER;
    case ToStored(ViewMode::ActivitiesByObject):
        return ID_VIEW_ACTIVITIES_BY_OBJECT;
    case ToStored(ViewMode::PlannedActivitiesByConfiguration):
        return ID_VIEW_PLANNED_BY_CONFIGURATION;
    case ToStored(ViewMode::PlannedActivitiesByObject):
        return ID_VIEW_PLANNED_BY_OBJECT;
    case ToStored(ViewMode::ActivitiesByOrder):
        return ID_VIEW_ACTIVITIES_BY_ORDER;
    default:
        return ID_VIEW_ORDERS_BY_ENGINEER;
    }
}

} // namespace

CMainFrame::CMainFrame()
{
    MapCommand(ID_SHOW_GANTT, &CMainFrame::OnShowGantt);
    MapCommand(ID_SHOW_UNASSIGNED_QUEUE, &CMainFrame::OnShowUnassignedQueue);
    MapCommand(ID_VIEW_PLANNED_PROGRESS, &CMainFrame::OnViewPlannedProgress);
    MapCommand(ID_CREATE_DELETE_SETTING_ID, &CMainFrame::OnCreateDeleteSettingId);
    MapUpdateCommandUI(ID_SHOW_GANTT, &CMainFrame::OnUpdateShowGantt);
    MapUpdateCommandUI(ID_SHOW_UNASSIGNED_QUEUE, &CMainFrame::OnUpdateShowUnassignedQueue);
    MapUpdateCommandUI(ID_VIEW_PLANNED_PROGRESS, &CMainFrame::OnUpdateViewPlannedProgress);
    MapCommand(ID_NEW_VIEW_ORDERS_BY_ENGINEER, &CMainFrame::OnNewViewOrdersByEngineer);
    MapCommand(ID_NEW_VIEW_ORDERS_BY_CONFIGURATION, &CMainFrame::OnNewViewOrdersByConfiguration);
    MapCommand(ID_NEW_VIEW_ACTIVITIES_BY_ENGINEER, &CMainFrame::OnNewViewActivitiesByEngineer);
    MapCommand(ID_NEW_VIEW_ACTIVITIES_BY_OBJECT, &CMainFrame::OnNewViewActivitiesByObject);
    MapCommand(ID_NEW_VIEW_PLANNED_BY_CONFIGURATION, &CMainFrame::OnNewViewPlannedByConfiguration);
    MapCommand(ID_NEW_VIEW_PLANNED_BY_OBJECT, &CMainFrame::OnNewViewPlannedByObject);
    MapUpdateCommandUIRange(ID_NEW_VIEW_ORDERS_BY_ENGINEER, ID_NEW_VIEW_PLANNED_BY_OBJECT, [this](CCmdUI *ui) {
        OnUpdateNewView(ui);
    });
    MapCommand(ID_APP_EXIT, [this] { OnClose(); });
    // Unassigned queue: sorting.
    MapCommand(ID_SORT_UNASSIGNED_VIEW, &CMainFrame::OnSortUnassignedView);
    MapUpdateCommandUI(ID_SORT_UNASSIGNED_VIEW, &CMainFrame::OnUpdateSortUnassignedView);
    // View modes, timers and timescale.
    MapViewModeAndTimescaleCommands();
    // Item commands.
    MapItemCommands();
    // Flashing, reload, Activities by Order, colours, help, settings and dialog commands.
    MapSettingsAndTimerCommands();
    // View or Modify User Settings and Colors: the settings sheet.
    MapSettingsEditorCommands();
    // Get Latest Data.
    MapCommand(ID_GET_LATEST_DATA, &CMainFrame::OnGetLatestData);
    MapUpdateCommandUI(ID_GET_LATEST_DATA, &CMainFrame::OnUpdateGetLatestData);
    // Saved filters and Find.
    MapCommand(ID_FIND, &CMainFrame::OnFind);
    // Clipboard: Cut, Copy and Paste.
    MapClipboardCommands();
    // ERP session commands.
    MapErpCommands();
    // Analysis dialogs.
    MapAnalysisCommands();
    // Order progress and overtime.
    MapProgressCommands();
    // Synchronisation of planning data and of engineers' calendars.
    MapSyncCommands();
    // Scheduling assistant.
    MapAssistantCommands();
}

CMainFrame::~CMainFrame() = default;

const char *CMainFrame::WindowClassName(bool child)
{
    return child ? "ZUZOZ21CHILD" : "ZUZOZ21";
}

bool CMainFrame::CreateFrame(CPlandoraDoc *document, bool childInstance, bool showSplash)
{
    m_pDoc = document;
    m_childInstance = childInstance;
    m_showSplash = showSplash;
    if (!LoadFrame(IDR_MAINFRAME))
        return false;
    GiveRestoredSize();
    // The window class by which running instances know each other.
    GetWidget()->setObjectName(QString::fromLatin1(WindowClassName(childInstance)));
    OnUpdateFrameTitle();
    return true;
}

int CMainFrame::OnCreate()
{
    if (CFrameWnd::OnCreate() == -1 || !OnCreateClient())
        return -1;

    m_pToolBar = AddToolBar(IDR_MAINFRAME);
    if (!m_pToolBar)
        return -1;
    m_pToolBar->setIconSize(QSize(16, 15));
    m_pToolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    for (QAction *action : m_pToolBar->actions()) {
        const QVariant id = action->property("plandoraCommandId");
        if (id.isValid())
            action->setIcon(LoadToolBarIcon(id.toInt()));
    }
    if (!m_wndSelectionBar.Create(this, IDD_SELECTION_BAR, CBRS_ALIGN_TOP, AFX_IDW_DIALOGBAR)
        || !m_wndAvailabilityBar.Create(this, IDD_AVAILABILITY_BAR, CBRS_ALIGN_TOP, AFX_IDW_DIALOGBAR))
        return -1;
    m_wndSelectionBar.SetDocument(m_pDoc);
    m_wndAvailabilityBar.SetDocument(m_pDoc);
    // Three bands, each with its gripper: the toolbar, the selection bar, the availability bar.
    // Each bar starts a row of its own: side by side the two bars are wider than a laptop
    // screen, and the frame could not be made narrower than they are.
    // The bands keep the window's own background: a band bitmap paints black in a picture
    // taken without a screen.
    const QPixmap background;
    if (!m_wndReBar.Create(this) || !m_wndReBar.AddBar(m_pToolBar, CString(), background, kBandStyle)
        || !m_wndReBar.AddBar(&m_wndSelectionBar, CString(), background, kBarBandStyle)
        || !m_wndReBar.AddBar(&m_wndAvailabilityBar, CString(), background, kBarBandStyle))
        return -1;

    if (!m_wndStatusBar.Create(this) || !m_wndStatusBar.SetIndicators(kIndicators, std::size(kIndicators)))
        return -1;

    if (m_showSplash) {
        CSplashWnd::ShowSplashScreen(this);
        m_splash = CSplashWnd::GetSplashWnd() ? 1 : 0;
    } else {
        m_splash = 0;
    }
    m_orderPreset = 0;
    m_firstApplication = 1;
    return 0;
}

bool CMainFrame::OnCreateClient()
{
    if (!m_wndSplitter.CreateStatic(this, 2, 1))
        return false;
    GetMainWindow()->setCentralWidget(m_wndSplitter.GetWidget());
    // A handle the mouse can catch: just below it the queue's rows start, and a press that
    // misses it begins a row drag instead.
    if (auto *splitter = qobject_cast<QSplitter *>(m_wndSplitter.GetWidget()))
        splitter->setHandleWidth(std::max(splitter->handleWidth(), kSplitterHandleWidth));

    auto chart = std::make_unique<CPlandoraView>();
    auto queue = std::make_unique<CListCtrlView>();
    const QRect client = GetClientRect();
    if (!m_wndSplitter.CreateView(0, 0, chart.get(), client.height() / 2)
        || !m_wndSplitter.CreateView(1, 0, queue.get(), client.height() / 2))
        return false;
    chart->SetDocument(m_pDoc);
    queue->SetDocument(m_pDoc);
    SetActiveView(chart.get());
    m_ownedChart = std::move(chart);
    m_ownedQueue = std::move(queue);
    return true;
}

void CMainFrame::GiveRestoredSize()
{
    QMainWindow *window = GetMainWindow();
    const QScreen *screen = window ? window->screen() : nullptr;
    if (!screen)
        return;
    // The size the window has when the planner restores it from maximised: most of the
    // screen, never less than its bands and panes need, never more than the screen.
    const QSize available = screen->availableGeometry().size();
    const QSize wanted = (available * 3 / 4).expandedTo(window->minimumSizeHint()).boundedTo(available);
    window->resize(wanted);
}

void CMainFrame::EqualizeRows()
{
    if (auto *splitter = qobject_cast<QSplitter *>(m_wndSplitter.GetWidget())) {
        const int height = splitter->height();
        splitter->setSizes({height / 2, height - height / 2});
    }
}

void CMainFrame::OnUpdateFrameTitle()
{
    if (QWidget *widget = GetWidget())
        widget->setWindowTitle(ToQString(AfxLoadString(IDS_APP_TITLE)));
}

void CMainFrame::FindViewsAndShowHost()
{
    m_pChartView = nullptr;
    m_pQueueView = nullptr;
    if (m_pDoc) {
        for (CView *view : m_pDoc->GetViews()) {
            if (auto *queue = dynamic_cast<CListCtrlView *>(view))
                m_pQueueView = queue;
            else if (auto *chart = dynamic_cast<CPlandoraView *>(view))
                m_pChartView = chart;
        }
    }
    CString text;
    text.Format("%s %s  ,  %s %d", AfxLoadString(IDS_HOST).GetString(),
                m_pDoc ? m_pDoc->m_erpHost.GetString() : "", AfxLoadString(IDS_COMPANY).GetString(),
                m_pDoc ? m_pDoc->m_company : 0);
    m_wndStatusBar.SetPaneText(PaneHost, text);
}

void CMainFrame::RecomputeRelativeHorizon()
{
    CUserSettings &settings = m_pDoc->m_settings;
    const COleDateTime now = COleDateTime::GetCurrentTime();
    settings.pbst = now - COleDateTimeSpan(settings.rlst, 0, 0, 0);
    settings.pbet = now + COleDateTimeSpan(settings.rlen, 23, 59, 59);
}

bool CMainFrame::StoreSettings(CPlandoraDoc &doc)
{
    if (doc.m_dataAccess.Update(doc.m_settings))
        return true;
    // The write is in the database log; the planner must not take the settings for stored.
    AfxMessageBox(IDS_SETTINGS_NOT_SAVED, MB_OK | MB_ICONWARNING);
    return false;
}

void CMainFrame::ApplySettingsToFrame()
{
    if (!m_pDoc)
        return;
    const int firstApplication = m_firstApplication;
    if (m_firstApplication && m_pDoc->m_settings.plmd == 1) {
        RecomputeRelativeHorizon();
        // A further view works with the horizon in memory only: the stored settings are the
        // planner's, and a child must not change the start view or horizon they keep. The
        // planner asked for no save here: a refused write is in the database log only.
        if (!m_childInstance)
            m_pDoc->m_dataAccess.Update(m_pDoc->m_settings);
    }
    m_firstApplication = 0;
    m_flashCycle = 0;
    m_refreshTimerRunning = 0;

    FindViewsAndShowHost();
    if (!m_pChartView || !m_pQueueView)
        return;
    m_pDoc->m_reloadPending = 1;
    m_pDoc->m_configObjectView = 0;
    m_pDoc->m_getLatest = 0;
    m_pDoc->m_availabilityWindow = 0;
    m_pQueueView->m_queueOnlyRefresh = 0;

    const QString family = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    m_pDoc->m_fontName = family.isEmpty() ? AfxLoadString(IDS_DEFAULT_FONT) : ToCString(family);

    // The settings' own timescale applies without asking the first time, in a further
    // view as in the main window.
    m_applyingFirstSettings = firstApplication;
    OnCmdMsg(TimescaleCommand(m_pDoc->m_settings.vitt), CN_COMMAND);
    m_applyingFirstSettings = 0;
    OnCmdMsg(ViewModeCommand(m_pDoc->m_settings.vidt), CN_COMMAND);
    // The view mode gives the chart the planning horizon as its range, which can move the
    // first shown date the timescale's command read (the month's 1st moves on to the week
    // that holds a later horizon start): the pickers show the period the chart shows, as
    // the timescale's command gives them later, the custom timescale's as well.
    ShowChartPeriodInPickers();

    if (m_splash) {
        CSplashWnd::HideSplash();
        m_splash = 0;
    }
}

void CMainFrame::OnShowGantt()
{
    CBusyGuard busy(m_busy);
    if (m_chartRowShown) {
        if (!m_queueRowShown)
            return;
        m_wndSplitter.HideRow(0);
        m_chartRowShown = 0;
        return;
    }
    m_chartRowShown = 1;
    m_wndSplitter.ShowRow();
}

void CMainFrame::OnShowUnassignedQueue()
{
    CBusyGuard busy(m_busy);
    if (m_queueRowShown) {
        if (!m_chartRowShown)
            return;
        m_wndSplitter.HideRow(1);
        m_queueRowShown = 0;
        return;
    }
    m_queueRowShown = 1;
    m_wndSplitter.ShowRow();
}

void CMainFrame::OnUpdateShowGantt(CCmdUI *cmdUI)
{
    cmdUI->Enable(IsQueueMode() && (!m_chartRowShown || m_queueRowShown));
    cmdUI->SetCheck(m_chartRowShown ? 1 : 0);
}

void CMainFrame::OnUpdateShowUnassignedQueue(CCmdUI *cmdUI)
{
    cmdUI->Enable(IsQueueMode() && (!m_queueRowShown || m_chartRowShown));
    cmdUI->SetCheck(m_queueRowShown ? 1 : 0);
}

void CMainFrame::OnViewPlannedProgress()
{
    m_boardOperations.OnViewPlannedProgress();
}

void CMainFrame::OnUpdateViewPlannedProgress(CCmdUI *cmdUI)
{
    cmdUI->Enable(IsQueueMode());
    cmdUI->SetCheck(m_plannedProgress ? 1 : 0);
}

void CMainFrame::OpenNewView(ViewMode viewMode)
{
    CBusyGuard busy(m_busy);
    if (auto *app = dynamic_cast<CPlandoraApp *>(AfxGetApp()); app && m_pDoc)
        app->OpenNewView(viewMode, *m_pDoc);
}

void CMainFrame::OnNewViewOrdersByEngineer()
{
    OpenNewView(ViewMode::OrdersByEngineer);
}

void CMainFrame::OnNewViewOrdersByConfiguration()
{
    OpenNewView(ViewMode::OrdersByConfiguration);
}

void CMainFrame::OnNewViewActivitiesByEngineer()
{
    OpenNewView(ViewMode::ActivitiesByEngineer);
}

void CMainFrame::OnNewViewActivitiesByObject()
{
    OpenNewView(ViewMode::ActivitiesByObject);
}

void CMainFrame::OnNewViewPlannedByConfiguration()
{
    OpenNewView(ViewMode::PlannedActivitiesByConfiguration);
}

void CMainFrame::OnNewViewPlannedByObject()
{
    OpenNewView(ViewMode::PlannedActivitiesByObject);
}

void CMainFrame::OnUpdateNewView(CCmdUI *cmdUI)
{
    cmdUI->Enable(!m_childInstance);
}

void CMainFrame::OnClose()
{
    if (m_closing)
        return;
    if (!m_childInstance) {
        CBusyGuard busy(m_busy);
        if (AfxMessageBox(IDS_CLOSE_QUESTION, MB_ICONQUESTION | MB_YESNO) != IDYES)
            return;
        if (auto *app = dynamic_cast<CPlandoraApp *>(AfxGetApp()))
            app->CloseChildInstances();
    }
    m_closing = true;
    DestroyWindow();
}
