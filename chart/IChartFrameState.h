#pragma once

#include "model/ViewMode.h"
#include "platform/afx/CString.h"

// What the chart reads of the main frame: the view mode on screen, whether the
// planner asked to see planned instead of actual progress, and the order that
// Activities by Order is about. The main frame implements it; the chart never
// reaches the frame otherwise.
class IChartFrameState
{
public:
    virtual ~IChartFrameState() = default;

    // ViewMode 0 to 6.
    virtual ViewMode GetViewMode() const = 0;
    // View Planned Progress: bars show planned times even where actual times exist.
    virtual bool IsPlannedProgress() const = 0;
    // Order number of Activities by Order; empty when none is chosen.
    virtual CString GetActivitiesByOrderOrder() const = 0;
};
