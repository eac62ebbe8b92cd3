// The view modes on the large demo company (700 engineers), SQLite, each figure next to
// its floor measured in the same run:
//   EngineerReads/0, /2   the document's engineer reads alone for all engineers (floor)
//   FullLoad/0, /2        setup and loader of Orders / Activities by Engineer
//   ListLoad/1,3,4,5      setup and loader with the document's lists already read
//   RefreshActivityBars   every bar of the chart-activity list rewritten
//   UpdateFlashing        one collection step over every bar
//   ToggleFlashing        one blink of 2,000 flashing bars
//   FindBars              10,000 FindOrderBar and FindActivityBar
//   HashMapFloor          the same 10,000 keys in a plain hash map (floor)
//   FullWalk              1,000 of those look-ups by reading every bar (what the index saves)
//   GetLatest             500 changed items among the bars: removed and added back
//
//   build/bench/chart/bench_chart_views [--benchmark_min_time=1]
#include "ChartDemoLoad.h"

#include "LargeDemoDatabase.h"
#include "chart/IChartProgress.h"
#include "model/CChangeKey.h"
#include "model/CServiceActivityList.h"
#include "model/CServiceOrderList.h"
#include "model/CodeLookup.h"
#include "model/ValueConversions.h"
#include "model/ViewMode.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unordered_map>
#include <vector>

namespace fs = std::filesystem;

namespace {

const char *const Dsn = "bench_chart_views_sqlite";

void PrepareDatabase()
{
    PrepareLargeDemoDatabase(Dsn, "plandora-bench-chart-views");
}

const COleDateTime DemoDay(2024, 3, 4, 10, 0, 0);

class SilentProgress : public IChartProgress
{
public:
    void Begin(int, int, const CString &) override {}
    bool Step(const CString &) override { return true; }
};

struct Board
{
    Board()
    {
        PrepareDatabase();
        OpenDemoDocument(doc, std::string("dsn=") + Dsn + ";uid=;pwd=", "DEMO");
        doc.m_settings.pbst = COleDateTime(2024, 1, 1, 0, 0, 0);
        doc.m_settings.pbet = COleDateTime(2024, 12, 31, 0, 0, 0);
        doc.m_settings.fonr = 60;
        doc.m_settings.fonc = 60;
        chart.Create("chart", 0, QRect(0, 0, 1600, 900), nullptr, 1000);
        chart.SetDocument(&doc);
        chart.SetFrameState(&frame);
        chart.SetClock([] { return DemoDay; });
        chart.SetProgressFactory([] { return std::make_unique<SilentProgress>(); });
        chart.SetLogWriter([](const CString &) {});
    }

    void LoadActivities() { LoadChartForMode(chart, doc, frame, ViewMode::ActivitiesByEngineer); }

    CPlandoraDoc doc{CPlandoraDoc::NoStartup{}};
    ToolFrameState frame;
    CGanttChart chart;
};

Board &TheBoard()
{
    static Board board;
    return board;
}

void EngineerReads(benchmark::State &state)
{
    Board &board = TheBoard();
    const bool orders = state.range(0) == 0;
    board.doc.m_reloadPending = 1;
    if (orders)
        board.doc.LoadOrdersByEngineerData();
    else
        board.doc.LoadActivitiesByEngineerData();
    for (auto _ : state) {
        board.doc.m_chartOrders.RemoveAll();
        board.doc.m_chartActivities.RemoveAll();
        for (POSITION pos = board.doc.m_engineers.GetHeadPosition(); pos;) {
            const CServiceEmployee &engineer = board.doc.m_engineers.GetNext(pos);
            if (orders) {
                CServiceOrderList list;
                board.doc.LoadEngineerOrders(engineer, &list);
            } else {
                CServiceActivityList list;
                board.doc.LoadEngineerAssignments(engineer, &list);
            }
        }
    }
    state.counters["engineers"] = static_cast<double>(board.doc.m_engineers.GetCount());
}
BENCHMARK(EngineerReads)->Arg(0)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(3);

void FullLoad(benchmark::State &state)
{
    Board &board = TheBoard();
    const ViewMode mode = *ViewModeFromStored(static_cast<int>(state.range(0)));
    board.frame.viewMode = mode;
    board.doc.m_reloadPending = 1;
    if (mode == ViewMode::OrdersByEngineer)
        board.doc.LoadOrdersByEngineerData();
    else
        board.doc.LoadActivitiesByEngineerData();
    for (auto _ : state) {
        board.doc.m_reloadPending = 1;
        board.doc.m_chartOrders.RemoveAll();
        board.doc.m_chartActivities.RemoveAll();
        if (mode == ViewMode::OrdersByEngineer) {
            board.chart.SetupEngineerOrderView();
            board.chart.LoadEngineersWithOrders();
        } else {
            board.chart.SetupEngineerActivityView();
            board.chart.LoadEngineersWithActivities();
        }
    }
    state.counters["bars"] = board.chart.GetBlockCount();
    state.counters["lookup_reads"] = static_cast<double>(board.chart.GetLookupReadCount());
}
BENCHMARK(FullLoad)->Arg(0)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(3);

void ListLoad(benchmark::State &state)
{
    Board &board = TheBoard();
    const ViewMode mode = *ViewModeFromStored(static_cast<int>(state.range(0)));
    LoadChartForMode(board.chart, board.doc, board.frame, mode); // reads the document's lists
    for (auto _ : state) {
        board.doc.m_reloadPending = 1;
        switch (mode) {
        case ViewMode::OrdersByConfiguration:
            board.chart.SetupConfigurationOrderView();
            board.chart.LoadConfigurationsWithOrders();
            break;
        case ViewMode::ActivitiesByObject:
            board.chart.SetupObjectActivityView();
            board.chart.LoadObjectsWithActivities();
            break;
        case ViewMode::PlannedActivitiesByConfiguration:
            board.chart.SetupConfigurationPlannedView();
            board.chart.LoadConfigurationsWithPlanned();
            break;
        default:
            board.chart.SetupObjectPlannedView();
            board.chart.LoadObjectsWithPlanned();
            break;
        }
    }
    state.counters["bars"] = board.chart.GetBlockCount();
}
BENCHMARK(ListLoad)->Arg(1)->Arg(3)->Arg(4)->Arg(5)->Unit(benchmark::kMillisecond)->Iterations(5);

void RefreshActivityBars(benchmark::State &state)
{
    Board &board = TheBoard();
    board.LoadActivities();
    for (auto _ : state)
        board.chart.RefreshActivityBars();
    state.counters["bars"] = board.chart.GetBlockCount();
}
BENCHMARK(RefreshActivityBars)->Unit(benchmark::kMillisecond);

void UpdateFlashing(benchmark::State &state)
{
    Board &board = TheBoard();
    board.LoadActivities();
    for (auto _ : state) {
        board.chart.StopAllFlashing();
        board.chart.UpdateFlashing(ViewMode::ActivitiesByEngineer);
    }
    state.counters["bars"] = board.chart.GetBlockCount();
    state.counters["flashing"] = board.chart.m_flashingBars.GetCount();
}
BENCHMARK(UpdateFlashing)->Unit(benchmark::kMillisecond);

void ToggleFlashing(benchmark::State &state)
{
    Board &board = TheBoard();
    board.LoadActivities();
    board.chart.StopAllFlashing();
    const int count = std::min(2000, board.chart.GetBlockCount());
    for (int bar = 0; bar < count; ++bar)
        board.chart.StartFlashing(bar);
    for (auto _ : state)
        board.chart.ToggleFlashing();
    state.counters["flashing"] = count;
    board.chart.StopAllFlashing();
}
BENCHMARK(ToggleFlashing)->Unit(benchmark::kMillisecond);

struct Keys
{
    std::vector<CServiceOrder> orders;
    std::vector<CServiceActivity> activities;
};

Keys TenThousandKeys(CGanttChart &chart)
{
    Keys keys;
    const int count = chart.GetBlockCount();
    for (int i = 0; count > 0 && i < 5000; ++i) {
        const int bar = (i * 7919) % count;
        CServiceOrder order;
        order.orno = chart.GetBlockUser1(bar);
        keys.orders.push_back(order);
        CServiceActivity activity;
        activity.orno = order.orno;
        activity.acln = static_cast<int>(StringToLong(chart.GetBlockUser2(bar)));
        activity.asln = static_cast<int>(StringToLong(chart.GetBlockUser4(bar)));
        keys.activities.push_back(activity);
    }
    return keys;
}

void FindBars(benchmark::State &state)
{
    Board &board = TheBoard();
    board.LoadActivities();
    const Keys keys = TenThousandKeys(board.chart);
    for (auto _ : state) {
        long found = 0;
        for (const CServiceOrder &order : keys.orders)
            found += board.chart.FindOrderBar(order);
        for (const CServiceActivity &activity : keys.activities)
            found += board.chart.FindActivityBar(activity);
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(FindBars)->Unit(benchmark::kMillisecond);

void HashMapFloor(benchmark::State &state)
{
    Board &board = TheBoard();
    board.LoadActivities();
    const Keys keys = TenThousandKeys(board.chart);
    std::unordered_map<std::string, int> orders, activities;
    for (int bar = board.chart.GetBlockCount() - 1; bar >= 0; --bar) {
        orders[WithoutTrailingBlanks(board.chart.GetBlockUser1(bar)).Str()] = bar;
        activities[WithoutTrailingBlanks(board.chart.GetBlockUser1(bar)).Str() + '\x01'
                   + std::to_string(StringToLong(board.chart.GetBlockUser2(bar))) + '\x01'
                   + std::to_string(StringToLong(board.chart.GetBlockUser4(bar)))] = bar;
    }
    for (auto _ : state) {
        long found = 0;
        for (const CServiceOrder &order : keys.orders)
            found += orders.find(WithoutTrailingBlanks(order.orno).Str())->second;
        for (const CServiceActivity &activity : keys.activities)
            found += activities
                         .find(WithoutTrailingBlanks(activity.orno).Str() + '\x01' + std::to_string(activity.acln)
                               + '\x01' + std::to_string(activity.asln))
                         ->second;
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(HashMapFloor)->Unit(benchmark::kMillisecond);

void FullWalk(benchmark::State &state)
{
    Board &board = TheBoard();
    board.LoadActivities();
    const Keys keys = TenThousandKeys(board.chart);
    for (auto _ : state) {
        long found = 0;
        for (std::size_t i = 0; i < 1000 && i < keys.orders.size(); ++i) {
            const CString number = WithoutTrailingBlanks(keys.orders[i].orno);
            for (int bar = 0; bar < board.chart.GetBlockCount(); ++bar) {
                if (WithoutTrailingBlanks(board.chart.GetBlockUser1(bar)) == number) {
                    found += bar;
                    break;
                }
            }
        }
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(FullWalk)->Unit(benchmark::kMillisecond)->Iterations(1);

void GetLatest(benchmark::State &state)
{
    Board &board = TheBoard();
    for (auto _ : state) {
        state.PauseTiming();
        board.LoadActivities();
        board.doc.m_changedActivityKeys.RemoveAll();
        CServiceActivityList changed;
        const int count = board.chart.GetBlockCount();
        for (int i = 0; count > 0 && i < 500; ++i) {
            const int bar = (i * 7919) % count;
            CServiceActivity activity;
            board.chart.GetActivityFromBar(bar, activity);
            CChangeKey key;
            key.orno = activity.orno;
            key.acln = activity.acln;
            key.asln = activity.asln;
            board.doc.m_changedActivityKeys.AddKey(key);
            changed.AddActivity(activity);
        }
        state.ResumeTiming();
        board.chart.RemoveChangedBars(ViewMode::ActivitiesByEngineer);
        board.chart.AddChangedActivityBars(changed, ViewMode::ActivitiesByEngineer);
    }
    state.counters["bars"] = board.chart.GetBlockCount();
}
BENCHMARK(GetLatest)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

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
