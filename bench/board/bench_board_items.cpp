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
// The item commands, with the ERP stand-in in its own process answering over its socket,
// each timed per run (median_ms, p90_ms); the item is put back untimed after each run so
// every run does the same work:
//   UnassignOrderCommand   Unassign of a planned order's bar through the frame's item
//                          commands, orders by engineer (goal: median < 50 ms and within
//                          1.5x UnassignOrderBare)
//   UnassignOrderBare      the same ERP calls and writes made directly (floor)
//   ReleaseActivityCommand Release of an assignment bar through the frame's item commands,
//                          activities by engineer (goal: median < 50 ms and within 1.5x
//                          ReleaseActivityBare)
//   ReleaseActivityBare    the same ERP calls, writes and reads of the order's other lines
//                          made directly (floor)
//
//   build/bench/board/bench_board_items [--benchmark_min_time=1]
#include "BoardBenchFrame.h"
#include "bench/support/RatioReport.h"
#include "LargeDemoDatabase.h"

#include "board/CItemCommands.h"
#include "board/CToolTipFormatter.h"
#include "model/CServiceEmployee.h"
#include "model/ValueConversions.h"
#include "model/ViewMode.h"
#include "platform/ui/CMessageBoxService.h"
#include "platform/gantt/GanttControl.h"
#include "platform/ui/CMenu.h"
#include "res/Resource.h"
#include "res/Resources.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

const char *const Dsn = "bench_board_items_sqlite";
const char *const AllOrderFields = "000102030405060708091011121314151617181920212223242526272829303132333435";
const char *const AllActivityFields =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839404142";

BoardBench &Board(ViewMode mode)
{
    static BoardBench *orders = nullptr;
    static BoardBench *activities = nullptr;
    BoardBench *&board = mode == ViewMode::OrdersByEngineer ? orders : activities;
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
    BoardBench &board = Board(ViewMode::OrdersByEngineer);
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
    BoardBench &board = Board(ViewMode::OrdersByEngineer);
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
    BoardBench &board = Board(ViewMode::ActivitiesByEngineer);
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
    BoardBench &board = Board(ViewMode::ActivitiesByEngineer);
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
    BoardBench &board = Board(ViewMode::OrdersByEngineer);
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
    BoardBench &board = Board(ViewMode::OrdersByEngineer);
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

// --- Item commands through the ERP stand-in ------------------------------------------------

constexpr int CommandRuns = 40;

void StartStandIn()
{
    StartLargeStandIn(Dsn, "plandora-bench-board-items", PLANDORA_ERP_STANDIN);
}

// A board connected to the stand-in, its frame running the item commands on the view.
struct CommandBoard
{
    explicit CommandBoard(ViewMode viewMode)
        : bench(std::string("dsn=") + Dsn + ";uid=;pwd=", viewMode, 1600, 900), commands(bench.frame)
    {
        ConnectToStandIn(bench.doc);
        bench.frame.boardView = &bench.view;
        bench.frame.activeView = &bench.view;
    }
    void Select(int bar)
    {
        bench.view.m_selectedBar = bar;
        bench.view.m_selectedRow = bench.view.m_chart.GetBlockRow(bar);
    }

    BoardBench bench;
    CItemCommands commands;
};

CommandBoard &ErpBoard(ViewMode viewMode)
{
    StartStandIn();
    static CommandBoard *boards[7] = {};
    if (!boards[ToStored(viewMode)])
        boards[ToStored(viewMode)] = new CommandBoard(viewMode);
    return *boards[ToStored(viewMode)];
}

// Times each run of step (false ends the benchmark with an error) and reports median and
// 90th percentile; restore runs after each step, untimed.
template<class Step, class Restore>
void TimeEach(benchmark::State &state, Step step, Restore restore)
{
    std::vector<double> times;
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        const bool done = step();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count());
        state.PauseTiming();
        const bool restored = done && restore();
        state.ResumeTiming();
        if (!restored) {
            state.SkipWithError("the item did not change or could not be put back");
            return;
        }
    }
    std::sort(times.begin(), times.end());
    if (times.empty())
        return;
    state.counters["median_ms"] = times[times.size() / 2];
    state.counters["p90_ms"] = times[std::min(times.size() - 1, times.size() * 9 / 10)];
}

// --- Unassign of an order --------------------------------------------------------------------

struct OrderItem
{
    int row = -1;
    CServiceOrder order;
    CServiceEmployee engineer;
};

// Puts the unassigned order back on its engineer through the ERP and the database, and its
// bar back on the row; answers its bar, -1 when the ERP refused.
int ReassignOrder(CommandBoard &board, const OrderItem &item)
{
    CPlandoraDoc &doc = board.bench.doc;
    CServiceOrder order = item.order;
    order.osta = 5;
    order.emno = "";
    CString text;
    CString reason;
    const CString answer = doc.m_erpSession.RescheduleOrder(order, CServiceEmployee(), item.engineer,
                                                            OleDateTimeToTime(item.order.pstm),
                                                            OleDateTimeToTime(item.order.pftm), 0, &text, &reason);
    if (StringToLong(answer) != 0)
        return -1;
    order.FromString(text);
    doc.m_writes.WriteOrder(order);
    doc.SyncOrderAssignmentsFromErp(order);
    doc.m_queueOrders.RemoveOrder(order);
    doc.m_chartOrders.RemoveOrder(order);
    doc.m_chartOrders.AddOrder(order);
    CGanttChart &chart = board.bench.view.m_chart;
    chart.AddOrderBarToRow(item.row, order);
    return chart.m_currentBar;
}

int CountOrderBars(CGanttChart &chart, const CString &orno)
{
    int n = 0;
    for (int bar = 0; bar < chart.GetBlockCount(); ++bar)
        n += chart.GetBlockUser1(bar) == orno ? 1 : 0;
    return n;
}

// A planned order with one bar that the ERP unassigns and that can be put back.
OrderItem &TheOrderItem()
{
    static OrderItem item = [] {
        CommandBoard &board = ErpBoard(ViewMode::OrdersByEngineer);
        CGanttChart &chart = board.bench.view.m_chart;
        for (int bar = 0; bar < chart.GetBlockCount() && bar < 2000; bar += 3) {
            OrderItem found;
            chart.GetOrderFromBar(bar, found.order);
            if (found.order.osta != 10 || CountOrderBars(chart, found.order.orno) != 1)
                continue;
            found.row = chart.GetBlockRow(bar);
            chart.GetEngineerFromRow(found.row, found.engineer);
            board.Select(bar);
            board.commands.OnUnassign();
            if (CountOrderBars(chart, found.order.orno) != 0)
                continue;
            const int back = ReassignOrder(board, found);
            if (back < 0)
                throw std::runtime_error("an unassigned order could not be put back");
            board.Select(back);
            return found;
        }
        throw std::runtime_error("no planned order could be unassigned");
    }();
    return item;
}

void UnassignOrderCommand(benchmark::State &state)
{
    CommandBoard &board = ErpBoard(ViewMode::OrdersByEngineer);
    const OrderItem &item = TheOrderItem();
    CGanttChart &chart = board.bench.view.m_chart;
    TimeEach(
        state,
        [&] {
            board.commands.OnUnassign();
            return CountOrderBars(chart, item.order.orno) == 0;
        },
        [&] {
            const int bar = ReassignOrder(board, item);
            board.Select(bar);
            return bar >= 0;
        });
}

// The ERP calls and writes of one order's unassign, without the view and the chart.
void UnassignOrderBare(benchmark::State &state)
{
    CommandBoard &board = ErpBoard(ViewMode::OrdersByEngineer);
    const OrderItem &item = TheOrderItem();
    CPlandoraDoc &doc = board.bench.doc;
    TimeEach(
        state,
        [&] {
            CServiceOrder order = item.order;
            if (StringToLong(doc.m_erpSession.RemoveAllEngineers(order)) != 0)
                return false;
            CString orderText;
            doc.m_erpSession.GetFullOrderDetails(order, &orderText);
            order.FromString(orderText);
            doc.m_writes.WriteOrder(order);
            CString lines;
            doc.m_erpSession.GetAllAssignmentsDetails(order, &lines);
            doc.m_writes.DeleteAssignmentLines(order.orno, 0);
            if (!lines.IsEmpty())
                doc.SyncOrderAssignmentsFromErp(order);
            doc.m_dataAccess.LoadAssignedOrder(order);
            return true;
        },
        [&] {
            // The bar never left: only the database and the ERP go back.
            CServiceOrder order = item.order;
            order.osta = 5;
            order.emno = "";
            CString text;
            CString reason;
            if (StringToLong(doc.m_erpSession.RescheduleOrder(order, CServiceEmployee(), item.engineer,
                                                              OleDateTimeToTime(item.order.pstm),
                                                              OleDateTimeToTime(item.order.pftm), 0, &text, &reason))
                != 0)
                return false;
            order.FromString(text);
            doc.m_writes.WriteOrder(order);
            doc.SyncOrderAssignmentsFromErp(order);
            return true;
        });
}

// --- Release of an activity ---------------------------------------------------------------

struct ActivityItem
{
    int bar = -1;
    CServiceActivity activity;
    CServiceEmployee engineer;
    CServiceOrder order; // as stored before the release
};

// Plans the released activity again: the stored activity and order as they were, and the
// bar's record.
void ReplanActivity(CommandBoard &board, const ActivityItem &item)
{
    CPlandoraDoc &doc = board.bench.doc;
    doc.m_writes.WriteActivity(item.activity);
    doc.m_writes.WriteOrder(item.order);
    CServiceActivity released;
    board.bench.view.m_chart.GetActivityFromBar(item.bar, released);
    doc.m_chartActivities.ReplaceActivity(released, item.activity);
    board.bench.view.m_chart.UpdateActivityBar(item.bar, item.activity);
    board.Select(item.bar);
}

bool IsReleased(CommandBoard &board, const ActivityItem &item)
{
    CServiceActivity stored = item.activity;
    board.bench.doc.m_dataAccess.LoadActivity(&stored);
    return stored.asta == 15;
}

// The ERP's release of the item; answers its code.
long ReleaseInErp(CommandBoard &board, const ActivityItem &item, CString *text)
{
    CString reason;
    return StringToLong(board.bench.doc.m_erpSession.ReleaseActivity(
        item.activity, item.engineer, OleDateTimeToTime(item.activity.activityPstm),
        OleDateTimeToTime(item.activity.activityPftm), text, &reason));
}

// A planned activity whose release answers 0: the order stays as it is, another of its
// activities not released.
ActivityItem &TheActivityItem()
{
    static ActivityItem item = [] {
        CommandBoard &board = ErpBoard(ViewMode::ActivitiesByEngineer);
        CGanttChart &chart = board.bench.view.m_chart;
        for (int bar = 0; bar < chart.GetBlockCount() && bar < 2000; bar += 3) {
            ActivityItem found;
            found.bar = bar;
            chart.GetActivityFromBar(bar, found.activity);
            if (found.activity.asta != 10)
                continue;
            chart.GetEngineerFromRow(chart.GetBlockRow(bar), found.engineer);
            found.order.orno = found.activity.orno;
            board.bench.doc.m_dataAccess.GetOrder(found.order);
            CString text;
            const long code = ReleaseInErp(board, found, &text);
            ReplanActivity(board, found);
            if (code == 0 && !IsReleased(board, found))
                return found;
        }
        throw std::runtime_error("no planned activity could be released");
    }();
    return item;
}

void ReleaseActivityCommand(benchmark::State &state)
{
    CommandBoard &board = ErpBoard(ViewMode::ActivitiesByEngineer);
    const ActivityItem &item = TheActivityItem();
    TimeEach(
        state,
        [&] {
            board.commands.OnRelease();
            return IsReleased(board, item);
        },
        [&] {
            ReplanActivity(board, item);
            return !IsReleased(board, item);
        });
}

// The ERP calls and writes of one activity's release, without the view and the chart.
void ReleaseActivityBare(benchmark::State &state)
{
    CommandBoard &board = ErpBoard(ViewMode::ActivitiesByEngineer);
    const ActivityItem &item = TheActivityItem();
    CPlandoraDoc &doc = board.bench.doc;
    TimeEach(
        state,
        [&] {
            CString text;
            if (ReleaseInErp(board, item, &text) != 0)
                return false;
            CServiceActivity activity = item.activity;
            activity.FromString(text);
            doc.m_writes.WriteActivity(activity);
            CServiceOrder order;
            order.orno = activity.orno;
            doc.RefreshOrderFromErp(order);
            doc.SyncEngineerDetailsFromErp(order);
            // The order's other lines on the chart read as stored, as the command shows them.
            CGanttChart &chart = board.bench.view.m_chart;
            const int bars = chart.FindBarByOrder(order);
            const std::vector<int> orderBars(chart.m_twinBars.begin(), chart.m_twinBars.begin() + bars);
            for (const int bar : orderBars) {
                CServiceActivity line;
                chart.GetActivityFromBar(bar, line);
                const bool released = line.acln == activity.acln && line.asln == activity.asln;
                if (!released && line.asln > 0 && doc.m_dataAccess.LoadActivity(&line))
                    doc.m_dataAccess.GetRemainingActyFields(&line, 1);
            }
            return true;
        },
        [&] {
            doc.m_writes.WriteActivity(item.activity);
            doc.m_writes.WriteOrder(item.order);
            return !IsReleased(board, item);
        });
}

} // namespace

BENCHMARK(ToolTipLinesComplete)->Unit(benchmark::kMicrosecond);
BENCHMARK(ToolTipFormatOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(ToolTipLinesDatabase)->Unit(benchmark::kMicrosecond);
BENCHMARK(ActivityReadOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BarMenu50)->Unit(benchmark::kMicrosecond);
BENCHMARK(MenuLoadAndCollect)->Unit(benchmark::kMicrosecond);
BENCHMARK(UnassignOrderCommand)->Iterations(CommandRuns)->Unit(benchmark::kMillisecond);
BENCHMARK(UnassignOrderBare)->Iterations(CommandRuns)->Unit(benchmark::kMillisecond);
BENCHMARK(ReleaseActivityCommand)->Iterations(CommandRuns)->Unit(benchmark::kMillisecond);
BENCHMARK(ReleaseActivityBare)->Iterations(CommandRuns)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The stand-in of this run listens in a folder of its own and ends after the run.
    char folder[] = "/tmp/plbench-items-XXXXXX";
    if (!::mkdtemp(folder))
        return 2;
    ::setenv("PLANDORA_COM_RUNTIME_DIR", folder, 1);
    ::setenv("PLANDORA_COM_SERVER_LINGER_MS", "500", 1);
    QApplication app(argc, argv);
    RegisterResources();
    benchmark::Initialize(&argc, argv);
    const std::string runs = "/iterations:" + std::to_string(CommandRuns);
    RatioReport report({RatioReport::Limit({"ToolTipLinesComplete"}, 0.0002),
                        RatioReport::Limit({"ToolTipLinesDatabase"}, 0.005), RatioReport::Limit({"BarMenu50"}, 0.005),
                        RatioReport::ByCounter("UnassignOrderCommand" + runs, "UnassignOrderBare" + runs, 1.5,
                                               "median_ms", 50),
                        RatioReport::ByCounter("ReleaseActivityCommand" + runs, "ReleaseActivityBare" + runs, 1.5,
                                               "median_ms", 50)});
    benchmark::RunSpecifiedBenchmarks(&report);
    benchmark::Shutdown();
    CMessageBoxService::Install(nullptr);
    const std::string cleanup = std::string("rm -rf ") + folder;
    [[maybe_unused]] const int removed = std::system(cleanup.c_str());
    return 0;
}
