// Selecting a bar on the planning board of the large demo company (SQLite), beside its
// floor measured in the same run:
//   SelectBar/0, SelectBar/2   a bar selected by the control's event in orders by
//                              engineer and activities by engineer: selection, the nine
//                              action states from the bar's record, the highlight moved
//   KeyLookup/0, KeyLookup/2   the chart's look-up of the same bars by their keys (floor)
//
//   build/bench/board/bench_board_selection [--benchmark_min_time=1]
#include "ChartDemoLoad.h"

#include "LargeDemoDatabase.h"
#include "board/CPlandoraView.h"
#include "board/IBoardFrame.h"
#include "model/CServiceActivity.h"
#include "model/CServiceOrder.h"
#include "model/ValueConversions.h"
#include "model/ViewMode.h"
#include "res/Resources.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

const char *const Dsn = "bench_board_sqlite";

class BenchFrame : public IBoardFrame
{
public:
    ViewMode GetViewMode() const override { return viewMode; }
    bool IsPlannedProgress() const override { return false; }
    CString GetActivitiesByOrderOrder() const override { return CString(); }
    int GetTimescaleMode() const override { return 2; }
    CBusyCount &GetBusyCount() override { return busy; }
    int GetCopyMark() const override { return 0; }
    void SetCopyMark(int) override {}
    int GetCutMark() const override { return 0; }
    void SetCutMark(int) override {}
    void SetPlannedProgress(bool) override {}
    int GetFlashCycle() const override { return 0; }
    void SetFlashCycle(int) override {}
    CView *GetActiveView() const override { return nullptr; }
    CView *GetQueuePane() const override { return nullptr; }

    ViewMode viewMode = ViewMode::OrdersByEngineer;
    CBusyCount busy;
};

// A board view with one view mode of the large company loaded.
struct Board
{
    explicit Board(ViewMode viewMode)
    {
        PrepareLargeDemoDatabase(Dsn, "plandora-bench-board");
        OpenDemoDocument(doc, std::string("dsn=") + Dsn + ";uid=;pwd=", "DEMO");
        doc.m_settings.pbst = COleDateTime(2024, 1, 1, 0, 0, 0);
        doc.m_settings.pbet = COleDateTime(2024, 12, 31, 0, 0, 0);
        frame.viewMode = viewMode;
        view.SetBoardFrame(&frame);
        if (!view.Create(nullptr, 0, QRect(0, 0, 1600, 900)))
            throw std::runtime_error("no board view");
        view.SetDocument(&doc);
        view.OnInitialUpdate();
        view.m_chart.SetClock([] { return COleDateTime(2024, 3, 1, 0, 0, 0); });
        LoadChartForMode(view.m_chart, doc, toolFrame, viewMode);
        view.SetBoardFrame(&frame);
        const int count = view.m_chart.GetBlockCount();
        // Bars spread over the whole chart, so no look-up meets a warm neighbour.
        for (int bar = 0; count > 0 && bars.size() < 512; bar = (bar + 97) % count)
            bars.push_back(bar);
    }
    ~Board() { view.SetDocument(nullptr); }

    CPlandoraDoc doc{CPlandoraDoc::NoStartup{}};
    BenchFrame frame;
    ToolFrameState toolFrame;
    CPlandoraView view;
    std::vector<int> bars;
};

Board &TheBoard(ViewMode viewMode)
{
    static std::map<ViewMode, std::unique_ptr<Board>> boards;
    auto &board = boards[viewMode];
    if (!board)
        board = std::make_unique<Board>(viewMode);
    return *board;
}

void SelectBar(benchmark::State &state)
{
    Board &board = TheBoard(*ViewModeFromStored(static_cast<int>(state.range(0))));
    std::size_t next = 0;
    for (auto _ : state) {
        board.view.OnBarSelected(15, board.bars[next]);
        next = (next + 1) % board.bars.size();
        benchmark::DoNotOptimize(board.view.m_canCut);
    }
    state.counters["bars"] = board.view.m_chart.GetBlockCount();
}

void KeyLookup(benchmark::State &state)
{
    const ViewMode mode = *ViewModeFromStored(static_cast<int>(state.range(0)));
    Board &board = TheBoard(mode);
    CGanttChart &chart = board.view.m_chart;
    std::vector<CServiceOrder> orders;
    std::vector<CServiceActivity> activities;
    for (int bar : board.bars) {
        CServiceOrder order;
        order.orno = chart.GetBlockUser1(bar);
        orders.push_back(order);
        CServiceActivity activity;
        activity.orno = chart.GetBlockUser1(bar);
        activity.acln = StringToInt(chart.GetBlockUser2(bar));
        activity.asln = StringToInt(chart.GetBlockUser4(bar));
        activities.push_back(activity);
    }
    std::size_t next = 0;
    for (auto _ : state) {
        const int found = mode == ViewMode::OrdersByEngineer ? chart.FindOrderBar(orders[next])
                                                             : chart.FindActivityBar(activities[next]);
        benchmark::DoNotOptimize(found);
        next = (next + 1) % orders.size();
    }
}

} // namespace

BENCHMARK(SelectBar)->Arg(0)->Arg(2)->Unit(benchmark::kMicrosecond);
BENCHMARK(KeyLookup)->Arg(0)->Arg(2)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    RegisterResources();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
