#pragma once

#include "document/CPlandoraDoc.h"
#include "chart/CGanttChart.h"
#include "chart/IChartFrameState.h"
#include "platform/gantt/GanttControl.h"
#include "platform/gantt/GanttModel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "tests/support/TestDatabase.h"

// The main frame's state as a test sets it.
class FakeFrameState : public IChartFrameState
{
public:
    ViewMode GetViewMode() const override { return viewMode; }
    bool IsPlannedProgress() const override { return plannedProgress; }
    CString GetActivitiesByOrderOrder() const override { return order; }

    ViewMode viewMode = ViewMode::OrdersByEngineer;
    bool plannedProgress = false;
    CString order;
};

// A current directory of its own (the database error log lands there), removed afterwards.
class ChartTempDir
{
public:
    ChartTempDir();
    ~ChartTempDir();
    std::string ErrorLog() const;

private:
    std::filesystem::path m_previous;
    std::filesystem::path m_path;
};

// A chart on an offscreen control with a document that did no start-up, reset for a
// fresh view; Berlin time, so summer time is real.
class ChartTest : public ::testing::Test
{
protected:
    ChartTest();
    void SetUp() override;

    // Connects the document's database access to a fresh database of the engine, with the
    // schema (and the demo company when asked).
    void ConnectDatabase(const std::string &engine, bool demo = false);

    GanttModel &Model() { return chart.GetControl()->model(); }
    const GanttStyle &StyleOf(int bar) { return Model().style(chart.GetBlockStyle(bar)); }
    void Reset(ViewMode viewMode);

    std::unique_ptr<ChartTempDir> dir;
    CPlandoraDoc doc{CPlandoraDoc::NoStartup{}};
    FakeFrameState frame;
    CGanttChart chart;
    std::unique_ptr<TestDatabase> database;
};

// Dates in tests.
COleDateTime At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
// A time of the tests' day, 15 May 2024.
COleDateTime Hour(int hour, int minute = 0);
