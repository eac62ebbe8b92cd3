// The main frame's update-UI pass in Activities by Engineer with the chart the active view,
// on an X display (Qt's xcb platform), while another program owns the clipboard with a
// copied activity. On X every question about the clipboard (its formats, its data) is a
// request to the program that owns it, answered only when that program's event loop comes to
// it; the board asks each once per change of the clipboard, without waiting in a pass, and
// keeps the answer. The owner is this program started again with --own-clipboard; it counts
// the data requests it serves.
//   BM_UpdatePassWithACopyOwnedElsewhere/0    the owner answers at once
//   BM_UpdatePassWithACopyOwnedElsewhere/50   the owner answers each request after 50 ms,
//                                             as a board busy with a reload does
//   BM_UpdatePassWithNothingCopied            the floor: the same pass, the same commands
//                                             routed and the same questions asked, while
//                                             nothing is on the clipboard
//   BM_FloorUpdatePassStates                  for the record: the same enable and check
//                                             states set on the same QActions directly,
//                                             and the one question Paste's enable asks
//                                             (whether an activity format is offered)
// Counter owner_reads_per_pass: the data requests the owner served, per pass.
// Target: with either owner, the pass within three times the floor and under 1 ms, by wall
// time (the transfers run in the X server and the owner, not in this thread).
//
//   build/bench/shell/bench_shell_clipboard [--benchmark_min_time=1]
// It runs on $DISPLAY when that is set, else on a virtual X display (Xvfb) of its own.
#include "board/CPlandoraView.h"
#include "document/CPlandoraDoc.h"
#include "model/ViewMode.h"
#include "platform/ui/CClipboard.h"
#include "platform/ui/CClipboardFormats.h"
#include "res/Resource.h"
#include "res/Resources.h"
#include "shell/CMainFrame.h"
#include "bench/support/RatioReport.h"
#include "bench/support/RunObjects.h"
#include "tests/support/CopiedActivity.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QMainWindow>
#include <QProcess>
#include <QThread>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>

namespace {

constexpr const char *OwnerFlag = "--own-clipboard";
QString g_program;

// --- The owner: another program that copied an activity -------------------------------

// Owns the clipboard until its standard input closes or another program takes the
// clipboard; prints "offered" once it owns it.
int OwnClipboard(int argc, char **argv, int delayMs)
{
    QGuiApplication app(argc, argv);
    RegisterClipboardFormats();
    // 15 December 2026 at 06:00, within the board's horizon.
    QGuiApplication::clipboard()->setMimeData(
        new CountedCopy(CopiedActivityRecord("SO0000001", 10, 46371.25), true, delayMs));
    std::printf("offered\n");
    std::fflush(stdout);
    QObject::connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, &app, [] {
        if (!QGuiApplication::clipboard()->ownsClipboard())
            QCoreApplication::quit();
    });
    // The benchmark closes the standard input when it is done with this owner.
    QThread *watcher = QThread::create([] {
        char buffer[64];
        while (std::fgets(buffer, sizeof buffer, stdin)) {
        }
        QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
    });
    watcher->start();
    const int result = app.exec();
    watcher->wait(1000);
    return result;
}

// --- The board --------------------------------------------------------------------------

struct Frame
{
    Frame()
    {
        RegisterResources();
        RegisterClipboardFormats();
        frame.CreateFrame(&doc, false, false);
        frame.FindViewsAndShowHost();
        doc.SetViewState(&frame);
        CPlandoraView &chart = *frame.GetChartView();
        chart.SetBoardFrame(&frame);
        frame.m_viewMode = ViewMode::ActivitiesByEngineer;
        frame.SetActiveView(&chart);
        // A planning horizon that holds the copy's start, whatever the day of the run: the
        // copy keeps its own times, and one past the horizon is offered nowhere.
        doc.m_settings.pbst = COleDateTime(2026, 12, 1, 0, 0, 0);
        doc.m_settings.pbet = COleDateTime(2026, 12, 31, 23, 59, 59);
    }
    CPlandoraDoc doc{CPlandoraDoc::NoStartup{}};
    CMainFrame frame;
};

Frame &SharedFrame()
{
    return RunObject<Frame>();
}

// The owner started with the answer delay; none (the benchmark failed) when it does not
// come to own the clipboard.
std::unique_ptr<QProcess> StartOwner(benchmark::State &state, int delayMs)
{
    auto owner = std::make_unique<QProcess>();
    owner->start(g_program, {OwnerFlag, QString::number(delayMs)});
    while (owner->waitForReadyRead(10000)) {
        if (owner->readAll().contains("offered"))
            break;
    }
    // The X server tells this program of the new owner through the event loop.
    for (int i = 0; i < 50 && !CClipboard::HasFormat(BoardFormatOfViewMode(ToStored(ViewMode::ActivitiesByEngineer))); ++i) {
        QCoreApplication::processEvents();
        QThread::msleep(20);
    }
    if (!CClipboard::HasFormat(BoardFormatOfViewMode(ToStored(ViewMode::ActivitiesByEngineer)))) {
        state.SkipWithError("the other program does not own the clipboard");
        return nullptr;
    }
    return owner;
}

// The requests the owner served since the last call.
int ReadsServed(QProcess &owner)
{
    int reads = 0;
    for (;;) {
        while (owner.canReadLine()) {
            if (owner.readLine().trimmed() == "read")
                ++reads;
        }
        if (!owner.waitForReadyRead(200))
            return reads;
    }
}

void StopOwner(QProcess &owner)
{
    owner.closeWriteChannel();
    if (!owner.waitForFinished(5000)) {
        owner.kill();
        owner.waitForFinished(5000);
    }
}

// The same pass while nothing is on the clipboard (the virtual display this program starts
// has no owner): the same commands routed, the same questions asked and answered from what
// is kept. It runs before any owner takes the clipboard.
void BM_UpdatePassWithNothingCopied(benchmark::State &state)
{
    CMainFrame &frame = SharedFrame().frame;
    for (int i = 0; i < 20; ++i) {
        frame.UpdateCommandUI();
        QCoreApplication::processEvents();
        QThread::msleep(5);
    }
    const QAction *paste = frame.FindCommandAction(ID_EDIT_PASTE);
    if (!paste || paste->isEnabled()) {
        state.SkipWithError("something is on the clipboard: run on a display of its own");
        return;
    }
    for (auto _ : state)
        frame.UpdateCommandUI();
}
BENCHMARK(BM_UpdatePassWithNothingCopied)->Unit(benchmark::kMicrosecond);

void BM_UpdatePassWithACopyOwnedElsewhere(benchmark::State &state)
{
    CMainFrame &frame = SharedFrame().frame;
    std::unique_ptr<QProcess> owner = StartOwner(state, static_cast<int>(state.range(0)));
    if (!owner)
        return;
    // The first passes after the change: what is read once per change is asked for here, and
    // comes in through the event loop.
    const QAction *paste = frame.FindCommandAction(ID_EDIT_PASTE);
    for (int i = 0; i < 100 && !(paste && paste->isEnabled()); ++i) {
        frame.UpdateCommandUI();
        QCoreApplication::processEvents();
        QThread::msleep(10);
    }
    ReadsServed(*owner);
    for (auto _ : state)
        frame.UpdateCommandUI();
    const int reads = ReadsServed(*owner);
    if (!paste || !paste->isEnabled())
        state.SkipWithError("Paste is not offered with the copy on the clipboard");
    state.counters["owner_reads_per_pass"] = static_cast<double>(reads) / static_cast<double>(state.iterations());
    StopOwner(*owner);
}
BENCHMARK(BM_UpdatePassWithACopyOwnedElsewhere)->Arg(0)->Arg(50)->Unit(benchmark::kMicrosecond);


void BM_FloorUpdatePassStates(benchmark::State &state)
{
    CMainFrame &frame = SharedFrame().frame;
    std::unique_ptr<QProcess> owner = StartOwner(state, 0);
    if (!owner)
        return;
    frame.UpdateCommandUI();
    std::map<QAction *, std::pair<bool, bool>> states;
    for (QAction *action : frame.GetMainWindow()->findChildren<QAction *>())
        states[action] = {action->isEnabled(), action->isChecked()};
    const unsigned activity = BoardFormatOfViewMode(ToStored(ViewMode::ActivitiesByEngineer));
    for (auto _ : state) {
        benchmark::DoNotOptimize(CClipboard::HasFormat(activity));
        for (const auto &[action, value] : states) {
            action->setEnabled(value.first);
            if (action->isCheckable())
                action->setChecked(value.second);
        }
    }
    StopOwner(*owner);
}
BENCHMARK(BM_FloorUpdatePassStates)->Unit(benchmark::kMicrosecond);

// A virtual X display for this program when it has none; stopped when the program ends.
class VirtualDisplay
{
public:
    bool Start()
    {
        m_server.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1366x768x24", "-nolisten", "tcp"});
        if (!m_server.waitForStarted(5000))
            return false;
        while (!m_server.canReadLine() && m_server.state() == QProcess::Running)
            m_server.waitForReadyRead(100);
        const QByteArray display = m_server.readLine().trimmed();
        if (display.isEmpty())
            return false;
        qputenv("DISPLAY", ":" + display);
        return true;
    }
    ~VirtualDisplay()
    {
        if (m_server.state() != QProcess::NotRunning) {
            m_server.terminate();
            m_server.waitForFinished(5000);
        }
    }

private:
    QProcess m_server;
};

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "xcb");
    if (argc == 3 && std::strcmp(argv[1], OwnerFlag) == 0)
        return OwnClipboard(argc, argv, std::atoi(argv[2]));
    VirtualDisplay display;
    if (qEnvironmentVariableIsEmpty("DISPLAY") && !display.Start()) {
        std::fprintf(stderr, "no X display: set DISPLAY, or install Xvfb (scripts/install-deps.sh)\n");
        return 1;
    }
    QApplication app(argc, argv);
    g_program = QCoreApplication::applicationFilePath();
    benchmark::Initialize(&argc, argv);
    RatioReport::Ratio prompt = RatioReport::WithLimit(
        {"BM_UpdatePassWithACopyOwnedElsewhere/0", "BM_UpdatePassWithNothingCopied", 3.0}, 0.001);
    prompt.byWall = true;
    RatioReport::Ratio busy = RatioReport::WithLimit(
        {"BM_UpdatePassWithACopyOwnedElsewhere/50", "BM_UpdatePassWithNothingCopied", 3.0}, 0.001);
    busy.byWall = true;
    RatioReport report({prompt, busy});
    benchmark::RunSpecifiedBenchmarks(&report);
    benchmark::Shutdown();
    ReleaseRunObjects();
    return 0;
}
