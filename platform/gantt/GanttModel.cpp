#include "platform/gantt/GanttModel.h"

#include "platform/gantt/GanttCallError.h"

#include <algorithm>

#include <string>

namespace {

GanttStyle builtinStyle()
{
    GanttStyle style;
    style.height = 100;
    style.offset = 0;
    style.color = 0xC0C0C0;
    style.pattern = GanttPatternDefault;
    style.barType = GanttFixed;
    return style;
}

[[noreturn]] void reject(const char *what, int value)
{
    throw GanttCallError(std::string(what) + " " + std::to_string(value) + " is out of range");
}

void checkCount(const char *what, int count)
{
    if (count < 0)
        reject(what, count);
}

} // namespace

GanttModel::GanttModel()
    : m_styles(2, builtinStyle())
    , m_rowColumns(rowColumnCount)
    , m_barColumns(barColumnCount)
{
}

void GanttModel::notify(Change change) const
{
    if (m_listener)
        m_listener(change);
}

void GanttModel::notifyBarsRemoved(int first, int count, bool shifted) const
{
    if (m_barsRemoved && count > 0)
        m_barsRemoved(first, count, shifted);
}

void GanttModel::checkRow(int row) const
{
    if (!isRow(row))
        reject("row", row);
}

void GanttModel::checkBar(int bar) const
{
    if (!isBar(bar))
        reject("bar", bar);
}

void GanttModel::checkStyle(int style) const
{
    if (!isStyle(style))
        reject("style", style);
}

void GanttModel::checkRowColumn(int column) const
{
    if (column < 0 || column >= rowColumnCount)
        reject("row-list column", column);
}

void GanttModel::checkBarColumn(int column) const
{
    if (column < 0 || column >= barColumnCount)
        reject("bar-list column", column);
}

// Rows ---------------------------------------------------------------------------------

void GanttModel::setRowCount(int count)
{
    checkCount("row count", count);
    if (count < rowCount()) {
        for (auto &bar : m_bars) {
            if (bar.row >= count)
                bar.row = -1;
        }
    }
    m_rows.resize(static_cast<size_t>(count));
    m_rowIndex.resize(static_cast<size_t>(count));
    notify(Change::Layout);
}

const GanttRow &GanttModel::row(int row) const
{
    checkRow(row);
    return m_rows[static_cast<size_t>(row)];
}

void GanttModel::setRowData(int row, const GanttRow &data)
{
    checkRow(row);
    GanttRow &target = m_rows[static_cast<size_t>(row)];
    std::vector<GanttCalendarBlock> calendar = std::move(target.calendar);
    target = data;
    target.calendar = std::move(calendar);
    notify(Change::Layout);
}

void GanttModel::setRowLineHeight(int row, int lineHeight)
{
    checkRow(row);
    if (lineHeight < 1)
        reject("line height", lineHeight);
    m_rows[static_cast<size_t>(row)].lineHeight = lineHeight;
    notify(Change::Layout);
}

void GanttModel::setRowFontSize(int row, int percent)
{
    checkRow(row);
    if (percent < 1)
        reject("font size", percent);
    m_rows[static_cast<size_t>(row)].fontSize = percent;
    notify(Change::Layout);
}

// Bars ---------------------------------------------------------------------------------

void GanttModel::barsOfRowChanged(int row)
{
    if (!isRow(row))
        return;
    RowIndex &index = m_rowIndex[static_cast<size_t>(row)];
    index.byStartValid = false;
    if (!index.barsChanged) {
        index.barsChanged = true;
        m_changedBarRows.push_back(row);
    }
}

std::vector<int> GanttModel::takeRowsWithChangedBars()
{
    std::vector<int> rows;
    rows.swap(m_changedBarRows);
    // Rows taken away meanwhile are not told.
    rows.erase(std::remove_if(rows.begin(), rows.end(), [this](int row) { return !isRow(row); }), rows.end());
    for (int row : rows)
        m_rowIndex[static_cast<size_t>(row)].barsChanged = false;
    return rows;
}

void GanttModel::attachBar(int bar)
{
    const GanttBar &b = m_bars[static_cast<size_t>(bar)];
    if (!isRow(b.row) || !b.hasDates())
        return;
    auto &list = m_rowIndex[static_cast<size_t>(b.row)].bars;
    list.insert(std::lower_bound(list.begin(), list.end(), bar), bar);
    barsOfRowChanged(b.row);
}

void GanttModel::detachBar(int bar)
{
    const GanttBar &b = m_bars[static_cast<size_t>(bar)];
    if (!isRow(b.row) || !b.hasDates())
        return;
    auto &list = m_rowIndex[static_cast<size_t>(b.row)].bars;
    auto it = std::lower_bound(list.begin(), list.end(), bar);
    if (it != list.end() && *it == bar)
        list.erase(it);
    barsOfRowChanged(b.row);
}

void GanttModel::setBarCount(int count)
{
    checkCount("bar count", count);
    const int before = barCount();
    if (count < before) {
        for (int bar = count; bar < before; ++bar)
            detachBar(bar);
    }
    m_bars.resize(static_cast<size_t>(count));
    notifyBarsRemoved(count, before - count, false);
    notify(Change::Paint);
}

const GanttBar &GanttModel::bar(int bar) const
{
    checkBar(bar);
    return m_bars[static_cast<size_t>(bar)];
}

void GanttModel::setBarData(int bar, int row, GanttTime start, GanttTime end, const QString &text,
                            int style, int number, const std::array<QString, 4> &user)
{
    checkBar(bar);
    checkRow(row);
    detachBar(bar);
    GanttBar &b = m_bars[static_cast<size_t>(bar)];
    b.row = row;
    b.hasStart = true;
    b.hasEnd = true;
    b.start = start;
    b.end = end;
    b.text = text;
    b.style = style;
    b.number = number;
    b.user = user;
    attachBar(bar);
    notify(Change::Paint);
}

void GanttModel::setBarFlag(int bar, int flag)
{
    checkBar(bar);
    m_bars[static_cast<size_t>(bar)].flag = flag;
}

void GanttModel::setBarRow(int bar, int row)
{
    checkBar(bar);
    checkRow(row);
    detachBar(bar);
    m_bars[static_cast<size_t>(bar)].row = row;
    attachBar(bar);
    notify(Change::Paint);
}

void GanttModel::setBarStart(int bar, GanttTime start)
{
    setBarEdge(bar, start, true);
}

void GanttModel::setBarEnd(int bar, GanttTime end)
{
    setBarEdge(bar, end, false);
}

void GanttModel::setBarEdge(int bar, GanttTime time, bool start)
{
    checkBar(bar);
    GanttBar &b = m_bars[static_cast<size_t>(bar)];
    if (!b.hasDates()) {
        // A bar takes its place on its row once both of its ends are known.
        (start ? b.start : b.end) = time;
        (start ? b.hasStart : b.hasEnd) = true;
        attachBar(bar);
    } else {
        (start ? b.start : b.end) = time;
        barsOfRowChanged(b.row);
    }
    notify(Change::Paint);
}

void GanttModel::placeBar(int bar, int row, GanttTime start, GanttTime end)
{
    checkBar(bar);
    checkRow(row);
    detachBar(bar);
    GanttBar &b = m_bars[static_cast<size_t>(bar)];
    b.row = row;
    b.hasStart = true;
    b.hasEnd = true;
    b.start = start;
    b.end = end;
    attachBar(bar);
    notify(Change::Paint);
}

void GanttModel::deleteBar(int bar)
{
    checkBar(bar);
    detachBar(bar);
    m_bars.erase(m_bars.begin() + bar);
    // Later bars move down by one index; the row lists keep their order.
    for (auto &index : m_rowIndex) {
        for (int &b : index.bars) {
            if (b > bar)
                --b;
        }
        for (int &b : index.byStart) {
            if (b > bar)
                --b;
        }
    }
    notifyBarsRemoved(bar, 1, true);
    notify(Change::Paint);
}

void GanttModel::deleteBars(const std::vector<int> &bars)
{
    if (bars.empty())
        return;
    for (std::size_t i = 0; i < bars.size(); ++i) {
        checkBar(bars[i]);
        if (i > 0 && bars[i] <= bars[i - 1])
            reject("bar", bars[i]);
    }
    for (int bar : bars)
        detachBar(bar);
    std::size_t next = 0;
    std::size_t kept = 0;
    for (std::size_t at = 0; at < m_bars.size(); ++at) {
        if (next < bars.size() && static_cast<std::size_t>(bars[next]) == at) {
            ++next;
            continue;
        }
        if (kept != at)
            m_bars[kept] = std::move(m_bars[at]);
        ++kept;
    }
    m_bars.resize(kept);
    // Every later bar moves down by the number of deleted bars below it.
    auto lowered = [&bars](int b) {
        return b - static_cast<int>(std::lower_bound(bars.begin(), bars.end(), b) - bars.begin());
    };
    for (auto &index : m_rowIndex) {
        for (int &b : index.bars)
            b = lowered(b);
        for (int &b : index.byStart)
            b = lowered(b);
    }
    for (auto bar = bars.rbegin(); bar != bars.rend(); ++bar)
        notifyBarsRemoved(*bar, 1, true);
    notify(Change::Paint);
}

int GanttModel::nextBarOfRow(int after, int row) const
{
    if (row == -1)
        return -1;
    checkRow(row);
    const auto &list = m_rowIndex[static_cast<size_t>(row)].bars;
    auto it = std::upper_bound(list.begin(), list.end(), after);
    return it == list.end() ? -1 : *it;
}

const std::vector<int> &GanttModel::barsOfRow(int row) const
{
    checkRow(row);
    return m_rowIndex[static_cast<size_t>(row)].bars;
}

void GanttModel::prepareBars(int row) const
{
    const RowIndex &index = m_rowIndex[static_cast<size_t>(row)];
    if (index.byStartValid)
        return;
    index.byStart = index.bars;
    index.longestBar = 0;
    for (int b : index.byStart) {
        const GanttBar &bar = m_bars[static_cast<size_t>(b)];
        index.longestBar = qMax(index.longestBar, qAbs(bar.end - bar.start));
    }
    std::stable_sort(index.byStart.begin(), index.byStart.end(), [this](int a, int b) {
        const GanttBar &x = m_bars[static_cast<size_t>(a)];
        const GanttBar &y = m_bars[static_cast<size_t>(b)];
        return qMin(x.start, x.end) < qMin(y.start, y.end);
    });
    index.byStartValid = true;
}

void GanttModel::barsInSpan(int row, GanttTime from, GanttTime to, std::vector<int> &out) const
{
    out.clear();
    if (!isRow(row))
        return;
    prepareBars(row);
    const RowIndex &index = m_rowIndex[static_cast<size_t>(row)];
    const GanttTime earliest = from - index.longestBar;
    auto lowStart = [this](int b) {
        const GanttBar &bar = m_bars[static_cast<size_t>(b)];
        return qMin(bar.start, bar.end);
    };
    auto it = std::lower_bound(index.byStart.begin(), index.byStart.end(), earliest,
                               [&](int b, GanttTime t) { return lowStart(b) < t; });
    for (; it != index.byStart.end() && lowStart(*it) <= to; ++it) {
        const GanttBar &bar = m_bars[static_cast<size_t>(*it)];
        if (qMax(bar.start, bar.end) >= from)
            out.push_back(*it);
    }
    std::sort(out.begin(), out.end());
}

// Styles -------------------------------------------------------------------------------

void GanttModel::setStyleCount(int count)
{
    checkCount("style count", count);
    m_styles.resize(static_cast<size_t>(count), builtinStyle());
    notify(Change::Paint);
}

const GanttStyle &GanttModel::style(int style) const
{
    checkStyle(style);
    return m_styles[static_cast<size_t>(style)];
}

void GanttModel::setStyle(int style, const GanttStyle &data)
{
    checkStyle(style);
    m_styles[static_cast<size_t>(style)] = data;
    notify(Change::Paint);
}

const GanttStyle &GanttModel::drawingStyle(const GanttBar &bar) const
{
    if (isStyle(bar.style))
        return m_styles[static_cast<size_t>(bar.style)];
    if (isStyle(1))
        return m_styles[1];
    static const GanttStyle fallback = builtinStyle();
    return fallback;
}

// Calendar blocks ----------------------------------------------------------------------

void GanttModel::addCalendarBlock(int row, const GanttCalendarBlock &block)
{
    checkRow(row);
    GanttCalendarBlock copy = block;
    if (copy.end < copy.start)
        std::swap(copy.start, copy.end);
    auto &blocks = m_rows[static_cast<size_t>(row)].calendar;
    RowIndex &index = m_rowIndex[static_cast<size_t>(row)];
    if (!blocks.empty() && copy.start < blocks.back().start)
        index.calendarSorted = false;
    index.longestBlock = qMax(index.longestBlock, copy.end - copy.start);
    blocks.push_back(std::move(copy));
    notify(Change::Paint);
}

void GanttModel::clearCalendarBlocks()
{
    for (size_t row = 0; row < m_rows.size(); ++row) {
        m_rows[row].calendar.clear();
        m_rows[row].calendar.shrink_to_fit();
        m_rowIndex[row].calendarSorted = true;
        m_rowIndex[row].longestBlock = 0;
    }
    notify(Change::Paint);
}

void GanttModel::prepareCalendar(int row) const
{
    const RowIndex &index = m_rowIndex[static_cast<size_t>(row)];
    if (index.calendarSorted)
        return;
    // Drawing order of blocks is free; sorting in place keeps lookups logarithmic.
    auto &blocks = const_cast<std::vector<GanttCalendarBlock> &>(m_rows[static_cast<size_t>(row)].calendar);
    std::stable_sort(blocks.begin(), blocks.end(),
                     [](const GanttCalendarBlock &a, const GanttCalendarBlock &b) { return a.start < b.start; });
    index.calendarSorted = true;
}

// Columns ------------------------------------------------------------------------------

const GanttRowColumn &GanttModel::rowColumn(int column) const
{
    checkRowColumn(column);
    return m_rowColumns[static_cast<size_t>(column)];
}

const GanttBarColumn &GanttModel::barColumn(int column) const
{
    checkBarColumn(column);
    return m_barColumns[static_cast<size_t>(column)];
}

// Clearing -----------------------------------------------------------------------------

void GanttModel::clearAll()
{
    notifyBarsRemoved(0, barCount(), false);
    m_bars.clear();
    m_rows.clear();
    m_rowIndex.clear();
    m_changedBarRows.clear();
    notify(Change::Layout);
}

void GanttModel::clearBars()
{
    notifyBarsRemoved(0, barCount(), false);
    m_bars.clear();
    for (int row = 0; row < rowCount(); ++row) {
        if (!m_rowIndex[static_cast<size_t>(row)].bars.empty())
            barsOfRowChanged(row);
    }
    for (auto &index : m_rowIndex) {
        index.bars.clear();
        index.byStart.clear();
        index.byStartValid = true;
        index.longestBar = 0;
    }
    notify(Change::Paint);
}
