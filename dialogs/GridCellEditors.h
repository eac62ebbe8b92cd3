#pragma once

#include "platform/grid/CMSFlexGrid.h"
#include "platform/grid/CMSFlexGridEvents.h"

#include <QRect>

#include <functional>
#include <span>

class CButton;
class CWnd;

// The geometry of a grid used as a layout table: equal columns and rows in pixels from the
// grid's top-left corner in its page, so that editors can be laid over its cells.
struct GridCells
{
    int left = 0;
    int top = 0;
    int colWidth = 0;
    int rowHeight = 0;

    // Sizes the grid to cols columns of colTwips and rows rows of rowTwips at its place and
    // answers the cells.
    static GridCells Lay(CMSFlexGrid &grid, int cols, int rows, long colTwips, long rowTwips);

    // Centres a control (keeping its size) over cell (row, col).
    void Centre(CWnd &control, int row, int col) const;
    // The part of cell (row, col) from fraction `from` of its width to its right edge.
    QRect RightPart(int row, int col, int numerator, int denominator) const;
};

// Forwards a grid's notifications to functions of the page that holds several grids.
class GridEventRelay : public CMSFlexGridEvents
{
public:
    std::function<void()> rowColChange;
    std::function<void()> leaveCell;

    void OnRowColChange() override
    {
        if (rowColChange)
            rowColChange();
    }
    void OnLeaveCell() override
    {
        if (leaveCell)
            leaveCell();
    }
};

// Writes a text into cell (row, col) of a grid.
void SetCellText(CMSFlexGrid &grid, int row, int col, const CString &text);
// Paints the background of cell (row, col) without reporting a change of the current cell;
// the current cell stays where it was.
void PaintCell(CMSFlexGrid &grid, CMSFlexGridEvents *sink, int row, int col, long color);
// A colour as the settings store it: pure black becomes 1.
inline int StoredColour(unsigned long chosen)
{
    return chosen == 0 ? 1 : static_cast<int>(chosen);
}

// Lays out a page's status grid: the headers Status, View and Color across the top, each status's
// name down the first column and its View check box (a control of the page) centred in the second
// cell; the cursor on the first status and the grid's events to the sink. Index 0 of the boxes,
// their ids and the names is the header row and stays unused.
GridCells LayStatusGrid(CWnd &page, CMSFlexGrid &grid, std::span<CButton> showBoxes, std::span<const int> showBoxIds,
                        std::span<const int> names, CMSFlexGridEvents &sink);
