// The user-interface thread's event-loop latency: how late a 5 ms timer fires while a table
// synchronisation polls the synchronisation-server stand-in (in its own process) every
// 100 ms and another job waits, beside the idle loop (the floor) in the same run.
// Goal: the 99th percentile with the workers at most twice the floor's and under 5 ms.
//   bench_event_loop [--benchmark_repetitions=3]
#include "platform/com/AutomationRegistry.h"
#include "platform/ui/CScriptedMessageBox.h"
#include "res/Resources.h"
#include "services/ISyncServer.h"
#include "services/JobRegistry.h"
#include "services/SyncRunner.h"
#include "services/SyncUiReporter.h"
#include "services/UiDispatcher.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int TimerMs = 5;
constexpr int Ticks = 400; // two seconds of ticks per run

double Percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1));
    return values[index];
}

// Lateness of each tick of a precise 5 ms timer, in milliseconds.
std::vector<double> MeasureLateness()
{
    std::vector<double> lateness;
    lateness.reserve(Ticks);
    QEventLoop loop;
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    timer.setInterval(TimerMs);
    Clock::time_point last = Clock::now();
    QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
        const Clock::time_point now = Clock::now();
        const double interval = std::chrono::duration<double, std::milli>(now - last).count();
        last = now;
        lateness.push_back(std::max(0.0, interval - TimerMs));
        if (static_cast<int>(lateness.size()) >= Ticks)
            loop.quit();
    });
    last = Clock::now();
    timer.start();
    loop.exec();
    return lateness;
}

struct Figures
{
    double p50 = 0;
    double p99 = 0;
};
Figures g_idle;
Figures g_busy;

void Report(benchmark::State &state, const std::vector<double> &lateness, Figures &figures)
{
    figures.p50 = Percentile(lateness, 0.50);
    figures.p99 = Percentile(lateness, 0.99);
    state.counters["p50_ms"] = figures.p50;
    state.counters["p99_ms"] = figures.p99;
    state.counters["max_ms"] = *std::max_element(lateness.begin(), lateness.end());
}

void BM_IdleLoop(benchmark::State &state)
{
    std::vector<double> lateness;
    for (auto _ : state)
        lateness = MeasureLateness();
    Report(state, lateness, g_idle);
}

void BM_LoopWhileSyncPollsAndAJobWaits(benchmark::State &state)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "plandora-bench-event-loop";
    std::filesystem::create_directories(folder / "runtime");
    std::filesystem::permissions(folder / "runtime", std::filesystem::perms::owner_all);
    ::setenv("PLANDORA_COM_RUNTIME_DIR", (folder / "runtime").c_str(), 1);
    ::setenv("PLANDORA_SYNC_SCENARIO", (folder / "scenario").c_str(), 1);
    // Polls every 100 ms; the tasks keep running, and every question is answered Yes.
    std::ofstream(folder / "ZARIRA.INI") << "localhost 1\n";
    std::ofstream(folder / "scenario") << "states.12 = 2\nstates.15 = 2\nstates.14 = 2\n";
    AutomationRegistry::Instance().RegisterLocalServer(ISyncServer::ProgId, PLANDORA_SYNC_STANDIN);
    auto boxes = std::make_shared<CScriptedMessageBox>();
    boxes->SetDefaultAnswer(IDYES);
    CMessageBoxService::Install(boxes);

    std::vector<double> lateness;
    for (auto _ : state) {
        UiDispatcher dispatcher;
        JobRegistry registry;
        int statuses = 0;
        SyncJob job;
        job.startDirectory = folder.string();
        SyncRunner::Start(registry, job, std::make_shared<SyncUiReporter>([&statuses](const CString &) { ++statuses; }));
        registry.Start("waiting job", [](JobContext &context) { context.WaitFor(std::chrono::minutes(10)); });
        lateness = MeasureLateness();
        dispatcher.BeginShutdown();
        registry.Shutdown();
        benchmark::DoNotOptimize(statuses);
    }
    CMessageBoxService::Install(nullptr);
    Report(state, lateness, g_busy);
}

BENCHMARK(BM_IdleLoop)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoopWhileSyncPollsAndAJobWaits)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    RegisterResources();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const bool met = g_busy.p99 <= 2 * g_idle.p99 && g_busy.p99 < 5.0;
    std::printf("lateness of a 5 ms timer, p99: idle loop (floor) %.3f ms, with sync polling and a waiting job "
                "%.3f ms; goal (<= 2 x floor and < 5 ms) %s\n",
                g_idle.p99, g_busy.p99, met ? "met" : "missed");
    return 0;
}
