#pragma once

#include "platform/grid/GridDesign.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QString>

#include <vector>

// The cells of a grid: text, optional background colour and font face per cell, width
// and alignment per column, height per row (in twips). Rows and columns are numbered as
// the grid numbers them, fixed ones included; the Qt model shows only the scrolling
// cells and hands the fixed row and column out as header data.
class GridModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit GridModel(const GridDesign &design, QObject *parent = nullptr);

    int Rows() const { return static_cast<int>(m_cells.size()); }
    int Cols() const { return m_cols; }
    int FixedRows() const { return m_fixedRows; }
    int FixedCols() const { return m_fixedCols; }
    bool IsCell(int row, int col) const { return row >= 0 && row < Rows() && col >= 0 && col < m_cols; }

    // Grows with empty rows of the default height or cuts rows off the end; never below
    // the fixed rows.
    void SetRows(int rows);
    // Deletes one scrolling row; false for a fixed row or one that does not exist.
    bool RemoveRow(int row);

    QString Text(int row, int col) const;
    void SetText(int row, int col, const QString &text);
    void SetBackColor(int row, int col, const QColor &color);
    void SetFontName(int row, int col, const QString &face);
    void SetColAlignment(int col, Qt::Alignment alignment);

    long ColWidth(int col) const;
    void SetColWidth(int col, long twips);
    long RowHeight(int row) const; // never below the minimum height
    void SetRowHeight(int row, long twips);
    void SetRowHeightMin(long twips) { m_rowHeightMin = twips < 0 ? 0 : twips; }
    // Sum of the heights of rows [from, to) and of the widths of columns [from, to).
    long RowSpan(int from, int to) const;
    long ColSpan(int from, int to) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    struct Cell
    {
        QString text;
        QColor back;  // invalid: the grid's own background
        QString font; // empty: the grid's font
    };
    struct RowData
    {
        std::vector<Cell> cells;
        long height = kDefaultRowHeightTwips;
    };

    void EmitCellChanged(int row, int col);

    std::vector<RowData> m_cells;
    std::vector<long> m_colWidths;
    std::vector<Qt::Alignment> m_colAlignments;
    int m_cols = 0;
    int m_fixedRows = 0;
    int m_fixedCols = 0;
    long m_rowHeightMin = 0;
};
