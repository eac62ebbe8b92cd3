#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QPixmap>
#include <QString>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class CImageList;

// The rows of a report list control. Row order IS the display order: a row index is a
// position everywhere (callers, view, sort). Rows are stable objects held by pointer, so
// an insert or removal moves pointers only and is announced with row signals (never a
// reset); a reorder is one permutation and one layout change.
//
// Each cell has a text and an image index (-1 none) into the control's image list. A row
// may carry a swatch colour: column 0 then gives it in SwatchRole instead of its image,
// and the list's delegate paints it. Rows can be found through a key index over chosen
// key columns, kept in step with every text change, insert, removal and reorder.
class CListCtrlModel : public QAbstractTableModel
{
public:
    struct Cell
    {
        QString text;
        int image = -1;
    };

    struct Column
    {
        QString title;
        int format = 0;
        int width = 100;
    };

    // A row's sort key for one column as the list's sort reads it from the text, kept with
    // the row so that a sort after a change of a few rows (a filter taken off, one row
    // inserted) reads the texts of those rows only. A row keeps a key for each of the
    // first KeptSortKeys columns of a sort (the sort column, then its ties), one slot
    // each. The key is dropped when the column's text changes; context names what else
    // the reading depended on (the compare type, the date locale, the status names), so a
    // key read under another context is read again.
    struct SortKey
    {
        int column = -1; // -1: no key kept
        std::uint64_t context = 0;
        bool valid = false;
        long long integer = 0;
        double number = 0.0;
        std::string bytes; // a code's text
    };
    static constexpr int KeptSortKeys = 4;

    // Column 0's swatch colour, when the row has one.
    static constexpr int SwatchRole = Qt::UserRole + 1;

    explicit CListCtrlModel(QObject *parent = nullptr);
    ~CListCtrlModel() override;

    // Qt model interface.
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // Columns.
    int InsertColumn(int column, const Column &definition);
    bool DeleteColumn(int column);
    const Column *GetColumn(int column) const;
    bool SetColumnTitle(int column, const QString &title);
    void SetColumnWidthValue(int column, int width);

    // Rows; every index is a position. Bad indexes are refused (false, -1, empty text).
    int InsertRow(int row, const QString &text, int image);
    bool RemoveRow(int row);
    void RemoveAllRows();
    bool MoveRow(int from, int to);
    // newOrder[i] is the old position of the row that goes to position i; it must be a
    // permutation of all rows.
    bool ApplyPermutation(const std::vector<int> &newOrder);
    // A bulk fill: rows appended between the two calls are filled without a signal each
    // and announced to the views as one insertion at the end. Any other row change ends
    // the batch first. rowCount() answers what the views have been told; RowTotal() every
    // row, the appended ones included.
    void BeginAppendBatch();
    void EndAppendBatch();
    int RowTotal() const { return static_cast<int>(m_rows.size()); }

    // Filtering by setting rows aside. ShowRowsByKey shows exactly the rows (shown or set
    // aside) whose key texts are given, in the order given; every other row is set aside,
    // kept whole (texts, images, colour) but outside every position, count and look-up.
    // The views learn of it as the removal of every row they knew, and the rows shown are
    // appended in a batch left open for the caller to touch them up quietly; the caller
    // ends it (EndAppendBatch). Answers false and changes nothing when a key names no row
    // or a row twice, or when a shown row has no key or shares it with another (those
    // rows could not be found again).
    bool ShowRowsByKey(const std::vector<std::vector<QString>> &keys);
    // The same with keys already joined by JoinKeyUtf8 (no text conversions per row).
    bool ShowRowsByJoinedKey(const std::vector<std::string> &keys);
    // The key of the UTF-8 texts of the key columns, in their order, as the index joins them.
    static std::string JoinKeyUtf8(std::initializer_list<std::string_view> keyTexts);
    int SetAsideCount() const { return static_cast<int>(m_asideRows.size()); }
    // Forgets the set-aside row of the key, if any: its record is being inserted or
    // changed, so the row kept aside no longer shows it.
    void ForgetSetAsideRow(const std::vector<QString> &keyTexts);

    const Cell *GetCell(int row, int column) const;
    bool SetCellText(int row, int column, const QString &text);
    bool SetCellImage(int row, int column, int image);
    bool SetRowSwatch(int row, const QColor &colour); // an invalid colour removes it
    QColor GetRowSwatch(int row) const;
    // The key kept for the row in a slot (column -1 when none), nullptr for a bad row or slot.
    const SortKey *GetSortKey(int row, int slot) const;
    bool SetSortKey(int row, int slot, SortKey key);
    bool SetRowData(int row, std::uintptr_t data);
    std::uintptr_t GetRowData(int row) const;
    bool SetRowDropHighlight(int row, bool on);
    bool IsRowDropHighlighted(int row) const;
    void RedrawRow(int row);

    // Key index: the texts of the key columns joined identify a row. A row whose key
    // cells are all empty is not indexed.
    void SetKeyColumns(std::vector<int> columns);
    const std::vector<int> &GetKeyColumns() const { return m_keyColumns; }
    // The first row (lowest position) whose key cells equal the texts, -1 when none.
    int FindRowByKey(const std::vector<QString> &keyTexts) const;

    void SetImageList(const CImageList *images) { m_images = images; }
    const CImageList *GetImageList() const { return m_images; }
    void SetTextColour(const QColor &colour);
    // The image size of the list (its image list's, 32 x 15 without one).
    QSize SwatchSize() const;

private:
    struct Row
    {
        std::vector<Cell> cells;
        QColor swatch;
        std::uintptr_t data = 0;
        bool dropHighlight = false;
        int position = 0;
        std::string key; // empty: not indexed
        bool chosen = false; // picked by a running ShowRowsByKey
        int asideSlot = -1; // its place in m_asideRows while set aside
        std::array<SortKey, KeptSortKeys> sortKeys;
    };

    bool ValidRow(int row) const { return row >= 0 && row < static_cast<int>(m_rows.size()); }
    // A row the views know of (not one appended in a running batch).
    bool AnnouncedRow(int row) const { return row >= 0 && row < rowCount(); }
    bool ValidCell(int row, int column) const;
    static void DropSortKeys(Row &row, int column); // column -1: every kept key
    Qt::Alignment Alignment(int column) const;
    void Renumber(int from, int to);
    bool IsKeyColumn(int column) const;
    std::string MakeKey(const Row &row) const;
    static std::string JoinKey(const std::vector<QString> &keyTexts);
    void IndexRow(Row &row);
    void UnindexRow(Row &row);
    void RebuildKeyIndex();
    // Puts a row aside (its key entry handed over from the key index) and takes one back.
    void SetRowAside(std::unique_ptr<Row> row);
    std::unique_ptr<Row> TakeAsideRow(Row &row);
    void DropAsideRow(std::string_view key);
    void DropSetAsideRows();
    QPixmap CellImage(const Row &row, int column) const;

    std::vector<Column> m_columns;
    std::vector<std::unique_ptr<Row>> m_rows;
    std::vector<int> m_keyColumns;
    // Keys view the rows' own key texts, which stay put while the row is indexed or aside.
    std::unordered_multimap<std::string_view, Row *> m_keyIndex;
    // The rows set aside, found by key; their map entries and those of the key index are
    // handed from one to the other as rows change sides (no entry made or freed).
    std::unordered_map<std::string_view, Row *> m_setAside;
    std::vector<std::unique_ptr<Row>> m_asideRows;
    const CImageList *m_images = nullptr;
    QColor m_textColour;
    int m_batchStart = -1; // the first row not yet announced; -1: no batch
};
