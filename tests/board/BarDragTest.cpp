// Dragging a bar out of the chart onto the queue: the status check, the image and the
// capture, the marked queue row and the drop that unassigns the pressed item.

#include "BoardTestSupport.h"

#include "board/CBoardOperations.h"
#include "platform/ui/CImageList.h"
#include "platform/ui/CListCtrl.h"
#include "platform/ui/CMessageBoxService.h"
#include "platform/ui/CMouseCapture.h"
#include "platform/ui/CScriptedMessageBox.h"
#include "platform/ui/CWindowFromPoint.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kShift = 1;

// The queue a bar is dragged towards: a list window whose rows the board hits by screen
// points, and a log of the rows it marks as the drop target.
class ListQueue : public FakeQueueList
{
public:
    QWidget *GetListWidget() const override { return list ? list->GetWidget() : nullptr; }
    int RowAtScreenPoint(const QPoint &screenPoint) const override
    {
        return list ? list->HitTest(list->GetWidget()->mapFromGlobal(screenPoint)) : -1;
    }
    void MarkDropRow(int row) override { marks.push_back(row); }
    CListCtrl *list = nullptr;
    std::vector<int> marks;
};

class QueueFrame : public FakeBoardFrame
{
public:
    IQueueList *GetQueueList() const override { return &listQueue; }
    mutable ListQueue listQueue;
};

class BarDragTest : public BoardViewTest
{
protected:
    void SetUp() override
    {
        BoardViewTest::SetUp();
        m_boxes = std::make_shared<CScriptedMessageBox>();
        CMessageBoxService::Install(m_boxes);
        ASSERT_TRUE(m_queueHost.Create(nullptr, 0, QRect(0, 700, 600, 200)));
        ASSERT_TRUE(m_list.Create(&m_queueHost, 9, QRect(0, 0, 600, 200)));
        m_list.InsertColumn(0, "Order", 0, 200);
        for (int i = 0; i < 3; ++i)
            m_list.InsertItem(i, CString("Q") + CString(std::to_string(i)));
        m_queueHost.GetWidget()->show();
        QCoreApplication::processEvents();
        queue.listQueue.list = &m_list;
        queue.viewMode = ViewMode::OrdersByEngineer;
        view.SetBoardFrame(&queue);
        // Where the cursor is: over the list when asked to be, over nothing else.
        CWindowFromPoint::SetHook([this](const QPoint &) { return m_overList ? m_list.GetWidget() : nullptr; });
    }
    void TearDown() override
    {
        CWindowFromPoint::SetHook(nullptr);
        CMouseCapture::ReleaseCapture();
        CMessageBoxService::Install(nullptr);
    }
    void Press(int bar)
    {
        const QPoint p = BarPoint(bar);
        view.OnGanttMouseDown(1, kShift, p.x(), p.y());
    }
    // A screen point on the first cell of a list row.
    QPoint RowPoint(int row) const
    {
        const QRect rect = m_list.GetItemRect(row);
        return m_list.GetWidget()->mapToGlobal(QPoint(rect.left() + 20, rect.center().y()));
    }
    // A move of the captured mouse to the point of a list row.
    void MoveOverRow(int row)
    {
        m_overList = true;
        CMouseCapture::DeliverMove(RowPoint(row));
    }

    QueueFrame queue;
    CWnd m_queueHost;
    CListCtrl m_list;
    bool m_overList = false;
    std::shared_ptr<CScriptedMessageBox> m_boxes;
};

} // namespace

TEST_F(BarDragTest, ACompletedOrderCannotBeDraggedAndLeavesNothingHeld)
{
    const int bar = AddOrder("SO1", 20, At(2024, 5, 15, 9), At(2024, 5, 15, 12));
    Press(bar);
    ASSERT_EQ(1, m_boxes->Count());
    EXPECT_EQ("Order cannot be moved.", m_boxes->Last().request.text.Str());
    EXPECT_FALSE(view.m_dragging);
    EXPECT_EQ(nullptr, CMouseCapture::GetCapture());
    EXPECT_FALSE(view.m_canUnassign || view.m_canCut) << "every action is off after a shifted press";
    const QPoint p = BarPoint(bar);
    view.OnGanttMouseUp(1, kShift, p.x(), p.y());
    EXPECT_EQ(0, queue.busy.Get());
}

TEST_F(BarDragTest, ReleasedOverTheQueueUnassignsThePressedItemOnce)
{
    const int bar = AddOrder("SO1", 10, At(2024, 5, 15, 9), At(2024, 5, 15, 12));
    Press(bar);
    ASSERT_TRUE(view.m_dragging);
    EXPECT_EQ(&view, CMouseCapture::GetCapture());
    ASSERT_NE(nullptr, view.m_pDragImage);
    EXPECT_EQ(QSize(32, 8), view.m_pDragImage->GetImageSize());

    MoveOverRow(1);
    EXPECT_EQ(1, view.m_dragHighlight);
    MoveOverRow(2);
    EXPECT_EQ((std::vector<int>{1, 2}), queue.listQueue.marks) << "the mark follows the row under the cursor";
    EXPECT_TRUE(queue.actions.empty());

    CMouseCapture::DeliverLeftButtonUp(RowPoint(2));
    EXPECT_EQ(std::vector<int>{ActionUnassign}, queue.actions);
    EXPECT_EQ(bar, view.m_selectedBar);
    EXPECT_FALSE(view.m_dragging);
    EXPECT_EQ(nullptr, CMouseCapture::GetCapture());
    EXPECT_EQ(nullptr, view.m_pDragImage);
    EXPECT_EQ((std::vector<int>{1, 2, -1}), queue.listQueue.marks) << "no row stays marked";
    EXPECT_EQ(0, queue.busy.Get()) << "the press's busy level ended with the drop";
}

TEST_F(BarDragTest, ReleasedElsewhereOnlyEndsTheDrag)
{
    const int bar = AddOrder("SO1", 15, At(2024, 5, 15, 9), At(2024, 5, 15, 12));
    Press(bar);
    ASSERT_TRUE(view.m_dragging);
    m_overList = false;
    CMouseCapture::DeliverLeftButtonUp(QPoint(3000, 3000));
    EXPECT_TRUE(queue.actions.empty());
    EXPECT_FALSE(view.m_dragging);
    EXPECT_EQ(0, queue.busy.Get());
}

TEST_F(BarDragTest, TheDropFollowsThePressedBarWhenIndexesShift)
{
    const int first = AddOrder("SO1", 10, At(2024, 5, 15, 9), At(2024, 5, 15, 10));
    const int pressed = AddOrder("SO2", 10, At(2024, 5, 15, 13), At(2024, 5, 15, 15));
    Press(pressed);
    ASSERT_TRUE(view.m_dragging);
    view.m_chart.RemoveBars({first}); // a removal renumbers the chart meanwhile
    MoveOverRow(0);
    CMouseCapture::DeliverLeftButtonUp(RowPoint(0));
    ASSERT_EQ(std::vector<int>{ActionUnassign}, queue.actions);
    EXPECT_EQ(pressed - 1, view.m_selectedBar);
    EXPECT_EQ("SO2", view.m_chart.GetBlockUser1(view.m_selectedBar).Str());
}
