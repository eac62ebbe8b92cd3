#pragma once

#include "platform/afx/CString.h"

// The progress window of a long load, as the chart drives it.
class IChartProgress
{
public:
    virtual ~IChartProgress() = default;

    virtual void Begin(int upper, int step, const CString &text) = 0;
    // Sets the text and steps; false once the planner pressed Cancel.
    virtual bool Step(const CString &text) = 0;
};
