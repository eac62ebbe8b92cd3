// Round trip of one ERP call to the out-of-process stand-in: a bare call (refused before
// any database work), a rescheduleorder with its database work on SQLite, a screen without
// a record, and the order details screen with the take-over of its record. Each benchmark
// reports the median and the 99th percentile of 1,000 calls.
//
// The floor of the bare call, in the same run: the bytes of one bare call's requests and of
// their answers, as they went over the wire, sent and answered over a Unix-domain stream
// socket between this process and a child process that answers each request with its
// answer's bytes, nothing more. BareCallBesideRawRoundTrip times the two in turns. Goal:
// the bare call's median at most 1.5 times the floor's.
//
//   build/bench/erp/bench_erp [--benchmark_filter=...]

#include "erp/CErpServiceSession.h"
#include "erp/CRecordTakeOver.h"
#include "platform/com/AutomationRegistry.h"
#include "platform/com/AutomationRuntime.h"
#include "RatioReport.h"
#include "tests/support/FrameRelay.h"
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
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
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
            "INSERT INTO tssoc200 (orno, ccfg, osta, emno, ordu, pstm, pftm) VALUES ('SO1', 'CFG1', 10, 'E1', 12, '2024-01-08 08:00:00', '2024-01-08 20:00:00');"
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

CErpRequest BareRequest()
{
    CErpRequest request;
    request.m_library = "none";
    request.m_callText = "vodeveve400021.get.planning.method(100)";
    request.m_timeout = 600000;
    return request;
}

void BM_BareCall(benchmark::State &state)
{
    World &world = TheWorld();
    std::vector<double> micros;
    for (auto _ : state) {
        CErpRequest request = BareRequest();
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(world.m_session.Execute(request));
        micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    Report(state, micros);
}
BENCHMARK(BM_BareCall)->Iterations(1000)->Unit(benchmark::kMicrosecond);

// The frames of one bare call as they go over the wire: a second session reaches the
// running stand-in through a relay that keeps them.
struct BareCallFrames
{
    std::vector<std::string> requests;
    std::vector<std::string> answers;
};

BareCallFrames CaptureBareCall()
{
    TheWorld();
    const std::string relayed = "/nonexistent/relayed-erp-client";
    FrameRelay relay(AutomationRuntime::SocketPathFor(relayed), AutomationRuntime::SocketPathFor(PLANDORA_ERP_STANDIN));
    AutomationRegistry::Instance().RegisterLocalServer("Bench.Relayed", relayed);
    BareCallFrames frames;
    CErpServiceSession session;
    if (!relay.IsListening() || session.Connect("Bench.Relayed") != 0)
        return frames;
    relay.Reset();
    CErpRequest request = BareRequest();
    session.Execute(request);
    frames.requests = relay.Requests();
    frames.answers = relay.Answers();
    return frames;
}

bool ReadExactly(int socket, char *buffer, std::size_t size)
{
    while (size > 0) {
        const ssize_t count = ::read(socket, buffer, size);
        if (count <= 0)
            return false;
        buffer += count;
        size -= static_cast<std::size_t>(count);
    }
    return true;
}

bool WriteExactly(int socket, const std::string &bytes)
{
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t count = ::write(socket, bytes.data() + written, bytes.size() - written);
        if (count <= 0)
            return false;
        written += static_cast<std::size_t>(count);
    }
    return true;
}

// A child process listening on a Unix-domain socket that takes the requests in turn and
// answers each with its answer's bytes; the connected socket, or -1.
int StartRawAnswerer(const BareCallFrames &frames, pid_t &child)
{
    const std::string path = AutomationRuntime::Directory() + "/raw-answerer.sock";
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path.c_str());
    ::unlink(path.c_str());
    const int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listener < 0 || ::bind(listener, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0
        || ::listen(listener, 1) != 0)
        return -1;
    std::vector<char> buffer(1 << 20);
    child = ::fork();
    if (child == 0) {
        const int socket = ::accept(listener, nullptr, nullptr);
        for (std::size_t i = 0; socket >= 0; i = (i + 1) % frames.requests.size()) {
            if (!ReadExactly(socket, buffer.data(), frames.requests[i].size()) || !WriteExactly(socket, frames.answers[i]))
                break;
        }
        ::_exit(0);
    }
    ::close(listener);
    const int socket = child > 0 ? ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0) : -1;
    if (socket >= 0 && ::connect(socket, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0) {
        ::close(socket);
        return -1;
    }
    return socket;
}

// The bare call and its floor in turns, so that both meet the same load of the machine.
void BM_BareCallBesideRawRoundTrip(benchmark::State &state)
{
    World &world = TheWorld();
    const BareCallFrames frames = CaptureBareCall();
    if (frames.requests.empty() || frames.requests.size() != frames.answers.size()) {
        state.SkipWithError("the bare call's frames were not captured");
        return;
    }
    pid_t child = -1;
    const int socket = StartRawAnswerer(frames, child);
    if (socket < 0) {
        state.SkipWithError("the raw answerer does not start");
        return;
    }
    std::vector<char> buffer(1 << 20);
    std::vector<double> calls;
    std::vector<double> floors;
    for (auto _ : state) {
        CErpRequest request = BareRequest();
        auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(world.m_session.Execute(request));
        calls.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        start = std::chrono::steady_clock::now();
        for (std::size_t i = 0; i < frames.requests.size(); ++i) {
            if (!WriteExactly(socket, frames.requests[i]) || !ReadExactly(socket, buffer.data(), frames.answers[i].size()))
                state.SkipWithError("the raw answerer failed");
        }
        floors.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    ::close(socket);
    ::waitpid(child, nullptr, 0);
    Report(state, calls);
    std::sort(floors.begin(), floors.end());
    state.counters["floor_median_us"] = floors.empty() ? 0 : floors[floors.size() / 2];
    std::size_t bytes = 0;
    for (std::size_t i = 0; i < frames.requests.size(); ++i)
        bytes += frames.requests[i].size() + frames.answers[i].size();
    state.counters["round_trips"] = static_cast<double>(frames.requests.size());
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_BareCallBesideRawRoundTrip)->Iterations(2000)->Unit(benchmark::kMicrosecond);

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
    const std::string beside = "BM_BareCallBesideRawRoundTrip/iterations:2000";
    RatioReport::Ratio bareCall = RatioReport::ByCounter(beside, beside, 1.5, "median_us");
    bareCall.floorCounter = "floor_median_us";
    RatioReport report({bareCall});
    benchmark::RunSpecifiedBenchmarks(&report);
    benchmark::Shutdown();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return 0;
}
