// Moving a bar on the planning board of the large demo company (700 engineers, 4,000
// orders, 12,000 activities), SQLite, with the ERP stand-in in its own process answering
// over its socket; the message boxes answer Yes. Each figure is the round trip of one move
// (event 46: question, ERP call, write with audit row, read-backs, bar and lanes), timed
// per move and reported as median_ms and p90_ms, next to its floor measured in the same
// run:
//   OrderMoveMode0        an order bar one hour later or back on its row, orders by engineer
//                         (goal: median < 50 ms and within 1.5x OrderMoveBare)
//   OrderMoveBare         the same ERP calls and writes made directly (floor)
//   OrderMoveErpCalls     only the ERP calls of the move (its ERP share)
//   ActivityMoveMode2     an assignment bar one hour later or back on its row, activities by
//                         engineer (goal: median < 50 ms and within 1.5x ActivityMoveBare)
//   ActivityMoveBare      the same ERP calls and writes made directly (floor)
//   ActivityMoveErpCalls  only the ERP calls of the move (its ERP share)
//
//   build/bench/board/bench_board_moves [--benchmark_min_time=1]
#include "BoardBenchFrame.h"
#include "bench/support/RatioReport.h"

#include "chart/ChartDateText.h"
#include "platform/afx/COleDateTimeSpan.h"
#include "platform/ui/CMessageBoxService.h"
#include "model/ValueConversions.h"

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

const char *const Dsn = "bench_board_moves_sqlite";
constexpr int Moves = 60;

void StartStandIn()
{
    StartLargeStandIn(Dsn, "plandora-bench-board-moves", PLANDORA_ERP_STANDIN);
}

BoardBench &Board(ViewMode viewMode)
{
    StartStandIn();
    static BoardBench *boards[7] = {};
    if (!boards[ToStored(viewMode)]) {
        auto *board = new BoardBench(std::string("dsn=") + Dsn + ";uid=;pwd=", viewMode, 1600, 900);
        ConnectToStandIn(board->doc);
        board->view.m_changeProgress = [] { return nullptr; };
        boards[ToStored(viewMode)] = board;
    }
    return *boards[ToStored(viewMode)];
}

// The control's move of a bar by hours on its row.
bool MoveBar(CPlandoraView &view, int bar, int hours)
{
    CGanttChart &chart = view.m_chart;
    view.m_downStartText = chart.GetBlockStart(bar);
    view.OnBarMoveBegin(bar, chart.GetBlockRow(bar), 0);
    const COleDateTimeSpan shift(0, hours, 0, 0);
    chart.SetBlockStart(bar, ChartDateText::ToText(ChartDateText::FromText(chart.GetBlockStart(bar)) + shift));
    chart.SetBlockEnd(bar, ChartDateText::ToText(ChartDateText::FromText(chart.GetBlockEnd(bar)) + shift));
    view.OnBarMoved(bar);
    return view.m_moveSaved;
}

// The first bar of the mode that the ERP moves (and moves back).
int MovableBar(BoardBench &board)
{
    CGanttChart &chart = board.view.m_chart;
    for (int bar = 0; bar < chart.GetBlockCount() && bar < 400; bar += 7) {
        if (MoveBar(board.view, bar, 1) && MoveBar(board.view, bar, -1))
            return bar;
    }
    return -1;
}

// Times each run of step, Moves times, and reports median and 90th percentile.
template<class Step>
void TimeEach(benchmark::State &state, Step step)
{
    std::vector<double> times;
    int direction = 1;
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        if (!step(direction)) {
            state.SkipWithError("a move was not saved");
            return;
        }
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count());
        direction = -direction;
    }
    std::sort(times.begin(), times.end());
    if (times.empty())
        return;
    state.counters["median_ms"] = times[times.size() / 2];
    state.counters["p90_ms"] = times[std::min(times.size() - 1, times.size() * 9 / 10)];
}

// --- Orders by engineer ------------------------------------------------------------------

struct OrderMove
{
    int bar = -1;
    CServiceOrder order;
    CServiceEmployee engineer;
};

OrderMove &TheOrderMove()
{
    static OrderMove move = [] {
        BoardBench &board = Board(ViewMode::OrdersByEngineer);
        OrderMove made;
        made.bar = MovableBar(board);
        if (made.bar < 0)
            throw std::runtime_error("no order bar could be moved");
        board.view.m_chart.GetOrderFromBar(made.bar, made.order);
        board.view.m_chart.GetEngineerFromRow(board.view.m_chart.GetBlockRow(made.bar), made.engineer);
        return made;
    }();
    return move;
}

void OrderMoveMode0(benchmark::State &state)
{
    BoardBench &board = Board(ViewMode::OrdersByEngineer);
    const int bar = TheOrderMove().bar;
    TimeEach(state, [&](int direction) { return MoveBar(board.view, bar, direction); });
}

// The calls and writes of one saved order move, without the view and the chart.
bool BareOrderMove(BoardBench &board, OrderMove &move, int direction, bool erpOnly)
{
    CErpServiceSession &erp = board.doc.m_erpSession;
    const COleDateTimeSpan shift(0, direction, 0, 0);
    move.order.pstm += shift;
    move.order.pftm += shift;
    CString text;
    CString second;
    const CString result = erp.RescheduleOrder(move.order, move.engineer, move.engineer,
                                               OleDateTimeToTime(move.order.pstm), OleDateTimeToTime(move.order.pftm),
                                               0, &text, &second);
    if (StringToLong(result) != 0)
        return false;
    move.order.FromString(text);
    if (erpOnly) {
        CString list;
        erp.GetAllActivitiesDetails(move.order, &list);
        erp.GetAllAssignmentsDetails(move.order, &list);
        return true;
    }
    board.doc.m_writes.WriteOrder(move.order);
    board.doc.SyncOrderActivitiesFromErp(move.order);
    board.doc.SyncOrderAssignmentsFromErp(move.order);
    return true;
}

void OrderMoveBare(benchmark::State &state)
{
    BoardBench &board = Board(ViewMode::OrdersByEngineer);
    OrderMove move = TheOrderMove();
    TimeEach(state, [&](int direction) { return BareOrderMove(board, move, direction, false); });
}

void OrderMoveErpCalls(benchmark::State &state)
{
    BoardBench &board = Board(ViewMode::OrdersByEngineer);
    OrderMove move = TheOrderMove();
    TimeEach(state, [&](int direction) { return BareOrderMove(board, move, direction, true); });
}

// --- Activities by engineer ----------------------------------------------------------------

struct ActivityMove
{
    int bar = -1;
    CServiceActivity activity;
    CServiceEmployee engineer;
};

ActivityMove &TheActivityMove()
{
    static ActivityMove move = [] {
        BoardBench &board = Board(ViewMode::ActivitiesByEngineer);
        ActivityMove made;
        made.bar = MovableBar(board);
        if (made.bar < 0)
            throw std::runtime_error("no activity bar could be moved");
        board.view.m_chart.GetActivityFromBar(made.bar, made.activity);
        board.view.m_chart.GetEngineerFromRow(board.view.m_chart.GetBlockRow(made.bar), made.engineer);
        return made;
    }();
    return move;
}

void ActivityMoveMode2(benchmark::State &state)
{
    BoardBench &board = Board(ViewMode::ActivitiesByEngineer);
    const int bar = TheActivityMove().bar;
    TimeEach(state, [&](int direction) { return MoveBar(board.view, bar, direction); });
}

bool BareActivityMove(BoardBench &board, ActivityMove &move, int direction, bool erpOnly)
{
    CErpServiceSession &erp = board.doc.m_erpSession;
    const COleDateTimeSpan shift(0, direction, 0, 0);
    move.activity.pstm += shift;
    move.activity.pftm += shift;
    CString text;
    CString second;
    const CString result = erp.RescheduleActivity(move.activity, move.engineer, move.engineer,
                                                  OleDateTimeToTime(move.activity.pstm),
                                                  OleDateTimeToTime(move.activity.pftm), &text, &second);
    const long value = StringToLong(result);
    if (value != 0 && value != 10)
        return false;
    move.activity.FromString(text);
    CServiceOrder order;
    order.orno = move.activity.orno;
    if (erpOnly) {
        CString record;
        erp.GetFullOrderDetails(order, &record);
        return true;
    }
    board.doc.m_writes.WriteActivity(move.activity);
    board.doc.RefreshSavedOrderFromErp(order);
    board.doc.m_writes.WriteAssignmentLine(move.activity);
    return true;
}

void ActivityMoveBare(benchmark::State &state)
{
    BoardBench &board = Board(ViewMode::ActivitiesByEngineer);
    ActivityMove move = TheActivityMove();
    TimeEach(state, [&](int direction) { return BareActivityMove(board, move, direction, false); });
}

void ActivityMoveErpCalls(benchmark::State &state)
{
    BoardBench &board = Board(ViewMode::ActivitiesByEngineer);
    ActivityMove move = TheActivityMove();
    TimeEach(state, [&](int direction) { return BareActivityMove(board, move, direction, true); });
}

} // namespace

BENCHMARK(OrderMoveMode0)->Iterations(Moves)->Unit(benchmark::kMillisecond);
BENCHMARK(OrderMoveBare)->Iterations(Moves)->Unit(benchmark::kMillisecond);
BENCHMARK(OrderMoveErpCalls)->Iterations(Moves)->Unit(benchmark::kMillisecond);
BENCHMARK(ActivityMoveMode2)->Iterations(Moves)->Unit(benchmark::kMillisecond);
BENCHMARK(ActivityMoveBare)->Iterations(Moves)->Unit(benchmark::kMillisecond);
BENCHMARK(ActivityMoveErpCalls)->Iterations(Moves)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The stand-in of this run listens in a folder of its own and ends after the run.
    char folder[] = "/tmp/plbench-moves-XXXXXX";
    if (!::mkdtemp(folder))
        return 2;
    ::setenv("PLANDORA_COM_RUNTIME_DIR", folder, 1);
    ::setenv("PLANDORA_COM_SERVER_LINGER_MS", "500", 1);
    QApplication app(argc, argv);
    RegisterResources();
    benchmark::Initialize(&argc, argv);
    const std::string runs = "/iterations:" + std::to_string(Moves);
    RatioReport report({RatioReport::ByCounter("OrderMoveMode0" + runs, "OrderMoveBare" + runs, 1.5, "median_ms", 50),
                        RatioReport::ByCounter("ActivityMoveMode2" + runs, "ActivityMoveBare" + runs, 1.5,
                                               "median_ms", 50)});
    benchmark::RunSpecifiedBenchmarks(&report);
    benchmark::Shutdown();
    CMessageBoxService::Install(nullptr);
    const std::string cleanup = std::string("rm -rf ") + folder;
    [[maybe_unused]] const int removed = std::system(cleanup.c_str());
    return 0;
}
