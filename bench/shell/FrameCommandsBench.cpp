// The main frame's reload, flashing and Activities by Order commands on the large demo
// company (700 engineers, SQLite):
//   ReloadAllData           Reload All Data in orders by engineer
//   ModeCommand             the floor: the orders-by-engineer command alone
//   FlashCycle/m            one flash-cycle tick in view mode m (0 or 2) with every bar and
//                           queue row due soon (counters: flashing bars and rows)
//   QueueOrderReads         the queue orders' read that the mode-2 cycle makes first
//   BlinkTick/m             one blink tick after that cycle
//   EnterActivitiesByOrder  Activities by Order from a queue order selected in mode 0
// Targets: Reload All Data within 1.1 times its floor; a flash cycle with 2,000 flashing
// bars and rows under 100 ms; a blink under 10 ms; entering Activities by Order under 500 ms.
//
//   build/bench/shell/bench_shell_commands [--benchmark_min_time=1]
#include "ChartDemoLoad.h"
#include "LargeDemoDatabase.h"
#include "RatioReport.h"
#include "RunObjects.h"

#include "board/CPlandoraView.h"
#include "chart/IChartProgress.h"
#include "queue/CListCtrlView.h"
#include "res/Resource.h"
#include "res/Resources.h"
#include "shell/CMainFrame.h"

#include <QApplication>
#include <QMainWindow>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

const char *const Dsn = "bench_shell_commands_sqlite";
const COleDateTime DemoDay(2024, 3, 4, 10, 0, 0);

class SilentProgress : public IChartProgress
{
public:
    void Begin(int, int, const CString &) override {}
    bool Step(const CString &) override { return true; }
};

// The frame with its timer handler reachable, as the window system calls it.
class TickFrame : public CMainFrame
{
public:
    using CMainFrame::OnTimer;
};

struct Board
{
    Board()
    {
        PrepareLargeDemoDatabase(Dsn, "plandora-bench-shell-commands");
        RegisterResources();
        OpenDemoDocument(doc, std::string("dsn=") + Dsn + ";uid=;pwd=", "DEMO");
        doc.m_settings.plmd = 0;
        doc.m_settings.pbst = COleDateTime(2024, 2, 26, 0, 0, 0);
        doc.m_settings.pbet = COleDateTime(2024, 3, 25, 23, 59, 59);
        // The timers stay off: the benchmarks deliver the ticks themselves.
        doc.m_settings.flyn = 0;
        doc.m_settings.aurf = 0;
        frame.CreateFrame(&doc, false, false);
        frame.GetMainWindow()->resize(1600, 900);
        frame.FindViewsAndShowHost();
        doc.SetViewState(&frame);
        CPlandoraView &chart = *frame.GetChartView();
        chart.SetBoardFrame(&frame);
        chart.OnInitialUpdate();
        chart.m_chart.SetClock([] { return DemoDay; });
        chart.m_chart.SetProgressFactory([] { return std::make_unique<SilentProgress>(); });
        chart.m_chart.SetLogWriter([](const CString &) {});
        CListCtrlView &queue = *frame.GetQueueView();
        queue.SetFrame(&frame);
        queue.SetClock([] { return DemoDay; });
        queue.OnInitialUpdate();
        frame.ApplySettingsToFrame();
        frame.OnTimescaleCurrentMonth();
    }
    ~Board() { doc.SetViewState(nullptr); }

    CPlandoraDoc doc{CPlandoraDoc::NoStartup{}};
    TickFrame frame;
};

Board &TheBoard()
{
    return RunObject<Board>();
}

void ReloadAllData(benchmark::State &state)
{
    Board &board = TheBoard();
    board.frame.RunViewModeCommand(ViewMode::OrdersByEngineer);
    for (auto _ : state)
        board.frame.OnReloadAllData();
    state.counters["bars"] = board.frame.GetChartView()->m_chart.GetBlockCount();
}
BENCHMARK(ReloadAllData)->Unit(benchmark::kMillisecond)->Iterations(3);

void ModeCommand(benchmark::State &state)
{
    Board &board = TheBoard();
    board.frame.RunViewModeCommand(ViewMode::OrdersByEngineer);
    for (auto _ : state)
        board.frame.RunViewModeCommand(ViewMode::OrdersByEngineer);
}
BENCHMARK(ModeCommand)->Unit(benchmark::kMillisecond)->Iterations(3);

// Every rule of the chart's and the queue's flashing reaches a year ahead and back.
void FlashEverythingDueThisMonth(CPlandoraDoc &doc)
{
    constexpr int Year = 365 * 24 * 60;
    doc.m_settings.ftna = Year;
    doc.m_settings.fonr = Year;
    doc.m_settings.fonc = Year;
    doc.m_settings.fint = Year;
}

int FlashingBars(const CGanttChart &chart)
{
    int flashing = 0;
    for (int bar = 0; bar < chart.GetBlockCount(); ++bar)
        flashing += chart.IsFlashing(bar) ? 1 : 0;
    return flashing;
}

void FlashCycle(benchmark::State &state)
{
    Board &board = TheBoard();
    const ViewMode mode = *ViewModeFromStored(static_cast<int>(state.range(0)));
    board.frame.RunViewModeCommand(mode);
    FlashEverythingDueThisMonth(board.doc);
    board.frame.m_flashTimer = CMainFrame::FlashTimerId;
    for (auto _ : state)
        board.frame.OnTimer(CMainFrame::FlashTimerId);
    state.counters["bars"] = FlashingBars(board.frame.GetChartView()->m_chart);
    state.counters["rows"] = static_cast<double>(board.frame.GetQueueView()->GetFlashList().GetCount());
    board.frame.StopFlashing();
}
BENCHMARK(FlashCycle)->Arg(0)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(5);

// The share of the mode-2 cycle that reads the queue orders again.
void QueueOrderReads(benchmark::State &state)
{
    Board &board = TheBoard();
    CPlandoraDoc &doc = board.doc;
    board.frame.RunViewModeCommand(ViewMode::ActivitiesByEngineer);
    for (auto _ : state) {
        doc.m_queueOrders.RemoveAll();
        doc.m_dataAccess.LoadServiceOrders(30, doc.m_settings, &doc.m_queueOrders, doc.m_settings.pbst,
                                           doc.m_settings.pbet);
    }
    state.counters["orders"] = static_cast<double>(doc.m_queueOrders.GetCount());
}
BENCHMARK(QueueOrderReads)->Unit(benchmark::kMillisecond)->Iterations(5);

void BlinkTick(benchmark::State &state)
{
    Board &board = TheBoard();
    const ViewMode mode = *ViewModeFromStored(static_cast<int>(state.range(0)));
    board.frame.RunViewModeCommand(mode);
    FlashEverythingDueThisMonth(board.doc);
    board.frame.m_flashTimer = CMainFrame::FlashTimerId;
    board.frame.OnTimer(CMainFrame::FlashTimerId);
    for (auto _ : state)
        board.frame.OnTimer(CMainFrame::BlinkTimerId);
    state.counters["bars"] = FlashingBars(board.frame.GetChartView()->m_chart);
    board.frame.StopFlashing();
}
BENCHMARK(BlinkTick)->Arg(0)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(20);

void EnterActivitiesByOrder(benchmark::State &state)
{
    Board &board = TheBoard();
    CMainFrame &frame = board.frame;
    CListCtrlView &queue = *frame.GetQueueView();
    for (auto _ : state) {
        state.PauseTiming();
        frame.RunViewModeCommand(ViewMode::OrdersByEngineer);
        frame.SetActiveView(&queue);
        queue.GetListCtrl().SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
        frame.SetOrderPreset(0);
        state.ResumeTiming();
        frame.OnViewActivitiesByOrder();
    }
    state.counters["mode"] = ToStored(frame.m_viewMode);
    state.counters["bars"] = frame.GetChartView()->m_chart.GetBlockCount();
    state.counters["queue"] = queue.GetItemCount();
    frame.SetActiveView(frame.GetChartView());
    frame.RunViewModeCommand(ViewMode::OrdersByEngineer);
}
BENCHMARK(EnterActivitiesByOrder)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReport report({{"ReloadAllData/iterations:3", "ModeCommand/iterations:3", 1.1},
                        RatioReport::Limit({"FlashCycle/0/iterations:5"}, 0.100),
                        RatioReport::Limit({"FlashCycle/2/iterations:5"}, 0.100),
                        RatioReport::Limit({"BlinkTick/0/iterations:20"}, 0.010),
                        RatioReport::Limit({"BlinkTick/2/iterations:20"}, 0.010),
                        RatioReport::Limit({"EnterActivitiesByOrder/iterations:3"}, 0.500)});
    benchmark::RunSpecifiedBenchmarks(&report);
    benchmark::Shutdown();
    ReleaseRunObjects();
    return 0;
}
