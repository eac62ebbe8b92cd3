#pragma once

#include "platform/grid/GridDesign.h"

#include <QTableView>

class CMSFlexGridEvents;
class GridModel;

// A grid of text cells on a table view: an optional fixed header row 0 and column 0
// (drawn as the view's headers, so they stay in place while the cells scroll), a current
// cell and a selected row range, per-cell background colour and font face, per-column
// width and alignment, per-row height; sizes in twips drawn at 96 pixels to the inch,
// each edge at the pixel of its twips position, so a rectangle worked out from the
// widths and row positions covers the cell exactly.
//
// The cells are edited only through the operations; the view scrolls by whole rows.
class GridControl : public QTableView
{
    Q_OBJECT

public:
    explicit GridControl(const GridDesign &design = GridDesign(), QWidget *parent = nullptr);

    GridModel *Model() const { return m_model; }

    // Receiver of the notifications; not owned. Null stops them.
    void SetEventSink(CMSFlexGridEvents *sink) { m_sink = sink; }

    int Rows() const;
    void SetRows(int rows);
    int Row() const { return m_row; }
    int Col() const { return m_col; }
    // Moves the current cell (one notification sequence when it changes); the selection
    // collapses to the new row. A cell that does not exist is refused.
    void SetRow(int row);
    void SetCol(int col);
    int RowSel() const { return m_rowSel; }
    void SetRowSel(int row);

    QString Text() const;
    void SetText(const QString &text);
    QString TextMatrix(int row, int col) const;
    void RemoveItem(int row);

    void SetRowHeightMin(long twips);
    void SetCellBackColor(long colorRef);
    void SetCellFontName(const QString &face);
    void SetColAlignment(int col, int alignment);
    long ColWidth(int col) const;
    void SetColWidth(int col, long twips);
    long RowHeight(int row) const;
    void SetRowHeight(int row, long twips);
    // Distance of the row's top from the control's top in twips, with the rows scrolled
    // off above the first scrolling row left out.
    long RowPos(int row) const;
    // The first scrolling row shown.
    int TopRow() const;

protected:
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;

private:
    void MoveTo(int row, int col);
    void ShowCurrent();
    void ApplySizes();
    void OnScrolled();

    GridModel *m_model = nullptr;
    CMSFlexGridEvents *m_sink = nullptr;
    int m_row = 0;
    int m_col = 0;
    int m_rowSel = 0;
    bool m_syncing = false;
};
