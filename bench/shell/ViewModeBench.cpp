// The main frame's view-mode and timescale commands on the large demo company (700
// engineers, SQLite), each beside its floor measured in the same run:
//   ModeCommand/m          the whole command of view mode m (0 to 5), switched into from
//                          orders by engineer (mode 0 from activities by engineer): bars,
//                          data set, chart setup and loader, calendars, queue
//   ModeReads/m            the floor: the same data set and the chart loaders' database
//                          reads made directly (per engineer its orders or assignment lines,
//                          in the batched statements the chart uses, merged into the chart
//                          lists at once, with the bars' batched order and configuration
//                          look-ups, and the calendars of the loaded window in the batched
//                          statements)
//   MonthCommand/p         Current Month in mode 2, coming from Current Month itself (p 2)
//                          or from Current Week (p 1)
//   MonthCalendarReads     the floor: the calendar lines of the month's window in the
//                          batched statements the chart uses
//   WidenCommand/p         widening from Current Week to Current Month (p 2) or Current Year
//                          (p 4) in mode 2
//   WindowCalendarReadsBatched/p  the floor: the new window's calendar lines in the batched
//                          statements the chart uses
// Targets: mode 0 within 1.5 times its floor, mode 2 within 1.3 times and under 1 s; modes
// 1, 3, 4, 5 under 1 s; Current Month and widening the timescale within 1.2 times the
// window's calendar reads. The first switch into a mode on a freshly opened board is
// bench_shell's BM_FirstSwitchIntoActivities.
// The commands and floors that vary most run in repetitions and count with their medians;
// WidenInterleaved/p alternates the widening with its floor round by round and reports the
// medians and the ratio. Each ratio ends with its verdict, met or missed.
//
//   build/bench/shell/bench_shell_modes [--benchmark_min_time=1]
#include "ChartDemoLoad.h"
#include "LargeDemoDatabase.h"
#include "RatioReport.h"
#include "RunObjects.h"
#include "Timing.h"

#include "board/CPlandoraView.h"
#include "chart/IChartProgress.h"
#include "model/CCalendarLine.h"
#include "model/CServiceActivity.h"
#include "model/CServiceOrder.h"
#include "model/CodeLookup.h"
#include "model/TimeIntervals.h"
#include "model/ValueConversions.h"
#include "model/ViewMode.h"
#include "platform/afx/COleDateTimeSpan.h"
#include "queue/CListCtrlView.h"
#include "res/Resources.h"
#include "shell/CMainFrame.h"

#include <QApplication>
#include <QMainWindow>

#include <benchmark/benchmark.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

const char *const Dsn = "bench_shell_modes_sqlite";
const COleDateTime DemoDay(2024, 3, 4, 10, 0, 0);

class SilentProgress : public IChartProgress
{
public:
    void Begin(int, int, const CString &) override {}
    bool Step(const CString &) override { return true; }
};

struct Board
{
    Board()
    {
        PrepareLargeDemoDatabase(Dsn, "plandora-bench-shell-modes");
        RegisterResources();
        OpenDemoDocument(doc, std::string("dsn=") + Dsn + ";uid=;pwd=", "DEMO");
        // The company's own horizon around its day, not one around the present moment.
        doc.m_settings.plmd = 0;
        doc.m_settings.pbst = COleDateTime(2024, 2, 26, 0, 0, 0);
        doc.m_settings.pbet = COleDateTime(2024, 3, 25, 23, 59, 59);
        // Timers stay off: a tick must not fall into a measurement.
        doc.m_settings.flyn = 0;
        doc.m_settings.aurf = 0;
        frame.CreateFrame(&doc, false, false);
        frame.GetMainWindow()->resize(1600, 900);
        frame.FindViewsAndShowHost();
        CPlandoraView &chart = *frame.GetChartView();
        chart.SetBoardFrame(&frame);
        chart.OnInitialUpdate();
        chart.m_chart.SetClock([] { return DemoDay; });
        chart.m_chart.SetProgressFactory([] { return std::make_unique<SilentProgress>(); });
        chart.m_chart.SetLogWriter([](const CString &) {});
        frame.GetQueueView()->SetFrame(&frame);
        frame.GetQueueView()->OnInitialUpdate();
        frame.ApplySettingsToFrame();
        frame.OnTimescaleCurrentMonth();
    }

    CPlandoraDoc doc{CPlandoraDoc::NoStartup{}};
    CMainFrame frame;
};

Board &TheBoard()
{
    return RunObject<Board>();
}

// The calendars of the document's engineers for one window, read in the batched statements
// the chart uses on this engine.
void ReadCalendarsBatched(CPlandoraDoc &doc, const COleDateTime &from, const COleDateTime &to)
{
    std::set<std::string> seen;
    std::vector<CString> codes;
    for (POSITION pos = doc.m_engineers.GetHeadPosition(); pos;) {
        const CServiceEmployee &engineer = doc.m_engineers.GetNext(pos);
        if (seen.insert(WithoutTrailingBlanks(engineer.ccal).Str()).second)
            codes.push_back(engineer.ccal);
    }
    BatchedKeyAnswers::RowAnswers<CCalendarLine> answers;
    doc.m_dataAccess.LoadCalendarLinesOfCalendars(codes, doc.m_settings, from, to, &answers);
    benchmark::DoNotOptimize(answers.size());
}

// Each run switches into the mode: from orders by engineer, or into that from activities
// by engineer.
void ModeCommand(benchmark::State &state)
{
    Board &board = TheBoard();
    const ViewMode mode = *ViewModeFromStored(static_cast<int>(state.range(0)));
    const ViewMode from = mode == ViewMode::OrdersByEngineer ? ViewMode::ActivitiesByEngineer : ViewMode::OrdersByEngineer;
    for (auto _ : state) {
        state.PauseTiming();
        board.frame.RunViewModeCommand(from);
        state.ResumeTiming();
        board.frame.RunViewModeCommand(mode);
    }
    state.counters["bars"] = board.frame.GetChartView()->m_chart.GetBlockCount();
    state.counters["queue"] = board.frame.GetQueueView()->GetItemCount();
}
BENCHMARK(ModeCommand)->DenseRange(0, 5)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3);

void ModeReads(benchmark::State &state)
{
    Board &board = TheBoard();
    CPlandoraDoc &doc = board.doc;
    const ViewMode mode = *ViewModeFromStored(static_cast<int>(state.range(0)));
    board.frame.RunViewModeCommand(mode);
    const COleDateTime calendarFrom = doc.m_calendarStart;
    const COleDateTime calendarTo = doc.m_calendarEnd;
    for (auto _ : state) {
        doc.m_reloadPending = 1;
        switch (mode) {
        case ViewMode::OrdersByEngineer:
        case ViewMode::ActivitiesByEngineer:
            if (mode == ViewMode::OrdersByEngineer)
                doc.LoadOrdersByEngineerData();
            else
                doc.LoadActivitiesByEngineerData();
            {
                // Merged into the chart lists at once, as the chart loader does.
                CPlandoraDoc::ChartMergeBatch batch(doc);
                std::vector<CString> codes;
                for (POSITION pos = doc.m_engineers.GetHeadPosition(); pos;)
                    codes.push_back(doc.m_engineers.GetNext(pos).emno);
                if (mode == ViewMode::OrdersByEngineer)
                    doc.PrefetchEngineerOrders(codes);
                else
                    doc.PrefetchEngineerAssignments(codes);
                std::vector<CString> orderNumbers;
                std::vector<CString> configurations;
                for (POSITION pos = doc.m_engineers.GetHeadPosition(); pos;) {
                    const CServiceEmployee &engineer = doc.m_engineers.GetNext(pos);
                    if (mode == ViewMode::OrdersByEngineer) {
                        CServiceOrderList list;
                        doc.LoadEngineerOrders(engineer, &list);
                    } else {
                        CServiceActivityList list;
                        doc.LoadEngineerAssignments(engineer, &list);
                        for (POSITION item = list.GetHeadPosition(); item;) {
                            const CServiceActivity &activity = list.GetNext(item);
                            orderNumbers.push_back(activity.orno);
                            if (StringToInt(doc.m_settings.abdc) == 3 && !activity.ccfg.IsEmpty())
                                configurations.push_back(activity.ccfg);
                        }
                    }
                }
                // The bars' look-ups of their orders and configurations, batched as the
                // chart makes them.
                if (mode == ViewMode::ActivitiesByEngineer) {
                    BatchedKeyAnswers::Answers<CServiceOrder> orders;
                    doc.m_dataAccess.GetOrders(orderNumbers, &orders);
                    BatchedKeyAnswers::Answers<CString> descriptions;
                    doc.m_dataAccess.GetConfigurationDescs(configurations, &descriptions);
                }
            }
            ReadCalendarsBatched(doc, calendarFrom, calendarTo);
            break;
        case ViewMode::OrdersByConfiguration: doc.LoadOrdersByConfigurationData(); break;
        case ViewMode::ActivitiesByObject:
            doc.ReloadConfigurations();
            doc.LoadActivitiesByObjectData();
            break;
        case ViewMode::PlannedActivitiesByConfiguration: doc.LoadPlannedByConfigurationData(); break;
        default:
            doc.ReloadConfigurations();
            doc.LoadPlannedByObjectData();
            break;
        }
    }
    doc.m_reloadPending = 0;
}
BENCHMARK(ModeReads)->DenseRange(0, 5)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3);

void MonthCommand(benchmark::State &state)
{
    Board &board = TheBoard();
    const int from = static_cast<int>(state.range(0));
    board.frame.RunViewModeCommand(ViewMode::ActivitiesByEngineer);
    for (auto _ : state) {
        state.PauseTiming();
        if (from == 1)
            board.frame.OnTimescaleCurrentWeek();
        else
            board.frame.OnTimescaleCurrentMonth();
        state.ResumeTiming();
        board.frame.OnTimescaleCurrentMonth();
    }
    state.counters["engineers"] = static_cast<double>(board.doc.m_engineers.GetCount());
}
BENCHMARK(MonthCommand)->Arg(2)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);

void MonthCalendarReads(benchmark::State &state)
{
    Board &board = TheBoard();
    board.frame.RunViewModeCommand(ViewMode::ActivitiesByEngineer);
    board.frame.OnTimescaleCurrentMonth();
    CPlandoraDoc &doc = board.doc;
    COleDateTime from;
    COleDateTime to;
    GetTimeWindow(doc.m_visibleStart, TimeWindowAround, doc.m_loadDays, doc.m_loadDays, from, to, doc.m_settings.pbst,
                  doc.m_settings.pbet);
    for (auto _ : state)
        ReadCalendarsBatched(doc, from, to);
}
BENCHMARK(MonthCalendarReads)->Unit(benchmark::kMillisecond)->Iterations(5);

void ApplyPreset(CMainFrame &frame, int preset)
{
    if (preset == 4)
        frame.OnTimescaleCurrentYear();
    else
        frame.OnTimescaleCurrentMonth();
}

// Widening the timescale in mode 2: from Current Week to Current Month (p 2) or to Current
// Year (p 4). Goal: at most 1.2 times the calendar reads of the new window.
void WidenCommand(benchmark::State &state)
{
    Board &board = TheBoard();
    const int preset = static_cast<int>(state.range(0));
    board.frame.RunViewModeCommand(ViewMode::ActivitiesByEngineer);
    for (auto _ : state) {
        state.PauseTiming();
        board.frame.OnTimescaleCurrentWeek();
        state.ResumeTiming();
        ApplyPreset(board.frame, preset);
    }
}
BENCHMARK(WidenCommand)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(7);

// The floor: the calendar lines of the preset's window in the batched statements the chart
// uses.
void WindowCalendarReadsBatched(benchmark::State &state)
{
    Board &board = TheBoard();
    board.frame.RunViewModeCommand(ViewMode::ActivitiesByEngineer);
    ApplyPreset(board.frame, static_cast<int>(state.range(0)));
    CPlandoraDoc &doc = board.doc;
    COleDateTime from;
    COleDateTime to;
    GetTimeWindow(doc.m_visibleStart, TimeWindowAround, doc.m_loadDays, doc.m_loadDays, from, to, doc.m_settings.pbst,
                  doc.m_settings.pbet);
    for (auto _ : state)
        ReadCalendarsBatched(doc, from, to);
}
BENCHMARK(WindowCalendarReadsBatched)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(7);

// Widening beside its floor, interleaved: each round widens from Current Week and then reads
// the new window's calendars in the batched statements the chart uses, so that a change of
// the machine's load meets both alike. Counters: the medians of both (ms) and of the rounds'
// ratios, wall and CPU. Goal: ratio at most 1.2.
void WidenInterleaved(benchmark::State &state)
{
    Board &board = TheBoard();
    CPlandoraDoc &doc = board.doc;
    const int preset = static_cast<int>(state.range(0));
    board.frame.RunViewModeCommand(ViewMode::ActivitiesByEngineer);
    std::vector<double> commandWall, commandCpu, readsWall, readsCpu, ratioWall, ratioCpu;
    for (auto _ : state) {
        for (int round = 0; round < 21; ++round) {
            board.frame.OnTimescaleCurrentWeek();
            const Timed command = Time([&] { ApplyPreset(board.frame, preset); });
            COleDateTime from;
            COleDateTime to;
            GetTimeWindow(doc.m_visibleStart, TimeWindowAround, doc.m_loadDays, doc.m_loadDays, from, to,
                          doc.m_settings.pbst, doc.m_settings.pbet);
            const Timed reads = Time([&] { ReadCalendarsBatched(doc, from, to); });
            commandWall.push_back(command.wall);
            commandCpu.push_back(command.cpu);
            readsWall.push_back(reads.wall);
            readsCpu.push_back(reads.cpu);
            ratioWall.push_back(command.wall / reads.wall);
            ratioCpu.push_back(command.cpu / reads.cpu);
        }
    }
    state.counters["command_ms"] = Median(commandWall);
    state.counters["command_cpu_ms"] = Median(commandCpu);
    state.counters["reads_ms"] = Median(readsWall);
    state.counters["reads_cpu_ms"] = Median(readsCpu);
    state.counters["ratio"] = Median(ratioWall);
    state.counters["ratio_cpu"] = Median(ratioCpu);
}
BENCHMARK(WidenInterleaved)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReport report({{"MonthCommand/1/iterations:5", "MonthCalendarReads/iterations:5", 1.2},
                        {"WidenCommand/2/iterations:5/repeats:7", "WindowCalendarReadsBatched/2/iterations:5/repeats:7", 1.2},
                        {"WidenCommand/4/iterations:5/repeats:7", "WindowCalendarReadsBatched/4/iterations:5/repeats:7", 1.2},
                        {"ModeCommand/0/iterations:3/repeats:3", "ModeReads/0/iterations:3/repeats:3", 1.5},
                        {"ModeCommand/2/iterations:3/repeats:3", "ModeReads/2/iterations:3/repeats:3", 1.3},
                        RatioReport::Limit({"ModeCommand/1/iterations:3/repeats:3"}, 1.0),
                        RatioReport::Limit({"ModeCommand/2/iterations:3/repeats:3"}, 1.0),
                        RatioReport::Limit({"ModeCommand/3/iterations:3/repeats:3"}, 1.0),
                        RatioReport::Limit({"ModeCommand/4/iterations:3/repeats:3"}, 1.0),
                        RatioReport::Limit({"ModeCommand/5/iterations:3/repeats:3"}, 1.0),
                        RatioReport::WithLimit({"MonthCommand/2/iterations:5", "MonthCalendarReads/iterations:5", 1.5}, 1.0),
                        RatioReport::Limit({"MonthCommand/1/iterations:5"}, 1.0),
                        RatioReport::Limit({"WidenInterleaved/2/iterations:1"}, 1.2, false, "ratio_cpu"),
                        RatioReport::Limit({"WidenInterleaved/4/iterations:1"}, 1.2, false, "ratio_cpu")});
    benchmark::RunSpecifiedBenchmarks(&report);
    benchmark::Shutdown();
    ReleaseRunObjects();
    return 0;
}
