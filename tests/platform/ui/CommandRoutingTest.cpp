#include "platform/ui/CCmdUI.h"
#include "platform/ui/CDocument.h"
#include "platform/ui/CFrameWnd.h"
#include "platform/ui/CResources.h"
#include "platform/ui/CView.h"
#include "platform/ui/CWinApp.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

enum : int {
    kFrameResource = 9100,
    kViewOnly = 9101,
    kDocumentOnly = 9102,
    kFrameOnly = 9103,
    kAppOnly = 9104,
    kEveryone = 9105,
    kDisabledByUpdate = 9106,
    kUnhandled = 9107,
    kChecked = 9108,
};

std::vector<std::string> g_calls;
// What the views heard of the frame's active view: "<view> on" or "<view> off", with the
// names of the views the frame gave as the new and the old one.
std::vector<std::string> g_activations;

class TestApp : public CWinApp
{
public:
    TestApp()
    {
        MapCommand(kAppOnly, [] { g_calls.push_back("app"); });
        MapCommand(kEveryone, [] { g_calls.push_back("app"); });
    }
};

class TestDocument : public CDocument
{
public:
    TestDocument()
    {
        MapCommand(kDocumentOnly, [] { g_calls.push_back("document"); });
        MapCommand(kEveryone, [] { g_calls.push_back("document"); });
    }
};

class TestView : public CView
{
public:
    TestView()
    {
        MapCommand(kViewOnly, &TestView::OnViewOnly);
        MapCommand(kEveryone, [] { g_calls.push_back("view"); });
        MapCommand(kDisabledByUpdate, [] { g_calls.push_back("view disabled command"); });
        MapUpdateCommandUI(kDisabledByUpdate, &TestView::OnUpdateDisabled);
        MapUpdateCommandUI(kChecked, [](CCmdUI *ui) {
            ui->SetCheck(1);
            ui->SetText("Checked item");
        });
    }

    void OnActivateView(bool activate, CView *activateView, CView *deactiveView) override
    {
        const auto nameOf = [](CView *view) { return view ? static_cast<TestView *>(view)->name : std::string("none"); };
        g_activations.push_back(name + (activate ? " on" : " off") + " (" + nameOf(activateView) + " after "
                                + nameOf(deactiveView) + ")");
    }

    std::string name = "view";

private:
    void OnViewOnly() { g_calls.push_back("view"); }
    void OnUpdateDisabled(CCmdUI *ui) { ui->Enable(false); }
};

class TestFrame : public CFrameWnd
{
public:
    TestFrame()
    {
        MapCommand(kFrameOnly, [] { g_calls.push_back("frame"); });
        MapCommand(kEveryone, [] { g_calls.push_back("frame"); });
        MapCommand(kChecked, [] {});
    }
};

class CommandRoutingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_calls.clear();
        CMenuTemplate menu;
        menu.id = kFrameResource;
        menu.items = {{"&Test", 0,
                       {{"View only", kViewOnly},
                        {"Disabled", kDisabledByUpdate},
                        CMenuItemTemplate::Separator(),
                        {"Unhandled", kUnhandled},
                        {"Checked", kChecked}}}};
        CResources::Instance().RegisterMenu(menu);
        CResources::Instance().RegisterAccelerators({kFrameResource, {{"Ctrl+K", kViewOnly}, {"F11", kDisabledByUpdate}}});
        ASSERT_TRUE(m_frame.LoadFrame(kFrameResource));
        m_view.Create(&m_frame);
        m_view.SetDocument(&m_document);
        m_frame.SetActiveView(&m_view);
    }

    TestApp m_app;
    TestDocument m_document;
    TestView m_view;
    TestFrame m_frame;
};

TEST_F(CommandRoutingTest, CommandGoesToFirstTargetThatHandlesIt)
{
    const struct
    {
        int id;
        const char *handler;
    } cases[] = {
        {kViewOnly, "view"},
        {kDocumentOnly, "document"},
        {kFrameOnly, "frame"},
        {kAppOnly, "app"},
        {kEveryone, "view"},
    };
    for (const auto &c : cases) {
        g_calls.clear();
        EXPECT_TRUE(m_frame.OnCommand(c.id)) << c.id;
        ASSERT_EQ(g_calls.size(), 1u) << c.id;
        EXPECT_EQ(g_calls.front(), c.handler) << c.id;
    }
}

TEST_F(CommandRoutingTest, WithoutActiveViewFrameComesBeforeApplication)
{
    m_frame.SetActiveView(nullptr);
    EXPECT_TRUE(m_frame.OnCommand(kEveryone));
    EXPECT_EQ(g_calls, std::vector<std::string>{"frame"});
    g_calls.clear();
    EXPECT_FALSE(m_frame.OnCommand(kViewOnly));
    EXPECT_TRUE(g_calls.empty());
}

TEST_F(CommandRoutingTest, AChangeOfTheActiveViewTellsTheViewThatLeavesAndThenTheOneThatComes)
{
    TestView other;
    other.name = "other";
    other.Create(&m_frame);
    g_activations.clear();

    m_frame.SetActiveView(&other);
    m_frame.SetActiveView(&other);
    m_frame.SetActiveView(nullptr);
    m_frame.SetActiveView(&m_view);
    m_frame.SetActiveView(&other, false);

    const std::vector<std::string> heard = {
        "view off (other after view)", "other on (other after view)", "other off (none after other)",
        "view on (view after none)"};
    EXPECT_EQ(g_activations, heard) << "the same view again and a change without notice tell nobody";
    EXPECT_EQ(m_frame.GetActiveView(), &other);
}

TEST_F(CommandRoutingTest, AViewThatGoesWhileActiveLeavesTheFrameWithoutOne)
{
    auto going = std::make_unique<TestView>();
    going->name = "going";
    going->Create(&m_frame);
    m_frame.SetActiveView(going.get());
    g_activations.clear();

    going.reset();

    EXPECT_EQ(m_frame.GetActiveView(), nullptr);
    EXPECT_TRUE(g_activations.empty()) << "nothing is told to a view on its way out";
    m_frame.SetActiveView(&m_view);
    EXPECT_EQ(g_activations, std::vector<std::string>{"view on (view after none)"});
}

TEST_F(CommandRoutingTest, UpdateHandlerThatDisablesACommandKeepsItFromRunning)
{
    EXPECT_FALSE(m_frame.OnCommand(kDisabledByUpdate));
    EXPECT_TRUE(g_calls.empty());

    m_frame.UpdateCommandUI();
    QAction *disabled = m_frame.FindCommandAction(kDisabledByUpdate);
    ASSERT_NE(disabled, nullptr);
    EXPECT_FALSE(disabled->isEnabled());
    disabled->trigger(); // a disabled QAction does nothing
    EXPECT_TRUE(g_calls.empty());
}

TEST_F(CommandRoutingTest, MenuItemsFollowTheirUpdateHandlersAndHandlers)
{
    m_frame.UpdateCommandUI();
    EXPECT_TRUE(m_frame.FindCommandAction(kViewOnly)->isEnabled());
    EXPECT_FALSE(m_frame.FindCommandAction(kUnhandled)->isEnabled()) << "no handler anywhere";
    QAction *checked = m_frame.FindCommandAction(kChecked);
    EXPECT_TRUE(checked->isChecked());
    EXPECT_EQ(checked->text(), QStringLiteral("Checked item"));

    // Another active view without the handler greys the item on the next update.
    m_frame.SetActiveView(nullptr);
    m_frame.UpdateCommandUI();
    EXPECT_FALSE(m_frame.FindCommandAction(kViewOnly)->isEnabled());
}

TEST_F(CommandRoutingTest, TriggeringAMenuItemRunsItsCommand)
{
    m_frame.UpdateCommandUI();
    m_frame.FindCommandAction(kViewOnly)->trigger();
    EXPECT_EQ(g_calls, std::vector<std::string>{"view"});
    ASSERT_EQ(m_frame.GetMainWindow()->menuBar()->actions().size(), 1);
}

TEST_F(CommandRoutingTest, AcceleratorsRunTheirCommandUnlessDisabled)
{
    m_frame.ShowWindow(SW_SHOW);
    m_frame.GetWidget()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_frame.GetWidget()));
    QTest::keyClick(m_frame.GetWidget(), Qt::Key_K, Qt::ControlModifier);
    QTest::keyClick(m_frame.GetWidget(), Qt::Key_F11);
    EXPECT_EQ(g_calls, std::vector<std::string>{"view"});
}

} // namespace
