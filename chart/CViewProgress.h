#pragma once

#include "appui/CProgressRunner.h"
#include "chart/IChartProgress.h"

// The progress window over the planning board view: what a long load of the chart and a
// change of the board show while they run.
class CViewProgress : public IChartProgress
{
public:
    void Begin(int upper, int step, const CString &text) override;
    bool Step(const CString &text) override;

private:
    CProgressRunner m_runner;
};
