// Gantt control on a chart of 700 rows, 15,000 bars and a month of calendar blocks.
//   bulk load with redraw off, one full repaint of a 1920x1080 view (in the week, and in each
//   timescale preset), the same visible rectangles filled with plain QPainter (the floor, in
//   the same timescales), a hit test, and one bar moved from row to row by mouse with its
//   events and the repaint that follows.
#include "SyntheticChart.h"

#include "chart/CSchedOCX.h"
#include "chart/CSchedOCXEvents.h"
#include "platform/gantt/GanttControl.h"
#include "platform/gantt/GanttRowLayout.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTest>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

struct Chart
{
    Chart()
    {
        chart.Create("chart", 0, QRect(0, 0, 1920, 1080), nullptr, 1000);
        chart.GetWidget()->resize(1920, 1080);
        LoadSyntheticChart(chart);
        ShowSyntheticWeek(chart);
    }
    CSchedOCX chart;
};

Chart &sharedChart()
{
    static Chart chart;
    return chart;
}

void BM_BulkLoad(benchmark::State &state)
{
    CSchedOCX chart;
    chart.Create("chart", 0, QRect(0, 0, 1920, 1080), nullptr, 1000);
    for (auto _ : state)
        LoadSyntheticChart(chart);
    state.counters["bars"] = chart.GetBlockCount();
}
BENCHMARK(BM_BulkLoad)->Unit(benchmark::kMillisecond);

// Everything drawn: row list, timescale and chart, as after a change of the chart.
void BM_FullRepaint(benchmark::State &state)
{
    GanttControl *control = sharedChart().chart.GetControl();
    QImage image(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        control->invalidateLayers();
        QPainter painter(&image);
        control->paintTo(painter);
    }
}
BENCHMARK(BM_FullRepaint)->Unit(benchmark::kMillisecond);

// The same in each timescale preset (argument: 1 week, 2 month, 3 quarter, 4 year): the wider
// the period, the more bars and calendar blocks each row shows.
void BM_FullRepaintIn(benchmark::State &state)
{
    CSchedOCX &chart = sharedChart().chart;
    ShowSyntheticTimescale(chart, static_cast<SyntheticTimescale>(state.range(0)));
    GanttControl *control = chart.GetControl();
    QImage image(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        control->invalidateLayers();
        QPainter painter(&image);
        control->paintTo(painter);
    }
    ShowSyntheticWeek(chart);
}
BENCHMARK(BM_FullRepaintIn)->DenseRange(1, 4)->Unit(benchmark::kMillisecond);

// A repaint of an unchanged chart (an expose): the finished layers are copied.
void BM_RepaintUnchanged(benchmark::State &state)
{
    GanttControl *control = sharedChart().chart.GetControl();
    QImage image(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&image);
        control->paintTo(painter);
    }
}
BENCHMARK(BM_RepaintUnchanged)->Unit(benchmark::kMillisecond);

// The floor: the same visible rectangles (rows, calendar blocks, bars) filled with plain
// QPainter, without text, grid or frames, in the timescale preset of the argument (as
// BM_FullRepaintIn; 1, the week, is BM_FullRepaint's).
void BM_FloorFillSameRectangles(benchmark::State &state)
{
    CSchedOCX &chart = sharedChart().chart;
    ShowSyntheticTimescale(chart, static_cast<SyntheticTimescale>(state.range(0)));
    GanttControl *control = chart.GetControl();
    const GanttModel &model = control->model();
    const QRect chartArea = control->chartArea();
    const GanttTimeScale &scale = control->scale();
    const int rowHeight = GanttRowLayout::pixelsForUnits(20);
    std::vector<std::pair<QRectF, QColor>> rects;
    std::vector<int> bars;
    const int rowsShown = chartArea.height() / rowHeight + 1;
    for (int row = 0; row < rowsShown && row < model.rowCount(); ++row) {
        const double top = chartArea.top() + row * rowHeight;
        rects.push_back({QRectF(0, top, control->width(), rowHeight), Qt::white});
        model.forEachCalendarBlockInSpan(row, scale.start(), scale.end(), [&](const GanttCalendarBlock &b) {
            const double x0 = chartArea.left() + std::max<double>(0.0, scale.pixelOf(b.start, chartArea.width()));
            const double x1 = chartArea.left() + std::min<double>(chartArea.width(), scale.pixelOf(b.end, chartArea.width()));
            rects.push_back({QRectF(x0, top, x1 - x0, rowHeight), QColor(0xE8, 0xEC, 0xF0)});
        });
        model.barsInSpan(row, scale.start(), scale.end(), bars);
        for (int bar : bars)
            rects.push_back({control->barRectangle(bar), QColor(0x00, 0x80, 0xC0)});
    }
    QImage image(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&image);
        for (const auto &[rect, color] : rects)
            painter.fillRect(rect, color);
    }
    state.counters["rects"] = static_cast<double>(rects.size());
    ShowSyntheticWeek(chart);
}
BENCHMARK(BM_FloorFillSameRectangles)->DenseRange(1, 4)->Unit(benchmark::kMillisecond);

void BM_HitTest(benchmark::State &state)
{
    CSchedOCX &chart = sharedChart().chart;
    GanttControl *control = chart.GetControl();
    // A point on the first bar of row 10 that lies in view, and one on empty space.
    const GanttModel &model = control->model();
    std::vector<int> bars;
    model.barsInSpan(10, control->scale().start(), control->scale().end(), bars);
    const QPoint onBar = bars.empty() ? QPoint(1000, 400) : control->barRectangle(bars.front()).center().toPoint();
    int hits = 0;
    for (auto _ : state) {
        int bar = -1;
        hits += chart.GetBlockAtPoint(onBar.x(), onBar.y(), bar) > 0;
        benchmark::DoNotOptimize(chart.GetRowAtPoint(onBar.x(), onBar.y()));
        benchmark::DoNotOptimize(chart.GetDateAtPoint(onBar.x(), onBar.y()));
    }
    state.counters["hit"] = hits > 0;
}
BENCHMARK(BM_HitTest)->Unit(benchmark::kMicrosecond);

// What the view does at the end of a move: read the bar back and redo its row's lanes.
class MoveHandler : public CSchedOCXEvents
{
public:
    explicit MoveHandler(CSchedOCX &chart) : m_chart(chart) {}
    void OnBarMoveBegin(int bar, int, int) override
    {
        m_start = m_chart.GetBlockStart(bar);
        m_end = m_chart.GetBlockEnd(bar);
        m_row = m_chart.GetBlockRow(bar);
    }
    void OnBarMoved(int bar) override
    {
        m_chart.SetAutoRedraw(false);
        const int row = m_chart.GetBlockRow(bar);
        for (int b = m_chart.NextBlockOfRow(-1, row); b != -1; b = m_chart.NextBlockOfRow(b, row))
            benchmark::DoNotOptimize(m_chart.GetBlockStart(b));
        m_chart.SetAutoRedraw(true);
        ++moves;
    }
    int moves = 0;

private:
    CSchedOCX &m_chart;
    CString m_start, m_end;
    int m_row = -1;
};

void BM_MoveBarRowToRow(benchmark::State &state)
{
    CSchedOCX &chart = sharedChart().chart;
    GanttControl *control = chart.GetControl();
    MoveHandler handler(chart);
    chart.SetEventSink(&handler);
    const GanttModel &model = control->model();
    std::vector<int> bars;
    int bar = -1;
    for (int row = 1; row < 30 && bar < 0; ++row) {
        model.barsInSpan(row, control->scale().start(), control->scale().end(), bars);
        for (int b : bars) {
            if (model.drawingStyle(model.bar(b)).barType == 2 && control->barRectangle(b).width() > 10)
                bar = b;
        }
    }
    if (bar < 0) {
        state.SkipWithError("no movable bar in view");
        return;
    }
    QImage image(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    int direction = 1;
    for (auto _ : state) {
        const QPoint from = control->barRectangle(bar).center().toPoint();
        const QPoint to = from + QPoint(0, direction * GanttRowLayout::pixelsForUnits(20));
        QTest::mousePress(control, Qt::LeftButton, {}, from);
        QTest::mouseMove(control, from + QPoint(0, 4));
        QTest::mouseMove(control, to);
        QTest::mouseRelease(control, Qt::LeftButton, {}, to);
        QPainter painter(&image);
        control->paintTo(painter); // the chart layer changed with the move
        direction = -direction;
    }
    QCoreApplication::processEvents();
    chart.SetEventSink(nullptr);
    state.counters["moves"] = handler.moves;
}
BENCHMARK(BM_MoveBarRowToRow)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
