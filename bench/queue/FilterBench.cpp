// A saved filter on the unassigned queue of the large demo company (every activity, about
// 12,000, in activities by engineer): applying a three-condition filter (a planned start on
// or after a date, a description that contains a word, an activity line in a list) shows
// the passing rows of the filled list and sorts them by the planned start; Undo Filter
// shows every row again: it brings the rows back in the document's order and sorts all of
// them by the planned start again. The floors, in the same run: a QTableView over a
// QSortFilterProxyModel over a QStandardItemModel holding the queue's texts in the
// document's order, filtering with the same three comparisons on the same texts (each
// condition value read once, as the queue reads it) and sorting by the planned start, and
// the same proxy letting every row through again and sorting all of them by the planned
// start (the source's order is the document's, as Undo Filter gets the rows back, so the
// sort does the same work). Goal: each at most 1.5 times its floor.
//
//   build/bench/queue/bench_queue_filter [--benchmark_min_time=1]
#include "QueueWorld.h"
#include "RatioReport.h"

#include "model/CFilterConditionCopyList.h"
#include "model/CFilterConditionList.h"
#include "model/ValueConversions.h"
#include "platform/ui/CListCtrl.h"
#include "platform/ui/CListCtrlWidget.h"
#include "queue/CListCtrlView.h"
#include "queue/filters/FilterComparison.h"
#include "queue/filters/FilterMatching.h"
#include "res/Resource.h"
#include "res/Resources.h"

#include <QApplication>
#include <QDateTime>
#include <QSet>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>

#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace {

constexpr int kLineColumn = 3;
constexpr int kDescriptionColumn = 4;
constexpr int kPlannedStartColumn = 27;
constexpr const char *kSortField = "25"; // the planned start (column 27)
constexpr int kSortRole = Qt::UserRole + 1;

// Activity attributes and operators of the filter.
constexpr int kActivityAttribute = 1;
constexpr int kDescriptionAttribute = 2;
constexpr int kPlannedStartAttribute = 22;
constexpr int kOnOrAfter = 3;
constexpr int kIn = 6;
constexpr int kContains = 8;
const char *const kFromDate = "2024/03/06 00:00:00";
const char *const kWord = "Replace";
const char *const kLines = "10, 20, 30";

CFilterCondition Condition(int sequence, int attribute, int oper, const char *value)
{
    CFilterCondition condition;
    condition.seqn = sequence;
    condition.cfld = attribute;
    condition.oper = oper;
    condition.valu = value;
    return condition;
}

struct World
{
    World()
    {
        OpenLargeDemoQueue(document, "plandora-bench-queue-filter", true);
        document.m_settings.seco = "BENCH";
        document.m_settings.dsua = kSortField;
        document.m_settings.dspr = 1;
        view.SetDocument(&document);
        view.SetFrame(&frame);
        view.SetDurationUnitSource([] { return CString("h"); });
        view.OnInitialUpdate();
        view.MoveWindow(0, 0, 1920, 600);
        view.SetupActivityColumns();
        view.FillActivities();
        StoreFilter();
    }

    void StoreFilter()
    {
        CDataAccess &access = document.m_dataAccess;
        CFilter filter;
        filter.fltr = "Bench filter";
        if (access.InsertUpdateFilter(document.m_settings.seco, 2, &filter, 1) != 0)
            access.AnotherFilterWithSameNameExists(document.m_settings.seco, 2, &filter);
        CFilterConditionList conditions;
        conditions.Add(Condition(1, kPlannedStartAttribute, kOnOrAfter, kFromDate));
        conditions.Add(Condition(2, kDescriptionAttribute, kContains, kWord));
        conditions.Add(Condition(3, kActivityAttribute, kIn, kLines));
        if (!access.UpdateFilterConditions(filter, CFilterConditionCopyList(conditions)))
            throw std::runtime_error("cannot store the bench filter");
        access.LoadFilters(document.m_settings, &document.m_filters, 2);
        for (POSITION pos = document.m_filters.GetHeadPosition(); pos; ++filterIndex)
            if (document.m_filters.GetNext(pos).fltr == filter.fltr)
                break;
    }

    CPlandoraDoc document{CPlandoraDoc::NoStartup{}};
    QueueWorldFrame frame;
    CListCtrlView view;
    int filterIndex = 0;
};

// Made once and left to the end of the process, after the application object is gone.
World &TheWorld()
{
    static World *world = new World;
    return *world;
}

// The floor: the same three comparisons as a plain proxy would make them on the queue's
// texts, each condition value read once (as the queue reads it once per filter): the
// planned start as the date kept for sorting, the description containing the word, the
// activity line among the listed ones.
class FloorProxy : public QSortFilterProxyModel
{
public:
    FloorProxy()
    {
        COleDateTime from;
        ParseFilterDate(kFromDate, from);
        m_from = QDateTime::fromSecsSinceEpoch(from.GetAsTimeValue());
        for (const QString &line : QString(kLines).split(','))
            m_lines.insert(line.trimmed());
    }

    bool filtering = true; // false: Undo Filter, every row passes

protected:
    bool filterAcceptsRow(int row, const QModelIndex &parent) const override
    {
        if (!filtering)
            return true;
        const QAbstractItemModel *model = sourceModel();
        const QDateTime start = model->index(row, kPlannedStartColumn, parent).data(kSortRole).toDateTime();
        // An unreadable planned start leaves the condition holding, as the queue's does.
        return (!start.isValid() || start >= m_from)
               && model->index(row, kDescriptionColumn, parent).data().toString().contains(QLatin1String(kWord))
               && m_lines.contains(model->index(row, kLineColumn, parent).data().toString().trimmed());
    }

private:
    QDateTime m_from;
    QSet<QString> m_lines;
};

// Built from the filled list before any filter runs (main makes it first): a floor over the
// rows of a filtered list would measure a fraction of the work. The source holds each
// record's row in the document's order, the order Undo Filter brings the rows back in.
struct Floor
{
    Floor()
    {
        World &world = TheWorld();
        CListCtrl &list = world.view.GetListCtrl();
        const CServiceActivityList &records = world.document.m_queueActivities;
        if (list.GetItemCount() != static_cast<int>(records.GetCount()))
            throw std::runtime_error("the floor needs the unfiltered queue");
        const int columns = list.GetColumnCount();
        model = std::make_unique<QStandardItemModel>(0, columns);
        for (POSITION pos = records.GetHeadPosition(); pos;) {
            const CServiceActivity &record = records.GetNext(pos);
            const int row = list.FindItemByKey({record.orno, IntToString(record.acln)});
            if (row < 0)
                throw std::runtime_error("a queue activity has no row");
            QList<QStandardItem *> items;
            for (int column = 0; column < columns; ++column) {
                const CString text = list.GetItemText(row, column);
                auto *item = new QStandardItem(QString::fromUtf8(text.GetString()));
                if (column == kPlannedStartColumn) {
                    // An empty or unreadable date: an invalid one, first in the order.
                    COleDateTime date;
                    const bool read = ParseFilterDate(text, date) && date.IsValid();
                    item->setData(read ? QDateTime::fromSecsSinceEpoch(date.GetAsTimeValue()) : QDateTime(), kSortRole);
                }
                items.append(item);
            }
            model->appendRow(items);
        }
        proxy.setSortRole(kSortRole);
        proxy.setSourceModel(model.get());
        // A table over the proxy, as the queue's list has its table: sized and shown as it is.
        table.setModel(&proxy);
        const CListCtrlWidget *queueTable = list.GetListWidget();
        table.resize(queueTable ? queueTable->size() : QSize(1920, 600));
        if (queueTable && queueTable->isVisible())
            table.show();
    }
    std::unique_ptr<QStandardItemModel> model;
    FloorProxy proxy;
    QTableView table;
};

Floor &TheFloor()
{
    static Floor *floor = new Floor;
    return *floor;
}

void QueueApplyFilter(benchmark::State &state)
{
    World &world = TheWorld();
    for (auto _ : state)
        world.view.OnCascadingFilter(ID_FIRST_CASCADING_FILTER + world.filterIndex);
    state.counters["rows"] = world.view.GetItemCount();
    state.counters["of"] = static_cast<double>(world.document.m_queueActivities.GetCount());
}

// The share of the conditions alone: every activity through the filter, no rows touched.
void QueueMatchOnly(benchmark::State &state)
{
    World &world = TheWorld();
    CFilter filter;
    world.document.m_filters.GetAt(world.filterIndex, filter);
    CFilterConditionList conditions;
    world.document.m_dataAccess.LoadFilterConditions(filter, &conditions);
    int passing = 0;
    for (auto _ : state) {
        passing = 0;
        for (POSITION pos = world.document.m_queueActivities.GetHeadPosition(); pos;)
            passing += MatchesActivityFilter(conditions, world.document.m_queueActivities.GetNext(pos)) ? 1 : 0;
    }
    state.counters["rows"] = passing;
}

void QueueUndoFilter(benchmark::State &state)
{
    World &world = TheWorld();
    for (auto _ : state) {
        state.PauseTiming();
        world.view.OnCascadingFilter(ID_FIRST_CASCADING_FILTER + world.filterIndex);
        state.ResumeTiming();
        world.view.OnUndoFilter();
    }
    state.counters["rows"] = world.view.GetItemCount();
}

void FloorApplyFilter(benchmark::State &state)
{
    Floor &floor = TheFloor();
    for (auto _ : state) {
        floor.proxy.invalidate();
        floor.proxy.sort(kPlannedStartColumn, Qt::AscendingOrder);
        benchmark::DoNotOptimize(floor.proxy.rowCount());
    }
    state.counters["rows"] = floor.proxy.rowCount();
}

// The planned starts down the rows of a table's model.
std::vector<QString> PlannedStarts(const QAbstractItemModel &model)
{
    std::vector<QString> starts;
    for (int row = 0; row < model.rowCount(); ++row)
        starts.push_back(model.index(row, kPlannedStartColumn).data().toString());
    return starts;
}

// The floor of Undo Filter: the same proxy, filtered and sorted as after the filter, lets
// every row through again and sorts all of them by the planned start, from the document's
// order as the queue does. Counter same_order: 1 when the floor shows the planned starts
// down its rows as the queue shows them with every row (the same rows, sorted alike).
void FloorUndoFilter(benchmark::State &state)
{
    Floor &floor = TheFloor();
    floor.proxy.sort(kPlannedStartColumn, Qt::AscendingOrder);
    for (auto _ : state) {
        state.PauseTiming();
        floor.proxy.filtering = true;
        floor.proxy.invalidate();
        benchmark::DoNotOptimize(floor.proxy.rowCount());
        state.ResumeTiming();
        floor.proxy.filtering = false;
        floor.proxy.invalidate();
        benchmark::DoNotOptimize(floor.proxy.rowCount());
    }
    state.counters["rows"] = floor.proxy.rowCount();
    World &world = TheWorld();
    CListCtrl &list = world.view.GetListCtrl();
    if (list.GetItemCount() == floor.proxy.rowCount()) {
        std::vector<QString> queueStarts;
        for (int row = 0; row < list.GetItemCount(); ++row)
            queueStarts.push_back(QString::fromUtf8(list.GetItemText(row, kPlannedStartColumn).GetString()));
        state.counters["same_order"] = queueStarts == PlannedStarts(floor.proxy) ? 1 : 0;
    }
    floor.proxy.filtering = true;
}

} // namespace

BENCHMARK(QueueApplyFilter)->Unit(benchmark::kMillisecond);
BENCHMARK(FloorApplyFilter)->Unit(benchmark::kMillisecond);
BENCHMARK(QueueMatchOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(QueueUndoFilter)->Unit(benchmark::kMillisecond);
BENCHMARK(FloorUndoFilter)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    RegisterResources();
    benchmark::Initialize(&argc, argv);
    TheFloor();
    RatioReport report({{"QueueApplyFilter", "FloorApplyFilter", 1.5}, {"QueueUndoFilter", "FloorUndoFilter", 1.5}});
    benchmark::RunSpecifiedBenchmarks(&report);
    benchmark::Shutdown();
    return 0;
}
