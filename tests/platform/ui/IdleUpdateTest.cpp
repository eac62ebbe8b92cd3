#include "platform/ui/CCmdUI.h"
#include "platform/ui/CFrameWnd.h"
#include "platform/ui/CMenu.h"
#include "platform/ui/CResources.h"
#include "platform/ui/CStatusBar.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/IdleUpdateTrigger.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMetaObject>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

enum : int {
    kIdleFrameResource = 9500,
    kToggle = 9501,
    kUnhandled = 9502,
    kCountPane = 9503,
    kPumping = 9504,
};

// A command that flips a state which its update handler shows as the check mark, a
// status pane showing how often the command ran, and a count of update-handler runs.
class ToggleFrame : public CFrameWnd
{
public:
    ToggleFrame()
    {
        MapCommand(kToggle, [this] {
            m_on = !m_on;
            ++m_toggles;
        });
        MapUpdateCommandUI(kToggle, [this](CCmdUI *ui) {
            ++m_updates;
            ui->SetCheck(m_on ? 1 : 0);
        });
        // A long command that keeps the window alive by pumping events, as the progress
        // window does, with input arriving meanwhile.
        MapCommand(kPumping, [this] {
            m_on = !m_on;
            const int passes = IdleUpdateTrigger::PassCount();
            for (int i = 0; i < 3; ++i) {
                QTest::keyClick(GetWidget(), Qt::Key_A);
                QCoreApplication::processEvents();
            }
            m_passesDuringCommand = IdleUpdateTrigger::PassCount() - passes;
        });
        MapUpdateCommandUI(kCountPane, [this](CCmdUI *ui) {
            ui->SetText(CString("Toggled ") + CString(std::to_string(m_toggles).c_str()));
            ui->Enable(m_toggles < 2);
        });
    }

    bool m_on = false;
    int m_toggles = 0;
    int m_updates = 0;
    int m_passesDuringCommand = -1;
};

class IdleUpdateTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CResources::Instance().SetString(kCountPane, "Toggled 00");
        CResources::Instance().RegisterMenu({kIdleFrameResource, {{"&Test", 0, {{"Toggle", kToggle}}}}});
        CResources::Instance().RegisterToolBar({kIdleFrameResource, {kToggle, 0, kUnhandled}});
        ASSERT_TRUE(m_frame.LoadFrame(kIdleFrameResource));
        m_toolBar = m_frame.AddToolBar(kIdleFrameResource);
        ASSERT_NE(m_toolBar, nullptr);
        ASSERT_TRUE(m_statusBar.Create(&m_frame));
        const int panes[] = {ID_SEPARATOR, kCountPane};
        ASSERT_TRUE(m_statusBar.SetIndicators(panes, 2));
        m_frame.ShowWindow(SW_SHOW);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_frame.GetWidget()));
        Settle();
    }
    void TearDown() override { CMenu::SetTrackHook(nullptr); }

    // Works off whatever is pending, including a pass it leads to.
    static void Settle()
    {
        for (int turn = 0; turn < 5; ++turn)
            QCoreApplication::processEvents();
    }

    QToolButton *ToggleButton() const
    {
        return qobject_cast<QToolButton *>(m_toolBar->widgetForAction(m_frame.FindCommandAction(kToggle)));
    }

    CWinApp m_app;
    ToggleFrame m_frame;
    CStatusBar m_statusBar;
    QToolBar *m_toolBar = nullptr;
};

TEST_F(IdleUpdateTest, CommandStateShowsInTheToolbarBeforeTheNextInput)
{
    QToolButton *button = ToggleButton();
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->isChecked());
    EXPECT_FALSE(m_frame.FindCommandAction(kUnhandled)->isEnabled()) << "nobody handles it";

    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_EQ(m_frame.m_toggles, 1);
    // One turn of the event loop, the work it does before it would wait for new input.
    QCoreApplication::processEvents();
    EXPECT_TRUE(button->isChecked());
    EXPECT_EQ(m_statusBar.GetPaneText(1), CString("Toggled 1"));

    QTest::mouseClick(button, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_FALSE(button->isChecked());
    EXPECT_EQ(m_statusBar.GetPaneText(1), CString("Toggled 2")) << "the text is kept";
    for (const QLabel *label : m_statusBar.GetWidget()->findChildren<QLabel *>())
        EXPECT_NE(label->text(), QStringLiteral("Toggled 2")) << "a disabled pane shows nothing";
}

TEST_F(IdleUpdateTest, ABurstOfInputTimersAndPostedCallsLeadsToOnePass)
{
    const int passes = IdleUpdateTrigger::PassCount();
    const int updates = m_frame.m_updates;
    QTimer timer;
    timer.setSingleShot(true);
    timer.start(0);
    for (int i = 0; i < 3; ++i)
        QMetaObject::invokeMethod(&timer, [] {}, Qt::QueuedConnection);
    QTest::keyClick(m_frame.GetWidget(), Qt::Key_A);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(IdleUpdateTrigger::PassCount(), passes + 1);
    EXPECT_EQ(m_frame.m_updates, updates + 1) << "the toolbar button, once";
}

TEST_F(IdleUpdateTest, NoPassRunsWhileNothingHappens)
{
    const int passes = IdleUpdateTrigger::PassCount();
    const int updates = m_frame.m_updates;
    // Longer than any polling interval would be; nothing may come.
    EXPECT_FALSE(QTest::qWaitFor([&] { return IdleUpdateTrigger::PassCount() != passes; }, 700));
    EXPECT_EQ(m_frame.m_updates, updates);
}

TEST_F(IdleUpdateTest, NoPassRunsInsideACommandThatPumpsEventsButOneAfterIt)
{
    const int passes = IdleUpdateTrigger::PassCount();
    EXPECT_TRUE(m_frame.OnCommand(kPumping));
    EXPECT_EQ(m_frame.m_passesDuringCommand, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(IdleUpdateTrigger::PassCount(), passes + 1);
    EXPECT_TRUE(ToggleButton()->isChecked());
}

TEST_F(IdleUpdateTest, ProgramTimerLeadsToAPass)
{
    const int passes = IdleUpdateTrigger::PassCount();
    QTimer timer;
    timer.setSingleShot(true);
    timer.start(20);
    EXPECT_TRUE(QTest::qWaitFor([&] { return IdleUpdateTrigger::PassCount() > passes; }, 5000));
}

TEST_F(IdleUpdateTest, ContextMenuOfTheFrameFollowsUpdateHandlersAndOfAViewItsOwnStates)
{
    CMenu menu;
    ASSERT_TRUE(menu.CreatePopupMenu());
    menu.AppendMenu(MF_STRING | MF_GRAYED, kToggle, "Toggle");
    menu.AppendMenu(MF_STRING, kUnhandled, "Unhandled");
    unsigned toggleState = 0;
    unsigned unhandledState = 0;
    CMenu::SetTrackHook([&](CMenu &shown, QPoint) {
        toggleState = shown.GetMenuState(kToggle, MF_BYCOMMAND);
        unhandledState = shown.GetMenuState(kUnhandled, MF_BYCOMMAND);
        return 0;
    });
    m_frame.m_on = true;

    CWnd view;
    ASSERT_TRUE(view.Create(&m_frame, 0, QRect(0, 0, 10, 10), false));
    menu.TrackPopupMenu(TPM_RIGHTBUTTON, 0, 0, &view);
    EXPECT_EQ(toggleState, MF_GRAYED) << "a view's menu keeps the states it was given";
    EXPECT_EQ(unhandledState, MF_ENABLED);

    menu.TrackPopupMenu(TPM_RIGHTBUTTON, 0, 0, &m_frame);
    EXPECT_EQ(toggleState, MF_CHECKED) << "enabled by its handler, checked by its update handler";
    EXPECT_EQ(unhandledState, MF_GRAYED);
}

} // namespace
