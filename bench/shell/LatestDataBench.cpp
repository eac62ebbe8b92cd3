// Get Latest Data on the large demo company (SQLite) in Activities by Engineer, on the main
// window shown maximised as the program shows it, each beside its floor measured in the same
// run:
//   LatestDataChanged     the whole command after another connection changed 500 activities
//                         (half of them bars, half queue rows): audit list, reader, order
//                         look-ups, bars and rows off, placement, and then what the command
//                         left to the event loop (the painting of the window, the update-UI
//                         pass) up to its next idle, as the program's timing mode times the
//                         key press (wall time to the idle; CPU time of the whole process in
//                         the counter cpu_ms, the thread's in the CPU column; the wall time
//                         to the command's return alone in command_ms)
//   LatestDataReads       the command's two reads made directly: the audit list and the
//                         reader of the changed rows
//   LatestDataKeyedReads  the floor: the audit list and the changed activities' rows (every
//                         line, the columns the reader binds) read by their keys in one
//                         statement, on a connection of its own
//   LatestDataUnchanged   the whole command when nothing changed since the last load
// Targets: the changed run and the reads each within 1.3 times the floor, the changed run
// under 300 ms; the unchanged run under 20 ms. The changed runs and the reads run in
// repetitions and count with their medians.
//
//   build/bench/shell/bench_shell_latest [--benchmark_min_time=1]
#include "ChartDemoLoad.h"
#include "EventLoopIdle.h"
#include "LargeDemoDatabase.h"
#include "RatioReport.h"
#include "RunObjects.h"

#include "board/CPlandoraView.h"
#include "db/binding/CAssignedActivityBinding.h"
#include "chart/IChartProgress.h"
#include "model/ValueConversions.h"
#include "model/ViewMode.h"
#include "platform/afx/COleDateTimeSpan.h"
#include "platform/ui/CMessageBoxService.h"
#include "platform/ui/CScriptedMessageBox.h"
#include "queue/CListCtrlView.h"
#include "res/Resources.h"
#include "shell/CAvailabilityBar.h"
#include "shell/CMainFrame.h"
#include "tests/support/PlanningWritesProbe.h"

#include <QApplication>
#include <QMainWindow>

#include <benchmark/benchmark.h>

#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

const char *const Dsn = "bench_shell_latest_sqlite";
constexpr int ChangedActivities = 500;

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
        PrepareLargeDemoDatabase(Dsn, "plandora-bench-shell-latest");
        RegisterResources();
        const std::string source = std::string("dsn=") + Dsn + ";uid=;pwd=";
        OpenDemoDocument(doc, source, "DEMO");
        // The other connection, a board's data layer of its own that stamps audit rows.
        if (peer.OpenCommunication(CUserSettings(), "", "", Dsn, "", "1") != 1)
            throw std::runtime_error(std::string("cannot open the data source ") + Dsn);
        peer.SetDialect(CDataAccessCore::SqlServer);
        peer.ChangeSettingsForDatabase("");
        doc.m_settings.plmd = 0;
        doc.m_settings.pbst = COleDateTime(2024, 2, 26, 0, 0, 0);
        doc.m_settings.pbet = COleDateTime(2024, 3, 25, 23, 59, 59);
        doc.m_settings.flyn = 0;
        doc.m_settings.aurf = 0;
        frame.CreateFrame(&doc, false, false);
        frame.FindViewsAndShowHost();
        doc.SetViewState(&frame);
        CPlandoraView &chart = *frame.GetChartView();
        chart.SetBoardFrame(&frame);
        chart.OnInitialUpdate();
        chart.m_chart.SetProgressFactory([] { return std::make_unique<SilentProgress>(); });
        chart.m_chart.SetLogWriter([](const CString &) {});
        frame.GetQueueView()->SetFrame(&frame);
        frame.GetQueueView()->OnInitialUpdate();
        frame.ApplySettingsToFrame();
        frame.RunViewModeCommand(ViewMode::ActivitiesByEngineer);
        // The refresh window inside the company's horizon, so the window check is silent.
        frame.GetAvailabilityBar().GetFromPicker().SetTime(doc.m_settings.pbst);
        frame.GetAvailabilityBar().GetToPicker().SetTime(doc.m_settings.pbet);
        frame.GetMainWindow()->showMaximized();
        TimeToIdle([] {});
        ChooseChanged();
        floorConnection.Open(CString(source.c_str()));
    }

    // Half bars, half queue rows, each activity once.
    void ChooseChanged()
    {
        std::set<std::pair<std::string, int>> seen;
        auto take = [&](const CServiceActivityList &list, std::size_t limit) {
            for (POSITION pos = list.GetHeadPosition(); pos && changed.size() < limit;) {
                const CServiceActivity &activity = list.GetNext(pos);
                if (seen.insert({activity.orno.Str(), activity.acln}).second)
                    changed.emplace_back(activity.orno, activity.acln);
            }
        };
        take(doc.m_chartActivities, ChangedActivities / 2);
        take(doc.m_queueActivities, ChangedActivities);
        take(doc.m_chartActivities, ChangedActivities);
    }

    // The other connection stamps the changed activities' audit rows a minute after the
    // board's last load.
    void ChangeActivities()
    {
        const COleDateTime since = COleDateTime::GetCurrentTime() - COleDateTimeSpan(0, 0, 10, 0);
        doc.m_lastLoadTime = since;
        for (const auto &[orno, acln] : changed)
            peer.SetActivityAudit(orno, acln, since + COleDateTimeSpan(0, 0, 1, 0));
    }

    CPlandoraDoc doc{CPlandoraDoc::NoStartup{}};
    PlanningWritesProbe peer;
    CMainFrame frame;
    std::vector<std::pair<CString, int>> changed;
    CAdoConnection floorConnection;
};

Board &TheBoard()
{
    return RunObject<Board>();
}

void LatestDataChanged(benchmark::State &state)
{
    Board &board = TheBoard();
    std::vector<double> cpu, command;
    for (auto _ : state) {
        state.PauseTiming();
        board.ChangeActivities();
        state.ResumeTiming();
        const Timed timed
            = TimeToIdle([&] { command.push_back(Time([&] { board.frame.GetLatestData(false); }).wall); });
        state.SetIterationTime(timed.wall / 1e3);
        cpu.push_back(timed.cpu);
    }
    state.counters["cpu_ms"] = Median(cpu);
    state.counters["command_ms"] = Median(command);
    state.counters["keys"] = static_cast<double>(board.doc.m_changedActivityKeys.GetCount());
    state.counters["placed"] = static_cast<double>(board.doc.m_changedActivities.GetCount());
    state.counters["bars"] = board.frame.GetChartView()->m_chart.GetBlockCount();
    state.counters["queue"] = board.frame.GetQueueView()->GetItemCount();
}
BENCHMARK(LatestDataChanged)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(5)->UseManualTime();

// Untimed: the other connection changes the activities; timed: the audit list of the
// changes, as the command reads it first.
CChangeKeyList ChangeAndListKeys(benchmark::State &state, Board &board)
{
    state.PauseTiming();
    board.ChangeActivities();
    state.ResumeTiming();
    CChangeKeyList keys;
    board.doc.m_dataAccess.GetActivityAuditList(&keys, board.doc.m_lastLoadTime);
    return keys;
}

void LatestDataReads(benchmark::State &state)
{
    Board &board = TheBoard();
    CPlandoraDoc &doc = board.doc;
    CString engineers;
    board.frame.BuildQuotedList(engineers);
    long rows = 0;
    for (auto _ : state) {
        const CChangeKeyList keys = ChangeAndListKeys(state, board);
        CServiceActivityList activities;
        doc.m_dataAccess.GetLatestActivities(&activities, keys, doc.m_settings, doc.m_lastLoadTime, engineers);
        rows = activities.GetCount();
    }
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(LatestDataReads)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(5);

// The text of a key as a national literal.
CString Literal(const CString &text)
{
    return "N'" + EscapeQuotes(text) + "'";
}

// Every line of the listed activities, with the columns the reader binds, by their keys.
CString KeyedReadSql(const CChangeKeyList &keys)
{
    CString orders;
    CString activities;
    std::set<std::pair<std::string, int>> seen;
    for (POSITION pos = keys.GetHeadPosition(); pos;) {
        const CChangeKey &key = keys.GetNext(pos);
        if (!seen.insert({key.orno.Str(), key.acln}).second)
            continue;
        orders += (orders.IsEmpty() ? "" : ",") + Literal(key.orno);
        activities += CString(activities.IsEmpty() ? "" : " OR ") + "(tssoc210.orno = " + Literal(key.orno)
            + " AND tssoc210.acln = " + IntToString(key.acln) + ")";
    }
    return " SELECT tssoc210.*, tssoc200.blyn, tssoc200.emer, tssoc200.lcad, tssoc200.stna, tssoc200.ccfg,"
           " tscfg220.cadr, tscfg200.cdel, a.nama, a.namc, a.hono, a.name, a.pstc, b.nama, b.namc, b.hono, b.name,"
           " b.pstc, c.nama, c.namc, c.hono, c.name, c.pstc, tssoc206.* FROM tssoc210"
           " LEFT OUTER JOIN tssoc206 ON (tssoc206.orno = tssoc210.orno AND tssoc206.acln = tssoc210.acln)"
           " LEFT OUTER JOIN tssoc200 ON tssoc210.orno = tssoc200.orno"
           " LEFT OUTER JOIN tscfg220 ON tssoc210.ccfg = tscfg220.ccfg"
           " LEFT OUTER JOIN tscfg200 ON (tssoc210.ccfg = tscfg200.ccfg AND tssoc210.crob = tscfg200.crob"
           " AND tssoc210.oseq = tscfg200.oseq)"
           " LEFT OUTER JOIN tccom130 a ON a.cadr = tscfg200.cdel"
           " LEFT OUTER JOIN tccom130 b ON b.cadr = tscfg220.cadr"
           " LEFT OUTER JOIN tccom130 c ON c.cadr = tssoc200.lcad"
           " WHERE tssoc210.orno IN ("
        + orders + ") AND (" + activities + ")";
}

void LatestDataKeyedReads(benchmark::State &state)
{
    Board &board = TheBoard();
    long rows = 0;
    for (auto _ : state) {
        const CChangeKeyList keys = ChangeAndListKeys(state, board);
        CServiceActivityList activities;
        CAssignedActivityBinding binding;
        CAdoRecordsetPtr result = board.floorConnection.Execute(KeyedReadSql(keys));
        result->Bind(binding);
        for (; !result->IsEOF(); result->MoveNext()) {
            CServiceActivity activity;
            activity.FromAssignedBinding(binding);
            activities.AddActivity(activity);
        }
        result->Close();
        rows = activities.GetCount();
    }
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(LatestDataKeyedReads)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(5);

void LatestDataUnchanged(benchmark::State &state)
{
    Board &board = TheBoard();
    for (auto _ : state) {
        state.PauseTiming();
        board.doc.m_lastLoadTime = COleDateTime::GetCurrentTime() + COleDateTimeSpan(0, 0, 10, 0);
        state.ResumeTiming();
        board.frame.GetLatestData(false);
    }
    state.SetLabel(board.frame.GetStatusBar().GetPaneText(CMainFrame::PaneMessage).Str());
}
BENCHMARK(LatestDataUnchanged)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // No message box may wait for an answer inside a measurement.
    CMessageBoxService::Install(std::make_shared<CScriptedMessageBox>());
    benchmark::Initialize(&argc, argv);
    RatioReport report({RatioReport::WithLimit({"LatestDataChanged/iterations:5/repeats:5/manual_time",
                                                "LatestDataKeyedReads/iterations:5/repeats:5", 1.3},
                                               0.300),
                        {"LatestDataReads/iterations:5/repeats:5", "LatestDataKeyedReads/iterations:5/repeats:5", 1.3},
                        RatioReport::Limit({"LatestDataUnchanged/iterations:20"}, 0.020)});
    benchmark::RunSpecifiedBenchmarks(&report);
    benchmark::Shutdown();
    ReleaseRunObjects();
    return 0;
}
