// Find from the frame: Ctrl+F's command runs the frame's one Find dialog under the busy
// count; "Order Activities" hands the typed order to Activities by Order as the frame's
// request.
#include "board/CPlandoraView.h"
#include "document/CPlandoraDoc.h"
#include "model/ViewMode.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CMessageBoxService.h"
#include "platform/ui/CScriptedMessageBox.h"
#include "queue/CFindDlg.h"
#include "queue/CListCtrlView.h"
#include "res/Resource.h"
#include "shell/CMainFrame.h"

#include <QAbstractButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

class MainFrameFind : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_boxes = std::make_shared<CScriptedMessageBox>();
        CMessageBoxService::Install(m_boxes);
        m_frame = std::make_unique<CMainFrame>();
        ASSERT_TRUE(m_frame->CreateFrame(&m_doc, false, false));
        m_frame->FindViewsAndShowHost();
        m_frame->GetChartView()->SetBoardFrame(m_frame.get());
        m_frame->GetQueueView()->SetFrame(m_frame.get());
        m_frame->m_findDlg.SetFrame(m_frame.get());
    }
    void TearDown() override
    {
        CDialog::SetModalHook(nullptr);
        m_frame.reset();
        CMessageBoxService::Install(nullptr);
    }

    // Acts on the Find dialog once it shows, noting the busy count.
    void WhenFindOpens(std::function<void(CFindDlg &)> act)
    {
        CDialog::SetModalHook([this, act](CDialog &dialog) {
            m_busyInDialog = m_frame->m_busy.Get();
            auto *find = dynamic_cast<CFindDlg *>(&dialog);
            ASSERT_NE(find, nullptr);
            QTimer::singleShot(0, dialog.GetWidget(), [find, act] {
                act(*find);
                if (find->IsWindow() && find->IsWindowVisible())
                    find->EndDialog(IDABORT);
            });
        });
    }
    static void Press(CDialog &dialog, int id)
    {
        qobject_cast<QAbstractButton *>(dialog.GetDlgItemWidget(id))->click();
    }

    std::shared_ptr<CScriptedMessageBox> m_boxes;
    CPlandoraDoc m_doc{CPlandoraDoc::NoStartup{}};
    std::unique_ptr<CMainFrame> m_frame;
    int m_busyInDialog = -1;
};

TEST_F(MainFrameFind, CtrlFRunsTheFindDialogUnderTheBusyCount)
{
    m_frame->m_viewMode = ViewMode::OrdersByConfiguration;
    WhenFindOpens([](CFindDlg &d) {
        d.m_key1.SetWindowText("SO200");
        Press(d, IDOK);
    });
    EXPECT_TRUE(m_frame->OnCmdMsg(ID_FIND, CN_COMMAND));
    EXPECT_EQ(1, m_busyInDialog);
    EXPECT_EQ(0, m_frame->m_busy.Get());
    ASSERT_EQ(1, m_boxes->Count()) << "nothing on the empty chart";
    EXPECT_EQ("Service Order was not found.", m_boxes->Last().request.text.Str());
}

TEST_F(MainFrameFind, OrderActivitiesIsTheFindRequestOfActivitiesByOrder)
{
    m_frame->m_viewMode = ViewMode::OrdersByEngineer;
    WhenFindOpens([](CFindDlg &d) {
        d.m_key1.SetWindowText("so999");
        Press(d, IDC_FIND_SEARCH_QUEUE);
        Press(d, IDC_FIND_ORDER_ACTIVITIES);
    });
    EXPECT_TRUE(m_frame->OnCmdMsg(ID_FIND, CN_COMMAND));
    EXPECT_EQ(1, m_frame->m_orderPreset);
    EXPECT_EQ(1, m_frame->m_orderLookupInQueue);
    EXPECT_EQ("SO999", m_frame->m_activitiesByOrderOrder.orno.Str());
    // Not among the queue's orders: Activities by Order says so and the view mode stays.
    ASSERT_EQ(1, m_boxes->Count());
    EXPECT_EQ("Service Order was not found.", m_boxes->Last().request.text.Str());
    EXPECT_EQ(ViewMode::OrdersByEngineer, m_frame->m_viewMode);
}

} // namespace
