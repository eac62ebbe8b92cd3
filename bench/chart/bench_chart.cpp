// The chart on the large demo company (700 engineers, 4,000 orders, 12,000 activities),
// SQLite, each figure next to its floor measured in the same run:
//   ActivityBars          12,000 activity bars with their styles, look-ups memoised
//   ActivityBarsControl   the same control calls straight on the control (floor)
//   ActivityBarsColdRun   the same bars in a fresh bulk run: its database reads counted
//   RecolourAllBars       every activity bar restyled from the document's list
//   RecolourControl       the same style fields written straight (floor)
//   FindRow               10,000 row look-ups
//   ApplyLanes            the lanes of every row of the full load
//   CrowdedRowLanes       row 0 holding 2,000 overlapping bars, slot list and lanes
//   CalendarBlocks        a month window's calendar blocks for all 700 engineers
//   CalendarReads         the same calendar reads alone (floor)
//   CalendarWeekScroll    the part of the window that one week's scroll uncovers
//
//   build/bench/chart/bench_chart [--benchmark_min_time=1]
#include "ChartDemoLoad.h"

#include "LargeDemoDatabase.h"
#include "chart/ChartDateText.h"
#include "model/CCalendarLineList.h"
#include "model/COverlapSlotList.h"
#include "model/ValueConversions.h"
#include "platform/afx/COleDateTimeSpan.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <vector>

namespace fs = std::filesystem;

namespace {

const char *const Dsn = "bench_chart_sqlite";

void PrepareDatabase()
{
    PrepareLargeDemoDatabase(Dsn, "plandora-bench-chart");
}

const COleDateTime DemoMonth(2024, 3, 1, 0, 0, 0);

// One chart with its document and the activities of every engineer row loaded.
struct Board
{
    Board()
    {
        PrepareDatabase();
        OpenDemoDocument(doc, std::string("dsn=") + Dsn + ";uid=;pwd=", "DEMO");
        doc.m_settings.pbst = COleDateTime(2024, 1, 1, 0, 0, 0);
        doc.m_settings.pbet = COleDateTime(2024, 12, 31, 0, 0, 0);
        chart.Create("chart", 0, QRect(0, 0, 1600, 900), nullptr, 1000);
        chart.SetDocument(&doc);
        chart.SetFrameState(&frame);
        chart.SetClock([] { return DemoMonth; });
        LoadChartForMode(chart, doc, frame, ViewMode::ActivitiesByEngineer);
        // The engineers' assignment lines of the horizon, repeated up to 12,000 bars.
        const int loaded = chart.GetBlockCount();
        for (int i = 0; loaded > 0 && i < 12000; ++i) {
            CServiceActivity activity;
            chart.GetActivityFromBar(i % loaded, activity);
            bars.push_back({chart.GetBlockRow(i % loaded), activity});
        }
    }

    // A reset that keeps the rows (as a refresh does).
    void ClearBars()
    {
        doc.m_reloadPending = 0;
        doc.m_configObjectView = 0;
        chart.ResetChart("Engineer");
    }

    void AddBars()
    {
        for (const auto &[row, activity] : bars) {
            chart.m_currentRow = row;
            chart.AddActivityBar(activity);
        }
        chart.SetAutoRedraw(true);
    }

    CPlandoraDoc doc{CPlandoraDoc::NoStartup{}};
    ToolFrameState frame;
    CGanttChart chart;
    std::vector<std::pair<int, CServiceActivity>> bars;
};

Board &TheBoard()
{
    static Board board;
    return board;
}

void ActivityBars(benchmark::State &state)
{
    Board &board = TheBoard();
    CGanttChart::LookupRun run(board.chart);
    board.ClearBars();
    board.AddBars(); // warms the memo
    for (auto _ : state) {
        state.PauseTiming();
        board.ClearBars();
        state.ResumeTiming();
        board.AddBars();
    }
    state.counters["bars"] = board.chart.GetBlockCount();
}

void ActivityBarsControl(benchmark::State &state)
{
    Board &board = TheBoard();
    struct Bar
    {
        int row;
        COleDateTime start, end;
        CString user1, user2, user3, user4;
    };
    std::vector<Bar> bars;
    for (const auto &[row, activity] : board.bars)
        bars.push_back({row, activity.pstm, activity.pftm, activity.orno, IntToString(activity.acln), activity.dsca,
                        IntToString(activity.asln)});
    CGanttChart &control = board.chart;
    for (auto _ : state) {
        state.PauseTiming();
        board.ClearBars();
        state.ResumeTiming();
        int count = 0;
        int styles = 2;
        for (const Bar &bar : bars) {
            control.SetBlockCount(++count);
            control.SetStyleCount(++styles);
            const int index = control.GetLastBlock();
            const int style = styles - 1;
            control.SetStyleData(style, bar.user3, 60, 20, 0xC08000, 0, 2, 5, 14, "", true, 0, "Arial", 90, false,
                                 false, 0, 0, 0xC08000, 60, 20, 0, 0, 0xC08000, 60, 20);
            const CString start = ChartDateText::ToText(bar.start);
            const CString end = ChartDateText::ToText(bar.end);
            control.SetBlockData(index, bar.row, start, end, "", style, index, bar.user1, bar.user2, bar.user3,
                                 bar.user4);
            control.SetBlockFlag(index, 1);
            control.SetBlockStart(index, start);
            control.SetBlockEnd(index, end);
        }
        control.SetAutoRedraw(true);
    }
}

void ActivityBarsColdRun(benchmark::State &state)
{
    Board &board = TheBoard();
    long reads = 0;
    for (auto _ : state) {
        state.PauseTiming();
        board.ClearBars();
        state.ResumeTiming();
        CGanttChart::LookupRun run(board.chart);
        board.AddBars();
        reads = board.chart.GetLookupReadCount();
    }
    state.counters["database reads"] = static_cast<double>(reads);
}

void RecolourAllBars(benchmark::State &state)
{
    Board &board = TheBoard();
    {
        CGanttChart::LookupRun run(board.chart);
        board.ClearBars();
        board.AddBars();
    }
    for (auto _ : state)
        board.chart.RecolourAllBars(ViewMode::ActivitiesByEngineer);
    state.counters["bars"] = board.chart.GetBlockCount();
}

void RecolourControl(benchmark::State &state)
{
    Board &board = TheBoard();
    CGanttChart &control = board.chart;
    for (auto _ : state) {
        control.SetAutoRedraw(false);
        const int count = control.GetBlockCount();
        for (int bar = 0; bar < count; ++bar) {
            const int style = control.GetBlockStyle(bar);
            control.SetStyleBarColor(style, 0x86BFF9);
            control.SetStyleStartColor(style, 0x86BFF9);
            control.SetStyleEndColor(style, 0x86BFF9);
            control.SetStyleStartShape(style, 0);
            control.SetStyleEndShape(style, 0);
            control.SetStyleBarType(style, 2);
        }
        control.SetAutoRedraw(true);
    }
}

void FindRow(benchmark::State &state)
{
    Board &board = TheBoard();
    std::vector<CString> keys;
    CServiceEmployee engineer;
    for (int more = board.doc.m_engineers.GetFirst(engineer); more; more = board.doc.m_engineers.GetNext(engineer))
        keys.push_back(engineer.emno + "  ");
    for (auto _ : state) {
        int found = 0;
        for (int i = 0; i < 10000; ++i)
            found += board.chart.FindRow(keys[static_cast<std::size_t>(i) % keys.size()]) >= 0;
        benchmark::DoNotOptimize(found);
    }
}

void ApplyLanes(benchmark::State &state)
{
    Board &board = TheBoard();
    std::vector<COverlapSlotList> rows(static_cast<std::size_t>(board.chart.GetRowCount()));
    for (int row = 0; row < board.chart.GetRowCount(); ++row)
        CGanttChart::BuildSlotList(board.chart.GetRowBarTimes(row), rows[static_cast<std::size_t>(row)]);
    for (auto _ : state) {
        board.chart.SetAutoRedraw(false);
        for (COverlapSlotList &slotList : rows)
            board.chart.ApplyLanes(slotList, false);
        board.chart.SetAutoRedraw(true);
    }
}

void CrowdedRowLanes(benchmark::State &state)
{
    Board &board = TheBoard();
    std::vector<CGanttChart::BarTime> times;
    for (int i = 0; i < 2000; ++i) {
        CGanttChart::BarTime time;
        time.bar = i;
        time.start = DemoMonth + COleDateTimeSpan(0, 0, i, 0);
        time.end = time.start + COleDateTimeSpan(0, 8, 0, 0);
        times.push_back(time);
    }
    int lanes = 0;
    for (auto _ : state) {
        COverlapSlotList slotList;
        CGanttChart::BuildSlotList(times, slotList);
        board.chart.SetAutoRedraw(false);
        board.chart.ApplyLanes(slotList, true);
        board.chart.SetAutoRedraw(true);
        lanes = slotList.GetTail().count;
    }
    state.counters["lanes of the last bar"] = lanes;
}

void MonthWindow(Board &board)
{
    board.doc.m_calendarStart = DemoMonth - COleDateTimeSpan(17, 0, 0, 0);
    board.doc.m_calendarEnd = DemoMonth + COleDateTimeSpan(52, 0, 0, 0);
}

void CalendarBlocks(benchmark::State &state)
{
    Board &board = TheBoard();
    MonthWindow(board);
    for (auto _ : state) {
        board.chart.ClearCalendarBlocks();
        board.chart.LoadCalendarBlocks();
    }
}

void CalendarReads(benchmark::State &state)
{
    Board &board = TheBoard();
    MonthWindow(board);
    std::vector<CString> codes;
    std::set<std::string> seen;
    CServiceEmployee engineer;
    for (int more = board.doc.m_engineers.GetFirst(engineer); more; more = board.doc.m_engineers.GetNext(engineer)) {
        if (seen.insert(engineer.ccal.Str()).second)
            codes.push_back(engineer.ccal);
    }
    for (auto _ : state) {
        for (const CString &code : codes) {
            CCalendarLineList lines;
            board.doc.m_dataAccess.LoadCalendarLines(code, board.doc.m_settings, &lines, board.doc.m_calendarStart,
                                                    board.doc.m_calendarEnd);
        }
    }
    state.counters["calendars"] = static_cast<double>(codes.size());
}

void CalendarWeekScroll(benchmark::State &state)
{
    Board &board = TheBoard();
    board.doc.m_timescale = 2;
    for (auto _ : state) {
        state.PauseTiming();
        board.chart.ClearCalendarBlocks();
        board.doc.m_loadedIntervals.RemoveAll();
        board.chart.SetScaleStart(0, ChartDateText::ToText(DemoMonth));
        board.doc.m_visibleStart = DemoMonth;
        board.chart.LoadCalendarsForWindow();
        board.chart.SetScaleStart(0, ChartDateText::ToText(DemoMonth + COleDateTimeSpan(7, 0, 0, 0)));
        state.ResumeTiming();
        board.chart.LoadCalendarsForWindow();
    }
}

} // namespace

BENCHMARK(ActivityBars)->Unit(benchmark::kMillisecond);
BENCHMARK(ActivityBarsControl)->Unit(benchmark::kMillisecond);
BENCHMARK(ActivityBarsColdRun)->Unit(benchmark::kMillisecond);
BENCHMARK(RecolourAllBars)->Unit(benchmark::kMillisecond);
BENCHMARK(RecolourControl)->Unit(benchmark::kMillisecond);
BENCHMARK(FindRow)->Unit(benchmark::kMillisecond);
BENCHMARK(ApplyLanes)->Unit(benchmark::kMillisecond);
BENCHMARK(CrowdedRowLanes)->Unit(benchmark::kMillisecond);
BENCHMARK(CalendarBlocks)->Unit(benchmark::kMillisecond);
BENCHMARK(CalendarReads)->Unit(benchmark::kMillisecond);
BENCHMARK(CalendarWeekScroll)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
