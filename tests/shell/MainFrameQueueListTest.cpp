// The frame's queue list as the change sequence's update routine keeps it: rows of the real
// queue view, changed by the routine after a done change.

#include "board/CChangeSequence.h"
#include "board/CPlandoraView.h"
#include "board/IQueueList.h"
#include "document/CPlandoraDoc.h"
#include "platform/ui/CMessageBoxService.h"
#include "platform/ui/CResources.h"
#include "platform/ui/CScriptedMessageBox.h"
#include "queue/CListCtrlView.h"
#include "res/Resource.h"
#include "shell/CMainFrame.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class MainFrameQueueList : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CMessageBoxService::Install(std::make_shared<CScriptedMessageBox>());
        frame = std::make_unique<CMainFrame>();
        ASSERT_TRUE(frame->CreateFrame(&doc, false, false));
        frame->FindViewsAndShowHost();
        queue = frame->GetQueueView();
        ASSERT_NE(queue, nullptr);
        ASSERT_NE(frame->GetQueueList(), nullptr);
        ASSERT_NE(frame->GetBoardView(), nullptr);
        sequence = std::make_unique<CChangeSequence>(frame->GetBoardView()->m_chart, doc, nullptr,
                                                     frame->GetQueueList());
    }

    void TearDown() override
    {
        sequence.reset();
        frame.reset();
        CMessageBoxService::Install(nullptr);
    }

    CString Text(int row, int column) const { return queue->GetListCtrl().GetItemText(row, column); }

    CPlandoraDoc doc{CPlandoraDoc::NoStartup{}};
    std::unique_ptr<CMainFrame> frame;
    CListCtrlView *queue = nullptr;
    std::unique_ptr<CChangeSequence> sequence;
};

} // namespace

// An order that left the chart for the queue becomes the queue's last row, and its list
// element.
TEST_F(MainFrameQueueList, AnOrderMovedToTheQueueBecomesItsLastRow)
{
    queue->SetupOrderColumns();
    const int before = queue->GetItemCount();
    CChangeEntry entry;
    entry.kind = ChangeItemKind::Order;
    for (const char *number : {"SO7", "SO8"}) {
        CChangeContext context;
        context.order.orno = number;
        context.order.osta = 15;
        context.order.ityn = 1;
        sequence->Show(entry, ChangeShown::MovedToQueue, context);
    }

    ASSERT_EQ(queue->GetItemCount(), before + 2);
    // Column 2 holds the order number.
    EXPECT_EQ(Text(before, 2), CString("SO7"));
    EXPECT_EQ(Text(before + 1, 2), CString("SO8"));
    EXPECT_EQ(doc.m_queueOrders.GetCount(), 2);
}

// An item that stays in the queue with a changed record: its queue-list element takes the
// record (an activity's found by the one set aside) and its row shows it, an order's where
// it is, an activity's placed again and selected; the other rows and the chart's list are
// left alone.
TEST_F(MainFrameQueueList, AQueueItemStoredAnewChangesTheQueueListAndRowOnly)
{
    queue->SetupOrderColumns();
    CServiceOrder queued;
    for (const char *number : {"SO6", "SO7", "SO9"}) {
        queued.orno = number;
        frame->GetQueueList()->PlaceOrderRow(queued);
    }
    queued.orno = "SO7";
    doc.m_queueOrders.AddOrder(queued);
    const int row = queue->GetListCtrl().FindItemByKey({CString("SO7")});
    ASSERT_GE(row, 0);
    const int count = queue->GetItemCount();

    CChangeEntry orderEntry;
    orderEntry.kind = ChangeItemKind::Order;
    CChangeContext orderContext;
    orderContext.order = queued;
    orderContext.order.ityn = 1;
    sequence->Show(orderEntry, ChangeShown::StoredAnew, orderContext);

    CServiceOrder orderProbe;
    orderProbe.orno = "SO7";
    ASSERT_TRUE(doc.m_queueOrders.FindOrder(orderProbe));
    EXPECT_EQ(orderProbe.ityn, 1);
    EXPECT_EQ(queue->GetItemCount(), count);
    EXPECT_EQ(Text(row, 2), CString("SO7")) << "the row keeps its place";
    EXPECT_EQ(Text(row, 18), AfxLoadString(IDS_YES)) << "the row shows the interruption";
    orderProbe.orno = "SO7";
    EXPECT_FALSE(doc.m_chartOrders.FindOrder(orderProbe));

    queue->SetupActivityColumns();
    CServiceActivity line;
    line.orno = "SO8";
    for (int acln : {1, 2, 3}) {
        line.acln = acln;
        frame->GetQueueList()->PlaceActivityRow(line);
    }
    line.acln = 2;
    line.dsca = "Before";
    doc.m_queueActivities.AddActivity(line);
    CChangeEntry activityEntry;
    activityEntry.kind = ChangeItemKind::Activity;
    CChangeContext activityContext;
    activityContext.setAsideActivity = line;
    activityContext.activity = line;
    activityContext.activity.appo = 1;
    activityContext.activity.dsca = "After";
    sequence->Show(activityEntry, ChangeShown::StoredAnew, activityContext);

    CServiceActivity activityProbe;
    activityProbe.orno = "SO8";
    activityProbe.acln = 2;
    ASSERT_TRUE(doc.m_queueActivities.FindActivity(activityProbe));
    EXPECT_EQ(activityProbe.appo, 1);
    EXPECT_EQ(doc.m_queueActivities.GetCount(), 1);
    ASSERT_EQ(queue->GetItemCount(), 3);
    const int shown = frame->GetQueueList()->FindRow(-1, "SO8", 2);
    ASSERT_GE(shown, 0);
    EXPECT_EQ(Text(shown, 4), CString("After"));
    EXPECT_EQ(frame->GetQueueList()->GetFirstSelectedRow(), shown);
}

// The frame's queue list finds rows by the queue's key index where it can; each look-up
// answers the row the walk of the rows answers, an activity row asked by its order number
// alone and a hint among them.
TEST_F(MainFrameQueueList, FindRowAnswersTheRowTheWalkOfTheRowsFinds)
{
    IQueueList &list = *frame->GetQueueList();
    struct Case
    {
        int hint;
        const char *orno;
        int acln;
    };
    const auto expectSameRows = [&](const std::vector<Case> &cases) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(c.orno) + "/" + std::to_string(c.acln) + " hint " + std::to_string(c.hint));
            EXPECT_EQ(list.FindRow(c.hint, c.orno, c.acln), list.IQueueList::FindRow(c.hint, c.orno, c.acln));
        }
    };

    queue->SetupOrderColumns();
    CServiceOrder order;
    for (const char *number : {"SO6", "SO7", "SO7", "SO9"}) {
        order.orno = number;
        list.PlaceOrderRow(order);
    }
    ASSERT_EQ(list.FindRow(-1, "SO9"), 3);
    expectSameRows({{-1, "SO6", 0}, {-1, "SO7", 0}, {2, "SO7", 0}, {0, "SO7", 0}, {-1, "SO8", 0}, {7, "SO9", 0}});

    queue->SetupActivityColumns();
    CServiceActivity line;
    for (const auto &[number, acln] : std::vector<std::pair<const char *, int>>{{"SO8", 1}, {"SO8", 2}, {"SO9", 10}}) {
        line.orno = number;
        line.acln = acln;
        list.PlaceActivityRow(line);
    }
    ASSERT_EQ(list.FindRow(-1, "SO9", 10), 2);
    expectSameRows({{-1, "SO8", 2}, {0, "SO8", 2}, {1, "SO8", 0}, {-1, "SO8", 0}, {-1, "SO8", 3}, {-1, "SO9", 10},
                    {-1, "SO9", 1}});
}
