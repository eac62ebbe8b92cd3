#include "res/Resource.h"

#include "platform/ui/CCmdUI.h"
#include "platform/ui/CFrameWnd.h"
#include "platform/ui/CView.h"

#include <QAction>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> g_ran;

// A chart view in the way the board uses it: Cut follows a state, Transfer has an update
// handler that does nothing.
class ChartView : public CView
{
public:
    ChartView()
    {
        MapCommand(ID_EDIT_CUT, [] { g_ran.push_back("cut"); });
        MapUpdateCommandUI(ID_EDIT_CUT, [this](CCmdUI *ui) { ui->Enable(m_canCut); });
        MapCommand(ID_TRANSFER, [] { g_ran.push_back("transfer"); });
        MapUpdateCommandUI(ID_TRANSFER, [](CCmdUI *) {});
    }

    bool m_canCut = false;
};

class MainFrame : public CFrameWnd
{
public:
    MainFrame() { MapCommand(ID_RELOAD_ALL_DATA, [] { g_ran.push_back("reload"); }); }
};

class MainFrameResourcesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_ran.clear();
        ASSERT_TRUE(m_frame.LoadFrame(IDR_MAINFRAME));
        m_view.Create(&m_frame);
        m_frame.SetActiveView(&m_view);
    }

    void PressKeys(const QKeySequence &keys)
    {
        QTest::keySequence(m_frame.GetWidget(), keys);
    }

    ChartView m_view;
    MainFrame m_frame;
};

TEST_F(MainFrameResourcesTest, ToolbarButtonsFollowTheirUpdateHandlers)
{
    QToolBar *toolBar = m_frame.AddToolBar(IDR_MAINFRAME);
    ASSERT_NE(toolBar, nullptr);
    const auto isEnabled = [this](int id) { return m_frame.FindCommandAction(id)->isEnabled(); };
    EXPECT_FALSE(isEnabled(ID_EDIT_CUT));
    EXPECT_TRUE(isEnabled(ID_RELOAD_ALL_DATA));
    EXPECT_FALSE(isEnabled(ID_RELEASE)) << "no handler anywhere";

    m_view.m_canCut = true;
    m_frame.UpdateCommandUI();
    EXPECT_TRUE(isEnabled(ID_EDIT_CUT));
    QAction *cut = m_frame.FindCommandAction(ID_EDIT_CUT);
    ASSERT_TRUE(toolBar->actions().contains(cut));
    cut->trigger();
    EXPECT_EQ(g_ran, std::vector<std::string>{"cut"});
}

TEST_F(MainFrameResourcesTest, AcceleratorsReachTheirCommandsUnlessDisabled)
{
    m_frame.ShowWindow(SW_SHOW);
    m_frame.GetWidget()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_frame.GetWidget()));

    PressKeys(QKeySequence(Qt::Key_F5));
    PressKeys(QKeySequence(Qt::CTRL | Qt::Key_X)); // Cut is disabled
    PressKeys(QKeySequence(Qt::CTRL | Qt::Key_T)); // an update handler that leaves it enabled
    m_view.m_canCut = true;
    PressKeys(QKeySequence(Qt::CTRL | Qt::Key_X));
    EXPECT_EQ(g_ran, (std::vector<std::string>{"reload", "transfer", "cut"}));
}

} // namespace
