#include "platform/ui/CDialogBar.h"
#include "platform/ui/CFileDialog.h"
#include "platform/ui/CFrameWnd.h"
#include "platform/ui/CReBar.h"
#include "platform/ui/CResources.h"
#include "platform/ui/CSplitterWndEx.h"

#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

namespace {

enum : int {
    kFrameResource = 9310,
    kBarTemplate = 9311,
    kOtherBarTemplate = 9312,
    kBarEdit = 1101,
    kBarOwnButton = 1102,
    kBarFrameButton = 1103,
};

class BarsFrame : public CFrameWnd
{
public:
    BarsFrame() { MapCommand(kBarFrameButton, [this] { ++m_frameCommands; }); }
    int m_frameCommands = 0;
};

class TestBar : public CDialogBar
{
public:
    TestBar() { MapCommand(kBarOwnButton, [this] { ++m_ownCommands; }); }
    int m_ownCommands = 0;
};

class FrameBarsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CMenuTemplate menu;
        menu.id = kFrameResource;
        menu.items = {{"&File", 0, {{"E&xit", 9399}}}};
        CResources::Instance().RegisterMenu(menu);
        CDialogTemplate bar;
        bar.id = kBarTemplate;
        bar.size = CDlgSize{171, 17};
        bar.controls = {
            {kBarEdit, ControlKind::Edit, CDlgRect{3, 2, 57, 13}},
            {kBarOwnButton, ControlKind::PushButton, CDlgRect{63, 2, 46, 13}, "Own"},
            {kBarFrameButton, ControlKind::PushButton, CDlgRect{114, 2, 46, 13}, "Frame"},
        };
        CResources::Instance().RegisterDialog(bar);
        bar.id = kOtherBarTemplate;
        bar.controls.clear();
        CResources::Instance().RegisterDialog(bar);
        ASSERT_TRUE(m_frame.LoadFrame(kFrameResource));
        m_frame.GetWidget()->resize(800, 600);
    }

    BarsFrame m_frame;
};

TEST_F(FrameBarsTest, SplitterHidesAndShowsOneRowAtATime)
{
    CSplitterWndEx splitter;
    ASSERT_TRUE(splitter.CreateStatic(&m_frame, 2, 1));
    m_frame.GetMainWindow()->setCentralWidget(splitter.GetWidget());
    CWnd top;
    CWnd bottom;
    // Made in the other order, the panes still stand in row order.
    ASSERT_TRUE(splitter.CreateView(1, 0, &bottom));
    ASSERT_TRUE(splitter.CreateView(0, 0, &top));
    EXPECT_FALSE(splitter.CreateView(0, 0, &top));
    EXPECT_FALSE(splitter.CreateView(2, 0, &top));
    EXPECT_EQ(splitter.GetPane(0, 0), &top);
    EXPECT_EQ(splitter.GetPane(1, 0), &bottom);
    m_frame.GetWidget()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_frame.GetWidget()));
    const QList<int> shown = splitter.GetSizes();
    ASSERT_EQ(shown.size(), 2);
    EXPECT_LE(std::abs(shown[0] - shown[1]), 2);
    EXPECT_EQ(splitter.GetHiddenRow(), -1);
    EXPECT_LT(top.GetWidget()->geometry().bottom(), bottom.GetWidget()->geometry().top());

    ASSERT_TRUE(splitter.HideRow(0));
    EXPECT_EQ(splitter.GetHiddenRow(), 0);
    EXPECT_FALSE(top.IsWindowVisible());
    EXPECT_FALSE(splitter.HideRow(1)); // never both rows
    EXPECT_FALSE(splitter.HideRow(0));
    QTest::qWait(0);
    EXPECT_GE(bottom.GetWidget()->height(), shown[0] + shown[1] - 2);

    ASSERT_TRUE(splitter.ShowRow());
    EXPECT_EQ(splitter.GetHiddenRow(), -1);
    EXPECT_TRUE(top.IsWindowVisible());
    const QList<int> again = splitter.GetSizes();
    ASSERT_EQ(again.size(), 2);
    EXPECT_LE(std::abs(again[0] - again[1]), 2); // both rows share the height again
    EXPECT_FALSE(splitter.ShowRow());

    ASSERT_TRUE(splitter.HideRow(1));
    EXPECT_EQ(splitter.GetHiddenRow(), 1);
    EXPECT_FALSE(bottom.IsWindowVisible());
    EXPECT_FALSE(splitter.HideRow(5));
    EXPECT_TRUE(splitter.ShowRow());
}

TEST_F(FrameBarsTest, DialogBarBuildsItsTemplateAndPassesCommandsOnToTheFrame)
{
    TestBar bar;
    EXPECT_FALSE(bar.Create(&m_frame, 424242, CBRS_ALIGN_TOP, AFX_IDW_DIALOGBAR));
    ASSERT_TRUE(bar.Create(&m_frame, kBarTemplate, CBRS_ALIGN_TOP, AFX_IDW_DIALOGBAR));
    EXPECT_FALSE(bar.Create(&m_frame, kBarTemplate, CBRS_ALIGN_TOP, AFX_IDW_DIALOGBAR));
    EXPECT_EQ(bar.GetWidget()->size(), QSize(300, 30));
    ASSERT_NE(bar.GetDlgItemWidget(kBarEdit), nullptr);
    bar.SetDlgItemText(kBarEdit, "centre");
    EXPECT_EQ(bar.GetDlgItemText(kBarEdit), CString("centre"));

    CReBar rebar;
    ASSERT_TRUE(rebar.Create(&m_frame));
    ASSERT_TRUE(rebar.AddBar(&bar, "Selection"));
    // Inside its band the bar still handles its own commands and passes the others on.
    qobject_cast<QPushButton *>(bar.GetDlgItemWidget(kBarOwnButton))->click();
    qobject_cast<QPushButton *>(bar.GetDlgItemWidget(kBarFrameButton))->click();
    EXPECT_EQ(bar.m_ownCommands, 1);
    EXPECT_EQ(m_frame.m_frameCommands, 1);
}

TEST_F(FrameBarsTest, ReBarBandsHaveGrippersInTheirOrder)
{
    CReBar rebar;
    EXPECT_FALSE(rebar.AddBar(static_cast<QToolBar *>(nullptr)));
    ASSERT_TRUE(rebar.Create(&m_frame));
    EXPECT_FALSE(rebar.Create(&m_frame));
    QToolBar *toolBar = m_frame.GetMainWindow()->addToolBar("Tools");
    CDialogBar first;
    CDialogBar second;
    ASSERT_TRUE(first.Create(&m_frame, kBarTemplate, CBRS_ALIGN_TOP, AFX_IDW_DIALOGBAR));
    ASSERT_TRUE(second.Create(&m_frame, kOtherBarTemplate, CBRS_ALIGN_TOP, AFX_IDW_DIALOGBAR));
    QPixmap background(8, 8);
    background.fill(Qt::darkGray);
    ASSERT_TRUE(rebar.AddBar(toolBar, CString(), background));
    ASSERT_TRUE(rebar.AddBar(&first, "Selection", background));
    ASSERT_TRUE(rebar.AddBar(&second, "Availability", QPixmap(), RBBS_GRIPPERALWAYS | RBBS_BREAK));
    CDialogBar notCreated;
    EXPECT_FALSE(rebar.AddBar(&notCreated));
    ASSERT_EQ(rebar.GetBandCount(), 3);
    EXPECT_EQ(rebar.GetBand(0), toolBar);
    for (int band = 0; band < 3; ++band) {
        EXPECT_TRUE(rebar.GetBand(band)->isMovable()) << band;
        EXPECT_EQ(m_frame.GetMainWindow()->toolBarArea(rebar.GetBand(band)), Qt::TopToolBarArea) << band;
    }
    EXPECT_TRUE(first.GetWidget()->isAncestorOf(first.GetDlgItemWidget(kBarEdit)));
    EXPECT_EQ(first.GetWidget()->parentWidget(), rebar.GetBand(1));
    EXPECT_TRUE(m_frame.GetMainWindow()->toolBarBreak(rebar.GetBand(2)));
    EXPECT_FALSE(m_frame.GetMainWindow()->toolBarBreak(rebar.GetBand(1)));

    m_frame.GetWidget()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_frame.GetWidget()));
    EXPECT_TRUE(rebar.ShowBand(1, false));
    EXPECT_FALSE(rebar.GetBand(1)->isVisible());
    EXPECT_FALSE(rebar.ShowBand(3));
}

TEST(FileDialogTest, FilterTextAndAnswerer)
{
    EXPECT_EQ(CFileDialog::ToQtFilter("Zef Vorn Configuration Files(*.vxc)|*.vxc|"),
              CString("Zef Vorn Configuration Files(*.vxc) (*.vxc)"));
    EXPECT_EQ(CFileDialog::ToQtFilter("Text|*.txt;*.log|All|*.*||"), CString("Text (*.txt *.log);;All (*.*)"));
    EXPECT_EQ(CFileDialog::ToQtFilter(""), CString());

    std::vector<CFileDialog::Request> asked;
    CString answer = "/data/site one/plan.vxc";
    CFileDialog::SetAnswerer([&](const CFileDialog::Request &request, CString &path) {
        asked.push_back(request);
        path = answer;
        return !answer.IsEmpty();
    });
    CFileDialog open(true, CString(), CString(), OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, "Files(*.vxc)|*.vxc|");
    EXPECT_EQ(open.DoModal(), IDOK);
    EXPECT_EQ(open.GetPathName(), CString("/data/site one/plan.vxc"));
    EXPECT_EQ(open.GetFileName(), CString("plan.vxc"));
    EXPECT_EQ(open.GetFileExt(), CString("vxc"));
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_TRUE(asked[0].open);
    EXPECT_EQ(asked[0].filter, CString("Files(*.vxc)|*.vxc|"));

    answer.Empty();
    EXPECT_EQ(open.DoModal(), IDCANCEL);
    EXPECT_EQ(open.GetPathName(), CString());
    CFileDialog::SetAnswerer(nullptr);
}

} // namespace
