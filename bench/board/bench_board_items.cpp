// Tooltips and the bar menu on the planning board view of the large demo company (700
// engineers, 4,000 orders, 12,000 activities), SQLite; each figure next to its floor
// measured in the same run:
//   ToolTipLinesComplete   the 36 lines of an order whose chart record is complete, orders
//                          by engineer (goal < 0.2 ms)
//   ToolTipFormatOnly      the same 36 lines formatted from the record directly (floor)
//   ToolTipLinesDatabase   the 42 lines of an activity that is not in the chart list, so its
//                          record is completed from the database, activities by engineer
//                          (goal < 5 ms)
//   ActivityReadOnly       the database reads of that completion made directly (floor)
//   BarMenu50              the bar menu built on a row with 50 overlapping bars, everything
//                          but showing it (goal < 5 ms)
//   MenuLoadAndCollect     loading the menu and collecting and listing the 50 bars (floor)
//
//   build/bench/board/bench_board_items [--benchmark_min_time=1]
#include "BoardBenchFrame.h"
#include "LargeDemoDatabase.h"

#include "board/CToolTipFormatter.h"
#include "model/CServiceEmployee.h"
#include "platform/gantt/GanttControl.h"
#include "platform/ui/CMenu.h"
#include "res/Resource.h"
#include "res/Resources.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <string>

namespace {

const char *const Dsn = "bench_board_items_sqlite";
const char *const AllOrderFields = "000102030405060708091011121314151617181920212223242526272829303132333435";
const char *const AllActivityFields =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839404142";

BoardBench &Board(int mode)
{
    static BoardBench *orders = nullptr;
    static BoardBench *activities = nullptr;
    BoardBench *&board = mode == 0 ? orders : activities;
    if (!board) {
        PrepareLargeDemoDatabase(Dsn, "plandora-bench-board-items");
        board = new BoardBench(std::string("dsn=") + Dsn + ";uid=;pwd=", mode, 1600, 900);
    }
    return *board;
}

// The first order bar, its chart record made complete so no tooltip reads the database.
int CompleteOrderBar(BoardBench &board)
{
    static int bar = [&board] {
        CServiceOrder order;
        board.view.m_chart.GetOrderFromBar(0, order);
        CServiceOrder listed;
        listed.orno = order.orno;
        board.doc.m_chartOrders.FindOrder(listed);
        listed.csco = "C1";
        listed.preferredEngineer = "E1";
        listed.configurationDescription = "Configuration";
        board.doc.m_chartOrders.UpdateOrder(listed, listed);
        return 0;
    }();
    return bar;
}

void ToolTipLinesComplete(benchmark::State &state)
{
    BoardBench &board = Board(0);
    const int bar = CompleteOrderBar(board);
    board.doc.m_settings.tobe = AllOrderFields;
    CToolTipLines lines;
    for (auto _ : state) {
        board.view.BuildToolTipLines(bar, lines);
        benchmark::DoNotOptimize(lines.m_lineCount);
    }
}

void ToolTipFormatOnly(benchmark::State &state)
{
    BoardBench &board = Board(0);
    const int bar = CompleteOrderBar(board);
    CServiceOrder order;
    board.view.m_chart.GetOrderFromBar(bar, order);
    CToolTipLines lines;
    for (auto _ : state) {
        lines.m_lines.clear();
        for (int id : CToolTipFormatter::ParseFieldList(AllOrderFields))
            lines.m_lines.push_back(CToolTipFormatter::FormatOrder(id, order, &board.doc.m_chartOrders));
        benchmark::DoNotOptimize(lines.m_lines.data());
    }
}

// The first activity bar, its record taken out of the chart list.
int UnlistedActivityBar(BoardBench &board)
{
    static int bar = [&board] {
        CServiceActivity activity;
        board.view.m_chart.GetActivityFromBar(0, activity);
        board.doc.m_chartActivities.RemoveActivity(activity);
        return 0;
    }();
    return bar;
}

void ToolTipLinesDatabase(benchmark::State &state)
{
    BoardBench &board = Board(2);
    const int bar = UnlistedActivityBar(board);
    board.doc.m_settings.tabe = AllActivityFields;
    CToolTipLines lines;
    for (auto _ : state) {
        board.view.BuildToolTipLines(bar, lines);
        benchmark::DoNotOptimize(lines.m_lineCount);
    }
}

void ActivityReadOnly(benchmark::State &state)
{
    BoardBench &board = Board(2);
    const int bar = UnlistedActivityBar(board);
    CServiceActivity activity;
    board.view.m_chart.GetActivityFromBar(bar, activity);
    CServiceEmployee engineer;
    board.view.m_chart.GetEngineerFromRow(board.view.m_chart.GetBlockRow(bar), engineer);
    for (auto _ : state) {
        CServiceActivity read = activity;
        board.doc.m_dataAccess.LoadActivity(&read);
        int line = 0;
        board.doc.m_dataAccess.GetEngineerAssignent(activity, engineer.emno, &line);
        benchmark::DoNotOptimize(line);
    }
}

// Row 0 with 50 more bars overlapping its first bar; answers that bar.
int CrowdedBar(BoardBench &board)
{
    static int bar = [&board] {
        CGanttChart &chart = board.view.m_chart;
        CServiceOrder order;
        chart.GetOrderFromBar(0, order);
        const int row = chart.GetBlockRow(0);
        for (int i = 0; i < 50; ++i) {
            CServiceOrder copy = order;
            copy.orno = CString("BENCH") + CString(std::to_string(i));
            chart.AddOrderBarToRow(row, copy);
        }
        return 0;
    }();
    return bar;
}

void BarMenu50(benchmark::State &state)
{
    BoardBench &board = Board(0);
    const int bar = CrowdedBar(board);
    const QPoint point = board.view.m_chart.GetControl()->barRectangle(bar).center().toPoint();
    CMenu::SetTrackHook([](CMenu &, QPoint) { return 0; });
    for (auto _ : state) {
        board.view.m_downX = point.x();
        board.view.m_downY = point.y();
        board.view.OnContextMenu(&board.view, 10, 10);
    }
    CMenu::SetTrackHook(nullptr);
    state.counters["listed"] = static_cast<double>(board.view.m_chart.m_menuBars.GetCount());
}

void MenuLoadAndCollect(benchmark::State &state)
{
    BoardBench &board = Board(0);
    const int bar = CrowdedBar(board);
    CGanttChart &chart = board.view.m_chart;
    CServiceOrder order;
    chart.GetOrderFromBar(bar, order);
    const int row = chart.GetBlockRow(bar);
    for (auto _ : state) {
        CMenu menu;
        menu.LoadMenu(IDR_MENU_ORDER_ACTIVITY);
        CMenu overlapped;
        overlapped.CreatePopupMenu();
        chart.ClearMenuBars();
        chart.CollectBarsInInterval(row, order.pstm, order.pftm);
        chart.AppendOrderMenuItems(&overlapped, bar);
        benchmark::DoNotOptimize(overlapped.GetMenuItemCount());
    }
}

} // namespace

BENCHMARK(ToolTipLinesComplete)->Unit(benchmark::kMicrosecond);
BENCHMARK(ToolTipFormatOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(ToolTipLinesDatabase)->Unit(benchmark::kMicrosecond);
BENCHMARK(ActivityReadOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BarMenu50)->Unit(benchmark::kMicrosecond);
BENCHMARK(MenuLoadAndCollect)->Unit(benchmark::kMicrosecond);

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
