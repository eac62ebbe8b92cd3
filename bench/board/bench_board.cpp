// Locating and scrolling on the planning board view of the large demo company (700
// engineers, 4,000 orders), orders by engineer, month timescale, SQLite; each figure next to
// its floor measured in the same run:
//   LocateLastOrder      LocateItem of the last order of the chart orders, its calendars
//                        loaded (goal < 5 ms and within 2x KeyLookup)
//   KeyLookup            the chart's bar look-up by order number alone (floor)
//   LocateControlSteps   the control calls of a locate made directly: look-up, timescale,
//                        selection, highlight, top row (a second floor)
//   ScrollLoaded         one scroll step into a period whose calendars are loaded
//                        (goal < 0.2 ms)
//   ScrollLoadingWeek    one scroll step that uncovers a week without calendars (a line
//                        later, or a jump earlier when the horizon ends at the loaded end)
//                        (goal within 1.2x DirectWeekLoad)
//   DirectWeekLoad       the chart's own load of the same calendar gap (floor)
//
//   build/bench/board/bench_board [--benchmark_min_time=1]
#include "BoardBenchFrame.h"

#include "LargeDemoDatabase.h"
#include "bench/support/RatioReport.h"
#include "chart/ChartDateText.h"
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
        auto *made = new BoardBench(std::string("dsn=") + Dsn + ";uid=;pwd=", ViewMode::OrdersByEngineer, 1600, 900);
        // The company's horizon is the four weeks the load covers; eight more weeks on each
        // side leave room to scroll into periods without calendars.
        made->doc.m_settings.pbst -= COleDateTimeSpan(56, 0, 0, 0);
        made->doc.m_settings.pbet += COleDateTimeSpan(56, 0, 0, 0);
        return made;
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

// The control's own steps of a locate, made directly: the key look-up, the timescale, the
// selection, the highlight and the top row.
void LocateControlSteps(benchmark::State &state)
{
    BoardBench &board = TheBoard();
    CGanttChart &chart = board.view.m_chart;
    CServiceOrder order;
    order.orno = LastOrder(board);
    board.doc.m_chartOrders.FindOrder(order);
    const CString start = ChartDateText::ToText(order.pstm);
    for (auto _ : state) {
        const int bar = chart.FindOrderBar(order);
        chart.SetScaleStart(0, start);
        chart.SetSelectedBlock(bar);
        const int style = chart.GetBlockStyle(bar);
        chart.HighlightStyle(style, style);
        chart.SetTopRow(chart.GetBlockRow(bar));
    }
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

// The calendar periods as the view-mode load left them, and a scroll that uncovers one week
// next to them: a line towards later dates when the horizon reaches a week past their end,
// else a jump whose window reaches a week before their start.
struct WeekGap
{
    CTimeIntervalList loaded;
    COleDateTime scrollTo;
    int code = 1;
    COleDateTime from;
    COleDateTime to;
};

WeekGap PrepareWeekGap(BoardBench &board)
{
    WeekGap gap;
    gap.loaded = board.loadedAtStart;
    board.view.m_chart.ComputeLoadDays();
    const COleDateTimeSpan days(board.doc.m_loadDays, 0, 0, 0);
    const COleDateTimeSpan week(7, 0, 0, 0);
    const COleDateTime end = gap.loaded.GetTail().to;
    if (end + week <= board.doc.m_settings.pbet) {
        gap.code = 1;
        gap.scrollTo = end + week - days;
        gap.from = end;
        gap.to = end + week;
    } else {
        const COleDateTime start = gap.loaded.GetHead().from;
        gap.code = 4;
        gap.scrollTo = start - week + days;
        gap.from = start - week;
        gap.to = start;
    }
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
        board.view.OnTimescaleScrolled(date, 1, gap.code);
    }
    // The scroll loaded the week: the loaded periods grew by seven days.
    auto total = [](const CTimeIntervalList &list) {
        double days = 0;
        for (POSITION pos = list.GetHeadPosition(); pos;) {
            const CTimeInterval interval = list.GetNext(pos);
            days += (interval.to - interval.from).GetTotalDays();
        }
        return days;
    };
    const double added = total(board.doc.m_loadedIntervals) - total(gap.loaded);
    if (added < 6.9 || added > 7.1)
        state.SkipWithError("the scroll did not load the week next to the loaded periods");
    state.counters["days"] = added;
    board.doc.m_loadedIntervals = gap.loaded;
}

void DirectWeekLoad(benchmark::State &state)
{
    BoardBench &board = TheBoard();
    const WeekGap gap = PrepareWeekGap(board);
    for (auto _ : state) {
        state.PauseTiming();
        board.view.m_chart.ClearCalendarBlocks();
        state.ResumeTiming();
        board.doc.m_calendarStart = gap.from;
        board.doc.m_calendarEnd = gap.to;
        board.view.m_chart.LoadCalendarBlocks();
    }
}

} // namespace

BENCHMARK(LocateLastOrder)->Unit(benchmark::kMicrosecond);
BENCHMARK(KeyLookup)->Unit(benchmark::kMicrosecond);
BENCHMARK(LocateControlSteps)->Unit(benchmark::kMicrosecond);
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
    RatioReport report({RatioReport::WithLimit({"LocateLastOrder", "KeyLookup", 2.0}, 0.005),
                        RatioReport::Limit({"ScrollLoaded"}, 0.0002),
                        {"ScrollLoadingWeek", "DirectWeekLoad", 1.2}});
    benchmark::RunSpecifiedBenchmarks(&report);
    benchmark::Shutdown();
    return 0;
}
