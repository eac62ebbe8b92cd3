#include "platform/gantt/GanttRowLayout.h"

#include "platform/gantt/GanttModel.h"

#include <algorithm>

void GanttRowLayout::rebuild() const
{
    if (m_valid && static_cast<int>(m_tops.size()) == m_model.rowCount() + 1)
        return;
    const int count = m_model.rowCount();
    m_tops.resize(static_cast<size_t>(count) + 1);
    int top = 0;
    for (int row = 0; row < count; ++row) {
        m_tops[static_cast<size_t>(row)] = top;
        top += std::max(1, pixelsForUnits(m_model.row(row).lineHeight));
    }
    m_tops[static_cast<size_t>(count)] = top;
    m_valid = true;
}

int GanttRowLayout::rowTop(int row) const
{
    rebuild();
    return m_tops[static_cast<size_t>(std::clamp(row, 0, m_model.rowCount()))];
}

int GanttRowLayout::rowHeight(int row) const
{
    rebuild();
    if (row < 0 || row >= m_model.rowCount())
        return 0;
    return m_tops[static_cast<size_t>(row) + 1] - m_tops[static_cast<size_t>(row)];
}

int GanttRowLayout::totalHeight() const
{
    rebuild();
    return m_tops.back();
}

int GanttRowLayout::rowAt(int y) const
{
    rebuild();
    if (y < 0 || y >= m_tops.back())
        return -1;
    auto it = std::upper_bound(m_tops.begin(), m_tops.end(), y);
    return static_cast<int>(it - m_tops.begin()) - 1;
}
