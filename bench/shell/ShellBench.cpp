// The main frame's update-UI pass: every menu item and toolbar button asks its update
// handler (or the routing, for items without one) for its enable and check state. The
// floor sets the same enable and check states on the same QActions directly. Target: the
// pass within three times the floor and under 1 ms.
#include "doc/CPlandoraDoc.h"
#include "res/Resources.h"
#include "shell/CMainFrame.h"
#include "bench/shell/FirstSwitchChild.h"
#include "bench/support/RatioReport.h"
#include "bench/support/RunObjects.h"
#include "bench/support/Verdicts.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

struct Frame
{
    Frame()
    {
        RegisterResources();
        frame.CreateFrame(&doc, false, false);
    }
    CPlandoraDoc doc{CPlandoraDoc::NoStartup{}};
    CMainFrame frame;
};

Frame &SharedFrame()
{
    return RunObject<Frame>();
}

void BM_UpdateCommandUiPass(benchmark::State &state)
{
    CMainFrame &frame = SharedFrame().frame;
    for (auto _ : state)
        frame.UpdateCommandUI();
}
BENCHMARK(BM_UpdateCommandUiPass)->Unit(benchmark::kMicrosecond);

void BM_FloorSetActionStates(benchmark::State &state)
{
    CMainFrame &frame = SharedFrame().frame;
    frame.UpdateCommandUI();
    std::map<QAction *, std::pair<bool, bool>> states;
    for (QAction *action : frame.GetMainWindow()->findChildren<QAction *>())
        states[action] = {action->isEnabled(), action->isChecked()};
    for (auto _ : state) {
        for (const auto &[action, value] : states) {
            action->setEnabled(value.first);
            if (action->isCheckable())
                action->setChecked(value.second);
        }
    }
}
BENCHMARK(BM_FloorSetActionStates)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (!qEnvironmentVariableIsEmpty(FirstSwitchChildVariable))
        return RunFirstSwitchChild();
    benchmark::Initialize(&argc, argv);
    RatioReport::Ratio withProgramStart(
        std::vector<std::string>{"BM_BoardOpenToPaintedWindow/iterations:1/repeats:7",
                                 "BM_BareQtProgramStart/iterations:1/repeats:7"},
        std::vector<std::string>{"BM_FloorBoardOpenSelectsReplayed/iterations:1/repeats:7",
                                 "BM_FloorBareQtProgramWindowPainted/iterations:1/repeats:7"},
        2.5);
    withProgramStart.byWall = true;
    RatioReport report({{"BM_BoardOpenToPaintedWindow/iterations:1/repeats:7",
                         std::vector<std::string>{"BM_FloorBoardOpenSelectsReplayed/iterations:1/repeats:7",
                                                  "BM_FloorBareWindowPainted/iterations:1/repeats:7"},
                         2.0},
                        withProgramStart});
    benchmark::RunSpecifiedBenchmarks(&report);
    Verdicts::Print();
    benchmark::Shutdown();
    ReleaseRunObjects();
    return 0;
}
