#include "platform/grid/GridControl.h"

#include "platform/grid/CMSFlexGridEvents.h"
#include "platform/grid/GridModel.h"

#include <QHeaderView>
#include <QScrollBar>

#include <algorithm>

namespace {

// Alignment codes of the grid's columns: left, centre, right each at top, centre and
// bottom, then general (text to the left).
Qt::Alignment AlignmentFromCode(int code)
{
    static const Qt::Alignment horizontal[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    static const Qt::Alignment vertical[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
    if (code < 0 || code > 8)
        return Qt::AlignLeft | Qt::AlignVCenter;
    return horizontal[code / 3] | vertical[code % 3];
}

// A Windows colour value 0x00BBGGRR.
QColor ColorFromRef(long colorRef)
{
    return QColor(colorRef & 0xFF, (colorRef >> 8) & 0xFF, (colorRef >> 16) & 0xFF);
}

} // namespace

GridControl::GridControl(const GridDesign &design, QWidget *parent)
    : QTableView(parent), m_model(new GridModel(design, this))
{
    setModel(m_model);
    setFrameShape(QFrame::NoFrame);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    setWordWrap(false);
    for (QHeaderView *header : {horizontalHeader(), verticalHeader()}) {
        header->setMinimumSectionSize(1);
        header->setSectionResizeMode(QHeaderView::Fixed);
        header->setSectionsClickable(false);
        header->setHighlightSections(false);
    }
    horizontalHeader()->setVisible(m_model->FixedRows() > 0);
    verticalHeader()->setVisible(m_model->FixedCols() > 0);
    horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_row = m_model->Rows() > m_model->FixedRows() ? m_model->FixedRows() : 0;
    m_col = m_model->FixedCols();
    m_rowSel = m_row;
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &GridControl::OnScrolled);
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, &GridControl::OnScrolled);
    ApplySizes();
    ShowCurrent();
}

int GridControl::Rows() const
{
    return m_model->Rows();
}

void GridControl::SetRows(int rows)
{
    m_model->SetRows(rows);
    m_row = std::min(m_row, m_model->Rows() - 1);
    m_rowSel = std::min(m_rowSel, m_model->Rows() - 1);
    ApplySizes();
    ShowCurrent();
}

void GridControl::SetRow(int row)
{
    if (m_model->IsCell(row, m_col))
        MoveTo(row, m_col);
}

void GridControl::SetCol(int col)
{
    if (m_model->IsCell(m_row, col))
        MoveTo(m_row, col);
}

void GridControl::SetRowSel(int row)
{
    if (row < 0 || row >= m_model->Rows())
        return;
    m_rowSel = row;
    ShowCurrent();
}

QString GridControl::Text() const
{
    return m_model->Text(m_row, m_col);
}

void GridControl::SetText(const QString &text)
{
    m_model->SetText(m_row, m_col, text);
}

QString GridControl::TextMatrix(int row, int col) const
{
    return m_model->Text(row, col);
}

void GridControl::RemoveItem(int row)
{
    if (!m_model->RemoveRow(row))
        return;
    // The current row keeps its number while it exists; the rows below moved up into it.
    m_row = std::min(m_row, m_model->Rows() - 1);
    m_rowSel = std::min(m_rowSel, m_model->Rows() - 1);
    ApplySizes();
    ShowCurrent();
}

void GridControl::SetRowHeightMin(long twips)
{
    m_model->SetRowHeightMin(twips);
    ApplySizes();
}

void GridControl::SetCellBackColor(long colorRef)
{
    m_model->SetBackColor(m_row, m_col, ColorFromRef(colorRef));
}

void GridControl::SetCellFontName(const QString &face)
{
    m_model->SetFontName(m_row, m_col, face);
}

void GridControl::SetColAlignment(int col, int alignment)
{
    m_model->SetColAlignment(col, AlignmentFromCode(alignment));
}

long GridControl::ColWidth(int col) const
{
    return m_model->ColWidth(col);
}

void GridControl::SetColWidth(int col, long twips)
{
    m_model->SetColWidth(col, twips);
    ApplySizes();
}

long GridControl::RowHeight(int row) const
{
    return m_model->RowHeight(row);
}

void GridControl::SetRowHeight(int row, long twips)
{
    m_model->SetRowHeight(row, twips);
    ApplySizes();
}

int GridControl::TopRow() const
{
    return m_model->FixedRows() + verticalScrollBar()->value();
}

long GridControl::RowPos(int row) const
{
    const int fixed = m_model->FixedRows();
    if (row < fixed)
        return m_model->RowSpan(0, row);
    const int top = TopRow();
    const long head = m_model->RowSpan(0, fixed);
    if (row >= top)
        return head + m_model->RowSpan(top, row);
    return head - m_model->RowSpan(row, top);
}

void GridControl::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QTableView::currentChanged(current, previous);
    if (m_syncing || !current.isValid())
        return;
    MoveTo(current.row() + m_model->FixedRows(), current.column() + m_model->FixedCols());
}

void GridControl::MoveTo(int row, int col)
{
    if (row == m_row && col == m_col) {
        m_rowSel = row;
        ShowCurrent();
        return;
    }
    if (m_sink)
        m_sink->OnLeaveCell();
    m_row = row;
    m_col = col;
    m_rowSel = row;
    ShowCurrent();
    if (m_sink)
        m_sink->OnRowColChange();
    if (m_sink)
        m_sink->OnEnterCell();
}

// Puts the view's current index and selection on the current cell and the selected rows.
void GridControl::ShowCurrent()
{
    const int fixedRows = m_model->FixedRows();
    const int fixedCols = m_model->FixedCols();
    m_syncing = true;
    if (m_row >= fixedRows && m_col >= fixedCols) {
        const QModelIndex at = m_model->index(m_row - fixedRows, m_col - fixedCols);
        selectionModel()->setCurrentIndex(at, QItemSelectionModel::NoUpdate);
        const int from = std::max(std::min(m_row, m_rowSel), fixedRows) - fixedRows;
        const int to = std::max(m_row, m_rowSel) - fixedRows;
        const QItemSelection range(m_model->index(from, m_col - fixedCols), m_model->index(to, m_col - fixedCols));
        selectionModel()->select(range, QItemSelectionModel::ClearAndSelect);
    } else {
        selectionModel()->clear();
    }
    m_syncing = false;
}

// Section sizes put every edge at the pixel of its twips position from the grid's
// top left, so sums of widths and heights in twips meet the drawn lines.
void GridControl::ApplySizes()
{
    const int fixedRows = m_model->FixedRows();
    const int fixedCols = m_model->FixedCols();
    if (fixedRows)
        horizontalHeader()->setFixedHeight(TwipsToPixels(m_model->RowHeight(0)));
    if (fixedCols)
        verticalHeader()->setFixedWidth(TwipsToPixels(m_model->ColWidth(0)));
    for (int col = fixedCols; col < m_model->Cols(); ++col) {
        const int left = TwipsToPixels(m_model->ColSpan(0, col));
        const int right = TwipsToPixels(m_model->ColSpan(0, col + 1));
        horizontalHeader()->resizeSection(col - fixedCols, right - left);
    }
    long top = m_model->RowSpan(0, fixedRows);
    for (int row = fixedRows; row < m_model->Rows(); ++row) {
        const long bottom = top + m_model->RowHeight(row);
        verticalHeader()->resizeSection(row - fixedRows, TwipsToPixels(bottom) - TwipsToPixels(top));
        top = bottom;
    }
}

void GridControl::OnScrolled()
{
    if (m_sink)
        m_sink->OnScroll();
}
