// The assistant's job 2 (Schedule New Engineer on a queue row) applied on the
// user-interface thread, activities by engineer on the large demo company: the board's
// chart with every assignment bar of the mode's load, the queue with all 12,000 of the
// company's activities as rows. The ERP and database calls are left out (a stand-in
// answers them from memory), so the figure is the apply step's own work: the row and the
// engineer row found by key, the row and the list entry taken out, the bar added.
//   ApplyQueueActivityToChart  one proposal applied, the activity put back untimed
//                              (goal < 20 ms)
//   LookupRowAndEngineerRow    the bare look-up of the queue row and the engineer row by
//                              their keys (floor)
//
//   build/bench/services/bench_job_apply [--benchmark_min_time=1]
#include "BoardBenchFrame.h"
#include "LargeDemoDatabase.h"
#include "RatioReport.h"
#include "RunObjects.h"

#include "model/CServiceEmployee.h"
#include "platform/afx/COleDateTimeSpan.h"
#include "platform/ui/CBusyGuard.h"
#include "platform/ui/CListCtrl.h"
#include "queue/CListCtrlView.h"
#include "queue/IQueueFrame.h"
#include "res/Resources.h"
#include "services/jobs/CAssistantJobApply.h"
#include "services/jobs/IAssistantJobData.h"
#include "services/jobs/IAssistantJobProgress.h"
#include "shell/CQueueViewList.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

const char *const Dsn = "bench_job_apply_sqlite";

class QueueFrame : public IQueueFrame
{
public:
    void ApplySettingsToFrame() override {}
    ViewMode GetViewMode() const override { return ViewMode::ActivitiesByEngineer; }
    int IsQueueFlashingActive() const override { return 0; }
};

// The ERP and the database as the job sees them, answered from memory: the activity's
// record is the one the benchmark prepared, its assignment line 1.
class MemoryJobData : public IAssistantJobData
{
public:
    int RefreshOrder(const CServiceOrder &) override { return 1; }
    int SyncActivities(const CServiceOrder &) override { return 1; }
    int SyncAssignments(const CServiceOrder &) override { return 1; }
    int SyncEngineers(const CServiceOrder &) override { return 1; }
    bool ReadActivityFromErp(CServiceActivity &activity) override
    {
        activity = record;
        return true;
    }
    int GetOrder(CServiceOrder &) override { return 1; }
    int LoadAssignedOrder(CServiceOrder &) override { return 1; }
    int LoadActivity(CServiceActivity &) override { return 1; }
    int LoadAssignmentLine(CServiceActivity &activity, const CString &) override
    {
        activity.asln = 1;
        return 1;
    }
    int LoadLineFields(CServiceActivity &) override { return 1; }
    int UpdateOrder(const CServiceOrder &) override { return 1; }
    int UpdateActivity(const CServiceActivity &) override { return 1; }

    CServiceActivity record;
};

struct World
{
    World()
    {
        PrepareLargeDemoDatabase(Dsn, "plandora-bench-job-apply");
        board = std::make_unique<BoardBench>(std::string("dsn=") + Dsn + ";uid=;pwd=", ViewMode::ActivitiesByEngineer, 1600, 900);
        CPlandoraDoc &doc = board->doc;
        doc.m_queueActivities.RemoveAll();
        // Every activity of the company, as a queue at its largest.
        CUserSettings whole = doc.m_settings;
        whole.pbst = COleDateTime(2024, 1, 1, 0, 0, 0);
        whole.pbet = COleDateTime(2024, 12, 31, 0, 0, 0);
        doc.m_dataAccess.LaodServiceActivities(10, whole, &doc.m_queueActivities, COleDateTime(), COleDateTime());
        PadChart();
        queueView.SetDocument(&doc);
        queueView.SetFrame(&queueFrame);
        queueView.SetDurationUnitSource([] { return CString("h"); });
        queueView.OnInitialUpdate();
        queueView.SetupActivityColumns();
        queueView.FillActivities();
        // The company has fewer activities than the largest queue measured: copies under
        // further activity lines fill it up to 12,000 rows.
        std::vector<CServiceActivity> loaded;
        for (POSITION pos = doc.m_queueActivities.GetHeadPosition(); pos;)
            loaded.push_back(doc.m_queueActivities.GetNext(pos));
        for (size_t i = 0; queueView.GetItemCount() < 12000 && !loaded.empty(); ++i) {
            CServiceActivity copy = loaded[i % loaded.size()];
            copy.acln += 1000 * static_cast<int>(1 + i / loaded.size());
            doc.m_queueActivities.AddActivity(copy);
            queueView.InsertActivityRow(-1, copy);
        }
        for (POSITION pos = doc.m_queueActivities.GetHeadPosition(); pos;)
            activities.push_back(doc.m_queueActivities.GetNext(pos));
        for (int row = 0; row < board->view.m_chart.GetRowCount(); ++row) {
            CServiceEmployee engineer;
            board->view.m_chart.GetEngineerFromRow(row, engineer);
            engineers.push_back(engineer.emno);
        }
        if (activities.empty() || engineers.empty())
            throw std::runtime_error("the demo company has no activities or engineers");
        apply = std::make_unique<CAssistantJobApply>(doc, data, busy);
        apply->SetChart(&board->view.m_chart);
        apply->SetQueue(&queue);
        apply->SetProgressFactory([] { return std::unique_ptr<IAssistantJobProgress>(); });
        apply->SetMessageShower([](int) {});
    }

    // The month's load shows fewer bars than a busy board: the chart's own activities are
    // added again one week on each, until it holds 15,000 bars.
    void PadChart()
    {
        CGanttChart &chart = board->view.m_chart;
        std::vector<CServiceActivity> shown;
        for (POSITION pos = board->doc.m_chartActivities.GetHeadPosition(); pos;)
            shown.push_back(board->doc.m_chartActivities.GetNext(pos));
        for (int week = 1; chart.GetBlockCount() < 15000 && !shown.empty() && week < 10; ++week) {
            for (CServiceActivity activity : shown) {
                const int row = chart.FindRow(activity.emno);
                if (row < 0 || chart.GetBlockCount() >= 15000)
                    continue;
                activity.activityPstm += COleDateTimeSpan(7 * week, 0, 0, 0);
                activity.activityPftm += COleDateTimeSpan(7 * week, 0, 0, 0);
                chart.AddActivityBarToRow(row, activity);
            }
        }
    }

    std::unique_ptr<BoardBench> board;
    QueueFrame queueFrame;
    CListCtrlView queueView;
    CQueueViewList queue{[this] { return &queueView; }, [] { return false; }};
    MemoryJobData data;
    CBusyCount busy;
    std::unique_ptr<CAssistantJobApply> apply;
    std::vector<CServiceActivity> activities;
    std::vector<CString> engineers;
};

World &TheWorld()
{
    return RunObject<World>();
}

AssistantJob JobFor(const CServiceActivity &activity)
{
    AssistantJob job;
    job.code = AssistantJob::EngineerForQueueRow;
    job.viewMode = ViewMode::ActivitiesByEngineer;
    job.kind = AssistantKindForJob(job.code, ViewMode::ActivitiesByEngineer);
    job.orderNumber = activity.orno;
    job.activityLine = activity.acln;
    return job;
}

void ApplyQueueActivityToChart(benchmark::State &state)
{
    World &world = TheWorld();
    CGanttChart &chart = world.board->view.m_chart;
    CPlandoraDoc &doc = world.board->doc;
    size_t next = world.activities.size() / 2;
    for (auto _ : state) {
        const CServiceActivity &queued = world.activities[next % world.activities.size()];
        const CString engineer = world.engineers[next % world.engineers.size()];
        ++next;
        CServiceActivity record = queued;
        record.activityPstm = COleDateTime(2024, 3, 4, 8, 0, 0);
        record.activityPftm = COleDateTime(2024, 3, 4, 12, 0, 0);
        world.data.record = record;
        AssistantProposal proposal;
        proposal.engineer = engineer;
        proposal.plannedStart = record.activityPstm;
        proposal.plannedFinish = record.activityPftm;
        const int row = world.queue.FindRow(-1, queued.orno, queued.acln);

        const auto start = std::chrono::steady_clock::now();
        const CAssistantJobApply::Outcome outcome = world.apply->Apply(JobFor(queued), proposal);
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        if (outcome != CAssistantJobApply::Outcome::Applied) {
            state.SkipWithError("the proposal was not applied");
            break;
        }

        // Put back: the bar off its row, the activity into the lists and the queue again.
        CServiceActivity placed = record;
        placed.asln = 1;
        const int bar = chart.FindActivityBarOnRow(chart.FindRow(engineer), placed);
        if (bar >= 0)
            chart.RemoveBar(bar);
        doc.m_chartActivities.RemoveActivity(placed);
        doc.m_queueActivities.AddActivity(queued);
        world.queueView.InsertActivityRow(row, queued);
    }
    state.counters["queue_rows"] = world.queueView.GetItemCount();
    state.counters["bars"] = chart.GetBlockCount();
    state.counters["activities"] = static_cast<double>(world.activities.size());
}
BENCHMARK(ApplyQueueActivityToChart)->UseManualTime()->Unit(benchmark::kMillisecond);

void LookupRowAndEngineerRow(benchmark::State &state)
{
    World &world = TheWorld();
    CGanttChart &chart = world.board->view.m_chart;
    size_t next = world.activities.size() / 2;
    for (auto _ : state) {
        const CServiceActivity &queued = world.activities[next % world.activities.size()];
        const CString &engineer = world.engineers[next % world.engineers.size()];
        ++next;
        benchmark::DoNotOptimize(world.queue.FindRow(-1, queued.orno, queued.acln));
        benchmark::DoNotOptimize(chart.FindRow(engineer));
    }
}
BENCHMARK(LookupRowAndEngineerRow)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    RegisterResources();
    benchmark::Initialize(&argc, argv);
    // Timed by hand (the put-back is not the apply's), so judged by that time.
    RatioReport report({RatioReport::Limit({"ApplyQueueActivityToChart/manual_time"}, 0.020, true)});
    benchmark::RunSpecifiedBenchmarks(&report);
    benchmark::Shutdown();
    ReleaseRunObjects();
    return 0;
}
