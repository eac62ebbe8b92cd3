// The planning board view on the large demo company (700 engineers, 4,000 orders), orders
// by engineer, month timescale, SQLite; each figure next to its floor measured in the same
// run:
//   SelectBar            event 15 on a bar: selection, enables and highlight (goal < 0.5 ms)
//   LocateLastOrder      LocateItem of the last order of the chart orders, its calendars
//                        loaded (goal < 5 ms and within 2x KeyLookup)
//   KeyLookup            the chart's bar look-up by order number alone (floor)
//   ScrollLoaded         one scroll step into a period whose calendars are loaded
//                        (goal < 0.2 ms)
//   ScrollLoadingWeek    one scroll step that uncovers a week without calendars
//                        (goal within 1.2x DirectWeekLoad)
//   DirectWeekLoad       the chart's own load of the same calendar gap (floor)
//
//   build/bench/board/bench_board [--benchmark_min_time=1]
#include "BoardBenchFrame.h"

#include "LargeDemoDatabase.h"
#include "gantt/ChartDateText.h"
#include "model/CServiceOrder.h"
#include "model/CTimeInterval.h"
#include "platform/afx/COleDateTimeSpan.h"

#include "res/Resources.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

const char *const Dsn = "bench_board_sqlite";

BoardBench &TheBoard()
{
    static BoardBench *board = [] {
        PrepareLargeDemoDatabase(Dsn, "plandora-bench-board");
        return new BoardBench(std::string("dsn=") + Dsn + ";uid=;pwd=", 0, 1600, 900);
    }();
    return *board;
}

CString LastOrder(BoardBench &board)
{
    return board.doc.m_chartOrders.GetTail().orno;
}

COleDateTime VisibleStart(BoardBench &board)
{
    return ChartDateText::FromText(board.view.m_chart.GetScaleStart(0));
}

void SelectBar(benchmark::State &state)
{
    BoardBench &board = TheBoard();
    const int bars = board.view.m_chart.GetBlockCount();
    int bar = 0;
    for (auto _ : state) {
        board.view.OnBarSelected(15, bar);
        bar = (bar + 97) % bars;
    }
    state.counters["bars"] = bars;
}

void LocateLastOrder(benchmark::State &state)
{
    BoardBench &board = TheBoard();
    const CString order = LastOrder(board);
    if (!board.view.LocateItem(order, "", "")) // loads the calendars of its window once
        state.SkipWithError("the last order has no bar");
    for (auto _ : state)
        benchmark::DoNotOptimize(board.view.LocateItem(order, "", ""));
}

void KeyLookup(benchmark::State &state)
{
    BoardBench &board = TheBoard();
    CServiceOrder order;
    order.orno = LastOrder(board);
    for (auto _ : state)
        benchmark::DoNotOptimize(board.view.m_chart.FindOrderBar(order));
}

void ScrollLoaded(benchmark::State &state)
{
    BoardBench &board = TheBoard();
    const COleDateTime start = VisibleStart(board);
    const CString there = ChartDateText::ToText(start + COleDateTimeSpan(1, 0, 0, 0));
    const CString back = ChartDateText::ToText(start);
    board.view.OnTimescaleScrolled(there, 1, 1);
    board.view.OnTimescaleScrolled(back, -1, 0);
    bool forward = true;
    for (auto _ : state) {
        board.view.OnTimescaleScrolled(forward ? there : back, forward ? 1 : -1, forward ? 1 : 0);
        forward = !forward;
    }
}

// The week after the loaded window's end, and the loaded window as the view-mode load left it.
struct WeekGap
{
    CTimeIntervalList loaded;
    COleDateTime scrollTo;
};

WeekGap PrepareWeekGap(BoardBench &board)
{
    WeekGap gap;
    gap.loaded = board.doc.m_loadedIntervals;
    const CTimeInterval last = gap.loaded.GetTail();
    // A first visible date whose window reaches a week past the loaded end.
    board.view.m_chart.ComputeLoadDays();
    gap.scrollTo = last.to + COleDateTimeSpan(7 - board.doc.m_loadDays, 0, 0, 0);
    return gap;
}

void ScrollLoadingWeek(benchmark::State &state)
{
    BoardBench &board = TheBoard();
    const WeekGap gap = PrepareWeekGap(board);
    const CString date = ChartDateText::ToText(gap.scrollTo);
    for (auto _ : state) {
        state.PauseTiming();
        board.view.m_chart.ClearCalendarBlocks();
        board.doc.m_loadedIntervals = gap.loaded;
        state.ResumeTiming();
        board.view.OnTimescaleScrolled(date, 1, 1);
    }
    board.doc.m_loadedIntervals = gap.loaded;
}

void DirectWeekLoad(benchmark::State &state)
{
    BoardBench &board = TheBoard();
    const WeekGap gap = PrepareWeekGap(board);
    const COleDateTime from = gap.loaded.GetTail().to;
    const COleDateTime to = gap.scrollTo + COleDateTimeSpan(board.doc.m_loadDays, 0, 0, 0);
    for (auto _ : state) {
        state.PauseTiming();
        board.view.m_chart.ClearCalendarBlocks();
        state.ResumeTiming();
        board.doc.m_calendarStart = from;
        board.doc.m_calendarEnd = to;
        board.view.m_chart.LoadCalendarBlocks();
    }
}

} // namespace

BENCHMARK(SelectBar)->Unit(benchmark::kMicrosecond);
BENCHMARK(LocateLastOrder)->Unit(benchmark::kMicrosecond);
BENCHMARK(KeyLookup)->Unit(benchmark::kMicrosecond);
BENCHMARK(ScrollLoaded)->Unit(benchmark::kMicrosecond);
BENCHMARK(ScrollLoadingWeek)->Unit(benchmark::kMillisecond);
BENCHMARK(DirectWeekLoad)->Unit(benchmark::kMillisecond);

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
