#include "doc/CPlandoraDoc.h"
#include "platform/ui/CMessageBoxService.h"
#include "platform/ui/CScriptedMessageBox.h"
#include "queue/CListCtrlView.h"
#include "shell/CMainFrame.h"

#include <gtest/gtest.h>

#include <memory>

// An order that a double click on its bar moved out of the chart becomes the queue's last row.
TEST(MainFrameActivation, AppendsAnOrderLeavingTheChartAsTheQueuesLastRow)
{
    CMessageBoxService::Install(std::make_shared<CScriptedMessageBox>());
    CPlandoraDoc doc{CPlandoraDoc::NoStartup{}};
    auto frame = std::make_unique<CMainFrame>();
    ASSERT_TRUE(frame->CreateFrame(&doc, false, false));
    frame->FindViewsAndShowHost();
    CListCtrlView *queue = frame->GetQueueView();
    ASSERT_NE(queue, nullptr);
    queue->SetupOrderColumns();
    const int before = queue->GetItemCount();

    CServiceOrder order;
    order.orno = "SO7";
    order.osta = 15;
    order.ityn = 1;
    frame->PlaceOrderInQueue(order);
    order.orno = "SO8";
    frame->PlaceOrderInQueue(order);

    ASSERT_EQ(queue->GetItemCount(), before + 2);
    // Column 2 holds the order number.
    EXPECT_EQ(queue->GetListCtrl().GetItemText(before, 2), CString("SO7"));
    EXPECT_EQ(queue->GetListCtrl().GetItemText(before + 1, 2), CString("SO8"));
    frame.reset();
    CMessageBoxService::Install(nullptr);
}
