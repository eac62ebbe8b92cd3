#include "platform/ui/CListCtrlModel.h"

#include "platform/ui/CImageList.h"

#include <QApplication>
#include <QPalette>

#include <algorithm>
#include <string_view>

namespace {

const QSize kDefaultSwatchSize(32, 15);

} // namespace

CListCtrlModel::CListCtrlModel(QObject *parent) : QAbstractTableModel(parent)
{
}

CListCtrlModel::~CListCtrlModel() = default;

int CListCtrlModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    return m_batchStart >= 0 ? m_batchStart : static_cast<int>(m_rows.size());
}

int CListCtrlModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_columns.size());
}

QVariant CListCtrlModel::data(const QModelIndex &index, int role) const
{
    if (!ValidCell(index.row(), index.column()))
        return QVariant();
    const Row &row = *m_rows[static_cast<std::size_t>(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        return row.cells[static_cast<std::size_t>(index.column())].text;
    case SwatchRole:
        return index.column() == 0 && row.swatch.isValid() ? QVariant(row.swatch) : QVariant();
    case Qt::DecorationRole: {
        QPixmap image = CellImage(row, index.column());
        return image.isNull() ? QVariant() : QVariant(image);
    }
    case Qt::ForegroundRole:
        if (row.dropHighlight)
            return QApplication::palette().brush(QPalette::HighlightedText);
        return m_textColour.isValid() ? QVariant(m_textColour) : QVariant();
    case Qt::BackgroundRole:
        return row.dropHighlight ? QVariant(QApplication::palette().brush(QPalette::Highlight)) : QVariant();
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Alignment(index.column()));
    default:
        return QVariant();
    }
}

QVariant CListCtrlModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= static_cast<int>(m_columns.size()))
        return QVariant();
    if (role == Qt::DisplayRole)
        return m_columns[static_cast<std::size_t>(section)].title;
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Alignment(section));
    return QVariant();
}

Qt::ItemFlags CListCtrlModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

int CListCtrlModel::InsertColumn(int column, const Column &definition)
{
    EndAppendBatch();
    const int count = static_cast<int>(m_columns.size());
    if (column < 0 || column > count)
        column = count;
    // Rows set aside have the old columns: a new set of columns is a new list.
    DropSetAsideRows();
    beginInsertColumns(QModelIndex(), column, column);
    m_columns.insert(m_columns.begin() + column, definition);
    for (auto &row : m_rows) {
        row->cells.insert(row->cells.begin() + column, Cell());
        DropSortKeys(*row, -1);
    }
    for (int &key : m_keyColumns) {
        if (key >= column)
            ++key;
    }
    endInsertColumns();
    return column;
}

bool CListCtrlModel::DeleteColumn(int column)
{
    EndAppendBatch();
    if (column < 0 || column >= static_cast<int>(m_columns.size()))
        return false;
    DropSetAsideRows();
    beginRemoveColumns(QModelIndex(), column, column);
    m_columns.erase(m_columns.begin() + column);
    for (auto &row : m_rows) {
        row->cells.erase(row->cells.begin() + column);
        DropSortKeys(*row, -1);
    }
    const bool keyLost = IsKeyColumn(column);
    std::erase(m_keyColumns, column);
    for (int &key : m_keyColumns) {
        if (key > column)
            --key;
    }
    endRemoveColumns();
    if (keyLost)
        RebuildKeyIndex();
    return true;
}

const CListCtrlModel::Column *CListCtrlModel::GetColumn(int column) const
{
    if (column < 0 || column >= static_cast<int>(m_columns.size()))
        return nullptr;
    return &m_columns[static_cast<std::size_t>(column)];
}

bool CListCtrlModel::SetColumnTitle(int column, const QString &title)
{
    if (!GetColumn(column))
        return false;
    m_columns[static_cast<std::size_t>(column)].title = title;
    emit headerDataChanged(Qt::Horizontal, column, column);
    return true;
}

void CListCtrlModel::SetColumnWidthValue(int column, int width)
{
    if (GetColumn(column))
        m_columns[static_cast<std::size_t>(column)].width = width;
}

void CListCtrlModel::BeginAppendBatch()
{
    if (m_batchStart < 0)
        m_batchStart = static_cast<int>(m_rows.size());
}

void CListCtrlModel::EndAppendBatch()
{
    if (m_batchStart < 0)
        return;
    const int first = m_batchStart;
    const int last = static_cast<int>(m_rows.size()) - 1;
    if (last < first) {
        m_batchStart = -1;
        return;
    }
    // The rows are in place already; the views learn of them in one step.
    beginInsertRows(QModelIndex(), first, last);
    m_batchStart = -1;
    endInsertRows();
}

int CListCtrlModel::InsertRow(int row, const QString &text, int image)
{
    const int count = static_cast<int>(m_rows.size());
    if (row < 0 || row > count)
        row = count;
    if (m_batchStart >= 0 && row < m_batchStart)
        EndAppendBatch();
    auto item = std::make_unique<Row>();
    item->cells.resize(m_columns.size());
    if (!item->cells.empty()) {
        item->cells[0].text = text;
        item->cells[0].image = image;
    }
    const bool announce = m_batchStart < 0;
    if (announce)
        beginInsertRows(QModelIndex(), row, row);
    Row &inserted = **m_rows.insert(m_rows.begin() + row, std::move(item));
    Renumber(row, static_cast<int>(m_rows.size()));
    IndexRow(inserted);
    if (announce)
        endInsertRows();
    return row;
}

bool CListCtrlModel::RemoveRow(int row)
{
    EndAppendBatch();
    if (!ValidRow(row))
        return false;
    beginRemoveRows(QModelIndex(), row, row);
    UnindexRow(*m_rows[static_cast<std::size_t>(row)]);
    m_rows.erase(m_rows.begin() + row);
    Renumber(row, static_cast<int>(m_rows.size()));
    endRemoveRows();
    return true;
}

void CListCtrlModel::RemoveAllRows()
{
    EndAppendBatch();
    if (m_rows.empty())
        return;
    beginRemoveRows(QModelIndex(), 0, static_cast<int>(m_rows.size()) - 1);
    m_rows.clear();
    m_keyIndex.clear();
    DropSetAsideRows();
    endRemoveRows();
}

bool CListCtrlModel::ShowRowsByKey(const std::vector<std::vector<QString>> &keys)
{
    std::vector<std::string> joined;
    joined.reserve(keys.size());
    for (const std::vector<QString> &keyTexts : keys) {
        if (keyTexts.size() != m_keyColumns.size())
            return false;
        joined.push_back(JoinKey(keyTexts));
    }
    return ShowRowsByJoinedKey(joined);
}

bool CListCtrlModel::ShowRowsByJoinedKey(const std::vector<std::string> &keys)
{
    EndAppendBatch();
    // A shown row that could not be found again refuses the change.
    for (const auto &row : m_rows) {
        if (row->key.empty() || m_keyIndex.count(row->key) != 1)
            return false;
    }
    std::vector<Row *> chosen;
    chosen.reserve(keys.size());
    bool known = true;
    for (const std::string &key : keys) {
        Row *found = nullptr;
        if (const auto shown = m_keyIndex.find(key); shown != m_keyIndex.end())
            found = shown->second;
        else if (const auto aside = m_setAside.find(key); aside != m_setAside.end())
            found = aside->second;
        if (!found || found->chosen) {
            known = false;
            break;
        }
        found->chosen = true;
        found->position = static_cast<int>(chosen.size());
        chosen.push_back(found);
    }
    if (!known) {
        for (Row *row : chosen)
            row->chosen = false;
        Renumber(0, static_cast<int>(m_rows.size()));
        return false;
    }

    const bool announced = !m_rows.empty();
    if (announced)
        beginRemoveRows(QModelIndex(), 0, static_cast<int>(m_rows.size()) - 1);
    // Only the rows that change sides move: a shown row not chosen goes aside, a chosen
    // row aside comes out.
    std::vector<std::unique_ptr<Row>> shown(chosen.size());
    m_setAside.reserve(m_setAside.size() + m_rows.size());
    m_keyIndex.reserve(chosen.size());
    for (auto &row : m_rows) {
        if (row->chosen)
            shown[static_cast<std::size_t>(row->position)] = std::move(row);
        else
            SetRowAside(std::move(row));
    }
    for (Row *row : chosen) {
        std::unique_ptr<Row> &slot = shown[static_cast<std::size_t>(row->position)];
        if (!slot)
            slot = TakeAsideRow(*row);
        row->chosen = false;
        row->dropHighlight = false;
    }
    m_rows.clear();
    // Known to the views: none, until the caller ends the batch.
    m_batchStart = 0;
    if (announced)
        endRemoveRows();
    m_rows = std::move(shown);
    return true;
}

void CListCtrlModel::SetRowAside(std::unique_ptr<Row> row)
{
    // Every shown row has a key of its own (ShowRowsByJoinedKey checks it first), so its
    // entry is the one the key finds. A row aside under the same key is older: it goes.
    auto entry = m_keyIndex.extract(std::string_view(row->key));
    if (entry.empty()) {
        DropAsideRow(row->key);
        m_setAside.emplace(row->key, row.get());
    } else if (auto placed = m_setAside.insert(std::move(entry)); !placed.inserted) {
        DropAsideRow(row->key);
        m_setAside.insert(std::move(placed.node));
    }
    row->asideSlot = static_cast<int>(m_asideRows.size());
    m_asideRows.push_back(std::move(row));
}

std::unique_ptr<CListCtrlModel::Row> CListCtrlModel::TakeAsideRow(Row &row)
{
    m_keyIndex.insert(m_setAside.extract(std::string_view(row.key)));
    const auto slot = static_cast<std::size_t>(row.asideSlot);
    std::unique_ptr<Row> taken = std::move(m_asideRows[slot]);
    if (slot + 1 != m_asideRows.size()) {
        m_asideRows[slot] = std::move(m_asideRows.back());
        m_asideRows[slot]->asideSlot = static_cast<int>(slot);
    }
    m_asideRows.pop_back();
    taken->asideSlot = -1;
    return taken;
}

void CListCtrlModel::DropAsideRow(std::string_view key)
{
    const auto aside = m_setAside.find(key);
    if (aside == m_setAside.end())
        return;
    Row &row = *aside->second;
    m_setAside.erase(aside);
    const auto slot = static_cast<std::size_t>(row.asideSlot);
    if (slot + 1 != m_asideRows.size()) {
        std::swap(m_asideRows[slot], m_asideRows.back());
        m_asideRows[slot]->asideSlot = static_cast<int>(slot);
    }
    m_asideRows.pop_back();
}

void CListCtrlModel::DropSetAsideRows()
{
    m_setAside.clear();
    m_asideRows.clear();
}

void CListCtrlModel::ForgetSetAsideRow(const std::vector<QString> &keyTexts)
{
    if (!m_setAside.empty() && keyTexts.size() == m_keyColumns.size())
        DropAsideRow(JoinKey(keyTexts));
}

bool CListCtrlModel::MoveRow(int from, int to)
{
    EndAppendBatch();
    if (!ValidRow(from) || !ValidRow(to))
        return false;
    if (from == to)
        return true;
    // Qt names the destination as the position before which the row goes.
    const int destination = to > from ? to + 1 : to;
    beginMoveRows(QModelIndex(), from, from, QModelIndex(), destination);
    auto moved = std::move(m_rows[static_cast<std::size_t>(from)]);
    m_rows.erase(m_rows.begin() + from);
    m_rows.insert(m_rows.begin() + to, std::move(moved));
    Renumber(std::min(from, to), std::max(from, to) + 1);
    endMoveRows();
    return true;
}

bool CListCtrlModel::ApplyPermutation(const std::vector<int> &newOrder)
{
    EndAppendBatch();
    const std::size_t count = m_rows.size();
    if (newOrder.size() != count)
        return false;
    std::vector<int> oldToNew(count, -1);
    for (std::size_t i = 0; i < count; ++i) {
        const int old = newOrder[i];
        if (old < 0 || static_cast<std::size_t>(old) >= count || oldToNew[static_cast<std::size_t>(old)] != -1)
            return false;
        oldToNew[static_cast<std::size_t>(old)] = static_cast<int>(i);
    }
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    std::vector<std::unique_ptr<Row>> reordered;
    reordered.reserve(count);
    for (int old : newOrder)
        reordered.push_back(std::move(m_rows[static_cast<std::size_t>(old)]));
    m_rows = std::move(reordered);
    Renumber(0, static_cast<int>(count));
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex &index : before)
        after.append(this->index(oldToNew[static_cast<std::size_t>(index.row())], index.column()));
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    return true;
}

const CListCtrlModel::Cell *CListCtrlModel::GetCell(int row, int column) const
{
    if (!ValidCell(row, column))
        return nullptr;
    return &m_rows[static_cast<std::size_t>(row)]->cells[static_cast<std::size_t>(column)];
}

bool CListCtrlModel::SetCellText(int row, int column, const QString &text)
{
    if (!ValidCell(row, column))
        return false;
    Row &item = *m_rows[static_cast<std::size_t>(row)];
    QString &cellText = item.cells[static_cast<std::size_t>(column)].text;
    // The same text again (a row shown anew with what it showed) keeps the row as it is.
    if (cellText != text || cellText.isNull() != text.isNull()) {
        const bool key = IsKeyColumn(column);
        if (key)
            UnindexRow(item);
        cellText = text;
        if (key)
            IndexRow(item);
        DropSortKeys(item, column);
    }
    if (AnnouncedRow(row)) {
        const QModelIndex at = index(row, column);
        emit dataChanged(at, at, {Qt::DisplayRole});
    }
    return true;
}

bool CListCtrlModel::SetCellImage(int row, int column, int image)
{
    if (!ValidCell(row, column))
        return false;
    m_rows[static_cast<std::size_t>(row)]->cells[static_cast<std::size_t>(column)].image = image;
    if (AnnouncedRow(row)) {
        const QModelIndex at = index(row, column);
        emit dataChanged(at, at, {Qt::DecorationRole});
    }
    return true;
}

bool CListCtrlModel::SetRowSwatch(int row, const QColor &colour)
{
    if (!ValidRow(row))
        return false;
    m_rows[static_cast<std::size_t>(row)]->swatch = colour;
    if (!m_columns.empty() && AnnouncedRow(row)) {
        const QModelIndex at = index(row, 0);
        emit dataChanged(at, at, {Qt::DecorationRole, SwatchRole});
    }
    return true;
}

QColor CListCtrlModel::GetRowSwatch(int row) const
{
    return ValidRow(row) ? m_rows[static_cast<std::size_t>(row)]->swatch : QColor();
}

bool CListCtrlModel::SetRowData(int row, std::uintptr_t data)
{
    if (!ValidRow(row))
        return false;
    m_rows[static_cast<std::size_t>(row)]->data = data;
    return true;
}

const CListCtrlModel::SortKey *CListCtrlModel::GetSortKey(int row, int slot) const
{
    if (!ValidRow(row) || slot < 0 || slot >= KeptSortKeys)
        return nullptr;
    return &m_rows[static_cast<std::size_t>(row)]->sortKeys[static_cast<std::size_t>(slot)];
}

bool CListCtrlModel::SetSortKey(int row, int slot, SortKey key)
{
    if (!ValidRow(row) || slot < 0 || slot >= KeptSortKeys)
        return false;
    m_rows[static_cast<std::size_t>(row)]->sortKeys[static_cast<std::size_t>(slot)] = std::move(key);
    return true;
}

void CListCtrlModel::DropSortKeys(Row &row, int column)
{
    for (SortKey &key : row.sortKeys) {
        if (column < 0 || key.column == column)
            key.column = -1;
    }
}

std::uintptr_t CListCtrlModel::GetRowData(int row) const
{
    return ValidRow(row) ? m_rows[static_cast<std::size_t>(row)]->data : 0;
}

bool CListCtrlModel::SetRowDropHighlight(int row, bool on)
{
    if (!ValidRow(row))
        return false;
    Row &item = *m_rows[static_cast<std::size_t>(row)];
    if (item.dropHighlight == on)
        return true;
    item.dropHighlight = on;
    RedrawRow(row);
    return true;
}

bool CListCtrlModel::IsRowDropHighlighted(int row) const
{
    return ValidRow(row) && m_rows[static_cast<std::size_t>(row)]->dropHighlight;
}

void CListCtrlModel::RedrawRow(int row)
{
    if (!AnnouncedRow(row) || m_columns.empty())
        return;
    emit dataChanged(index(row, 0), index(row, static_cast<int>(m_columns.size()) - 1));
}

void CListCtrlModel::SetKeyColumns(std::vector<int> columns)
{
    m_keyColumns = std::move(columns);
    DropSetAsideRows(); // kept under keys of the old columns
    RebuildKeyIndex();
}

int CListCtrlModel::FindRowByKey(const std::vector<QString> &keyTexts) const
{
    if (keyTexts.size() != m_keyColumns.size())
        return -1;
    const std::string key = JoinKey(keyTexts);
    int found = -1;
    const auto [first, last] = m_keyIndex.equal_range(std::string_view(key));
    for (auto it = first; it != last; ++it) {
        if (found < 0 || it->second->position < found)
            found = it->second->position;
    }
    return found;
}

void CListCtrlModel::SetTextColour(const QColor &colour)
{
    m_textColour = colour;
    if (!m_rows.empty() && !m_columns.empty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::ForegroundRole});
}

QSize CListCtrlModel::SwatchSize() const
{
    if (m_images && m_images->GetImageSize().isValid())
        return m_images->GetImageSize();
    return kDefaultSwatchSize;
}

Qt::Alignment CListCtrlModel::Alignment(int column) const
{
    // Column formats: 0 left, 1 right, 2 centred.
    switch (m_columns[static_cast<std::size_t>(column)].format & 0x3) {
    case 1:
        return Qt::AlignRight | Qt::AlignVCenter;
    case 2:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    default:
        return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

bool CListCtrlModel::ValidCell(int row, int column) const
{
    return ValidRow(row) && column >= 0 && column < static_cast<int>(m_columns.size());
}

void CListCtrlModel::Renumber(int from, int to)
{
    for (int i = from; i < to; ++i)
        m_rows[static_cast<std::size_t>(i)]->position = i;
}

bool CListCtrlModel::IsKeyColumn(int column) const
{
    return std::find(m_keyColumns.begin(), m_keyColumns.end(), column) != m_keyColumns.end();
}

std::string CListCtrlModel::JoinKey(const std::vector<QString> &keyTexts)
{
    std::string key;
    for (const QString &text : keyTexts) {
        key += '\x01';
        key += text.toStdString();
        key += '\x02';
    }
    return key;
}

std::string CListCtrlModel::JoinKeyUtf8(std::initializer_list<std::string_view> keyTexts)
{
    std::string key;
    for (const std::string_view text : keyTexts) {
        key += '\x01';
        key += text;
        key += '\x02';
    }
    return key;
}

std::string CListCtrlModel::MakeKey(const Row &row) const
{
    std::string key;
    bool any = false;
    for (int column : m_keyColumns) {
        const QString &text = row.cells[static_cast<std::size_t>(column)].text;
        any = any || !text.isEmpty();
        key += '\x01';
        key += text.toStdString();
        key += '\x02';
    }
    return any ? key : std::string();
}

void CListCtrlModel::IndexRow(Row &row)
{
    row.key = MakeKey(row);
    if (row.key.empty())
        return;
    m_keyIndex.emplace(row.key, &row);
    // A shown row of the key stands for its record now; a row set aside under it is old.
    if (!m_setAside.empty())
        DropAsideRow(row.key);
}

void CListCtrlModel::UnindexRow(Row &row)
{
    if (row.key.empty())
        return;
    const auto [first, last] = m_keyIndex.equal_range(row.key);
    for (auto it = first; it != last; ++it) {
        if (it->second == &row) {
            m_keyIndex.erase(it);
            break;
        }
    }
    row.key.clear();
}

void CListCtrlModel::RebuildKeyIndex()
{
    m_keyIndex.clear();
    for (auto &row : m_rows)
        IndexRow(*row);
}

QPixmap CListCtrlModel::CellImage(const Row &row, int column) const
{
    if (column == 0 && row.swatch.isValid())
        return QPixmap();
    const int image = row.cells[static_cast<std::size_t>(column)].image;
    if (image < 0 || !m_images)
        return QPixmap();
    return m_images->GetImage(image);
}
