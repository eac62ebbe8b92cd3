#include "dialogs/GridCellEditors.h"

#include "platform/grid/GridDesign.h"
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
