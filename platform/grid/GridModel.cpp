#include "platform/grid/GridModel.h"

#include <QFont>

#include <algorithm>

GridModel::GridModel(const GridDesign &design, QObject *parent)
    : QAbstractTableModel(parent),
      m_cols(std::max(design.cols, 1)),
      m_fixedRows(std::clamp(design.fixedRows, 0, 1)),
      m_fixedCols(std::clamp(design.fixedCols, 0, std::min(1, m_cols - 1)))
{
    m_colWidths.assign(m_cols, kDefaultColWidthTwips);
    m_colAlignments.assign(m_cols, Qt::AlignLeft | Qt::AlignVCenter);
    const int rows = std::max(design.rows, m_fixedRows);
    m_cells.resize(rows);
    for (RowData &row : m_cells)
        row.cells.resize(m_cols);
}

void GridModel::SetRows(int rows)
{
    rows = std::max(rows, m_fixedRows);
    const int old = Rows();
    if (rows == old)
        return;
    if (rows > old) {
        beginInsertRows(QModelIndex(), old - m_fixedRows, rows - m_fixedRows - 1);
        m_cells.resize(rows);
        for (int row = old; row < rows; ++row)
            m_cells[row].cells.resize(m_cols);
        endInsertRows();
        return;
    }
    beginRemoveRows(QModelIndex(), rows - m_fixedRows, old - m_fixedRows - 1);
    m_cells.resize(rows);
    endRemoveRows();
}

bool GridModel::RemoveRow(int row)
{
    if (row < m_fixedRows || row >= Rows())
        return false;
    beginRemoveRows(QModelIndex(), row - m_fixedRows, row - m_fixedRows);
    m_cells.erase(m_cells.begin() + row);
    endRemoveRows();
    return true;
}

QString GridModel::Text(int row, int col) const
{
    return IsCell(row, col) ? m_cells[row].cells[col].text : QString();
}

void GridModel::SetText(int row, int col, const QString &text)
{
    if (!IsCell(row, col))
        return;
    m_cells[row].cells[col].text = text;
    EmitCellChanged(row, col);
}

void GridModel::SetBackColor(int row, int col, const QColor &color)
{
    if (!IsCell(row, col))
        return;
    m_cells[row].cells[col].back = color;
    EmitCellChanged(row, col);
}

void GridModel::SetFontName(int row, int col, const QString &face)
{
    if (!IsCell(row, col))
        return;
    m_cells[row].cells[col].font = face;
    EmitCellChanged(row, col);
}

void GridModel::SetColAlignment(int col, Qt::Alignment alignment)
{
    if (col < 0 || col >= m_cols)
        return;
    m_colAlignments[col] = alignment;
    if (col >= m_fixedCols && rowCount() > 0)
        emit dataChanged(index(0, col - m_fixedCols), index(rowCount() - 1, col - m_fixedCols));
}

long GridModel::ColWidth(int col) const
{
    return col >= 0 && col < m_cols ? m_colWidths[col] : 0;
}

void GridModel::SetColWidth(int col, long twips)
{
    if (col >= 0 && col < m_cols)
        m_colWidths[col] = std::max(twips, 0L);
}

long GridModel::RowHeight(int row) const
{
    return row >= 0 && row < Rows() ? std::max(m_cells[row].height, m_rowHeightMin) : 0;
}

void GridModel::SetRowHeight(int row, long twips)
{
    if (row >= 0 && row < Rows())
        m_cells[row].height = std::max(twips, 0L);
}

long GridModel::RowSpan(int from, int to) const
{
    long sum = 0;
    for (int row = std::max(from, 0); row < std::min(to, Rows()); ++row)
        sum += RowHeight(row);
    return sum;
}

long GridModel::ColSpan(int from, int to) const
{
    long sum = 0;
    for (int col = std::max(from, 0); col < std::min(to, m_cols); ++col)
        sum += m_colWidths[col];
    return sum;
}

int GridModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : Rows() - m_fixedRows;
}

int GridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_cols - m_fixedCols;
}

QVariant GridModel::data(const QModelIndex &index, int role) const
{
    const int row = index.row() + m_fixedRows;
    const int col = index.column() + m_fixedCols;
    if (!index.isValid() || !IsCell(row, col))
        return {};
    const Cell &cell = m_cells[row].cells[col];
    switch (role) {
    case Qt::DisplayRole:
        return cell.text;
    case Qt::BackgroundRole:
        return cell.back.isValid() ? QVariant(cell.back) : QVariant();
    case Qt::FontRole:
        return cell.font.isEmpty() ? QVariant() : QVariant(QFont(cell.font));
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(m_colAlignments[col]);
    default:
        return {};
    }
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return m_fixedRows ? Text(0, section + m_fixedCols) : QVariant();
    return m_fixedCols ? Text(section + m_fixedRows, 0) : QVariant();
}

void GridModel::EmitCellChanged(int row, int col)
{
    if (row < m_fixedRows || col < m_fixedCols) {
        if (row < m_fixedRows && col >= m_fixedCols)
            emit headerDataChanged(Qt::Horizontal, col - m_fixedCols, col - m_fixedCols);
        if (col < m_fixedCols && row >= m_fixedRows)
            emit headerDataChanged(Qt::Vertical, row - m_fixedRows, row - m_fixedRows);
        return;
    }
    const QModelIndex at = index(row - m_fixedRows, col - m_fixedCols);
    emit dataChanged(at, at);
}
