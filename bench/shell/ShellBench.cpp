// The main frame's update-UI pass: every menu item and toolbar button asks its update
// handler (or the routing, for items without one) for its enable and check state. The
// floor sets the same enable and check states on the same QActions directly. Target: the
// pass within three times the floor and under 1 ms. The pass is timed again in the activities
// view with a copied activity on the clipboard, where the chart's Paste reads the copy's own
// start to tell whether the planning horizon takes it.
#include "board/CClipboardRecord.h"
#include "document/CPlandoraDoc.h"
#include "model/ViewMode.h"
#include "platform/ui/CClipboard.h"
#include "platform/ui/CClipboardFormats.h"
#include "res/Resources.h"
#include "shell/CMainFrame.h"
#include "bench/support/RatioReport.h"
#include "bench/support/RunObjects.h"
#include "tests/support/CopiedActivity.h"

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

void BM_UpdateCommandUiPassWithACopiedActivity(benchmark::State &state)
{
    CMainFrame &frame = SharedFrame().frame;
    const ViewMode before = frame.m_viewMode;
    frame.m_viewMode = ViewMode::ActivitiesByEngineer;
    const CClipboardRecord record = CopiedActivityRecord("SO0000001", 10, 46371.25);
    if (!CClipboard::Offer(BoardFormatOfViewMode(ToStored(ViewMode::ActivitiesByEngineer)), record.Serialize()))
        state.SkipWithError("the clipboard takes no record");
    for (auto _ : state)
        frame.UpdateCommandUI();
    CClipboard::Empty();
    frame.m_viewMode = before;
}
BENCHMARK(BM_UpdateCommandUiPassWithACopiedActivity)->Unit(benchmark::kMicrosecond);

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
    benchmark::Initialize(&argc, argv);
    // The program's own open (its start included, as its timing mode times it) beside the
    // floors with a program's start.
    RatioReport::Ratio withProgramStart(
        "BM_ProgramOpen/iterations:1/repeats:7/manual_time",
        std::vector<std::string>{"BM_FloorBoardOpenSelectsReplayed/iterations:1/repeats:7",
                                 "BM_FloorBareQtProgramWindowPainted/iterations:1/repeats:7"},
        2.5);
    withProgramStart.byWall = true;
    // The start-up talks to the ERP stand-in in its own process, and so does its floor.
    RatioReport::Ratio startup("BM_StartupToMaximisedFrame/min_time:2.000", "BM_FloorDataLayerAndErpStartup/min_time:2.000",
                                1.2);
    startup.plus = 0.150;
    startup.limit = 0.500;
    startup.byWall = true;
    // Both sides start a program.
    RatioReport::Ratio handOver("BM_SecondMainHandOver/min_time:1.000", "BM_FloorBareQtStart/min_time:1.000", 1.5);
    handOver.byWall = true;
    // The first switch beside the later ones of the same processes, both kept in counters.
    RatioReport::Ratio firstSwitch = RatioReport::ByCounter(
        "BM_FirstSwitchIntoActivities/iterations:1", "BM_FirstSwitchIntoActivities/iterations:1", 1.3, "cold_cpu_ms");
    firstSwitch.floorCounter = "warm_cpu_ms";
    // The same by the processor time read from outside the program's process.
    RatioReport::Ratio firstSwitchSeen = RatioReport::ByCounter(
        "BM_FirstSwitchIntoActivities/iterations:1", "BM_FirstSwitchIntoActivities/iterations:1", 1.3, "cold_cpu_proc_ms");
    firstSwitchSeen.floorCounter = "warm_cpu_proc_ms";
    RatioReport report({{"BM_BoardOpenToPaintedWindow/iterations:1/repeats:7",
                         std::vector<std::string>{"BM_FloorBoardOpenSelectsReplayed/iterations:1/repeats:7",
                                                  "BM_FloorBareWindowPainted/iterations:1/repeats:7"},
                         2.0},
                        withProgramStart, startup, handOver,
                        RatioReport::WithLimit({"BM_UpdateCommandUiPass", "BM_FloorSetActionStates", 3.0}, 0.001),
                        RatioReport::Limit({"BM_SelectionBarRefill500CentresAndCloseUp"}, 0.010),
                        RatioReport::Limit({"BM_BoardOpenGrowth/iterations:1"}, 150, false, "growth_per_700_cpu_ms"),
                        firstSwitch, firstSwitchSeen,
                        RatioReport::Limit({"BM_FirstSwitchIntoActivities/iterations:1"}, 1200, true, "cold_ms")});
    benchmark::RunSpecifiedBenchmarks(&report);
    benchmark::Shutdown();
    ReleaseRunObjects();
    return 0;
}
