#include "QueueCommandsFixture.h"

#include "platform/afx/COleDateTime.h"

#include <QColor>
#include <QMouseEvent>
#include <QTest>

#include <string>

namespace {

// --- Row moves ----------------------------------------------------------------------------

class QueueRowMove : public QueueCommandsFixture
{
protected:
    // Ten rows; row i carries "R<i>" in column 2, swatch colour i, Flash image i % 4 in
    // column 1 and a check mark or blank image in the yes/no column 4.
    void Fill()
    {
        for (int i = 0; i < 10; ++i) {
            const CString key = CString(("R" + std::to_string(i)).c_str());
            const int row = AddRow(key, i);
            List().SetItemSwatch(row, QColor(i, 100, 200));
            List().SetItem(row, 1, "", i % 4);
            List().SetItem(row, 4, i % 2 ? "Yes" : "No", i % 2);
            List().SetItemData(row, static_cast<std::uintptr_t>(1000 + i));
        }
    }

    std::vector<std::string> Keys()
    {
        std::vector<std::string> keys;
        for (int row = 0; row < List().GetItemCount(); ++row)
            keys.push_back(List().GetItemText(row, 2).GetString());
        return keys;
    }

    void ExpectRowIntact(int row, int original)
    {
        EXPECT_EQ(List().GetItemText(row, 2), CString(("R" + std::to_string(original)).c_str()));
        EXPECT_EQ(List().GetItemSwatch(row), QColor(original, 100, 200));
        EXPECT_EQ(List().GetItemImage(row, 1), original % 4);
        EXPECT_EQ(List().GetItemImage(row, 4), original % 2);
        EXPECT_EQ(List().GetItemText(row, 4), CString(original % 2 ? "Yes" : "No"));
        EXPECT_EQ(List().GetItemData(row), static_cast<std::uintptr_t>(1000 + original));
    }
};

TEST_F(QueueRowMove, PutsTheDraggedRowAtTheDropRow)
{
    struct Case
    {
        int dragged;
        int drop;
        std::vector<std::string> keys;
        int movedTo;
    };
    const Case cases[] = {
        {7, 2, {"R0", "R1", "R7", "R2", "R3", "R4", "R5", "R6", "R8", "R9"}, 2},
        {2, 7, {"R0", "R1", "R3", "R4", "R5", "R6", "R2", "R7", "R8", "R9"}, 6},
        {3, 3, {"R0", "R1", "R2", "R3", "R4", "R5", "R6", "R7", "R8", "R9"}, 3},
        {3, -1, {"R0", "R1", "R2", "R4", "R5", "R6", "R7", "R8", "R9", "R3"}, 9},
    };
    for (const Case &c : cases) {
        List().DeleteAllItems();
        Fill();
        m_view.m_draggedRow = c.dragged;
        m_view.m_dropRow = c.drop;
        if (c.drop >= 0)
            List().SetItemState(c.drop, LVIS_DROPHILITED, LVIS_DROPHILITED);
        m_view.MoveRowTo(&List());

        EXPECT_EQ(Keys(), c.keys) << c.dragged << " on " << c.drop;
        ExpectRowIntact(c.movedTo, c.dragged);
        EXPECT_EQ(List().GetNextItem(-1, LVNI_SELECTED), c.movedTo);
        for (int row = 0; row < List().GetItemCount(); ++row)
            EXPECT_EQ(List().GetItemState(row, LVIS_DROPHILITED), 0u) << row;
        EXPECT_EQ(m_frame.m_busy.Get(), 0);
    }
}

TEST_F(QueueRowMove, KeepsLongCellsWhole)
{
    Fill();
    const CString longText(std::string(400, 'x').c_str());
    List().SetItemText(8, 3, longText);
    m_view.m_draggedRow = 8;
    m_view.m_dropRow = 1;
    m_view.MoveRowTo(&List());
    EXPECT_EQ(List().GetItemText(1, 3), longText);
    EXPECT_EQ(List().GetItemText(1, 3).GetLength(), 400);
}

CString Text(int hour, int minute, int second)
{
    return COleDateTime(2026, 3, 10, hour, minute, second).FormatLocale();
}

// --- The whole drag -----------------------------------------------------------------------

class QueueDrag : public QueueCommandsFixture
{
protected:
    void SetUp() override
    {
        QueueCommandsFixture::SetUp();
        m_chart = std::make_unique<QWidget>();
        m_chart->setGeometry(700, 100, 400, 300);
        m_chartChild = new QWidget(m_chart.get());
        m_chartChild->setGeometry(0, 0, 400, 300);
        m_frame.m_chart = m_chart.get();
        m_other = std::make_unique<QWidget>();
        CListCtrlView::SetWidgetAtHook([this](const QPoint &) { return m_under; });
        m_view.GetWidget()->move(0, 0);
        for (int i = 0; i < 6; ++i)
            AddRow(CString(("R" + std::to_string(i)).c_str()), i);
        m_doc.m_settings.grid = 3;
        // The planning horizon: March 2026.
        m_doc.m_settings.pbst = COleDateTime(2026, 3, 1, 0, 0, 0);
        m_doc.m_settings.pbet = COleDateTime(2026, 3, 31, 23, 59, 59);
    }
    void TearDown() override
    {
        CListCtrlView::SetWidgetAtHook(nullptr);
        QueueCommandsFixture::TearDown();
    }

    QWidget *ListViewport() { return static_cast<QAbstractScrollArea *>(List().GetWidget())->viewport(); }
    // A point of the view on row in the list.
    QPoint ViewPointOnRow(int row)
    {
        const QPoint inList = List().GetItemRect(row).center();
        return m_view.GetWidget()->mapFromGlobal(List().GetWidget()->mapToGlobal(inList));
    }
    int Highlighted()
    {
        int count = 0;
        for (int row = 0; row < List().GetItemCount(); ++row)
            count += List().GetItemState(row, LVIS_DROPHILITED) ? 1 : 0;
        return count;
    }

    std::unique_ptr<QWidget> m_chart;
    QWidget *m_chartChild = nullptr;
    std::unique_ptr<QWidget> m_other;
    QWidget *m_under = nullptr;
};

TEST_F(QueueDrag, OverTheQueueHighlightsTheRowUnderTheCursorAndMovesOnRelease)
{
    m_view.OnBeginDrag(4, List().GetItemRect(4).center());
    EXPECT_EQ(m_view.m_dragging, 1);
    EXPECT_EQ(m_view.m_draggedRow, 4);
    EXPECT_EQ(m_view.m_dragImages.GetImageSize(), QSize(32, 8));
    EXPECT_EQ(m_view.m_dragImages.GetImageCount(), 1);
    EXPECT_EQ(m_frame.m_busy.Get(), 0);

    m_under = ListViewport();
    m_view.OnMouseMove(0, ViewPointOnRow(1));
    EXPECT_EQ(m_view.m_dropRow, 1);
    EXPECT_TRUE(List().GetItemState(1, LVIS_DROPHILITED));
    EXPECT_EQ(Highlighted(), 1);
    m_view.OnMouseMove(0, ViewPointOnRow(2));
    EXPECT_EQ(m_view.m_dropRow, 2);
    EXPECT_EQ(Highlighted(), 1);
    EXPECT_EQ(m_frame.m_busy.Get(), 0);

    m_view.OnLButtonUp(0, ViewPointOnRow(2));
    EXPECT_EQ(m_view.m_dragging, 0);
    EXPECT_EQ(List().GetItemText(2, 2), CString("R4"));
    EXPECT_EQ(List().GetItemText(5, 2), CString("R5"));
    EXPECT_EQ(Highlighted(), 0);
    EXPECT_TRUE(m_frame.m_drops.empty());
    EXPECT_EQ(m_frame.m_busy.Get(), 0);
}

// A bar dragged from the chart over the queue: the row under the cursor is found by its
// screen point and carries the mark alone; the mark follows the cursor and -1 clears it.
TEST_F(QueueDrag, ABarFromTheChartMarksTheRowUnderTheCursorAlone)
{
    const QPoint onRow1 = List().GetWidget()->mapToGlobal(List().GetItemRect(1).center());
    const QPoint onRow3 = List().GetWidget()->mapToGlobal(List().GetItemRect(3).center());
    ASSERT_EQ(m_view.RowAtScreenPoint(onRow1), 1);
    ASSERT_EQ(m_view.RowAtScreenPoint(onRow3), 3);

    m_view.MarkDropRow(m_view.RowAtScreenPoint(onRow1));
    EXPECT_TRUE(List().GetItemState(1, LVIS_DROPHILITED));
    EXPECT_EQ(Highlighted(), 1);
    m_view.MarkDropRow(m_view.RowAtScreenPoint(onRow3));
    EXPECT_TRUE(List().GetItemState(3, LVIS_DROPHILITED));
    EXPECT_EQ(Highlighted(), 1);
    m_view.MarkDropRow(-1);
    EXPECT_EQ(Highlighted(), 0);
    // A row that went meanwhile is no mark to clear.
    m_view.MarkDropRow(5);
    List().DeleteItem(5);
    m_view.MarkDropRow(-1);
    EXPECT_EQ(Highlighted(), 0);
}

TEST_F(QueueDrag, BelowTheLastRowMarksEveryRowAndAppends)
{
    m_view.OnBeginDrag(1, List().GetItemRect(1).center());
    m_under = ListViewport();
    const QPoint below = ViewPointOnRow(5) + QPoint(0, 3 * List().GetItemRect(5).height());
    m_view.OnMouseMove(0, below);
    EXPECT_EQ(m_view.m_dropRow, -1);
    EXPECT_EQ(Highlighted(), 6);
    m_view.OnLButtonUp(0, below);
    EXPECT_EQ(List().GetItemText(5, 2), CString("R1"));
    EXPECT_EQ(Highlighted(), 0);
}

TEST_F(QueueDrag, OverTheChartShowsTheSnappedTimeAndDropsOnRelease)
{
    m_frame.m_chartTime = COleDateTime(2026, 3, 10, 10, 16, 10);
    m_view.OnBeginDrag(3, List().GetItemRect(3).center());
    m_under = ListViewport();
    m_view.OnMouseMove(0, ViewPointOnRow(1));
    ASSERT_EQ(Highlighted(), 1);

    // The widget under the cursor is a child of the chart control.
    m_under = m_chartChild;
    const QPoint overChart = m_view.GetWidget()->mapFromGlobal(m_chart->mapToGlobal(QPoint(50, 60)));
    m_view.OnMouseMove(0, overChart);
    EXPECT_EQ(Highlighted(), 0);
    EXPECT_EQ(m_view.m_dropRow, -1);
    ASSERT_FALSE(m_frame.m_datePoints.empty());
    // The chart is asked in its own coordinates.
    EXPECT_EQ(m_frame.m_datePoints.back(), std::make_pair(50, 60));
    ASSERT_FALSE(m_frame.m_paneTexts.empty());
    EXPECT_EQ(m_frame.m_paneTexts.back().first, 0);
    EXPECT_EQ(m_frame.m_paneTexts.back().second, Text(10, 15, 0));
    EXPECT_EQ(m_frame.m_paneBusy, 1);

    // Another timescale shows the time unsnapped.
    m_frame.m_timescale = 2;
    m_view.OnMouseMove(0, overChart);
    EXPECT_EQ(m_frame.m_paneTexts.back().second, Text(10, 16, 10));
    // Past the horizon's last day (the chart's dark area) no time shows: nothing is dropped
    // there.
    m_frame.m_chartTime = COleDateTime(2026, 4, 1, 0, 0, 0);
    m_view.OnMouseMove(0, overChart);
    EXPECT_EQ(m_frame.m_paneTexts.back().second, CString());
    m_frame.m_chartTime = COleDateTime(2026, 3, 10, 10, 16, 10);
    m_view.OnMouseMove(0, overChart);

    m_view.OnLButtonUp(0, overChart);
    ASSERT_EQ(m_frame.m_drops.size(), 1u);
    const QPoint screen = m_chart->mapToGlobal(QPoint(50, 60));
    EXPECT_EQ(m_frame.m_drops[0], std::make_pair(screen.x(), screen.y()));
    EXPECT_GT(m_frame.m_dropBusy, 0);
    EXPECT_EQ(m_view.m_draggedRow, 3);
    EXPECT_EQ(List().GetItemCount(), 6);
    EXPECT_EQ(List().GetItemText(3, 2), CString("R3"));
    EXPECT_EQ(m_frame.m_busy.Get(), 0);
}

TEST_F(QueueDrag, LeavingTheQueueClearsEveryMarkedRow)
{
    // Below the last row every row is marked, the dragged one too; once the cursor is over
    // the chart no row may stay marked, on the page or off it.
    m_view.OnBeginDrag(3, List().GetItemRect(3).center());
    m_under = ListViewport();
    const QPoint below = ViewPointOnRow(5) + QPoint(0, 3 * List().GetItemRect(5).height());
    m_view.OnMouseMove(0, below);
    ASSERT_EQ(Highlighted(), 6);
    m_under = m_chartChild;
    m_view.OnMouseMove(0, m_view.GetWidget()->mapFromGlobal(m_chart->mapToGlobal(QPoint(5, 5))));
    EXPECT_EQ(Highlighted(), 0);
    m_view.OnLButtonUp(0, QPoint());
}

TEST_F(QueueDrag, ReleasedElsewhereChangesNothing)
{
    m_view.OnBeginDrag(2, List().GetItemRect(2).center());
    m_under = ListViewport();
    m_view.OnMouseMove(0, ViewPointOnRow(4));
    m_under = m_other.get();
    m_view.OnMouseMove(0, QPoint(-200, -200));
    m_view.OnLButtonUp(0, QPoint(-200, -200));
    m_under = nullptr;
    m_view.OnLButtonUp(0, QPoint(-300, -300));
    EXPECT_EQ(m_view.m_dragging, 0);
    EXPECT_TRUE(m_frame.m_drops.empty());
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(List().GetItemText(i, 2), CString(("R" + std::to_string(i)).c_str()));
    EXPECT_EQ(Highlighted(), 0);
}

TEST_F(QueueDrag, TheViewHoldsTheMouseUntilTheRelease)
{
    m_view.OnBeginDrag(0, List().GetItemRect(0).center());
    EXPECT_EQ(QWidget::mouseGrabber(), m_view.GetWidget());
    m_under = ListViewport();

    // The view's own mouse messages reach the drag handlers.
    const QPoint target = ViewPointOnRow(3);
    QMouseEvent move(QEvent::MouseMove, QPointF(target), QPointF(m_view.GetWidget()->mapToGlobal(target)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(m_view.GetWidget(), &move);
    EXPECT_EQ(m_view.m_dropRow, 3);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(target),
                        QPointF(m_view.GetWidget()->mapToGlobal(target)), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(m_view.GetWidget(), &release);
    EXPECT_EQ(m_view.m_dragging, 0);
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    EXPECT_EQ(List().GetItemText(2, 2), CString("R0"));
}

TEST_F(QueueDrag, ThePressedRowOfTheListStartsTheDrag)
{
    QWidget *viewport = ListViewport();
    const QPoint press = viewport->mapFrom(List().GetWidget(), List().GetItemRect(2).center());
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, press);
    QTest::mouseMove(viewport, press + QPoint(0, 3 * QApplication::startDragDistance()));
    EXPECT_EQ(m_view.m_dragging, 1);
    EXPECT_EQ(m_view.m_draggedRow, 2);
    m_under = nullptr;
    m_view.OnLButtonUp(0, QPoint());
    EXPECT_EQ(m_view.m_dragging, 0);
}

TEST_F(QueueDrag, ADoubleClickOnARowOpensItsDetails)
{
    m_frame.m_viewMode = ViewMode::ActivitiesByOrder;
    QWidget *viewport = ListViewport();
    const QPoint point = viewport->mapFrom(List().GetWidget(), List().GetItemRect(1).center());
    QTest::mouseDClick(viewport, Qt::LeftButton, Qt::NoModifier, point);
    ASSERT_FALSE(m_frame.m_actions.empty());
    EXPECT_EQ(m_frame.m_actions.back().first, 120);
}

// --- The drop's keys -----------------------------------------------------------------------

// A refresh between the drag's start and its release re-orders the queue: the drop still
// names the row that was taken, by its keys, not the row now at its index.
TEST_F(QueueDrag, TheDropNamesTheDraggedRowByTheKeysTakenWhenTheDragBegan)
{
    List().SetItemText(3, 3, "20");
    m_view.OnBeginDrag(3, List().GetItemRect(3).center());
    List().MoveItem(5, 0);
    ASSERT_NE(List().GetItemText(3, 2), CString("R3"));
    m_under = m_chartChild;
    const QPoint overChart = m_view.GetWidget()->mapFromGlobal(m_chart->mapToGlobal(QPoint(50, 60)));
    m_view.OnMouseMove(0, overChart);
    m_view.OnLButtonUp(0, overChart);
    ASSERT_EQ(m_frame.m_drops.size(), 1u);
    EXPECT_EQ(m_view.m_draggedOrder, CString("R3"));
    EXPECT_EQ(m_view.m_draggedLine, CString("20"));
}

} // namespace
