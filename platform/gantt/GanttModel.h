#pragma once

#include "platform/gantt/GanttTypes.h"

#include <algorithm>
#include <functional>
#include <vector>

// The data of the Gantt control: rows with their calendar blocks, bars, bar styles and the
// columns of the row list and the bar list. Plain data, no drawing.
//
// Numbering: rows in the order of creation; bars from 0, and taking a bar off lowers every
// later bar's index by one; styles from 0. Each row keeps the indexes of its bars in index
// order (the order in which a row is walked) and, built on demand, the same bars ordered
// by start, so that painting and hit tests look at one row's bars in one time span only.
//
// Every call that names an index outside the data throws GanttCallError and changes nothing.
class GanttModel
{
public:
    enum class Change { Layout, Paint };
    using ChangeListener = std::function<void(Change)>;

    static constexpr int rowColumnCount = 6;
    static constexpr int barColumnCount = 32;

    GanttModel();

    void setChangeListener(ChangeListener listener) { m_listener = std::move(listener); }
    // Told before the change is announced when bars [first, first + count) are taken off;
    // `shifted`: the later bars moved down by count indexes.
    using BarsRemovedListener = std::function<void(int first, int count, bool shifted)>;
    void setBarsRemovedListener(BarsRemovedListener listener) { m_barsRemoved = std::move(listener); }

    // Rows.
    int rowCount() const { return static_cast<int>(m_rows.size()); }
    void setRowCount(int count);
    int lastRow() const { return rowCount() - 1; }
    bool isRow(int row) const { return row >= 0 && row < rowCount(); }
    const GanttRow &row(int row) const;
    // Everything of the row except its calendar blocks.
    void setRowData(int row, const GanttRow &data);
    void setRowLineHeight(int row, int lineHeight);
    void setRowFontSize(int row, int percent);

    // Bars.
    int barCount() const { return static_cast<int>(m_bars.size()); }
    void setBarCount(int count);
    int lastBar() const { return barCount() - 1; }
    bool isBar(int bar) const { return bar >= 0 && bar < barCount(); }
    const GanttBar &bar(int bar) const;
    void setBarData(int bar, int row, GanttTime start, GanttTime end, const QString &text,
                    int style, int number, const std::array<QString, 4> &user);
    void setBarFlag(int bar, int flag);
    void setBarRow(int bar, int row);
    void setBarStart(int bar, GanttTime start);
    void setBarEnd(int bar, GanttTime end);
    // Row, start and end in one step (the control's own moves).
    void placeBar(int bar, int row, GanttTime start, GanttTime end);
    void deleteBar(int bar);
    // Several bars in one pass (ascending, no repeats); the same as deleting them one by
    // one from the highest down, without moving every later bar once per deletion.
    void deleteBars(const std::vector<int> &bars);
    // First bar of the row after `after` in index order (-1: the first), -1 when none.
    // Row -1 has no bars.
    int nextBarOfRow(int after, int row) const;
    const std::vector<int> &barsOfRow(int row) const;
    // Bars of the row that meet [from, to] (a bar without length counts at its start), in
    // index order: the order in which they are drawn, the last one on top.
    void barsInSpan(int row, GanttTime from, GanttTime to, std::vector<int> &out) const;
    // The rows whose bars changed since the last take: a bar joined or left the row, or one
    // of its bars moved in time. Each row once, in the order of their first change.
    bool hasRowsWithChangedBars() const { return !m_changedBarRows.empty(); }
    std::vector<int> takeRowsWithChangedBars();

    // Styles.
    int styleCount() const { return static_cast<int>(m_styles.size()); }
    void setStyleCount(int count);
    bool isStyle(int style) const { return style >= 0 && style < styleCount(); }
    const GanttStyle &style(int style) const;
    void setStyle(int style, const GanttStyle &data);
    template<typename Edit>
    void editStyle(int index, Edit edit)
    {
        checkStyle(index);
        edit(m_styles[static_cast<size_t>(index)]);
        notify(Change::Paint);
    }
    // The style a bar is drawn with: its own, or style 1 when its index names no style.
    const GanttStyle &drawingStyle(const GanttBar &bar) const;

    // Calendar blocks.
    void addCalendarBlock(int row, const GanttCalendarBlock &block);
    void clearCalendarBlocks();
    template<typename Visit>
    void forEachCalendarBlockInSpan(int row, GanttTime from, GanttTime to, Visit visit) const;

    // Columns.
    const GanttRowColumn &rowColumn(int column) const;
    template<typename Edit>
    void editRowColumn(int column, Edit edit)
    {
        checkRowColumn(column);
        edit(m_rowColumns[static_cast<size_t>(column)]);
        notify(Change::Layout);
    }
    const GanttBarColumn &barColumn(int column) const;
    template<typename Edit>
    void editBarColumn(int column, Edit edit)
    {
        checkBarColumn(column);
        edit(m_barColumns[static_cast<size_t>(column)]);
        notify(Change::Paint);
    }

    // Clearing.
    void clearAll();  // rows (with their calendar blocks) and bars
    void clearBars();

private:
    struct RowIndex
    {
        std::vector<int> bars; // index order
        mutable std::vector<int> byStart;
        mutable GanttTime longestBar = 0;
        mutable bool byStartValid = true;
        mutable bool calendarSorted = true;
        mutable GanttTime longestBlock = 0;
        bool barsChanged = false; // listed in m_changedBarRows
    };

    void checkRow(int row) const;
    void checkBar(int bar) const;
    void checkStyle(int style) const;
    void checkRowColumn(int column) const;
    void checkBarColumn(int column) const;
    void notify(Change change) const;
    void notifyBarsRemoved(int first, int count, bool shifted) const;
    void attachBar(int bar);
    void detachBar(int bar);
    void setBarEdge(int bar, GanttTime time, bool start);
    // The row's bars changed: its time index is rebuilt on demand and the row is listed
    // for takeRowsWithChangedBars.
    void barsOfRowChanged(int row);
    void prepareBars(int row) const;
    void prepareCalendar(int row) const;

    std::vector<GanttRow> m_rows;
    std::vector<RowIndex> m_rowIndex;
    std::vector<GanttBar> m_bars;
    std::vector<GanttStyle> m_styles;
    std::vector<GanttRowColumn> m_rowColumns;
    std::vector<GanttBarColumn> m_barColumns;
    std::vector<int> m_changedBarRows;
    ChangeListener m_listener;
    BarsRemovedListener m_barsRemoved;
};

template<typename Visit>
void GanttModel::forEachCalendarBlockInSpan(int row, GanttTime from, GanttTime to, Visit visit) const
{
    if (!isRow(row))
        return;
    prepareCalendar(row);
    const auto &blocks = m_rows[static_cast<size_t>(row)].calendar;
    const GanttTime earliest = from - m_rowIndex[static_cast<size_t>(row)].longestBlock;
    auto it = std::lower_bound(blocks.begin(), blocks.end(), earliest,
                               [](const GanttCalendarBlock &b, GanttTime t) { return b.start < t; });
    for (; it != blocks.end() && it->start <= to; ++it) {
        if (it->end >= from)
            visit(*it);
    }
}
