#pragma once

#include "platform/afx/CString.h"

#include <vector>

// What the chart tells the planning board view. The view registers itself; the chart
// never reaches the view otherwise.
class IChartView
{
public:
    virtual ~IChartView() = default;

    // Bars were taken off the chart (ascending, no repeats); every later bar's index went
    // down by the number of removed bars below it. Every removal passes here, so the view
    // lowers or clears each bar index it keeps. newSelectedBar is the chart's selected bar
    // afterwards (-1 when the selected bar itself went or none was selected).
    virtual void BarsRemoved(const std::vector<int> &bars, int newSelectedBar) = 0;
    // Activities by Order has loaded: bring this item into view. orderNumber is "NoOrders"
    // and activityLine empty when no assignment line was loaded. A view that cannot locate
    // items leaves the chart as loaded.
    virtual void ShowItemAfterLoad(const CString & /*orderNumber*/, const CString & /*activityLine*/) {}
};
