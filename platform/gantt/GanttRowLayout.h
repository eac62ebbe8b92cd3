#pragma once

#include <vector>

class GanttModel;

// The vertical axis of the chart: where each row lies, in pixels from the top of the first
// row. A row's pixel height follows its line height (20 units give the normal row). Knows
// nothing of time. Positions are rebuilt on demand after the rows changed.
class GanttRowLayout
{
public:
    static constexpr int pixelsPerTenUnits = 15; // a row of 20 units is 30 pixels high

    explicit GanttRowLayout(const GanttModel &model) : m_model(model) {}

    void invalidate() { m_valid = false; }

    int rowTop(int row) const;
    int rowHeight(int row) const;
    int totalHeight() const;
    // The row that covers y, -1 above the first row or below the last.
    int rowAt(int y) const;

    static int pixelsForUnits(int units) { return units * pixelsPerTenUnits / 10; }
    static int unitsForPixels(int pixels) { return (pixels * 10 + pixelsPerTenUnits / 2) / pixelsPerTenUnits; }

private:
    void rebuild() const;

    const GanttModel &m_model;
    mutable std::vector<int> m_tops; // row count + 1 entries
    mutable bool m_valid = false;
};
