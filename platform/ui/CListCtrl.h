#pragma once

#include "platform/ui/CListCtrlWidget.h"
#include "platform/ui/CWnd.h"

#include <QColor>

#include <cstdint>
#include <string>
#include <vector>

class CImageList;
class CListCtrlModel;

// Notification codes of the report list (CListNotify::code).
inline constexpr int NM_CLICK = -2;
inline constexpr int NM_DBLCLK = -3;
inline constexpr int NM_RCLICK = -5;
inline constexpr int LVN_ITEMCHANGED = -101;
inline constexpr int LVN_COLUMNCLICK = -108;
inline constexpr int LVN_BEGINDRAG = -109;

// Item states.
inline constexpr unsigned LVIS_FOCUSED = 0x1;
inline constexpr unsigned LVIS_SELECTED = 0x2;
inline constexpr unsigned LVIS_DROPHILITED = 0x8;

// GetNextItem flags.
inline constexpr unsigned LVNI_ALL = 0x0;
inline constexpr unsigned LVNI_FOCUSED = 0x1;
inline constexpr unsigned LVNI_SELECTED = 0x2;

// Column formats.
inline constexpr int LVCFMT_LEFT = 0;
inline constexpr int LVCFMT_RIGHT = 1;
inline constexpr int LVCFMT_CENTER = 2;

// Class name of the report list in dialog templates (ControlKind::Custom).
inline constexpr const char *kListCtrlClassName = "ReportList";

// A report-view list control: rows of cells with text and image, columns with titles and
// widths the user may reorder, single full-row selection. Row indexes are positions in the
// display order everywhere. The state lives in the widget (CListCtrlWidget and its
// CListCtrlModel), so a CListCtrl attached to a dialog control sees the same rows.
class CListCtrl : public CWnd
{
public:
    // Makes dialog templates build kListCtrlClassName controls as report lists.
    static void RegisterControlClass();

    CListCtrlWidget *GetListWidget() const;
    CListCtrlModel *GetModel() const;

    // Columns.
    int InsertColumn(int column, const CString &title, int format = LVCFMT_LEFT, int width = -1);
    bool DeleteColumn(int column);
    int GetColumnCount() const;
    bool SetColumnWidth(int column, int width);
    int GetColumnWidth(int column) const;
    bool SetColumnTitle(int column, const CString &title);
    CString GetColumnTitle(int column) const;
    // A column is never narrower than its title at the header's font: InsertColumn,
    // SetColumnWidth and SetColumnTitle widen it where the title needs more than asked.
    int TitleWidth(int column) const;
    // The width a cell needs to show text whole at the list's font, beside the cell image
    // when it has one.
    int CellWidth(const CString &text, bool withImage = false) const;
    // Widens a column to its widest cell (never narrows it).
    void FitColumnToCells(int column);
    // The header's arrow over the column the rows are sorted by, pointing up when they
    // ascend; -1 shows none. The column widens when its title and the arrow need more.
    void SetSortIndicator(int column, bool ascending);
    // The width the list needs to show every column whole: the columns, its frame and room
    // for a vertical scroll bar.
    int GetColumnsExtent() const;
    // The column that shows the arrow, -1 when none does.
    int GetSortIndicatorColumn() const;
    bool IsSortIndicatorAscending() const;
    // The header's left-to-right order of column indexes.
    std::vector<int> GetColumnOrderArray() const;
    // Applies an order; refused (false, nothing changed) unless it is a permutation of
    // all column indexes.
    bool SetColumnOrderArray(const std::vector<int> &order);

    // Rows and cells.
    int GetItemCount() const;
    // Inserts a row at index (index past the end or negative: appends); answers its index.
    int InsertItem(int index, const CString &text, int image = -1);
    bool SetItemText(int row, int column, const CString &text);
    CString GetItemText(int row, int column) const;
    bool SetItemImage(int row, int column, int image);
    int GetItemImage(int row, int column) const;
    // Text and image of a cell at once.
    bool SetItem(int row, int column, const CString &text, int image);
    bool DeleteItem(int row);
    bool DeleteAllItems();
    // Moves one row from its position to another, keeping all cells and images.
    bool MoveItem(int from, int to);
    // A fill of many rows at the end: the views hear of them once, at the end (see
    // CListCtrlModel::BeginAppendBatch). CListCtrlAppendBatch keeps the pair.
    void BeginAppendBatch();
    void EndAppendBatch();
    bool SetItemData(int row, std::uintptr_t data);
    std::uintptr_t GetItemData(int row) const;

    // A row's colour swatch, shown in column 0 in place of its image.
    bool SetItemSwatch(int row, const QColor &colour);
    QColor GetItemSwatch(int row) const;

    // Key index over the texts of the key columns (see CListCtrlModel).
    void SetKeyColumns(std::vector<int> columns);
    // A key not found among the shown rows forgets a row set aside under it: the caller
    // is about to insert or change that record.
    int FindItemByKey(const std::vector<CString> &keyTexts) const;
    // Filtering by setting rows aside (CListCtrlModel::ShowRowsByJoinedKey): the rows of the
    // keys (CListCtrlModel::JoinKeyUtf8 of the key columns' texts) are shown in that order
    // inside an append batch left open for the caller to touch them up; CListCtrlAppendBatch
    // or EndAppendBatch ends it. False: nothing changed.
    bool ShowItemsByKey(const std::vector<std::string> &joinedKeys);
    int GetSetAsideCount() const;

    // States and selection.
    bool SetItemState(int row, unsigned state, unsigned mask);
    unsigned GetItemState(int row, unsigned mask) const;
    // The first row after start (-1: from the top) with the flags; LVNI_ALL: the next row.
    int GetNextItem(int start, unsigned flags) const;
    int GetSelectionMark() const;
    int GetSelectedCount() const;

    // Geometry. Points are in the list's client coordinates (header included).
    int HitTest(const QPoint &point) const;
    int SubItemHitTest(const QPoint &point, int *column) const;
    bool EnsureVisible(int row);
    int GetTopIndex() const;
    int GetCountPerPage() const;
    QRect GetItemRect(int row) const;
    void RedrawRow(int row);
    bool RedrawItems(int first, int last);

    // Look.
    void SetImageList(const CImageList *images);
    const CImageList *GetImageList() const;
    void SetTextColor(const QColor &colour);
    // The selection drawn as the one the keys act on, or in the inactive colours while they
    // go to another control (CListCtrlWidget::SetSelectionActive).
    void SetSelectionActive(bool active);

    void SetNotifyHandler(CListCtrlWidget::NotifyHandler handler);

protected:
    QWidget *CreateWidget(QWidget *parent) override;
};

// Appends rows to a list as one batch for its lifetime.
class CListCtrlAppendBatch
{
public:
    explicit CListCtrlAppendBatch(CListCtrl &list) : m_list(list) { m_list.BeginAppendBatch(); }
    ~CListCtrlAppendBatch() { m_list.EndAppendBatch(); }
    CListCtrlAppendBatch(const CListCtrlAppendBatch &) = delete;
    CListCtrlAppendBatch &operator=(const CListCtrlAppendBatch &) = delete;

private:
    CListCtrl &m_list;
};
