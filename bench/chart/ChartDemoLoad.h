#pragma once

#include "document/CPlandoraDoc.h"
#include "chart/CGanttChart.h"
#include "chart/IChartFrameState.h"

#include <string>

// The frame state of a tool that shows one view mode.
class ToolFrameState : public IChartFrameState
{
public:
    ViewMode GetViewMode() const override { return viewMode; }
    bool IsPlannedProgress() const override { return false; }
    CString GetActivitiesByOrderOrder() const override { return CString(); }
    ViewMode viewMode = ViewMode::OrdersByEngineer;
};

// Connects the document to a data source ("dsn=...") and reads the settings code and the
// reference data. Throws std::runtime_error when the database cannot be opened.
void OpenDemoDocument(CPlandoraDoc &doc, const std::string &dataSource, const CString &settingsCode);

// Runs one view mode (0 to 5) as its command does: the document's data set, the mode's
// setup and loader, the month timescale with its calendar blocks. Returns the number of
// bars.
int LoadChartForMode(CGanttChart &chart, CPlandoraDoc &doc, ToolFrameState &frame, ViewMode viewMode);
