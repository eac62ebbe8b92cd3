// Report list control with 12,000 rows of 39 columns, the size of a large queue:
//   fill, sort by a date column and by a text column, one insert in the middle and one
//   removal by key, one repaint of a 1920x600 view. The floor: a QTableView over a
//   QStandardItemModel holding the same texts, filled the same way and sorted by its own sort.
#include "platform/afx/COleDateTime.h"
#include "platform/ui/CListCtrl.h"
#include "platform/ui/CSortClass.h"
#include "platform/ui/QtText.h"

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <QStandardItemModel>
#include <QTableView>

#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kRows = 12000;
constexpr int kColumns = 39;
constexpr int kDateColumn = 27;
constexpr int kTextColumn = 4;
constexpr int kKeyColumn = 2;

using Texts = std::vector<std::vector<QString>>;

// Deterministic rows: order numbers, codes, words, numbers and locale date texts.
const Texts &RowTexts()
{
    static const Texts texts = [] {
        std::mt19937 random(42);
        const char *words[] = {"pump", "boiler", "valve", "north", "service", "annual", "check", "filter",
                               "Repair", "install", "Heating", "line", "meter", "east", "Zone", "unit"};
        Texts rows(kRows, std::vector<QString>(kColumns));
        for (int row = 0; row < kRows; ++row) {
            for (int column = 0; column < kColumns; ++column) {
                QString &text = rows[row][column];
                if (column == kKeyColumn) {
                    text = QString("SO%1").arg(row * 7 % 100000, 6, 10, QChar('0'));
                } else if (column >= 27 && column <= 32) {
                    COleDateTime date(2025, 1 + random() % 12, 1 + random() % 28, random() % 24, random() % 60, 0);
                    text = ToQString(date.FormatLocale());
                } else if (column == 0 || column == 25) {
                    text = QString::number((random() % 10000) / 100.0, 'f', 2);
                } else if (column == 3 || column == 13) {
                    text = QString::number(random() % 500);
                } else {
                    text = QString("%1 %2 %3").arg(words[random() % 16], words[random() % 16]).arg(random() % 1000);
                }
            }
        }
        return rows;
    }();
    return texts;
}

void FillList(CListCtrl &list)
{
    const Texts &texts = RowTexts();
    for (int row = 0; row < kRows; ++row) {
        const int at = list.InsertItem(row, CString(), -1);
        list.SetItemSwatch(at, QColor::fromHsv(row % 360, 200, 220));
        for (int column = 0; column < kColumns; ++column)
            list.SetItemText(at, column, ToCString(texts[row][column]));
    }
}

void MakeColumns(CListCtrl &list)
{
    for (int column = 0; column < kColumns; ++column)
        list.InsertColumn(column, CString("Column ") + CString(std::to_string(column)), LVCFMT_LEFT, 100);
    list.SetKeyColumns({kKeyColumn});
}

struct List
{
    List()
    {
        list.Create(nullptr, 1004, QRect(0, 0, 1920, 600), false);
        list.GetWidget()->resize(1920, 600);
        MakeColumns(list);
        FillList(list);
    }
    CListCtrl list;
};

List &SharedList()
{
    static List list;
    return list;
}

void FillModel(QStandardItemModel &model)
{
    const Texts &texts = RowTexts();
    model.setColumnCount(kColumns);
    for (int row = 0; row < kRows; ++row) {
        QList<QStandardItem *> items;
        items.reserve(kColumns);
        for (int column = 0; column < kColumns; ++column)
            items.append(new QStandardItem(texts[row][column]));
        model.appendRow(items);
    }
}

struct Floor
{
    Floor()
    {
        FillModel(model);
        view.setModel(&model);
        view.resize(1920, 600);
        view.verticalHeader()->hide();
        // The same rows per page as the list shows.
        view.verticalHeader()->setDefaultSectionSize(view.fontMetrics().height() + 4);
    }
    QStandardItemModel model;
    QTableView view;
};

Floor &SharedFloor()
{
    static Floor floor;
    return floor;
}

void BM_ListFill(benchmark::State &state)
{
    for (auto _ : state) {
        CListCtrl list;
        list.Create(nullptr, 1004, QRect(0, 0, 1920, 600), false);
        MakeColumns(list);
        FillList(list);
        benchmark::DoNotOptimize(list.GetItemCount());
    }
}
BENCHMARK(BM_ListFill)->Unit(benchmark::kMillisecond);

void BM_FloorFill(benchmark::State &state)
{
    for (auto _ : state) {
        QStandardItemModel model;
        QTableView view;
        view.setModel(&model);
        FillModel(model);
        benchmark::DoNotOptimize(model.rowCount());
    }
}
BENCHMARK(BM_FloorFill)->Unit(benchmark::kMillisecond);

// Each iteration sorts the other way, so every sort moves rows.
void ListSort(benchmark::State &state, int column, ListCompareType type)
{
    CListCtrl &list = SharedList().list;
    bool ascending = true;
    for (auto _ : state) {
        CSortClass(&list, column).Sort(ascending, type);
        ascending = !ascending;
    }
}

void FloorSort(benchmark::State &state, int column)
{
    QStandardItemModel &model = SharedFloor().model;
    bool ascending = true;
    for (auto _ : state) {
        model.sort(column, ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
        ascending = !ascending;
    }
}

void BM_ListSortDate(benchmark::State &state) { ListSort(state, kDateColumn, CompareDateTime); }
void BM_ListSortText(benchmark::State &state) { ListSort(state, kTextColumn, CompareText); }
void BM_FloorSortDate(benchmark::State &state) { FloorSort(state, kDateColumn); }
void BM_FloorSortText(benchmark::State &state) { FloorSort(state, kTextColumn); }
BENCHMARK(BM_ListSortDate)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FloorSortDate)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListSortText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FloorSortText)->Unit(benchmark::kMillisecond);

// One row inserted in the middle with all its cells, then removed again found by its key.
void BM_ListInsertAndRemoveByKey(benchmark::State &state)
{
    CListCtrl &list = SharedList().list;
    const std::vector<QString> &texts = RowTexts()[0];
    for (auto _ : state) {
        const int at = list.InsertItem(kRows / 2, CString(), -1);
        for (int column = 0; column < kColumns; ++column)
            list.SetItemText(at, column, column == kKeyColumn ? CString("NEW000") : ToCString(texts[column]));
        list.DeleteItem(list.FindItemByKey({CString("NEW000")}));
    }
    state.counters["rows"] = list.GetItemCount();
}
BENCHMARK(BM_ListInsertAndRemoveByKey)->Unit(benchmark::kMicrosecond);

void Repaint(benchmark::State &state, QWidget *widget)
{
    QImage image(1920, 600, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&image);
        widget->render(&painter);
    }
}

void BM_ListRepaint(benchmark::State &state) { Repaint(state, SharedList().list.GetWidget()); }
void BM_FloorRepaint(benchmark::State &state) { Repaint(state, &SharedFloor().view); }
BENCHMARK(BM_ListRepaint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FloorRepaint)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    RowTexts(); // made once, outside every measurement
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
