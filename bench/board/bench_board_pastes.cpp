// Pasting orders on the planning board of the large demo company (700 engineers, 4,000
// orders, 12,000 activities), SQLite, orders by engineer, with the ERP stand-in in its own
// process answering over its socket; the message boxes answer Yes. Each figure is the round
// trip of one paste (question, ERP call, write, read-backs, bars), timed per paste and
// reported as median_ms and p90_ms, next to its floor measured in the same run:
//   PasteBetweenRowsMode0     a cut order bar pasted onto the next engineer's row at its
//                             own time, and back again on the next paste
//                             (goal: median < 50 ms and within 1.5x PasteBetweenRowsBare)
//   PasteBetweenRowsBare      the same ERP calls and writes made directly (floor)
//   PasteBetweenRowsErpCalls  only the ERP calls of the paste (its ERP share)
//   PasteFromQueueMode0       a free order of the queue pasted onto an engineer row; every
//                             paste takes another free order, so each does the same work
//                             (goal: median < 50 ms and within 1.5x PasteFromQueueBare)
//   PasteFromQueueBare        the same ERP calls and writes made directly (floor)
//   PasteFromQueueErpCalls    only the ERP calls of the paste (its ERP share)
// After the run a summary prints each paste's median beside its floor, the ratio, the ERP
// share of the floor and whether the goals are met.
//
//   build/bench/board/bench_board_pastes [--benchmark_min_time=1]
#include "BoardBenchFrame.h"

#include "board/CClipboardRecord.h"
#include "chart/ChartDateText.h"
#include "model/ValueConversions.h"
#include "platform/ado/CAdoConnection.h"
#include "platform/ado/CAdoRecordset.h"
#include "platform/afx/COleDateTimeSpan.h"
#include "platform/ui/CMessageBoxService.h"

#include "res/Resources.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

const char *const Dsn = "bench_board_pastes_sqlite";
constexpr int Pastes = 40;

// The medians of this run by benchmark name, for the summary after the run.
std::map<std::string, double> &Medians()
{
    static std::map<std::string, double> medians;
    return medians;
}

void StartStandIn()
{
    StartLargeStandIn(Dsn, "plandora-bench-board-pastes", PLANDORA_ERP_STANDIN);
}

BoardBench &Board()
{
    StartStandIn();
    static BoardBench *board = [] {
        auto *made = new BoardBench(std::string("dsn=") + Dsn + ";uid=;pwd=", ViewMode::OrdersByEngineer, 1600, 900);
        ConnectToStandIn(made->doc);
        made->view.m_changeProgress = [] { return nullptr; };
        return made;
    }();
    return *board;
}

// Times each run of step (given the iteration's index), Pastes times, and reports median
// and 90th percentile; check runs untimed after each step and tells whether it was saved.
template<class Step, class Check>
void TimeEach(benchmark::State &state, const char *name, Step step, Check check)
{
    std::vector<double> times;
    int index = 0;
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        step(index);
        const auto end = std::chrono::steady_clock::now();
        state.PauseTiming();
        const bool saved = check(index);
        state.ResumeTiming();
        if (!saved) {
            state.SkipWithError("a paste was not saved");
            return;
        }
        times.push_back(std::chrono::duration<double, std::milli>(end - begin).count());
        ++index;
    }
    std::sort(times.begin(), times.end());
    if (times.empty())
        return;
    const double median = times[times.size() / 2];
    state.counters["median_ms"] = median;
    state.counters["p90_ms"] = times[std::min(times.size() - 1, times.size() * 9 / 10)];
    Medians()[name] = median;
}

CString EngineerOfOrder(CPlandoraDoc &doc, const CString &orderNumber)
{
    CServiceOrder order;
    order.orno = orderNumber;
    if (!doc.m_dataAccess.GetOrder(order))
        return CString();
    CString code = order.emno;
    return code.TrimRight();
}

CString Trimmed(CString text)
{
    return text.TrimRight();
}

// --- Between rows ----------------------------------------------------------------------------

// An order bar and the two engineer rows it goes between; even pastes take it from the
// first row to the second, odd ones bring it back.
struct RowPaste
{
    CString orderNumber;
    int rows[2] = {-1, -1};
    CServiceEmployee engineers[2];
    COleDateTime time;
};

// The paste of the order from rows[from] onto rows[1 - from], through the view.
void PasteBetween(BoardBench &board, const RowPaste &paste, int from)
{
    CClipboardRecord record;
    record.m_viewMode = ViewMode::OrdersByEngineer;
    record.m_cut = 1;
    record.m_orno = paste.orderNumber;
    record.m_rowEngineer = paste.engineers[from].emno;
    board.view.m_selectedRow = paste.rows[1 - from];
    board.view.m_selectedTime = paste.time;
    board.view.PasteBetweenRows(record);
}

bool OnEngineer(BoardBench &board, const RowPaste &paste, int side)
{
    return EngineerOfOrder(board.doc, paste.orderNumber) == Trimmed(paste.engineers[side].emno);
}

// The first order bar of the early rows that pastes onto the next row and back.
RowPaste &TheRowPaste()
{
    static RowPaste paste = [] {
        BoardBench &board = Board();
        CGanttChart &chart = board.view.m_chart;
        for (int row = 2; row + 1 < chart.GetRowCount() && row < 40; ++row) {
            const int bar = chart.NextBlockOfRow(-1, row);
            if (bar < 0)
                continue;
            RowPaste made;
            made.orderNumber = chart.GetBlockUser1(bar);
            made.rows[0] = row;
            made.rows[1] = row + 1;
            chart.GetEngineerFromRow(row, made.engineers[0]);
            chart.GetEngineerFromRow(row + 1, made.engineers[1]);
            made.time = ChartDateText::FromText(chart.GetBlockStart(bar));
            if (EngineerOfOrder(board.doc, made.orderNumber) != Trimmed(made.engineers[0].emno))
                continue;
            PasteBetween(board, made, 0);
            if (!OnEngineer(board, made, 1))
                continue;
            PasteBetween(board, made, 1);
            if (OnEngineer(board, made, 0))
                return made;
        }
        throw std::runtime_error("no order bar could be pasted between rows");
    }();
    return paste;
}

void PasteBetweenRowsMode0(benchmark::State &state)
{
    BoardBench &board = Board();
    const RowPaste &paste = TheRowPaste();
    TimeEach(
        state, "PasteBetweenRowsMode0", [&](int index) { PasteBetween(board, paste, index % 2); },
        [&](int index) { return OnEngineer(board, paste, 1 - index % 2); });
}

// The calls and writes of one saved paste between rows, without the view and the chart.
bool BareBetween(BoardBench &board, const RowPaste &paste, CServiceOrder &order, int from, bool erpOnly)
{
    CErpServiceSession &erp = board.doc.m_erpSession;
    const COleDateTime finish = paste.time + (order.pftm - order.pstm);
    CString text;
    CString second;
    const CString result = erp.RescheduleOrder(order, paste.engineers[from], paste.engineers[1 - from],
                                               OleDateTimeToTime(paste.time), OleDateTimeToTime(finish), 0, &text,
                                               &second);
    if (StringToLong(result) != 0)
        return false;
    order.FromString(text);
    if (erpOnly) {
        CString list;
        erp.GetAllActivitiesDetails(order, &list);
        erp.GetAllAssignmentsDetails(order, &list);
        return true;
    }
    board.doc.m_writes.WriteOrder(order);
    board.doc.SyncOrderActivitiesFromErp(order);
    board.doc.SyncOrderAssignmentsFromErp(order);
    return true;
}

void BetweenFloor(benchmark::State &state, const char *name, bool erpOnly)
{
    BoardBench &board = Board();
    const RowPaste &paste = TheRowPaste();
    CServiceOrder order;
    order.orno = paste.orderNumber;
    if (!board.doc.m_dataAccess.GetOrder(order)) {
        state.SkipWithError("the pasted order cannot be read");
        return;
    }
    // An even number of pastes leaves the order on its first row for whatever runs next.
    bool saved = true;
    TimeEach(
        state, name, [&](int index) { saved = BareBetween(board, paste, order, index % 2, erpOnly); },
        [&](int) { return saved; });
}

void PasteBetweenRowsBare(benchmark::State &state)
{
    BetweenFloor(state, "PasteBetweenRowsBare", false);
}

void PasteBetweenRowsErpCalls(benchmark::State &state)
{
    BetweenFloor(state, "PasteBetweenRowsErpCalls", true);
}

// --- From the queue --------------------------------------------------------------------------

// Free orders of the queue (no engineer, not interrupted, not blocked), a fresh one for every paste of
// every benchmark, and two engineer rows they go to in turn.
struct QueuePastes
{
    std::vector<CString> orders;
    std::size_t next = 0;
    int rows[2] = {-1, -1};
    CServiceEmployee engineers[2];
    COleDateTime time;

    const CString &Take() { return orders.at(next++); }
};

QueuePastes &TheQueuePastes()
{
    static QueuePastes pastes = [] {
        BoardBench &board = Board();
        QueuePastes made;
        CAdoConnection connection;
        connection.Open(CString("dsn=") + Dsn + ";uid=;pwd=");
        CAdoRecordsetPtr rows = connection.Execute(
            "SELECT orno FROM tssoc200 WHERE osta = 5 AND (emno IS NULL OR TRIM(emno) = '') AND ityn = 0 AND blyn = 0 "
            "ORDER BY orno");
        for (; !rows->IsEOF(); rows->MoveNext())
            made.orders.push_back(rows->GetText("orno"));
        connection.Close();
        CGanttChart &chart = board.view.m_chart;
        made.rows[0] = std::min(10, chart.GetRowCount() - 2);
        made.rows[1] = made.rows[0] + 1;
        chart.GetEngineerFromRow(made.rows[0], made.engineers[0]);
        chart.GetEngineerFromRow(made.rows[1], made.engineers[1]);
        made.time = TheRowPaste().time + COleDateTimeSpan(1, 0, 0, 0);
        return made;
    }();
    return pastes;
}

void PasteFromQueueMode0(benchmark::State &state)
{
    BoardBench &board = Board();
    QueuePastes &pastes = TheQueuePastes();
    if (pastes.next >= pastes.orders.size()) {
        state.SkipWithError("too few free orders in the queue");
        return;
    }
    CString orderNumber = pastes.Take();
    TimeEach(
        state, "PasteFromQueueMode0",
        [&](int index) {
            CClipboardRecord record;
            record.m_viewMode = ViewMode::OrdersByEngineer;
            record.m_orno = orderNumber;
            board.view.m_selectedRow = pastes.rows[index % 2];
            board.view.m_selectedTime = pastes.time;
            board.view.PasteFromQueue(record);
        },
        [&](int index) {
            const bool saved = EngineerOfOrder(board.doc, orderNumber) == Trimmed(pastes.engineers[index % 2].emno);
            if (pastes.next < pastes.orders.size())
                orderNumber = pastes.Take();
            return saved;
        });
}

// The calls and writes of one saved paste from the queue, without the view and the chart.
bool BareFromQueue(BoardBench &board, CServiceOrder order, const CServiceEmployee &target, const COleDateTime &time,
                   bool erpOnly)
{
    CErpServiceSession &erp = board.doc.m_erpSession;
    CServiceEmployee from;
    from.emno = order.emno;
    order.pstm = time;
    order.pftm = time;
    const long at = OleDateTimeToTime(time);
    CString text;
    CString second;
    const CString result = erp.RescheduleOrder(order, from, target, at, at, 0, &text, &second);
    if (StringToLong(result) != 0)
        return false;
    order.FromString(text);
    long recommended = 0;
    int current = 0;
    if (erpOnly) {
        CString list;
        erp.GetAllActivitiesDetails(order, &list);
        erp.GetAllAssignmentsDetails(order, &list);
        erp.GetAllEngineerDetails(order, &list);
        erp.GetEfficiencyFactorForServiceOrder(order, &recommended, &current);
        return true;
    }
    board.doc.m_writes.WriteOrder(order);
    board.doc.SyncOrderActivitiesFromErp(order);
    board.doc.SyncOrderAssignmentsFromErp(order);
    board.doc.SyncEngineerDetailsFromErp(order);
    erp.GetEfficiencyFactorForServiceOrder(order, &recommended, &current);
    return true;
}

void QueueFloor(benchmark::State &state, const char *name, bool erpOnly)
{
    BoardBench &board = Board();
    QueuePastes &pastes = TheQueuePastes();
    CServiceOrder order;
    bool saved = true;
    // The order of the next paste is read untimed, as the board has it at hand.
    auto readNext = [&] {
        if (pastes.next >= pastes.orders.size())
            return false;
        order = CServiceOrder();
        order.orno = pastes.Take();
        return board.doc.m_dataAccess.GetOrder(order) != 0;
    };
    if (!readNext()) {
        state.SkipWithError("too few free orders in the queue");
        return;
    }
    TimeEach(
        state, name,
        [&](int index) { saved = BareFromQueue(board, order, pastes.engineers[index % 2], pastes.time, erpOnly); },
        [&](int) { return saved && readNext(); });
}

void PasteFromQueueBare(benchmark::State &state)
{
    QueueFloor(state, "PasteFromQueueBare", false);
}

void PasteFromQueueErpCalls(benchmark::State &state)
{
    QueueFloor(state, "PasteFromQueueErpCalls", true);
}

// Each paste beside its floor, with the goals.
void PrintSummary()
{
    const auto &medians = Medians();
    std::printf("\n%-18s %10s %10s %7s %10s  %s\n", "paste", "median_ms", "floor_ms", "ratio", "erp_share",
                "goals (median < 50 ms, ratio <= 1.5)");
    for (const char *name : {"PasteBetweenRows", "PasteFromQueue"}) {
        const auto paste = medians.find(std::string(name) + "Mode0");
        const auto floor = medians.find(std::string(name) + "Bare");
        const auto erp = medians.find(std::string(name) + "ErpCalls");
        if (paste == medians.end() || floor == medians.end() || erp == medians.end() || floor->second <= 0) {
            std::printf("%-18s not measured\n", name);
            continue;
        }
        const double ratio = paste->second / floor->second;
        const double share = erp->second / floor->second;
        const bool met = paste->second < 50 && ratio <= 1.5;
        std::printf("%-18s %10.2f %10.2f %7.2f %9.0f%%  %s\n", name, paste->second, floor->second, ratio, share * 100,
                    met ? "met" : "missed");
    }
}

} // namespace

BENCHMARK(PasteBetweenRowsMode0)->Iterations(Pastes)->Unit(benchmark::kMillisecond);
BENCHMARK(PasteBetweenRowsBare)->Iterations(Pastes)->Unit(benchmark::kMillisecond);
BENCHMARK(PasteBetweenRowsErpCalls)->Iterations(Pastes)->Unit(benchmark::kMillisecond);
BENCHMARK(PasteFromQueueMode0)->Iterations(Pastes)->Unit(benchmark::kMillisecond);
BENCHMARK(PasteFromQueueBare)->Iterations(Pastes)->Unit(benchmark::kMillisecond);
BENCHMARK(PasteFromQueueErpCalls)->Iterations(Pastes)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The stand-in of this run listens in a folder of its own and ends after the run.
    char folder[] = "/tmp/plbench-pastes-XXXXXX";
    if (!::mkdtemp(folder))
        return 2;
    ::setenv("PLANDORA_COM_RUNTIME_DIR", folder, 1);
    ::setenv("PLANDORA_COM_SERVER_LINGER_MS", "500", 1);
    QApplication app(argc, argv);
    RegisterResources();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    PrintSummary();
    CMessageBoxService::Install(nullptr);
    const std::string cleanup = std::string("rm -rf ") + folder;
    [[maybe_unused]] const int removed = std::system(cleanup.c_str());
    return 0;
}
