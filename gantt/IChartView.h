#pragma once

#include "platform/afx/CString.h"

// What the chart tells the planning board view. The view registers itself; the chart
// never reaches the view otherwise.
class IChartView
{
public:
    virtual ~IChartView() = default;

    // A bar was taken off the chart: the selected bar is now newSelectedBar (-1 when the
    // selected bar itself went), so the view's selection and commands follow it.
    virtual void SelectedBarChanged(int newSelectedBar) = 0;
    // Activities by Order has loaded: bring this item into view. orderNumber is "NoOrders"
    // and activityLine empty when no assignment line was loaded.
    virtual void ShowItemAfterLoad(const CString &orderNumber, const CString &activityLine) = 0;
};
