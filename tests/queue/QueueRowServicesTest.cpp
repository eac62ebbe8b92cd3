#include "QueueTestSupport.h"

#include <QColor>

namespace {

using QueueRowServicesTest = QueueTest;

TEST_F(QueueRowServicesTest, UpdateOrderRowRewritesTheCellsAndKeepsTheSwatch)
{
    SetupMode(ViewMode::OrdersByEngineer);
    view.InsertOrderRow(-1, MakeOrder("SO1"));
    CServiceOrder order = MakeOrder("SO2");
    order.ccfg = "CFG-7";
    const int row = view.InsertOrderRow(-1, order);
    const QColor swatch = List().GetItemSwatch(row);
    const CString label = Text(row, 0);
    List().SetItemImage(row, 1, CListCtrlView::ImageDueSoon);
    ASSERT_EQ(Text(row, 28), CString("No"));

    order.appo = 1;
    order.ccfg = "CFG-8";
    view.UpdateOrderRow(row, order);
    EXPECT_EQ(Text(row, 28), CString("Yes"));
    EXPECT_EQ(List().GetItemImage(row, 28), CListCtrlView::ImageCheck);
    EXPECT_EQ(Text(row, 3), CString("CFG-8"));
    EXPECT_EQ(List().GetItemSwatch(row), swatch);
    EXPECT_EQ(Text(row, 0), label);
    EXPECT_EQ(List().GetItemImage(row, 1), CListCtrlView::ImageDueSoon);
    // The other row and a row past the end stay as they are.
    EXPECT_EQ(Text(0, 2), CString("SO1"));
    view.UpdateOrderRow(5, order);
    EXPECT_EQ(List().GetItemCount(), 2);
}

} // namespace
