#pragma once

#include "board/CPlandoraView.h"
#include "board/IBoardFrame.h"
#include "document/CPlandoraDoc.h"

#include <memory>
#include <string>

// The main frame of a tool that shows one board view mode.
class BoardBenchFrame : public IBoardFrame
{
public:
    ViewMode GetViewMode() const override { return viewMode; }
    bool IsPlannedProgress() const override { return false; }
    CString GetActivitiesByOrderOrder() const override { return CString(); }
    int GetTimescaleMode() const override { return timescaleMode; }
    CBusyCount &GetBusyCount() override { return busy; }
    int GetCopyMark() const override { return 0; }
    void SetCopyMark(int) override {}
    int GetCutMark() const override { return 0; }
    void SetCutMark(int) override {}
    void SetPlannedProgress(bool) override {}
    int GetFlashCycle() const override { return 0; }
    void SetFlashCycle(int) override {}
    CView *GetActiveView() const override { return activeView; }
    CView *GetQueuePane() const override { return nullptr; }
    CPlandoraView *GetBoardView() const override { return boardView; }

    ViewMode viewMode = ViewMode::OrdersByEngineer;
    int timescaleMode = 2;
    CBusyCount busy;
    // Set by tools that run the frame's item commands on the board view.
    CView *activeView = nullptr;
    CPlandoraView *boardView = nullptr;
};

// A board view on an offscreen form over a document opened on a data source, with one
// view mode run as its command does (data set, setup, loader, the month timescale with its
// calendar blocks).
struct BoardBench
{
    BoardBench(const std::string &dataSource, ViewMode viewMode, int width, int height);
    ~BoardBench();

    CPlandoraDoc doc{CPlandoraDoc::NoStartup{}};
    BoardBenchFrame frame;
    CPlandoraView view;
    // The calendar periods the view-mode load left.
    CTimeIntervalList loadedAtStart;
};

// The ERP client stand-in (the program standInProgram) serving "Vorn.Application" on the
// large demo company, made once per process in <temp>/<folderName> under data source dsn;
// every message box of the run answers Yes.
void StartLargeStandIn(const char *dsn, const char *folderName, const char *standInProgram);
// The document's ERP session on the running stand-in, company 100; throws when it does not
// start.
void ConnectToStandIn(CPlandoraDoc &doc);
