#include "document/CPlandoraDoc.h"
#include "model/ViewMode.h"
#include "platform/ui/CCmdUI.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CMessageBoxService.h"
#include "platform/ui/CResources.h"
#include "platform/ui/CScriptedMessageBox.h"
#include "queue/CListCtrlView.h"
#include "board/CPlandoraView.h"
#include "res/Resource.h"
#include "shell/CBusyGuard.h"
#include "shell/CMainFrame.h"
#include "shell/CSplashWnd.h"
#include "tests/support/TestDatabase.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <gtest/gtest.h>

#include <memory>

namespace {

class MainFrame : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_boxes = std::make_shared<CScriptedMessageBox>();
        CMessageBoxService::Install(m_boxes);
    }
    void TearDown() override
    {
        m_frame.reset();
        CMessageBoxService::Install(nullptr);
    }

    CMainFrame &Create(bool child, bool splash = false)
    {
        m_frame = std::make_unique<CMainFrame>();
        EXPECT_TRUE(m_frame->CreateFrame(&m_doc, child, splash));
        return *m_frame;
    }

    // The state an update handler leaves on a command.
    CCmdUI Update(int id)
    {
        CCmdUI ui(id);
        ui.DoUpdate(m_frame.get(), true);
        return ui;
    }

    CPlandoraDoc m_doc{CPlandoraDoc::NoStartup{}};
    std::unique_ptr<CMainFrame> m_frame;
    std::shared_ptr<CScriptedMessageBox> m_boxes;
};

TEST_F(MainFrame, HasTheMenusToolbarBandsStatusPanesAndTwoEqualRows)
{
    CMainFrame &frame = Create(false);
    QMainWindow *window = frame.GetMainWindow();
    window->resize(1000, 800);
    window->show();
    QApplication::processEvents();
    frame.EqualizeRows();

    QStringList menus;
    for (QAction *action : window->menuBar()->actions())
        menus << action->text();
    EXPECT_EQ(menus, (QStringList{"&General", "&View", "&Timescale", "&Actions", "&Options", "&Start", "&Help"}));
    for (int id : {ID_NEW_VIEW_ORDERS_BY_ENGINEER, ID_NEW_VIEW_PLANNED_BY_OBJECT, ID_USER_SETTINGS,
                   ID_CREATE_DELETE_SETTING_ID, ID_RELOAD_ALL_DATA, ID_RELOAD_CALENDARS, ID_GET_LATEST_DATA,
                   ID_SYNCHRONIZE_PLANNING_DATA, ID_APP_EXIT, ID_VIEW_ACTIVITIES_BY_ORDER, ID_TIMESCALE_CUSTOM,
                   ID_TRANSFER, ID_FIND, ID_TOGGLE_FLASHING, ID_COLOR_PRIORITY_EARLIEST_START, ID_OVERTIME_INFO,
                   ID_OGA_BROWSER, ID_GLOBAL_SRP, ID_HELP_ABOUT, ID_HELP})
        EXPECT_NE(frame.FindCommandAction(id), nullptr) << id;

    int buttons = 0;
    for (QAction *action : frame.GetToolBar()->actions())
        buttons += action->isSeparator() ? 0 : 1;
    EXPECT_EQ(buttons, 28);
    EXPECT_EQ(frame.GetReBar().GetBandCount(), 3);
    EXPECT_EQ(frame.GetReBar().GetBand(0), frame.GetToolBar());

    CStatusBar &status = frame.GetStatusBar();
    ASSERT_EQ(status.GetCount(), 6);
    EXPECT_EQ(status.GetItemID(2), IDS_STATUS_TEXT_PANE);
    EXPECT_EQ(AfxLoadString(IDS_STATUS_TEXT_PANE), CString(std::string(49, ' ')));

    EXPECT_EQ(window->windowTitle(), QStringLiteral("Zef Service Plandora "));
    EXPECT_EQ(window->objectName(), QStringLiteral("ZUZOZ21"));
    ASSERT_EQ(frame.GetSplitter().GetRowCount(), 2);
    EXPECT_EQ(frame.GetSplitter().GetHiddenRow(), -1);
    const QList<int> sizes = frame.GetSplitter().GetSizes();
    ASSERT_EQ(sizes.size(), 2);
    EXPECT_LE(std::abs(sizes[0] - sizes[1]), 1);

    frame.FindViewsAndShowHost();
    EXPECT_NE(frame.GetChartView(), nullptr);
    EXPECT_NE(frame.GetQueueView(), nullptr);
    EXPECT_EQ(status.GetPaneText(1), CString("Host:   ,  Company: 0"));
}

TEST_F(MainFrame, AChildHasItsOwnWindowClassAndNoNewView)
{
    CMainFrame &child = Create(true);
    EXPECT_EQ(child.GetMainWindow()->objectName(), QStringLiteral("ZUZOZ21CHILD"));
    EXPECT_FALSE(Update(ID_NEW_VIEW_ORDERS_BY_ENGINEER).IsEnabled());
    Create(false);
    EXPECT_TRUE(Update(ID_NEW_VIEW_PLANNED_BY_OBJECT).IsEnabled());
}

TEST_F(MainFrame, RowCommandsAndProgressAreEnabledInTheQueueModesOnly)
{
    CMainFrame &frame = Create(false);
    for (ViewMode mode : kAllViewModes) {
        frame.m_viewMode = mode;
        const bool queueMode = HasQueue(mode);
        EXPECT_EQ(Update(ID_SHOW_GANTT).IsEnabled(), queueMode) << mode;
        EXPECT_EQ(Update(ID_SHOW_UNASSIGNED_QUEUE).IsEnabled(), queueMode) << mode;
        EXPECT_EQ(Update(ID_VIEW_PLANNED_PROGRESS).IsEnabled(), queueMode) << mode;
    }
}

TEST_F(MainFrame, AtMostOneRowIsHidden)
{
    CMainFrame &frame = Create(false);
    frame.OnShowUnassignedQueue();
    EXPECT_EQ(frame.GetSplitter().GetHiddenRow(), 1);
    EXPECT_EQ(frame.m_queueRowShown, 0);
    // The chart cannot go while the queue is hidden.
    EXPECT_FALSE(Update(ID_SHOW_GANTT).IsEnabled());
    EXPECT_EQ(Update(ID_SHOW_GANTT).GetCheck(), 1);
    frame.OnShowGantt();
    EXPECT_EQ(frame.GetSplitter().GetHiddenRow(), 1);
    EXPECT_EQ(frame.m_chartRowShown, 1);
    frame.OnShowUnassignedQueue();
    EXPECT_EQ(frame.GetSplitter().GetHiddenRow(), -1);
    frame.OnShowGantt();
    EXPECT_EQ(frame.GetSplitter().GetHiddenRow(), 0);
    EXPECT_EQ(Update(ID_SHOW_GANTT).GetCheck(), 0);
    EXPECT_TRUE(Update(ID_SHOW_GANTT).IsEnabled());
    frame.OnShowGantt();
    EXPECT_EQ(frame.GetSplitter().GetHiddenRow(), -1);
}

TEST_F(MainFrame, PlannedProgressToggles)
{
    CMainFrame &frame = Create(false);
    frame.OnViewPlannedProgress();
    EXPECT_EQ(frame.m_plannedProgress, 1);
    EXPECT_EQ(Update(ID_VIEW_PLANNED_PROGRESS).GetCheck(), 1);
    frame.OnViewPlannedProgress();
    EXPECT_EQ(frame.m_plannedProgress, 0);
    EXPECT_EQ(frame.m_busy.Get(), 0);
}

TEST_F(MainFrame, TheBusyFlagStaysSetWhileAModalCommandRunsItsUpdateHandlers)
{
    CMainFrame &frame = Create(false);
    int busyInside = -1;
    int busyAfterUpdate = -1;
    QTimer::singleShot(0, [&] {
        busyInside = frame.m_busy.Get();
        frame.UpdateCommandUI(); // what idle time does inside the modal loop
        busyAfterUpdate = frame.m_busy.Get();
        if (auto *dialog = dynamic_cast<CDialog *>(CWnd::FromWidget(QApplication::activeModalWidget())))
            dialog->EndDialog(IDCANCEL);
    });
    frame.OnCreateDeleteSettingId();
    EXPECT_EQ(busyInside, 1);
    EXPECT_EQ(busyAfterUpdate, 1);
    EXPECT_EQ(frame.m_busy.Get(), 0);

    // A command run inside another leaves the outer one's level held.
    {
        CBusyGuard outer(frame.m_busy);
        frame.OnShowGantt();
        EXPECT_EQ(frame.m_busy.Get(), 1);
    }
    EXPECT_EQ(frame.m_busy.Get(), 0);
}

TEST_F(MainFrame, TheSplashSwallowsTheFirstPressAndGoesForGood)
{
    CSplashWnd::EnableSplashScreen(true);
    CMainFrame &frame = Create(false, true);
    CSplashWnd::EnableSplashScreen(false);
    if (!CSplashWnd::GetSplashWnd())
        GTEST_SKIP() << "the splash was shown by an earlier test of this process";
    EXPECT_EQ(frame.m_splash, 1);
    QMouseEvent move(QEvent::MouseMove, QPointF(1, 1), QPointF(1, 1), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    EXPECT_FALSE(CSplashWnd::PreTranslateAppMessage(&move));
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
    EXPECT_TRUE(CSplashWnd::PreTranslateAppMessage(&key));
    EXPECT_EQ(CSplashWnd::GetSplashWnd(), nullptr);
    EXPECT_FALSE(CSplashWnd::PreTranslateAppMessage(&key));
    CSplashWnd::EnableSplashScreen(true);
    CSplashWnd::ShowSplashScreen(&frame);
    EXPECT_EQ(CSplashWnd::GetSplashWnd(), nullptr);
    CSplashWnd::EnableSplashScreen(false);
}

TEST_F(MainFrame, ClosingAskesOnceAndNoKeepsTheWindow)
{
    CMainFrame &frame = Create(false);
    m_boxes->PlanAnswer(IDNO);
    frame.GetMainWindow()->close();
    ASSERT_EQ(m_boxes->Count(), 1);
    EXPECT_EQ(m_boxes->Last().request.text, AfxLoadString(IDS_CLOSE_QUESTION));
    EXPECT_EQ(m_boxes->Last().request.Icon(), MB_ICONQUESTION);
    EXPECT_TRUE(frame.IsWindow());

    CMainFrame &child = Create(true);
    child.GetMainWindow()->close();
    EXPECT_EQ(m_boxes->Count(), 1); // a child closes without a question
    EXPECT_FALSE(child.IsWindow());
}

// The relative planning horizon around now, stored once by a main instance; a further
// view keeps it in memory and leaves the stored settings as they were.
class RelativeHorizon : public MainFrame
{
protected:
    void SetUp() override
    {
        MainFrame::SetUp();
        m_database = TestDatabase::Create("sqlite");
        ASSERT_TRUE(m_database);
        ASSERT_EQ(1, m_doc.m_dataAccess.OpenCommunication(CUserSettings(), "", "", m_database->Dsn().c_str(), "",
                                                          "1"));
        m_doc.m_dataAccess.SetDialect(CDataAccessCore::SqlServer);
        m_doc.m_dataAccess.ChangeSettingsForDatabase("");
        CUserSettings settings;
        settings.seco = "HORIZON";
        settings.plmd = 1;
        settings.rlst = 7;
        settings.rlen = 14;
        settings.pbst = COleDateTime(2020, 1, 1, 0, 0, 0);
        settings.pbet = COleDateTime(2020, 2, 1, 0, 0, 0);
        ASSERT_TRUE(m_doc.m_dataAccess.Insert(settings));
        ASSERT_TRUE(m_doc.m_dataAccess.Update(settings));
        ASSERT_EQ(1, m_doc.m_dataAccess.LoadSettingCodeDetails("HORIZON", &m_doc.m_settings));
    }

    CUserSettings Stored()
    {
        CUserSettings stored;
        EXPECT_EQ(1, m_doc.m_dataAccess.LoadSettingCodeDetails("HORIZON", &stored));
        EXPECT_EQ(stored.seco, CString("HORIZON"));
        return stored;
    }

    // The frame as the start-up has it when the settings apply: the chart on its control.
    CMainFrame &CreateWithChart(bool child)
    {
        CMainFrame &frame = Create(child);
        frame.FindViewsAndShowHost();
        frame.GetChartView()->OnInitialUpdate();
        return frame;
    }

    std::unique_ptr<TestDatabase> m_database;
};

TEST_F(RelativeHorizon, TheMainInstanceStoresTheRecomputedHorizonOnce)
{
    CMainFrame &frame = CreateWithChart(false);
    const COleDateTime before = COleDateTime::GetCurrentTime();
    frame.ApplySettingsToFrame();
    const COleDateTime start = Stored().pbst;
    // The in-memory horizon keeps the time of day; the settings table keeps the dates.
    EXPECT_NEAR(static_cast<double>(m_doc.m_settings.pbst), static_cast<double>(before - COleDateTimeSpan(7, 0, 0, 0)),
                2.0 / 86400);
    EXPECT_NEAR(static_cast<double>(m_doc.m_settings.pbet),
                static_cast<double>(before + COleDateTimeSpan(14, 23, 59, 59)), 2.0 / 86400);
    EXPECT_EQ(start.GetYear(), m_doc.m_settings.pbst.GetYear());
    EXPECT_EQ(start.GetDayOfYear(), m_doc.m_settings.pbst.GetDayOfYear());
    const COleDateTime end = Stored().pbet;
    EXPECT_EQ(end.GetDayOfYear(), m_doc.m_settings.pbet.GetDayOfYear());

    // Later applications neither recompute nor store.
    m_doc.m_settings.pbst = COleDateTime(2021, 5, 5, 0, 0, 0);
    frame.ApplySettingsToFrame();
    EXPECT_EQ(m_doc.m_settings.pbst, COleDateTime(2021, 5, 5, 0, 0, 0));
    EXPECT_EQ(Stored().pbst, start);
}

TEST_F(RelativeHorizon, AFurtherViewKeepsTheStoredSettingsAsTheyWere)
{
    CMainFrame &child = CreateWithChart(true);
    child.ApplySettingsToFrame();
    EXPECT_EQ(Stored().pbst, COleDateTime(2020, 1, 1, 0, 0, 0));
    EXPECT_EQ(Stored().pbet.GetYear(), 2020);
    EXPECT_EQ(Stored().pbet.GetDayOfYear(), 32);
    EXPECT_GT(m_doc.m_settings.pbst, COleDateTime(2024, 1, 1, 0, 0, 0));
}

} // namespace

// The board's press holds the frame busy until its release, so the frame's timers drop
// their ticks under a running move; the board reads the frame's state through it.
TEST(MainFrameBoard, APressOnTheBoardHoldsTheFrameBusyUntilItsRelease)
{
    CPlandoraDoc doc{CPlandoraDoc::NoStartup{}};
    doc.m_fontName = "Arial";
    CMainFrame frame;
    ASSERT_TRUE(frame.CreateFrame(&doc, false, false));
    frame.GetMainWindow()->resize(1200, 800);
    frame.GetMainWindow()->show();
    QApplication::processEvents();
    frame.FindViewsAndShowHost();
    CPlandoraView *view = frame.GetChartView();
    ASSERT_NE(view, nullptr);
    view->OnInitialUpdate();
    EXPECT_EQ(view->GetBoardFrame(), static_cast<IBoardFrame *>(&frame));
    frame.m_viewMode = ViewMode::OrdersByConfiguration;
    frame.m_plannedProgress = 1;
    EXPECT_EQ(view->GetBoardFrame()->GetViewMode(), ViewMode::OrdersByConfiguration);
    EXPECT_TRUE(view->GetBoardFrame()->IsPlannedProgress());

    QWidget *control = view->m_chart.GetWidget();
    ASSERT_NE(control, nullptr);
    const QPoint point(control->width() / 2, control->height() / 2);
    QTest::mousePress(control, Qt::LeftButton, {}, point);
    EXPECT_EQ(frame.m_busy.Get(), 1);
    QTest::mouseRelease(control, Qt::LeftButton, {}, point);
    EXPECT_EQ(frame.m_busy.Get(), 0);
    view->SetDocument(nullptr);
}
