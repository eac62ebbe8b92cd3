#include "dialogs/GridCellEditors.h"

#include "platform/grid/GridDesign.h"
#include "platform/ui/CButton.h"
#include "platform/ui/CResources.h"
#include "platform/ui/CWnd.h"

#include <QWidget>

GridCells GridCells::Lay(CMSFlexGrid &grid, int cols, int rows, long colTwips, long rowTwips)
{
    GridCells cells;
    cells.colWidth = TwipsToPixels(colTwips);
    cells.rowHeight = TwipsToPixels(rowTwips);
    const QRect place = grid.GetWidget()->geometry();
    cells.left = place.left();
    cells.top = place.top();
    for (int col = 0; col < cols; ++col)
        grid.SetColWidth(col, colTwips);
    grid.SetRowHeightMin(rowTwips);
    // A pixel more each way holds the frame around the cells.
    grid.MoveWindow(cells.left, cells.top, cols * cells.colWidth + 4, rows * cells.rowHeight + 4);
    return cells;
}

void GridCells::Centre(CWnd &control, int row, int col) const
{
    const QSize size = control.GetWidget()->size();
    control.MoveWindow(left + (2 * col + 1) * colWidth / 2 - size.width() / 2,
                       top + (2 * row + 1) * rowHeight / 2 - size.height() / 2, size.width(), size.height());
}

QRect GridCells::RightPart(int row, int col, int numerator, int denominator) const
{
    const int x = left + col * colWidth + colWidth * numerator / denominator;
    return QRect(x, top + row * rowHeight, left + (col + 1) * colWidth - x, rowHeight);
}

void SetCellText(CMSFlexGrid &grid, int row, int col, const CString &text)
{
    grid.SetRow(row);
    grid.SetCol(col);
    grid.SetText(text);
}

void PaintCell(CMSFlexGrid &grid, CMSFlexGridEvents *sink, int row, int col, long color)
{
    grid.SetEventSink(nullptr);
    const long currentRow = grid.GetRow();
    const long currentCol = grid.GetCol();
    grid.SetRow(row);
    grid.SetCol(col);
    grid.SetCellBackColor(color);
    grid.SetRow(currentRow);
    grid.SetCol(currentCol);
    grid.SetEventSink(sink);
}

GridCells LayStatusGrid(CWnd &page, CMSFlexGrid &grid, std::span<CButton> showBoxes, std::span<const int> showBoxIds,
                        std::span<const int> names, CMSFlexGridEvents &sink)
{
    constexpr long kStatusColTwips = 2000;
    constexpr long kRowTwips = 350;
    constexpr int kHeaders[] = {59275, 59274, 59271};
    const int rows = static_cast<int>(showBoxes.size());
    const GridCells cells = GridCells::Lay(grid, 3, rows, kStatusColTwips, kRowTwips);
    for (int row = 1; row < rows; ++row) {
        showBoxes[row].Attach(page.GetDlgItemWidget(showBoxIds[row]));
        cells.Centre(showBoxes[row], row, 1);
        showBoxes[row].ShowWindow(SW_SHOW);
    }
    for (int col = 0; col < 3; ++col)
        SetCellText(grid, 0, col, AfxLoadString(kHeaders[col]));
    for (int row = 1; row < rows; ++row)
        SetCellText(grid, row, 0, AfxLoadString(names[row]));
    grid.SetRow(1);
    grid.SetCol(0);
    grid.SetEventSink(&sink);
    return cells;
}
