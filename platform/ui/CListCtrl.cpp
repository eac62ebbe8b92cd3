#include "platform/ui/CListCtrl.h"

#include "platform/ui/CDialogTemplate.h"
#include "platform/ui/CImageList.h"
#include "platform/ui/CListCtrlModel.h"
#include "platform/ui/QtText.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>

namespace {

constexpr int kDefaultColumnWidth = 100;

} // namespace

void CListCtrl::RegisterControlClass()
{
    CDialogTemplate::RegisterCustomControl(kListCtrlClassName, [](QWidget *parent) -> QWidget * {
        return new CListCtrlWidget(parent);
    });
}

QWidget *CListCtrl::CreateWidget(QWidget *parent)
{
    return new CListCtrlWidget(parent);
}

CListCtrlWidget *CListCtrl::GetListWidget() const
{
    return dynamic_cast<CListCtrlWidget *>(GetWidget());
}

CListCtrlModel *CListCtrl::GetModel() const
{
    CListCtrlWidget *list = GetListWidget();
    return list ? list->ListModel() : nullptr;
}

int CListCtrl::InsertColumn(int column, const CString &title, int format, int width)
{
    CListCtrlWidget *list = GetListWidget();
    if (!list)
        return -1;
    CListCtrlModel::Column definition{ToQString(title), format, width >= 0 ? width : kDefaultColumnWidth};
    const int at = list->ListModel()->InsertColumn(column, definition);
    const int shown = std::max(definition.width, TitleWidth(at));
    list->ListModel()->SetColumnWidthValue(at, shown);
    list->horizontalHeader()->resizeSection(at, shown);
    return at;
}

int CListCtrl::TitleWidth(int column) const
{
    CListCtrlWidget *list = GetListWidget();
    CListCtrlModel *model = GetModel();
    const CListCtrlModel::Column *definition = model ? model->GetColumn(column) : nullptr;
    if (!list || !definition || definition->title.isEmpty())
        return 0;
    const QHeaderView *header = list->horizontalHeader();
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    // The margins on both sides, and a pixel of the section line; the sort arrow and its
    // margin on the column that shows it.
    const int arrow = header->isSortIndicatorShown() && header->sortIndicatorSection() == column
        ? header->style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, header) + margin
        : 0;
    return header->fontMetrics().horizontalAdvance(definition->title) + 2 * margin + 2 + arrow;
}

void CListCtrl::SetSortIndicator(int column, bool ascending)
{
    CListCtrlWidget *list = GetListWidget();
    if (!list)
        return;
    QHeaderView *header = list->horizontalHeader();
    const bool shown = column >= 0 && column < GetColumnCount();
    header->setSortIndicatorShown(shown);
    header->setSortIndicator(shown ? column : -1, ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
    if (shown && GetColumnWidth(column) < TitleWidth(column))
        SetColumnWidth(column, TitleWidth(column));
}

int CListCtrl::GetColumnsExtent() const
{
    CListCtrlWidget *list = GetListWidget();
    if (!list)
        return 0;
    const int scrollBar = list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list);
    return list->horizontalHeader()->length() + 2 * list->frameWidth() + scrollBar;
}

int CListCtrl::GetSortIndicatorColumn() const
{
    CListCtrlWidget *list = GetListWidget();
    if (!list || !list->horizontalHeader()->isSortIndicatorShown())
        return -1;
    return list->horizontalHeader()->sortIndicatorSection();
}

bool CListCtrl::IsSortIndicatorAscending() const
{
    CListCtrlWidget *list = GetListWidget();
    return list && list->horizontalHeader()->sortIndicatorOrder() == Qt::AscendingOrder;
}

int CListCtrl::CellWidth(const CString &text, bool withImage) const
{
    CListCtrlWidget *list = GetListWidget();
    if (!list)
        return 0;
    // The item view's text margin on both sides (the focus frame's margin and one pixel),
    // and the grid line.
    const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
    int width = list->fontMetrics().horizontalAdvance(ToQString(text)) + 2 * margin + 2;
    if (withImage)
        width += list->iconSize().width() + 2 * margin;
    return width;
}

void CListCtrl::FitColumnToCells(int column)
{
    if (column < 0 || column >= GetColumnCount())
        return;
    int widest = GetColumnWidth(column);
    for (int row = 0; row < GetItemCount(); ++row)
        widest = std::max(widest, CellWidth(GetItemText(row, column), GetItemImage(row, column) >= 0));
    SetColumnWidth(column, widest);
}

bool CListCtrl::DeleteColumn(int column)
{
    CListCtrlModel *model = GetModel();
    return model && model->DeleteColumn(column);
}

int CListCtrl::GetColumnCount() const
{
    CListCtrlModel *model = GetModel();
    return model ? model->columnCount() : 0;
}

bool CListCtrl::SetColumnWidth(int column, int width)
{
    CListCtrlWidget *list = GetListWidget();
    if (!list || column < 0 || column >= GetColumnCount() || width < 0)
        return false;
    width = std::max(width, TitleWidth(column));
    list->ListModel()->SetColumnWidthValue(column, width);
    list->horizontalHeader()->resizeSection(column, width);
    return true;
}

int CListCtrl::GetColumnWidth(int column) const
{
    CListCtrlWidget *list = GetListWidget();
    if (!list || column < 0 || column >= GetColumnCount())
        return 0;
    return list->horizontalHeader()->sectionSize(column);
}

bool CListCtrl::SetColumnTitle(int column, const CString &title)
{
    CListCtrlModel *model = GetModel();
    if (!model || !model->SetColumnTitle(column, ToQString(title)))
        return false;
    if (GetColumnWidth(column) < TitleWidth(column))
        SetColumnWidth(column, TitleWidth(column));
    return true;
}

CString CListCtrl::GetColumnTitle(int column) const
{
    CListCtrlModel *model = GetModel();
    const CListCtrlModel::Column *definition = model ? model->GetColumn(column) : nullptr;
    return definition ? ToCString(definition->title) : CString();
}

std::vector<int> CListCtrl::GetColumnOrderArray() const
{
    std::vector<int> order;
    CListCtrlWidget *list = GetListWidget();
    if (!list)
        return order;
    const QHeaderView *header = list->horizontalHeader();
    for (int visual = 0; visual < header->count(); ++visual)
        order.push_back(header->logicalIndex(visual));
    return order;
}

bool CListCtrl::SetColumnOrderArray(const std::vector<int> &order)
{
    CListCtrlWidget *list = GetListWidget();
    if (!list)
        return false;
    const int count = GetColumnCount();
    if (static_cast<int>(order.size()) != count)
        return false;
    std::vector<bool> seen(static_cast<std::size_t>(count), false);
    for (int column : order) {
        if (column < 0 || column >= count || seen[static_cast<std::size_t>(column)])
            return false;
        seen[static_cast<std::size_t>(column)] = true;
    }
    QHeaderView *header = list->horizontalHeader();
    for (int visual = 0; visual < count; ++visual)
        header->moveSection(header->visualIndex(order[static_cast<std::size_t>(visual)]), visual);
    return true;
}

int CListCtrl::GetItemCount() const
{
    CListCtrlModel *model = GetModel();
    return model ? model->RowTotal() : 0;
}

int CListCtrl::InsertItem(int index, const CString &text, int image)
{
    CListCtrlModel *model = GetModel();
    return model ? model->InsertRow(index, ToQString(text), image) : -1;
}

bool CListCtrl::SetItemText(int row, int column, const CString &text)
{
    CListCtrlModel *model = GetModel();
    return model && model->SetCellText(row, column, ToQString(text));
}

CString CListCtrl::GetItemText(int row, int column) const
{
    CListCtrlModel *model = GetModel();
    const CListCtrlModel::Cell *cell = model ? model->GetCell(row, column) : nullptr;
    return cell ? ToCString(cell->text) : CString();
}

bool CListCtrl::SetItemImage(int row, int column, int image)
{
    CListCtrlModel *model = GetModel();
    return model && model->SetCellImage(row, column, image);
}

int CListCtrl::GetItemImage(int row, int column) const
{
    CListCtrlModel *model = GetModel();
    const CListCtrlModel::Cell *cell = model ? model->GetCell(row, column) : nullptr;
    return cell ? cell->image : -1;
}

bool CListCtrl::SetItem(int row, int column, const CString &text, int image)
{
    return SetItemText(row, column, text) && SetItemImage(row, column, image);
}

bool CListCtrl::DeleteItem(int row)
{
    CListCtrlModel *model = GetModel();
    return model && model->RemoveRow(row);
}

bool CListCtrl::DeleteAllItems()
{
    CListCtrlModel *model = GetModel();
    if (!model)
        return false;
    model->RemoveAllRows();
    return true;
}

void CListCtrl::BeginAppendBatch()
{
    if (CListCtrlModel *model = GetModel())
        model->BeginAppendBatch();
}

void CListCtrl::EndAppendBatch()
{
    if (CListCtrlModel *model = GetModel())
        model->EndAppendBatch();
}

bool CListCtrl::MoveItem(int from, int to)
{
    CListCtrlModel *model = GetModel();
    return model && model->MoveRow(from, to);
}

bool CListCtrl::SetItemData(int row, std::uintptr_t data)
{
    CListCtrlModel *model = GetModel();
    return model && model->SetRowData(row, data);
}

std::uintptr_t CListCtrl::GetItemData(int row) const
{
    CListCtrlModel *model = GetModel();
    return model ? model->GetRowData(row) : 0;
}

bool CListCtrl::SetItemSwatch(int row, const QColor &colour)
{
    CListCtrlModel *model = GetModel();
    return model && model->SetRowSwatch(row, colour);
}

QColor CListCtrl::GetItemSwatch(int row) const
{
    CListCtrlModel *model = GetModel();
    return model ? model->GetRowSwatch(row) : QColor();
}

void CListCtrl::SetKeyColumns(std::vector<int> columns)
{
    if (CListCtrlModel *model = GetModel())
        model->SetKeyColumns(std::move(columns));
}

int CListCtrl::FindItemByKey(const std::vector<CString> &keyTexts) const
{
    CListCtrlModel *model = GetModel();
    if (!model)
        return -1;
    std::vector<QString> texts;
    texts.reserve(keyTexts.size());
    for (const CString &text : keyTexts)
        texts.push_back(ToQString(text));
    const int row = model->FindRowByKey(texts);
    if (row < 0)
        model->ForgetSetAsideRow(texts);
    return row;
}

bool CListCtrl::ShowItemsByKey(const std::vector<std::string> &joinedKeys)
{
    CListCtrlModel *model = GetModel();
    return model && model->ShowRowsByJoinedKey(joinedKeys);
}

int CListCtrl::GetSetAsideCount() const
{
    CListCtrlModel *model = GetModel();
    return model ? model->SetAsideCount() : 0;
}

bool CListCtrl::SetItemState(int row, unsigned state, unsigned mask)
{
    CListCtrlWidget *list = GetListWidget();
    if (!list || row < 0 || row >= GetItemCount())
        return false;
    if (mask & LVIS_DROPHILITED)
        list->ListModel()->SetRowDropHighlight(row, (state & LVIS_DROPHILITED) != 0);
    QItemSelectionModel *selection = list->selectionModel();
    const QModelIndex index = list->ListModel()->index(row, 0);
    if (mask & LVIS_SELECTED) {
        const auto rows = QItemSelectionModel::Rows;
        if (state & LVIS_SELECTED)
            selection->select(index, QItemSelectionModel::ClearAndSelect | rows);
        else
            selection->select(index, QItemSelectionModel::Deselect | rows);
    }
    if ((mask & LVIS_FOCUSED) && (state & LVIS_FOCUSED))
        selection->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    return true;
}

unsigned CListCtrl::GetItemState(int row, unsigned mask) const
{
    CListCtrlWidget *list = GetListWidget();
    if (!list || row < 0 || row >= GetItemCount())
        return 0;
    unsigned state = 0;
    const QItemSelectionModel *selection = list->selectionModel();
    if (selection->isRowSelected(row, QModelIndex()))
        state |= LVIS_SELECTED;
    if (selection->currentIndex().isValid() && selection->currentIndex().row() == row)
        state |= LVIS_FOCUSED;
    if (list->ListModel()->IsRowDropHighlighted(row))
        state |= LVIS_DROPHILITED;
    return state & mask;
}

int CListCtrl::GetNextItem(int start, unsigned flags) const
{
    CListCtrlWidget *list = GetListWidget();
    const int count = GetItemCount();
    const int first = std::max(start + 1, 0);
    if (!list || first >= count)
        return -1;
    const unsigned wanted = flags & (LVNI_SELECTED | LVNI_FOCUSED);
    if (wanted == 0)
        return first;
    const QItemSelectionModel *selection = list->selectionModel();
    if (wanted == LVNI_FOCUSED) {
        const QModelIndex current = selection->currentIndex();
        return current.isValid() && current.row() >= first ? current.row() : -1;
    }
    // Selected rows: ask the selection, not every row.
    int found = -1;
    for (const QModelIndex &index : selection->selectedRows()) {
        if (index.row() >= first && (found < 0 || index.row() < found)
            && (GetItemState(index.row(), wanted) & wanted) == wanted)
            found = index.row();
    }
    return found;
}

int CListCtrl::GetSelectionMark() const
{
    return GetNextItem(-1, LVNI_SELECTED);
}

int CListCtrl::GetSelectedCount() const
{
    CListCtrlWidget *list = GetListWidget();
    return list ? static_cast<int>(list->selectionModel()->selectedRows().size()) : 0;
}

int CListCtrl::HitTest(const QPoint &point) const
{
    return SubItemHitTest(point, nullptr);
}

int CListCtrl::SubItemHitTest(const QPoint &point, int *column) const
{
    int row = -1;
    int cellColumn = -1;
    if (CListCtrlWidget *list = GetListWidget())
        list->HitTest(point, row, cellColumn);
    if (column)
        *column = cellColumn;
    return row;
}

bool CListCtrl::EnsureVisible(int row)
{
    CListCtrlWidget *list = GetListWidget();
    if (!list || row < 0 || row >= GetItemCount())
        return false;
    list->scrollTo(list->ListModel()->index(row, 0), QAbstractItemView::EnsureVisible);
    return true;
}

int CListCtrl::GetTopIndex() const
{
    CListCtrlWidget *list = GetListWidget();
    if (!list || GetItemCount() == 0)
        return 0;
    return std::max(0, list->rowAt(0));
}

int CListCtrl::GetCountPerPage() const
{
    CListCtrlWidget *list = GetListWidget();
    if (!list)
        return 0;
    const int rowHeight = list->verticalHeader()->defaultSectionSize();
    return rowHeight > 0 ? list->viewport()->height() / rowHeight : 0;
}

QRect CListCtrl::GetItemRect(int row) const
{
    CListCtrlWidget *list = GetListWidget();
    if (!list || row < 0 || row >= GetItemCount())
        return QRect();
    QRect rect(0, list->rowViewportPosition(row), list->viewport()->width(), list->rowHeight(row));
    return rect.translated(list->viewport()->mapTo(list, QPoint(0, 0)));
}

void CListCtrl::RedrawRow(int row)
{
    if (CListCtrlModel *model = GetModel())
        model->RedrawRow(row);
}

bool CListCtrl::RedrawItems(int first, int last)
{
    CListCtrlModel *model = GetModel();
    if (!model || first < 0 || last >= GetItemCount() || first > last || GetColumnCount() == 0)
        return false;
    emit model->dataChanged(model->index(first, 0), model->index(last, GetColumnCount() - 1));
    return true;
}

void CListCtrl::SetImageList(const CImageList *images)
{
    CListCtrlWidget *list = GetListWidget();
    if (!list)
        return;
    list->ListModel()->SetImageList(images);
    list->setIconSize(list->ListModel()->SwatchSize());
    list->viewport()->update();
}

const CImageList *CListCtrl::GetImageList() const
{
    CListCtrlModel *model = GetModel();
    return model ? model->GetImageList() : nullptr;
}

void CListCtrl::SetTextColor(const QColor &colour)
{
    if (CListCtrlModel *model = GetModel())
        model->SetTextColour(colour);
}

void CListCtrl::SetSelectionActive(bool active)
{
    if (CListCtrlWidget *list = GetListWidget())
        list->SetSelectionActive(active);
}

void CListCtrl::SetNotifyHandler(CListCtrlWidget::NotifyHandler handler)
{
    if (CListCtrlWidget *list = GetListWidget())
        list->SetNotifyHandler(std::move(handler));
}
