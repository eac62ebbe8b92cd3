#pragma once

#include "doc/CPlandoraDoc.h"
#include "gantt/CGanttChart.h"
#include "gantt/IChartFrameState.h"

#include <string>

// The frame state of a tool that shows one view mode.
class ToolFrameState : public IChartFrameState
{
public:
    int GetViewMode() const override { return viewMode; }
    bool IsPlannedProgress() const override { return false; }
    CString GetActivitiesByOrderOrder() const override { return CString(); }
    int viewMode = 0;
};

// Connects the document to a data source ("dsn=...") and reads the settings code and the
// reference data. Throws std::runtime_error when the database cannot be opened.
void OpenDemoDocument(CPlandoraDoc &doc, const std::string &dataSource, const CString &settingsCode);

// Fills the chart with one view mode's rows and bars from the document's data set (0 to
// 5), lays out the lanes, applies the month timescale and loads the calendar blocks of
// the engineer views. Returns the number of bars.
int LoadChartForMode(CGanttChart &chart, CPlandoraDoc &doc, ToolFrameState &frame, int viewMode);
