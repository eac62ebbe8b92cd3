// Round trip of one ERP call to the out-of-process stand-in: a bare call
// (refused before any database work, the floor), a rescheduleorder with its
// database work on SQLite, a screen without a record, and the order details
// screen with the take-over of its record. Each benchmark reports the median and the 99th
// percentile of 1,000 calls.

#include "erp/CErpServiceSession.h"
#include "erp/CRecordTakeOver.h"
#include "platform/com/AutomationRegistry.h"
#include "platform/com/AutomationRuntime.h"
#include "tests/support/TestDatabase.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <fstream>
#include <sys/stat.h>
#include <vector>

namespace {

void Report(benchmark::State &state, std::vector<double> &micros)
{
    std::sort(micros.begin(), micros.end());
    if (micros.empty())
        return;
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["p99_us"] = micros[std::min(micros.size() - 1, micros.size() * 99 / 100)];
}

class World
{
public:
    World()
    {
        m_database = TestDatabase::Create("sqlite");
        const std::string file = AutomationRuntime::Directory() + "/bench-erp-database";
        std::ofstream(file, std::ios::trunc) << m_database->ConnectionString() << "\n";
        ::chmod(file.c_str(), 0600);
        ::setenv("PLANDORA_ERP_STANDIN_DB_FILE", file.c_str(), 1);
        AutomationRegistry::Instance().RegisterLocalServer("Vorn.Application", PLANDORA_ERP_STANDIN);
        m_database->ExecuteScript(
            "INSERT INTO tsparameters (comp, nama) VALUES (100, 'Zef');"
            "INSERT INTO tsmdm140 (emno, dsca, ccal) VALUES ('E1', 'Anna', 'CAL1');"
            "INSERT INTO tsmdm140 (emno, dsca, ccal) VALUES ('E2', 'Ben', 'CAL1');"
            "INSERT INTO tssoc200 (orno, ccfg, osta, emno, ordu, pstm, pftm) VALUES ('SO1', 'CFG1', 10, 'E1', 0.5, '2024-01-08 08:00:00', '2024-01-08 20:00:00');"
            "INSERT INTO tssoc210 (orno, acln, asta, pstm, pftm) VALUES ('SO1', 1, 10, '2024-01-08 08:00:00', '2024-01-08 12:00:00');"
            "INSERT INTO tssoc206 (orno, asln, acln, emno, pstm, pftm) VALUES ('SO1', 1, 0, 'E1', '2024-01-08 08:00:00', '2024-01-08 20:00:00')");
        m_session.Connect("Vorn.Application");
        m_session.SetCompany(100);
    }

    std::unique_ptr<TestDatabase> m_database;
    CErpServiceSession m_session;
};

World &TheWorld()
{
    static World world;
    return world;
}

void BM_BareCall(benchmark::State &state)
{
    World &world = TheWorld();
    std::vector<double> micros;
    for (auto _ : state) {
        CErpRequest request;
        request.m_library = "none";
        request.m_callText = "vodeveve400021.get.planning.method(100)";
        request.m_timeout = 600000;
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(world.m_session.Execute(request));
        micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    Report(state, micros);
}
BENCHMARK(BM_BareCall)->Iterations(1000)->Unit(benchmark::kMicrosecond);

void BM_RescheduleOrder(benchmark::State &state)
{
    World &world = TheWorld();
    CServiceOrder order;
    order.orno = "SO1";
    order.osta = 10;
    CServiceEmployee first;
    first.emno = "E1";
    CServiceEmployee second;
    second.emno = "E2";
    std::tm local{};
    local.tm_year = 124;
    local.tm_mday = 8;
    local.tm_hour = 8;
    local.tm_isdst = -1;
    const long start = static_cast<long>(std::mktime(&local));
    std::vector<double> micros;
    bool toSecond = true;
    for (auto _ : state) {
        CString text;
        const auto begin = std::chrono::steady_clock::now();
        const CString result = world.m_session.RescheduleOrder(order, toSecond ? first : second, toSecond ? second : first,
                                                               start, start + 3600, 0, &text, nullptr);
        micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - begin).count());
        if (result != "0")
            state.SkipWithError("rescheduleorder failed");
        toSecond = !toSecond;
    }
    Report(state, micros);
}
BENCHMARK(BM_RescheduleOrder)->Iterations(1000)->Unit(benchmark::kMicrosecond);

void BM_ScreenCall(benchmark::State &state)
{
    World &world = TheWorld();
    CServiceOrder order;
    order.orno = "SO1";
    std::vector<double> micros;
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        const CString result = world.m_session.ShowOrders(order);
        micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - begin).count());
        if (result != "0")
            state.SkipWithError("show.orders failed");
    }
    Report(state, micros);
}
BENCHMARK(BM_ScreenCall)->Iterations(1000)->Unit(benchmark::kMicrosecond);

void BM_OrderDetailsWithTakeOver(benchmark::State &state)
{
    World &world = TheWorld();
    CServiceOrder order;
    order.orno = "SO1";
    std::vector<double> micros;
    for (auto _ : state) {
        CString text;
        const auto begin = std::chrono::steady_clock::now();
        world.m_session.ShowOrderDetails(order, &text);
        const auto record = CRecordTakeOver::Order(text, order);
        micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - begin).count());
        if (!record)
            state.SkipWithError("show.order.details gave no record");
    }
    Report(state, micros);
}
BENCHMARK(BM_OrderDetailsWithTakeOver)->Iterations(1000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    char folder[] = "/tmp/plbench-XXXXXX";
    if (!::mkdtemp(folder))
        return 2;
    ::setenv("PLANDORA_COM_RUNTIME_DIR", folder, 1);
    ::setenv("PLANDORA_COM_SERVER_LINGER_MS", "500", 1);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return 0;
}
