// The unassigned queue on the large demo company (activities by engineer): fill, sort by a
// date and by a text column, RecolorRows, one insert in the middle and one removal by
// key, one repaint of a 1920 x 600 view. The floor, in the same run: a QTableView over a
// QStandardItemModel holding the same texts, filled, sorted by its own sort and painted.
//
//   build/bench/queue/bench_queue [--benchmark_min_time=1]
//
// SQLite driver; the database is generated once per run in a temporary folder.
#include "QueueWorld.h"
#include "RunObjects.h"

#include "platform/ui/CListCtrl.h"
#include "platform/ui/CListCtrlWidget.h"
#include "platform/ui/CSortClass.h"
#include "queue/CListCtrlView.h"
#include "res/Resources.h"

#include <QApplication>
#include <QHeaderView>
#include <QPixmap>
#include <QStandardItemModel>
#include <QTableView>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr int kDateColumn = 27; // Planned Start Time
constexpr int kTextColumn = 4;  // Description
constexpr int kWidth = 1920;
constexpr int kHeight = 600;

// One document and one filled queue for the whole run.
struct World
{
    World()
    {
        OpenLargeDemoQueue(document, "plandora-bench-queue", true);
        document.m_settings.dspr = 0;
        document.m_settings.crla = 1;
        document.m_settings.prsh = 30;
        view.SetDocument(&document);
        view.SetFrame(&frame);
        view.SetDurationUnitSource([] { return CString("h"); });
        view.OnInitialUpdate();
        view.MoveWindow(0, 0, kWidth, kHeight);
        view.GetWidget()->show();
        view.SetupActivityColumns();
        view.FillActivities();
        for (POSITION pos = document.m_queueActivities.GetHeadPosition(); pos;)
            activities.push_back(document.m_queueActivities.GetNext(pos));
    }

    CPlandoraDoc document{CPlandoraDoc::NoStartup{}};
    QueueWorldFrame frame;
    CListCtrlView view;
    std::vector<CServiceActivity> activities;
};

World &TheWorld()
{
    return RunObject<World>();
}

CListCtrl &List()
{
    return TheWorld().view.GetListCtrl();
}

// The floor's model: the queue's texts, one QStandardItem per cell.
std::unique_ptr<QStandardItemModel> FloorModel()
{
    CListCtrl &list = List();
    const int rows = list.GetItemCount();
    const int columns = list.GetColumnCount();
    auto model = std::make_unique<QStandardItemModel>(0, columns);
    for (int row = 0; row < rows; ++row) {
        QList<QStandardItem *> items;
        items.reserve(columns);
        for (int column = 0; column < columns; ++column)
            items.append(new QStandardItem(QString::fromUtf8(list.GetItemText(row, column).GetString())));
        model->appendRow(items);
    }
    return model;
}

struct Floor
{
    Floor() : model(FloorModel())
    {
        table.setModel(model.get());
        table.resize(kWidth, kHeight);
        table.show();
    }
    std::unique_ptr<QStandardItemModel> model;
    QTableView table;
};

Floor &TheFloor()
{
    return RunObject<Floor>();
}

void Counters(benchmark::State &state)
{
    state.counters["rows"] = static_cast<double>(List().GetItemCount());
}

// --- The queue ------------------------------------------------------------------------------

void QueueFill(benchmark::State &state)
{
    World &world = TheWorld();
    for (auto _ : state) {
        world.view.SetupActivityColumns();
        world.view.FillActivities();
    }
    Counters(state);
}

void QueueSort(benchmark::State &state, int column, ListCompareType type)
{
    TheWorld();
    bool ascending = true;
    for (auto _ : state) {
        CSortClass(&List(), column).Sort(ascending, type);
        ascending = !ascending;
    }
    Counters(state);
}

void QueueSortByDate(benchmark::State &state)
{
    QueueSort(state, kDateColumn, CompareDateTime);
}

void QueueSortByText(benchmark::State &state)
{
    QueueSort(state, kTextColumn, CompareText);
}

void QueueRecolorRows(benchmark::State &state)
{
    World &world = TheWorld();
    for (auto _ : state)
        world.view.RecolorRows(ViewMode::ActivitiesByEngineer);
    Counters(state);
}

void QueueInsertInTheMiddle(benchmark::State &state)
{
    World &world = TheWorld();
    const CServiceActivity &activity = world.activities[world.activities.size() / 2];
    for (auto _ : state) {
        world.view.InsertActivityRow(world.view.GetItemCount() / 2, activity);
        state.PauseTiming();
        world.view.GetListCtrl().DeleteItem(world.view.GetItemCount() / 2);
        state.ResumeTiming();
    }
    Counters(state);
}

void QueueRemoveByKey(benchmark::State &state)
{
    World &world = TheWorld();
    const CServiceActivity &activity = world.activities[world.activities.size() / 2];
    for (auto _ : state) {
        state.PauseTiming();
        // A second row of the same activity in the middle: the removal takes the first.
        world.view.InsertActivityRow(0, activity);
        state.ResumeTiming();
        benchmark::DoNotOptimize(world.view.RemoveActivityRow(&activity));
    }
    Counters(state);
}

void QueueRepaint(benchmark::State &state)
{
    QWidget *widget = TheWorld().view.GetWidget();
    QPixmap pixmap(widget->size());
    for (auto _ : state)
        widget->render(&pixmap);
    Counters(state);
}

// --- The floor --------------------------------------------------------------------------------

void FloorFill(benchmark::State &state)
{
    TheWorld();
    for (auto _ : state) {
        std::unique_ptr<QStandardItemModel> model = FloorModel();
        benchmark::DoNotOptimize(model.get());
    }
    Counters(state);
}

void FloorSort(benchmark::State &state, int column)
{
    Floor &floor = TheFloor();
    bool ascending = true;
    for (auto _ : state) {
        floor.model->sort(column, ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
        ascending = !ascending;
    }
    Counters(state);
}

void FloorSortByDate(benchmark::State &state)
{
    FloorSort(state, kDateColumn);
}

void FloorSortByText(benchmark::State &state)
{
    FloorSort(state, kTextColumn);
}

void FloorRepaint(benchmark::State &state)
{
    Floor &floor = TheFloor();
    QPixmap pixmap(floor.table.size());
    for (auto _ : state)
        floor.table.render(&pixmap);
    Counters(state);
}

} // namespace

BENCHMARK(QueueFill)->Unit(benchmark::kMillisecond);
BENCHMARK(FloorFill)->Unit(benchmark::kMillisecond);
BENCHMARK(QueueSortByDate)->Unit(benchmark::kMillisecond);
BENCHMARK(FloorSortByDate)->Unit(benchmark::kMillisecond);
BENCHMARK(QueueSortByText)->Unit(benchmark::kMillisecond);
BENCHMARK(FloorSortByText)->Unit(benchmark::kMillisecond);
BENCHMARK(QueueRecolorRows)->Unit(benchmark::kMillisecond);
BENCHMARK(QueueInsertInTheMiddle)->Unit(benchmark::kMicrosecond);
BENCHMARK(QueueRemoveByKey)->Unit(benchmark::kMicrosecond);
BENCHMARK(QueueRepaint)->Unit(benchmark::kMillisecond);
BENCHMARK(FloorRepaint)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    RegisterResources();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    ReleaseRunObjects();
    return 0;
}
