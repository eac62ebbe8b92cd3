#include "platform/grid/CMSFlexGrid.h"
#include "platform/grid/CMSFlexGridEvents.h"
#include "platform/grid/GridControl.h"
#include "platform/grid/GridModel.h"
#include "platform/ui/CDialogTemplate.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Records each notification with the current cell the grid reports at that moment.
class RecordingSink : public CMSFlexGridEvents
{
public:
    explicit RecordingSink(const GridControl &grid) : m_grid(grid) {}
    void OnRowColChange() override { Record("change"); }
    void OnEnterCell() override { Record("enter"); }
    void OnLeaveCell() override { Record("leave"); }
    void OnScroll() override { events.push_back("scroll"); }

    std::vector<std::string> events;

private:
    void Record(const char *name)
    {
        events.push_back(std::string(name) + " " + std::to_string(m_grid.Row()) + "," + std::to_string(m_grid.Col()));
    }
    const GridControl &m_grid;
};

// The condition grid's layout: 16 rows of 330 twips, four columns, header row and column.
std::unique_ptr<GridControl> ConditionGrid()
{
    auto grid = std::make_unique<GridControl>(GridDesign{5, 4, 1, 1});
    grid->SetRows(16);
    for (int row = 0; row < 16; ++row)
        grid->SetRowHeight(row, 330);
    const long widths[] = {350, 2050, 1500, 2710};
    for (int col = 0; col < 4; ++col)
        grid->SetColWidth(col, widths[col]);
    grid->resize(7000 * 96 / 1440, 3500 * 96 / 1440);
    grid->show();
    return grid;
}

TEST(GridControlTest, CellChangeRaisesLeaveChangeEnterOnceInThatOrder)
{
    auto grid = ConditionGrid();
    RecordingSink sink(*grid);
    grid->SetEventSink(&sink);
    ASSERT_EQ(grid->Row(), 1);
    ASSERT_EQ(grid->Col(), 1);

    grid->SetRow(3);
    EXPECT_EQ(sink.events, (std::vector<std::string>{"leave 1,1", "change 3,1", "enter 3,1"}));

    sink.events.clear();
    grid->SetRow(3); // no change, no notification
    grid->SetCol(9); // no such column: refused
    EXPECT_TRUE(sink.events.empty());
    EXPECT_EQ(grid->Col(), 1);

    // A click on another cell is one change.
    const QModelIndex cell = grid->Model()->index(4, 2); // grid row 5, column 3
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
    EXPECT_EQ(sink.events, (std::vector<std::string>{"leave 3,1", "change 5,3", "enter 5,3"}));
    EXPECT_EQ(grid->RowSel(), 5);
}

TEST(GridControlTest, ScrollingRaisesScrollOncePerChange)
{
    auto grid = ConditionGrid();
    grid->resize(grid->width(), 100); // fewer rows than the grid holds
    RecordingSink sink(*grid);
    grid->SetEventSink(&sink);
    grid->verticalScrollBar()->setValue(2);
    EXPECT_EQ(sink.events, (std::vector<std::string>{"scroll"}));
    EXPECT_EQ(grid->TopRow(), 3);
    // Scrolled rows leave the row positions; fixed row 0 stays at the top.
    EXPECT_EQ(grid->RowPos(0), 0);
    EXPECT_EQ(grid->RowPos(3), 330);
    EXPECT_EQ(grid->RowPos(4), 660);
    EXPECT_EQ(grid->RowPos(1), -330);
}

TEST(GridControlTest, CellRectangleFromTwipsCoversTheDrawnCell)
{
    auto grid = ConditionGrid();
    const QPoint viewport = grid->viewport()->geometry().topLeft();
    for (int row = 1; row < 8; ++row) {
        for (int col = 1; col < 4; ++col) {
            long left = 0;
            for (int before = 0; before < col; ++before)
                left += grid->ColWidth(before);
            const QRect expected(left * 96 / 1440, grid->RowPos(row) * 96 / 1440,
                                 grid->ColWidth(col) * 96 / 1440, grid->RowHeight(row) * 96 / 1440);
            const QRect drawn = QRect(grid->columnViewportPosition(col - 1), grid->rowViewportPosition(row - 1),
                                      grid->columnWidth(col - 1), grid->rowHeight(row - 1))
                                    .translated(viewport);
            EXPECT_EQ(drawn.topLeft(), expected.topLeft()) << "row " << row << " col " << col;
            EXPECT_LE(std::abs(drawn.width() - expected.width()), 1) << "row " << row << " col " << col;
            EXPECT_EQ(drawn.height(), expected.height()) << "row " << row << " col " << col;
        }
    }
    EXPECT_EQ(grid->RowPos(1), 330);
    EXPECT_EQ(grid->RowPos(5), 5 * 330);
}

TEST(GridControlTest, RemoveItemThenOneRowAtTheEndKeepsSixteenRows)
{
    auto grid = ConditionGrid();
    for (int row = 1; row <= 3; ++row) {
        grid->SetRow(row);
        grid->SetText(QString("condition %1").arg(row));
    }
    grid->SetRow(2);
    grid->RemoveItem(grid->RowSel());
    EXPECT_EQ(grid->Rows(), 15);
    grid->SetRows(grid->Rows() + 1);
    ASSERT_EQ(grid->Rows(), 16);
    EXPECT_EQ(grid->TextMatrix(1, 1), "condition 1");
    EXPECT_EQ(grid->TextMatrix(2, 1), "condition 3");
    EXPECT_EQ(grid->TextMatrix(3, 1), "");
    EXPECT_EQ(grid->TextMatrix(15, 1), "");
    EXPECT_EQ(grid->RowHeight(14), 330); // the moved rows keep their heights
    EXPECT_EQ(grid->RowHeight(15), kDefaultRowHeightTwips); // a new row has the default height
    grid->RemoveItem(0); // the header row stays
    grid->RemoveItem(16);
    EXPECT_EQ(grid->Rows(), 16);
}

TEST(GridControlTest, FixedRowAndColumnAreTheHeaders)
{
    auto grid = ConditionGrid();
    grid->SetRow(0);
    grid->SetCol(2);
    grid->SetText("Condition");
    grid->SetCol(0);
    grid->SetRow(4);
    grid->SetText("4");
    EXPECT_EQ(grid->Model()->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), "Condition");
    EXPECT_EQ(grid->Model()->headerData(3, Qt::Vertical, Qt::DisplayRole).toString(), "4");
    EXPECT_EQ(grid->TextMatrix(0, 2), "Condition");
    EXPECT_EQ(grid->horizontalHeader()->height(), 330 * 96 / 1440);
    EXPECT_EQ(grid->verticalHeader()->width(), 350 * 96 / 1440);

    GridControl list(GridDesign{2, 1, 0, 0});
    EXPECT_FALSE(list.horizontalHeader()->isVisible());
    EXPECT_EQ(list.Row(), 0);
    EXPECT_EQ(list.Col(), 0);
}

TEST(GridControlTest, CellColourFontAndColumnAlignment)
{
    auto grid = ConditionGrid();
    grid->SetRow(2);
    grid->SetCol(3);
    grid->SetCellBackColor(0x0000FF80); // 0x00BBGGRR
    grid->SetCellFontName("Courier New");
    grid->SetColAlignment(3, 1); // left, centred vertically
    grid->SetColAlignment(2, 7); // right, centred vertically
    const QModelIndex cell = grid->Model()->index(1, 2);
    EXPECT_EQ(cell.data(Qt::BackgroundRole).value<QColor>(), QColor(0x80, 0xFF, 0x00));
    EXPECT_EQ(cell.data(Qt::FontRole).value<QFont>().family(), "Courier New");
    EXPECT_EQ(cell.data(Qt::TextAlignmentRole).value<Qt::Alignment>(), Qt::AlignLeft | Qt::AlignVCenter);
    EXPECT_EQ(grid->Model()->index(1, 1).data(Qt::TextAlignmentRole).value<Qt::Alignment>(),
              Qt::AlignRight | Qt::AlignVCenter);
    EXPECT_FALSE(grid->Model()->index(1, 1).data(Qt::BackgroundRole).isValid());
    grid->SetRowHeightMin(350);
    EXPECT_EQ(grid->RowHeight(2), 350);
}

TEST(GridControlTest, DialogTemplateBuildsTheGridWithItsDesignAndTheWrapperDrivesIt)
{
    CMSFlexGrid::RegisterControlClass("TestGrid", GridDesign{5, 4, 1, 1});
    CDialogTemplate dialog;
    dialog.size = {300, 200};
    CControlTemplate control;
    control.id = 1283;
    control.kind = ControlKind::Custom;
    control.className = "TestGrid";
    control.rect = {7, 7, 280, 150};
    dialog.controls.push_back(control);
    QWidget parent;
    dialog.CreateControls(&parent);
    auto *widget = parent.findChild<GridControl *>();
    ASSERT_NE(widget, nullptr);

    CMSFlexGrid grid;
    grid.Attach(widget);
    EXPECT_EQ(grid.GetRows(), 5);
    EXPECT_EQ(grid.GetRow(), 1);
    EXPECT_EQ(grid.GetCol(), 1);
    grid.SetRows(16);
    grid.SetRow(2);
    grid.SetCol(3);
    grid.SetText("Stra\xC3\x9F" "e");
    EXPECT_EQ(grid.GetTextMatrix(2, 3), CString("Stra\xC3\x9F" "e"));
    EXPECT_EQ(grid.GetText(), grid.GetTextMatrix(2, 3));
    grid.SetColWidth(2, 1500);
    EXPECT_EQ(grid.GetColWidth(2), 1500);
    EXPECT_EQ(grid.GetTextMatrix(99, 1), CString());
    grid.Detach();
}

} // namespace
