// A second main instance's hand-over: the program started while this process holds the
// main instance's lock and socket, asking it to come forward and ending with 0. The floor
// starts a bare offscreen Qt Widgets program that ends at once. Target: within 1.5 times
// the floor.
#include "bench/support/RunObjects.h"
#include "platform/ui/CInstanceService.h"

#include <QEventLoop>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <unistd.h>
#include <memory>
#include <stdexcept>

namespace {

// The running main instance of this benchmark, in a runtime folder of its own.
struct RunningMain
{
    RunningMain()
    {
        CString error;
        const QString folder = runtime.path() + "/plandora-" + QString::number(::getuid());
        service = std::make_unique<CInstanceService>(folder);
        if (!service->AcquireMain(error))
            throw std::runtime_error("the benchmark cannot be the main instance");
        service->SetActivateHandler([this] { ++activations; });
    }
    QTemporaryDir runtime;
    std::unique_ptr<CInstanceService> service;
    int activations = 0;
};

RunningMain &Main()
{
    return RunObject<RunningMain>();
}

// Starts a program and runs this process's event loop (which answers the hand-over) until
// it ends; answers its exit code.
int RunToEnd(const char *program)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_RUNTIME_DIR", Main().runtime.path());
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    process.setProcessEnvironment(environment);
    QEventLoop loop;
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&process, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
    process.start(QString::fromLocal8Bit(program), {});
    loop.exec();
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

void BM_SecondMainHandOver(benchmark::State &state)
{
    RunningMain &main = Main();
    const int before = main.activations;
    for (auto _ : state) {
        if (RunToEnd(PLANDORA_PATH) != 0) {
            state.SkipWithError("the second main did not end with 0");
            return;
        }
    }
    if (main.activations - before != static_cast<int>(state.iterations()))
        state.SkipWithError("not every second main asked the running one to come forward");
}
BENCHMARK(BM_SecondMainHandOver)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void BM_FloorBareQtStart(benchmark::State &state)
{
    Main();
    for (auto _ : state) {
        if (RunToEnd(BARE_QT_PATH) != 0) {
            state.SkipWithError("the bare Qt program failed");
            return;
        }
    }
}
BENCHMARK(BM_FloorBareQtStart)->Unit(benchmark::kMillisecond)->MinTime(1.0);

} // namespace
