// The frame's ERP commands on the large demo company (700 engineers, SQLite) against the
// ERP stand-in running as its own process, each beside its floor measured in the same
// run (the same ERP calls made directly on the session):
//   OrderDetailsFromBar       Order Details on an order bar in orders by engineer: the
//                             screen answers the record at once; take-over, write with its
//                             audit row, the three read-backs, the bar redrawn.
//                             floor_*: show.order.details and the three reads alone;
//                             board_share_ms: median minus the floor's median.
//                             Target: median under 50 ms, 99th percentile under 100 ms.
//   ActivityDetailsFromQueue  Activity Details on a queue row in activities by engineer.
//                             floor_*: show.activity.details and the order read alone.
//                             Target: median under 50 ms.
//   ScreenCommand             Service Orders on an order bar; floor_*: show.orders alone.
//                             Target: median within the floor's median plus 0.5 ms.
// Each reports the median and 99th percentile of its runs in milliseconds.
//
//   build/bench/erp/bench_erp_commands [--benchmark_min_time=1]
#include "ChartDemoLoad.h"
#include "LargeDemoDatabase.h"
#include "RatioReport.h"

#include "board/CPlandoraView.h"
#include "chart/IChartProgress.h"
#include "model/ValueConversions.h"
#include "platform/com/AutomationRegistry.h"
#include "platform/com/AutomationRuntime.h"
#include "platform/ui/CListCtrl.h"
#include "queue/CListCtrlView.h"
#include "res/Resource.h"
#include "res/Resources.h"
#include "shell/CMainFrame.h"

#include <QApplication>
#include <QMainWindow>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

const char *const Dsn = "bench_erp_commands_sqlite";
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
        PrepareLargeDemoDatabase(Dsn, "plandora-bench-erp-commands");
        RegisterResources();
        // The stand-in reaches the same database through the same ODBC configuration.
        const std::string file = AutomationRuntime::Directory() + "/bench-erp-commands-database";
        std::ofstream(file, std::ios::trunc) << "dsn=" << Dsn << ";uid=;pwd=\n";
        ::chmod(file.c_str(), 0600);
        ::setenv("PLANDORA_ERP_STANDIN_DB_FILE", file.c_str(), 1);
        AutomationRegistry::Instance().RegisterLocalServer("Vorn.Application", PLANDORA_ERP_STANDIN);

        OpenDemoDocument(doc, std::string("dsn=") + Dsn + ";uid=;pwd=", "DEMO");
        doc.m_settings.plmd = 0;
        doc.m_settings.pbst = COleDateTime(2024, 2, 26, 0, 0, 0);
        doc.m_settings.pbet = COleDateTime(2024, 3, 25, 23, 59, 59);
        doc.m_settings.flyn = 0;
        doc.m_settings.aurf = 0;
        doc.m_settings.vidt = 0;
        if (doc.m_erpSession.Connect("Vorn.Application") != 0)
            throw std::runtime_error("the ERP stand-in does not start");
        doc.m_erpSession.SetCompany(100);
        frame.CreateFrame(&doc, false, false);
        frame.GetMainWindow()->resize(1600, 900);
        frame.FindViewsAndShowHost();
        CPlandoraView &chart = *frame.GetChartView();
        chart.SetBoardFrame(&frame);
        chart.OnInitialUpdate();
        chart.m_chart.SetClock([] { return DemoDay; });
        chart.m_chart.SetProgressFactory([] { return std::make_unique<SilentProgress>(); });
        chart.m_chart.SetLogWriter([](const CString &) {});
        frame.GetQueueView()->SetFrame(&frame);
        frame.GetQueueView()->OnInitialUpdate();
        frame.ApplySettingsToFrame();
    }

    void Mode(ViewMode mode)
    {
        if (frame.m_viewMode != mode)
            frame.RunViewModeCommand(mode);
    }
    // An order bar of a planned order in orders by engineer, selected on the active chart.
    CServiceOrder SelectOrderBar()
    {
        Mode(ViewMode::OrdersByEngineer);
        CPlandoraView &chart = *frame.GetChartView();
        for (int bar = 0; bar < chart.m_chart.GetBlockCount(); ++bar) {
            CServiceOrder order;
            chart.m_chart.GetOrderFromBar(bar, order);
            if (order.osta == 10) {
                chart.m_selectedBar = bar;
                frame.SetActiveView(&chart);
                return order;
            }
        }
        throw std::runtime_error("no planned order on the chart");
    }
    CServiceActivity SelectQueueActivity()
    {
        Mode(ViewMode::ActivitiesByEngineer);
        CListCtrlView &queue = *frame.GetQueueView();
        if (queue.GetItemCount() == 0)
            throw std::runtime_error("no activity in the queue");
        CListCtrl &list = queue.GetListCtrl();
        list.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
        frame.SetActiveView(&queue);
        CServiceActivity activity;
        activity.orno = list.GetItemText(0, 2);
        activity.acln = StringToInt(list.GetItemText(0, 3));
        return activity;
    }

    CPlandoraDoc doc{CPlandoraDoc::NoStartup{}};
    CMainFrame frame;
};

Board &TheBoard()
{
    static Board board;
    return board;
}

double Milliseconds(const std::function<void()> &run)
{
    const auto start = std::chrono::steady_clock::now();
    run();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Percentile(std::vector<double> values, int percent)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, values.size() * static_cast<std::size_t>(percent) / 100)];
}

// Times the command and its floor in turns, so both see the same database and server.
void Measure(benchmark::State &state, const std::function<void()> &command, const std::function<void()> &floor)
{
    std::vector<double> commandTimes;
    std::vector<double> floorTimes;
    for (auto _ : state) {
        commandTimes.push_back(Milliseconds(command));
        floorTimes.push_back(Milliseconds(floor));
    }
    state.counters["median_ms"] = Percentile(commandTimes, 50);
    state.counters["p99_ms"] = Percentile(commandTimes, 99);
    state.counters["floor_median_ms"] = Percentile(floorTimes, 50);
    state.counters["floor_p99_ms"] = Percentile(floorTimes, 99);
    state.counters["board_share_ms"] = Percentile(commandTimes, 50) - Percentile(floorTimes, 50);
}

void BM_OrderDetailsFromBar(benchmark::State &state)
{
    Board &board = TheBoard();
    const CServiceOrder order = board.SelectOrderBar();
    CErpServiceSession &erp = board.doc.m_erpSession;
    Measure(
        state, [&] { board.frame.OnStartOrderDetails(); },
        [&] {
            CString text;
            erp.ShowOrderDetails(order, &text);
            erp.GetAllActivitiesDetails(order, &text);
            erp.GetAllAssignmentsDetails(order, &text);
            erp.GetAllEngineerDetails(order, &text);
        });
}
BENCHMARK(BM_OrderDetailsFromBar)->Iterations(200)->Unit(benchmark::kMillisecond);

void BM_ActivityDetailsFromQueue(benchmark::State &state)
{
    Board &board = TheBoard();
    const CServiceActivity activity = board.SelectQueueActivity();
    CErpServiceSession &erp = board.doc.m_erpSession;
    CServiceOrder order;
    order.orno = activity.orno;
    Measure(
        state, [&] { board.frame.OnStartActivityDetails(); },
        [&] {
            CString text;
            erp.ShowActivityDetails(activity, &text);
            erp.GetFullOrderDetails(order, &text);
        });
}
BENCHMARK(BM_ActivityDetailsFromQueue)->Iterations(200)->Unit(benchmark::kMillisecond);

void BM_ScreenCommand(benchmark::State &state)
{
    Board &board = TheBoard();
    const CServiceOrder order = board.SelectOrderBar();
    Measure(
        state, [&] { board.frame.OnStartServiceOrders(); }, [&] { board.doc.m_erpSession.ShowOrders(order); });
}
BENCHMARK(BM_ScreenCommand)->Iterations(500)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    const std::string details = "BM_OrderDetailsFromBar/iterations:200";
    const std::string screen = "BM_ScreenCommand/iterations:500";
    RatioReport::Ratio screenBesideFloor = RatioReport::ByCounter(screen, screen, 1.0, "median_ms");
    screenBesideFloor.floorCounter = "floor_median_ms";
    screenBesideFloor.plus = 0.5;
    RatioReport report({RatioReport::Limit({details}, 50, false, "median_ms"),
                        RatioReport::Limit({details}, 100, false, "p99_ms"),
                        RatioReport::Limit({"BM_ActivityDetailsFromQueue/iterations:200"}, 50, false, "median_ms"),
                        screenBesideFloor});
    benchmark::RunSpecifiedBenchmarks(&report);
    benchmark::Shutdown();
    return 0;
}
