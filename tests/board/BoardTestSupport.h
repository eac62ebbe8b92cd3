#pragma once

#include "board/CPlandoraView.h"
#include "board/IBoardFrame.h"
#include "document/CPlandoraDoc.h"
#include "model/CServiceActivity.h"
#include "model/CServiceOrder.h"
#include "tests/board/FakeQueueList.h"

#include <gtest/gtest.h>

#include <QPoint>

#include <vector>

// The main frame as the board view sees it, with the state a test sets. Its timer ticks
// behave as the frame's: dropped while the busy count is above 0.
class FakeBoardFrame : public IBoardFrame
{
public:
    ViewMode GetViewMode() const override { return viewMode; }
    bool IsPlannedProgress() const override { return plannedProgress; }
    CString GetActivitiesByOrderOrder() const override { return order; }
    int GetTimescaleMode() const override { return timescaleMode; }
    CBusyCount &GetBusyCount() override { return busy; }
    int GetCopyMark() const override { return copyMark; }
    void SetCopyMark(int mark) override { copyMark = mark; }
    int GetCutMark() const override { return cutMark; }
    void SetCutMark(int mark) override { cutMark = mark; }
    void SetPlannedProgress(bool on) override { plannedProgress = on; }
    int GetFlashCycle() const override { return flashCycle; }
    void SetFlashCycle(int cycle) override { flashCycle = cycle; }
    CView *GetActiveView() const override { return activeView; }
    CView *GetQueuePane() const override { return nullptr; }
    IQueueList *GetQueueList() const override { return &queue; }
    void ExecuteAction(int code) override { actions.push_back(code); }

    // A tick of one of the frame's timers.
    void Tick()
    {
        if (busy)
            ++droppedTicks;
        else
            ++ranTicks;
    }

    // The queue's rows as the board's changes keep them.
    mutable FakeQueueList queue;
    ViewMode viewMode = ViewMode::OrdersByEngineer;
    int timescaleMode = 0;
    bool plannedProgress = false;
    CString order;
    CBusyCount busy;
    int copyMark = 0;
    int cutMark = 0;
    int flashCycle = 0;
    CView *activeView = nullptr;
    std::vector<int> actions;
    int ranTicks = 0;
    int droppedTicks = 0;
};

// A board view on an offscreen form with its Gantt control, a document that did no
// start-up and one engineer row; Berlin time.
class BoardViewTest : public ::testing::Test
{
protected:
    BoardViewTest();
    ~BoardViewTest() override;
    void SetUp() override;

    // Empties the chart for a view mode (what a view-mode command does first).
    void Reset(ViewMode viewMode);
    // An order bar on row 0; returns its index.
    int AddOrder(const CString &number, int status, const COleDateTime &start, const COleDateTime &end,
                 int interrupted = 0, int appointment = 0);
    // An activity bar on row 0; returns its index.
    int AddActivity(const CServiceActivity &activity);
    // The centre of a bar in the control's client pixels.
    QPoint BarPoint(int bar) const;
    // A point on row 0 where no bar is.
    QPoint EmptyPoint() const;
    QWidget *Control() const;
    // Whether the view offers a command now, as its update handler says.
    bool Enabled(int commandId);

    CPlandoraDoc doc{CPlandoraDoc::NoStartup{}};
    FakeBoardFrame frame;
    CPlandoraView view;
};

COleDateTime At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
